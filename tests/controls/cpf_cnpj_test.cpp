/*
 * Checks the validators for Brazilian taxpayer numbers, where the last two characters are check
 * digits worked out from the rest. Two tables feed numbers straight to IsValid, further CNPJ tests
 * cover the digit calculation and the stored number, and the window tests tie a CPF validator to a
 * live edit and try to leave it by keyboard. The two kinds part ways on empty input: an empty CPF
 * is valid, an empty CNPJ is not.
 */
#include "controls/cpf_cnpj.h"

#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

using namespace zumar::controls;

namespace {

struct NumberCase {
    const char* name;
    const char* number;
    bool valid;
};

class CpfCases : public ::testing::TestWithParam<NumberCase> {};
class CnpjCases : public ::testing::TestWithParam<NumberCase> {};

// Becomes part of the gtest test name, so names must be unique within a table and hold only
// letters, digits or underscores.
std::string caseName(const ::testing::TestParamInfo<NumberCase>& info) { return info.param.name; }

} // namespace

TEST_P(CpfCases, IsValid)
{
    EXPECT_EQ(TEvCheckCPF().IsValid(QString::fromUtf8(GetParam().number)), GetParam().valid);
}

// Spaces, slash and underscore pass as mask filler, a comma does not. For 529982247 the weights 10
// to 2 sum to 295, remainder 9 by 11, so the first digit is 11 - 9 = 2; weights 11 to 2 over ten
// digits give 347, remainder 6, so the second is 5.
INSTANTIATE_TEST_SUITE_P(Numbers, CpfCases, ::testing::Values(
    NumberCase{"Punctuated", "529.982.247-25", true},
    NumberCase{"Bare", "52998224725", true},
    NumberCase{"WithSlashAndBlanks", " 529982247/25_", true},
    NumberCase{"Empty", "", true},
    NumberCase{"BlankMask", "___.___.___-__", true},
    NumberCase{"WrongFirstCheckDigit", "529.982.247-35", false},
    NumberCase{"WrongSecondCheckDigit", "529.982.247-26", false},
    NumberCase{"AllEqualPassingCheckDigits", "111.111.111-11", false},
    NumberCase{"AllZeros", "000.000.000-00", false},
    NumberCase{"TenDigits", "5299822472", false},
    NumberCase{"TwelveDigits", "529982247250", false},
    NumberCase{"Letter", "529.982.247-2a", false},
    NumberCase{"OtherPunctuation", "529,982,247-25", false}),
    caseName);

TEST_P(CnpjCases, IsValid)
{
    EXPECT_EQ(TEvCheckCNPJ().IsValid(QString::fromUtf8(GetParam().number)), GetParam().valid);
}

// Blanks are accepted around the number but not inside it, and letters only in upper case and
// before the check digits.
INSTANTIATE_TEST_SUITE_P(Numbers, CnpjCases, ::testing::Values(
    NumberCase{"Punctuated", "11.222.333/0001-81", true},
    NumberCase{"Bare", "11222333000181", true},
    NumberCase{"SurroundingSpaces", " \t11.222.333/0001-81 ", true},
    NumberCase{"Alphanumeric", "12.ABC.345/01DE-35", true},
    NumberCase{"WrongCheckDigit", "11.222.333/0001-82", false},
    NumberCase{"InnerSpaces", "11 222 333 0001 81", false},
    NumberCase{"LowerCaseLetters", "12.abc.345/01de-35", false},
    NumberCase{"LetterInCheckDigits", "11.222.333/0001-8A", false},
    NumberCase{"Empty", "", false},
    NumberCase{"AllZeros", "00.000.000/0000-00", false},
    NumberCase{"ZeroBaseNonZeroCheckDigits", "00.000.000/0000-12", false},
    NumberCase{"ThirteenCharacters", "1122233300018", false},
    NumberCase{"FifteenCharacters", "112223330001810", false}),
    caseName);

// A letter's value is its code less 48. Twelve times 17 under weights summing to 58 gives 986,
// remainder 7, digit 4; the second round gives 62 * 17 + 2 * 4 = 1062, remainder 6, digit 5.
TEST(CheckCnpj, CalculaDvCountsLettersFromTheirCodes)
{
    const TEvCheckCNPJ check;
    EXPECT_EQ(check.CalculaDV(QStringLiteral("11.222.333/0001")), QStringLiteral("81"));
    EXPECT_EQ(check.CalculaDV(QStringLiteral("AAAAAAAAAAAA")), QStringLiteral("45"));   // "A" counts 17
}

TEST(CheckCnpj, CalculaDvRefusesABaseWithoutCheckDigits)
{
    const TEvCheckCNPJ check;
    for (const char* base : {"", "000000000000", "00.000.000/0000", "1122233300", "11222333000a"}) {
        try {
            check.CalculaDV(QString::fromUtf8(base));
            // Reached only when nothing was thrown; it does not abort, so the remaining bases are
            // still tried.
            ADD_FAILURE() << "no error for " << base;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("CNPJ %1 não é válido para o cálculo do DV").arg(base));
        }
    }
}

TEST(CheckCnpj, ValidFollowsTheStoredNumber)
{
    TEvCheckCNPJ check;
    EXPECT_FALSE(check.Valid());
    check.setCNPJ(QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(check.Valid());
    check.setValid(false);   // recomputed, not taken
    EXPECT_TRUE(check.Valid());
    check.setCNPJ(QStringLiteral("11.222.333/0001-80"));
    EXPECT_FALSE(check.Valid());
}

// A window with the watched edit and one to move to.
class WatchedEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&m_window);
        m_edit = new QLineEdit(&m_window);
        m_other = new QLineEdit(&m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_other);
        m_window.show();
        m_window.activateWindow();
        // Keyboard focus needs an active window, so the tests cannot start before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_edit->setFocus();
    }

    void leave() { QTest::keyClick(m_edit, Qt::Key_Tab); }

    QWidget m_window;
    QLineEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
    // Declared after the window, so it is destroyed before the edit it watches.
    TEvCheckCPF m_check;
};

TEST_F(WatchedEdit, InvalidNumberKeepsTheFocusAndReportsIt)
{
    m_check.setAssociate(m_edit);
    QSignalSpy errors(&m_check, &EditValidator::OnError);
    QSignalSpy finished(m_edit, &QLineEdit::editingFinished);
    QTest::keyClicks(m_edit, QStringLiteral("529.982.247-26"));
    leave();
    EXPECT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(m_edit->selectedText(), m_edit->text());
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(finished.count(), 0);   // the edit's own exit handling did not run

    // One digit apart from the refused number, so only validity can explain that the focus now
    // moves.
    m_edit->setText(QStringLiteral("529.982.247-25"));
    leave();
    EXPECT_TRUE(m_other->hasFocus());
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(WatchedEdit, DetachedEditLeavesFreely)
{
    m_check.setAssociate(m_edit);
    m_check.setAssociate(nullptr);
    // Too short for a CPF: a validator still attached would hold the focus.
    m_edit->setText(QStringLiteral("123"));
    leave();
    EXPECT_TRUE(m_other->hasFocus());
}
