/*
 * These tests pin the text that goes into report fields for amounts, rounded amounts, integers,
 * text and dates. Tables of cases pass a type letter, a size, a text and a year through
 * formataCampo, while values already typed go through formataValor and formataData and must agree
 * with the text route. The decimal separator sits in the shared FormatSettings::current(), which
 * the fixture sets back around its tests because some of them change it. The last tests cover the
 * small helpers for zeros, accents and the entity's court code.
 */
#include "core/data/data_set.h"
#include "core/data/decimal.h"
#include "core/data/error.h"
#include "core/data/format_settings.h"
#include "engine/siap/value_format.h"

#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::siap;

namespace {

// The settings are restored on both sides of a test. Without the reset, a test that switches the
// separator to a dot would make the comma amounts of later cases unreadable.
class BrazilianFormat : public ::testing::Test {
protected:
    void SetUp() override { FormatSettings::current() = FormatSettings::brazilian(); }
    void TearDown() override { FormatSettings::current() = FormatSettings::brazilian(); }
};

// One row of the table: tipo, tamanho and valor are handed to formataCampo, esperado is the exact
// result. The name becomes the suffix of the test's name, so it must be unique and hold no blanks
// or punctuation.
struct FormatCase {
    const char* name;
    const char* tipo;
    int tamanho;
    const char* valor;
    const char* esperado;
    int ano = 2026;
};

class FormataCampo : public BrazilianFormat, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormataCampo, WritesTheCourtsNotation)
{
    const FormatCase& c = GetParam();
    // The value and the expected text are read as UTF-8 because the text cases contain accents and
    // raw byte escapes; the type letter is plain ASCII.
    EXPECT_EQ(formataCampo(QString::fromLatin1(c.tipo), c.tamanho, QString::fromUtf8(c.valor), c.ano),
              QString::fromUtf8(c.esperado));
}

// Order matters in several cases. Amounts round to four decimals first and then half to even:
// 2,6650499 becomes 2,6650 and then 2.66, where one direct rounding would give 2.67. A negative
// that rounds to zero loses its sign. VR rounds half away from zero instead, so 44,5 gives 45 and
// -2,5 gives -3. Text is cut before it is cleaned: five characters of "ab\r\ncdef" include the
// line break, so three letters remain. An integer loses its non-digits before the cut, so "12.3-4"
// keeps all four digits.
INSTANTIATE_TEST_SUITE_P(Cases, FormataCampo, ::testing::Values(
    FormatCase{"AmountTwoDecimals", "V", 2, "1234,56", "1234.56"},
    FormatCase{"AmountNegative", "V", 2, "-0,5", "-0.50"},
    FormatCase{"AmountWhole", "V", 20, "150000", "150000.00"},
    FormatCase{"AmountSizeOneHasOneDecimal", "V", 1, "12,345", "12.3"},
    FormatCase{"AmountHalfUpToEven", "V", 2, "2,675", "2.68"},
    FormatCase{"AmountHalfDownToEven", "V", 2, "2,665", "2.66"},
    FormatCase{"AmountFourDecimalsFirst", "V", 2, "2,6650499", "2.66"},
    FormatCase{"AmountNegativeRoundsToZero", "V", 2, "-0,004", "0.00"},
    FormatCase{"AmountNegativeHalfToZero", "V", 2, "-0,005", "0.00"},
    FormatCase{"AmountEmpty", "V", 2, "", "0.00"},
    FormatCase{"AmountLowerCaseLetter", "v", 2, "1,5", "1.50"},
    FormatCase{"RoundedHalfAwayUp", "VR", 1, "45,5", "46"},
    FormatCase{"RoundedHalfAwayOdd", "VR", 1, "44,5", "45"},
    FormatCase{"RoundedHalfAwayNegative", "VR", 1, "-2,5", "-3"},
    FormatCase{"RoundedNotCut", "VR", 1, "47,83", "48"},
    FormatCase{"RoundedEmpty", "vr", 1, "", "0"},
    FormatCase{"RoundedUnknownBefore2025", "VR", 1, "45,5", "", 2024},
    FormatCase{"IntegerPadded", "I", 4, "000", "0000"},
    FormatCase{"IntegerKept", "I", 4, "0012", "0012"},
    FormatCase{"IntegerCut", "I", 4, "12345", "1234"},
    FormatCase{"IntegerDigitsOnly", "I", 4, "12.3-4", "1234"},
    FormatCase{"IntegerNoDigits", "I", 4, "abc", "0"},
    FormatCase{"IntegerSizeOne", "I", 1, "03", "3"},
    FormatCase{"IntegerEmpty", "I", 4, "", "0"},
    FormatCase{"TextCutThenSubstituted", "S", 5, "Ação & Cia", "Acao "},
    FormatCase{"TextLineBreakRemoved", "S", 5, "ab\r\ncdef", "abc"},
    FormatCase{"TextMarkupBecomesBlanks", "S", 20, "a<b>\"c'", "a b  c "},
    FormatCase{"TextOutsideCodePage", "S", 10, "Łódź", " od "},
    // The five code points the code page leaves undefined are characters it lacks as well.
    FormatCase{"TextUndefinedCodePoints", "S", 20, "Loja \xC2\x81\xC2\x8D Ltda \xC2\x8F\xC2\x90\xC2\x9D", "Loja    Ltda    "},
    FormatCase{"TextEmpty", "S", 5, "", ""},
    FormatCase{"DateFromDots", "D", 10, "31.12.2025", "2025-12-31"},
    FormatCase{"DateShortDigits", "D", 10, "1/2/2025", "2025-02-01"},
    FormatCase{"DateNotCut", "D", 4, "31/12/2025", "2025-12-31"},
    FormatCase{"DateEmpty", "D", 10, "", ""},
    FormatCase{"UnknownLetterGivesNothing", "X", 5, "abc", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A value that can't be read must raise Error and not turn into a zero or a blank in the file.
// With the comma as separator, a dot is refused both for thousands and for decimals.
TEST_F(BrazilianFormat, UnreadableValuesRaise)
{
    EXPECT_THROW(formataCampo(QStringLiteral("V"), 2, QStringLiteral("1.234,56"), 2026), Error);
    EXPECT_THROW(formataCampo(QStringLiteral("V"), 2, QStringLiteral("12.5"), 2026), Error);
    EXPECT_THROW(formataCampo(QStringLiteral("V"), 2, QStringLiteral("abc"), 2026), Error);
    // Eighteen nines are beyond the amount range. With four decimals kept in 64 bits, the largest
    // whole amount is 922337203685477.
    EXPECT_THROW(formataCampo(QStringLiteral("V"), 2, QStringLiteral("999999999999999999"), 2026), Error);
    EXPECT_THROW(formataCampo(QStringLiteral("VR"), 1, QStringLiteral("4,5x"), 2025), Error);
    // An impossible day is refused, not rolled over into March. The next line shows that input
    // must be day first, although the output is year first.
    EXPECT_THROW(formataCampo(QStringLiteral("D"), 10, QStringLiteral("31/02/2025"), 2026), Error);
    EXPECT_THROW(formataCampo(QStringLiteral("D"), 10, QStringLiteral("2025-12-31"), 2026), Error);
}

TEST_F(BrazilianFormat, NumbersFollowTheSystemSeparator)
{
    FormatSettings::current().decimalSeparator = u'.';
    EXPECT_EQ(formataCampo(QStringLiteral("V"), 2, QStringLiteral("1234.565"), 2026), QStringLiteral("1234.56"));
    EXPECT_THROW(formataCampo(QStringLiteral("V"), 2, QStringLiteral("1234,56"), 2026), Error);
}

// Amounts and dates read typed skip the text, and must give what the text gives: the same
// notation, or the same refusal naming the same text.
struct TypedCase {
    const char* name;
    // Digits and scale: {123456, 2} is 1234.56 and {-4, 3} is -0.004.
    Decimal numero;
    int tamanho;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of the struct's raw bytes.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedAmount : public BrazilianFormat, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedAmount, GivesWhatItsTextGives)
{
    const TypedCase& c = GetParam();
    // The text is made with the same separator that the settings hold at that moment, so the
    // comparison can't depend on which one is in force.
    for (const QChar separador : {u',', u'.'}) {
        FormatSettings::current().decimalSeparator = separador;
        const QString texto = c.numero.toDisplayString(separador);
        QString pelaLetra, tipado;
        try {
            pelaLetra = formataCampo(QStringLiteral("V"), c.tamanho, texto, 2026);
        } catch (const Error& e) {
            // The message takes the place of the result. If one route refuses a value and the
            // other writes it, or both refuse with different words, the final comparison fails.
            pelaLetra = e.message();
        }
        try {
            tipado = formataValor(c.numero, c.tamanho);
        } catch (const Error& e) {
            tipado = e.message();
        }
        EXPECT_EQ(tipado, pelaLetra) << texto.toStdString();
    }
}

// The cases sit on the edges of rounding and range. 26650499 at scale 7 is 2.6650499, which must
// pass through four decimals as its text does. Scaled by 10000, 922337203685477 still fits a
// signed 64-bit integer and 922337203685478 doesn't. The lowest 64-bit value is written as a
// subtraction because its digits alone overflow a signed literal.
INSTANTIATE_TEST_SUITE_P(Cases, TypedAmount, ::testing::Values(
    TypedCase{"Cents", {123456, 2}, 20},
    TypedCase{"TrailingZerosOfTheScale", {1234500, 4}, 20},
    TypedCase{"HalfToEvenBeyondFourDecimals", {26650499, 7}, 2},
    TypedCase{"SixDecimalsHalf", {2665000, 6}, 2},
    TypedCase{"NegativeRoundsToZero", {-4, 3}, 2},
    TypedCase{"SizeOne", {12345, 3}, 1},
    TypedCase{"WholeNumber", {150000, 0}, 20},
    TypedCase{"Zero", {0, 2}, 20},
    TypedCase{"LargestThatFits", {922337203685477, 0}, 20},
    TypedCase{"BeyondTheRange", {922337203685478, 0}, 20},
    TypedCase{"NegativeBeyondTheRange", {-9223372036854775807 - 1, 2}, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrazilianFormat, TypedDatesGiveWhatTheirTextGives)
{
    // Years 1 and 50 need leading zeros in both notations, and 9999 is the last year with four
    // digits.
    for (const QDate data : {QDate(2026, 3, 1), QDate(1, 1, 1), QDate(50, 12, 31), QDate(9999, 12, 31)})
        EXPECT_EQ(formataData(data), formataCampo(QStringLiteral("D"), 10, data.toString(u"dd/MM/yyyy"_qs), 2026))
            << data.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(formataData(QDate(50, 12, 31)), u"0050-12-31"_qs);   // four-digit year, as the court reads it
}

// The usual dates are read by hand: every text gives the date Qt's reader of the short date
// format gives, or is refused where that reader refuses it.
TEST_F(BrazilianFormat, DatesReadAsTheShortDateFormatsReaderReadsThem)
{
    // No outcome is listed here, since Qt decides whether a text is a date. The texts probe leap
    // days, months of 30 days, extra digits, signs, outer blanks and trailing letters.
    for (const char* texto : {"31/12/2025", "1/2/2025", "01/02/0001", "29/02/2024", "29/02/2025", "31/04/2026",
                              "00/01/2026", "01/13/2026", "001/01/2026", "01/01/20260", "01/01/226", " 5/6/2026 ",
                              "5/6/2026x", "5//2026", "31.12.2025", "-1/01/2026", "01/01/-202"}) {
        const QString valor = QString::fromLatin1(texto);
        // Qt's reader gets dots turned into slashes and outer blanks removed, while formataCampo
        // gets the raw text and has to accept both by itself.
        const QDate qt = QDate::fromString(QString(valor).replace(u'.', u'/').trimmed(), u"d/M/yyyy"_qs);
        if (qt.isValid())
            EXPECT_EQ(formataCampo(u"D"_qs, 10, valor, 2026), formataData(qt)) << texto;
        else
            EXPECT_THROW(formataCampo(u"D"_qs, 10, valor, 2026), Error) << texto;
    }
}

// The hand-written ISO text is Qt's, down to the years Qt leaves empty.
TEST(FormataData, IsQtsIsoTextForEveryYear)
{
    for (const QDate data : {QDate(2026, 3, 1), QDate(2026, 12, 31), QDate(1, 1, 1), QDate(999, 10, 9),
                             QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-1, 6, 15), QDate()})
        EXPECT_EQ(formataData(data), data.toString(Qt::ISODate)) << data.toString(Qt::ISODate).toStdString();
    // A fixed expectation beside the comparison with Qt: a five-digit year gives an empty text.
    EXPECT_TRUE(formataData(QDate(10000, 1, 1)).isEmpty());
}

// Removal stops at the first character that isn't a zero, even a minus sign, and a text of zeros
// alone ends up empty. The last case shows a limit of 20 characters: of 25 digits the first 20
// stay.
TEST(RemoveZerosEsquerda, KeepsFromTheFirstSignificantCharacter)
{
    EXPECT_EQ(removeZerosEsquerda(QStringLiteral("000123")), QStringLiteral("123"));
    EXPECT_EQ(removeZerosEsquerda(QStringLiteral("0000")), QString());
    EXPECT_EQ(removeZerosEsquerda(QStringLiteral("00-12")), QStringLiteral("-12"));
    EXPECT_EQ(removeZerosEsquerda(QStringLiteral("1234567890123456789012345")), QStringLiteral("12345678901234567890"));
}

// Outer blanks, tabs and line breaks go, while the blank between words stays. Accents outside the
// table, such as those of è, î and ñ, pass through unchanged.
TEST(RemoveAcentos, TrimsAndReplacesTheTableOnly)
{
    EXPECT_EQ(removeAcentos(QString::fromUtf8("  São João  ")), QStringLiteral("Sao Joao"));
    EXPECT_EQ(removeAcentos(QString::fromUtf8("\tÀÂÊÔÛÃÕÁÉÍÓÚÇÜ àâêôûãõáéíóúçü\r\n")),
              QStringLiteral("AAEOUAOAEIOUCU aaeouaoaeioucu"));
    EXPECT_EQ(removeAcentos(QString::fromUtf8("èîñ")), QString::fromUtf8("èîñ"));
}

// The code is filled with zeros on the right or cut to four characters: 12 gives 1200 and 123456
// gives 1234. A null code and an entity that isn't in the data set both give 0000, so the caller
// can't tell these two apart.
TEST(CodigoUnidadeCorte, FourCharactersOfTheCourtCode)
{
    data::DataSet cdsUA;
    for (const char* nome : {"EMPRESA", "CODAUDESP"}) {
        data::Field campo;
        campo.name = QString::fromLatin1(nome);
        campo.type = data::FieldType::Integer;
        cdsUA.addField(campo);
    }
    cdsUA.createDataSet();
    for (const auto& [empresa, codigo] : {std::pair{1, QVariant(12)}, {2, QVariant(123456)}, {3, QVariant()}}) {
        cdsUA.append();
        cdsUA.setValue(QStringLiteral("EMPRESA"), empresa);
        cdsUA.setValue(QStringLiteral("CODAUDESP"), codigo);
        cdsUA.post();
    }
    EXPECT_EQ(codigoUnidadeCorte(cdsUA, QStringLiteral("1")), QStringLiteral("1200"));
    EXPECT_EQ(codigoUnidadeCorte(cdsUA, QStringLiteral("2")), QStringLiteral("1234"));
    EXPECT_EQ(codigoUnidadeCorte(cdsUA, QStringLiteral("3")), QStringLiteral("0000"));
    EXPECT_EQ(codigoUnidadeCorte(cdsUA, QStringLiteral("9")), QStringLiteral("0000"));
}

} // namespace
