// The reporting periods and the court's report line codes of the fiscal reports.
#include "engine/writers/fiscal/report_codes.h"

#include <gtest/gtest.h>

using namespace zumar::engine::fiscal;

namespace {

// One month text with the two periods expected for it. The expected values are literals, not
// computed here, so a mistake in the functions' arithmetic cannot repeat itself in the test.
struct MesCase {
    const char* mes;
    const char* bimestre;
    const char* quadrimestre;
};

// GoogleTest finds this overload through the namespace of MesCase. Without it a failing case would
// be shown as raw bytes. The quotes keep the empty month visible, since the Months cases have no
// name generator and are told apart only by index and this text.
void PrintTo(const MesCase& c, std::ostream* os) { *os << '"' << c.mes << '"'; }

class Periods : public ::testing::TestWithParam<MesCase> {};

// Both periods are checked for the same month, with EXPECT so that a wrong bimestre does not hide
// a wrong quadrimestre. For real months they match rounding up month / 2 and month / 4: "07" gives
// 4 and 2, "09" gives 5 and 3.
TEST_P(Periods, FollowTheMonthAndFallBackToTheLastPeriod)
{
    const MesCase& c = GetParam();
    EXPECT_EQ(bimestreDoMes(QLatin1String(c.mes)), QLatin1String(c.bimestre));
    EXPECT_EQ(quadrimestreDoMes(QLatin1String(c.mes)), QLatin1String(c.quadrimestre));
}

// All twelve months are listed because each period edge matters: "04" to "05" changes both
// periods, while "02" to "03" changes the bimestre alone. The last three values show that a text
// outside "01" to "12" yields 6 and 3 without an error.
INSTANTIATE_TEST_SUITE_P(Months, Periods, ::testing::Values(
    MesCase{"01", "1", "1"}, MesCase{"02", "1", "1"}, MesCase{"03", "2", "1"}, MesCase{"04", "2", "1"},
    MesCase{"05", "3", "2"}, MesCase{"06", "3", "2"}, MesCase{"07", "4", "2"}, MesCase{"08", "4", "2"},
    MesCase{"09", "5", "3"}, MesCase{"10", "5", "3"}, MesCase{"11", "6", "3"}, MesCase{"12", "6", "3"},
    // Not reference months: the comparison is of whole texts, so they fall through.
    MesCase{"13", "6", "3"}, MesCase{"", "6", "3"}, MesCase{"1", "6", "3"}));

// Unlike the period functions above, these two conversions throw on a text they cannot read. They
// are opposite in direction: mesNumero drops the leading zero, mesDoisDigitos restores it, and
// two-digit months pass through both unchanged.
TEST(MonthValues, AreDigitsWeWroteOrAnError)
{
    EXPECT_EQ(mesNumero(u"05"_qs), u"5"_qs);
    EXPECT_EQ(mesNumero(u"12"_qs), u"12"_qs);
    EXPECT_EQ(mesDoisDigitos(u"5"_qs), u"05"_qs);
    EXPECT_EQ(mesDoisDigitos(u"11"_qs), u"11"_qs);
    // The text begins with a valid digit, so a conversion that stopped at the first character it
    // could not read would accept it. The whole text has to be a month.
    EXPECT_THROW(mesDoisDigitos(u"1' or '1"_qs), zumar::Error);
    EXPECT_THROW(mesNumero({}), zumar::Error);
}

// A mapper call wrapped so that functions with different parameters can share one test body. The
// call is stored, not its result, so the mapper runs inside the test and an exception there fails
// that case alone.
struct CodigoCase {
    const char* nome;
    std::function<QString()> mapeia;
    // The complete code with its prefix, compared as text: leading zeros after the prefix count,
    // as in "104004".
    const char* codigo;
};

// Prints the name alone, since a std::function has no readable form.
void PrintTo(const CodigoCase& c, std::ostream* os) { *os << c.nome; }

class Mappers : public ::testing::TestWithParam<CodigoCase> {};

TEST_P(Mappers, GiveTheCodeOfTheirBand)
{
    EXPECT_EQ(GetParam().mapeia(), QLatin1String(GetParam().codigo));
}

// The lambda copies the pointers, not the characters. Callers must pass string literals or other
// text that outlives the test run, because the mapper is called long after this function has
// returned.
CodigoCase receita(const char* nome, qint64 linha, const char* plano, const char* codigo)
{
    return {nome, [=] { return codigoLRFReceitasPrevidenciarias(linha, QLatin1String(plano)); }, codigo};
}

CodigoCase despesaPrev(const char* nome, qint64 linha, const char* plano, const char* secao, const char* codigo)
{
    return {nome, [=] { return codigoLRFDespesasPrevidenciarias(linha, QLatin1String(plano), QLatin1String(secao)); },
            codigo};
}

CodigoCase primaria(const char* nome, qint64 linha, const char* secao, const char* codigo)
{
    return {nome, [=] { return codigoLRFDespesasPrimarias(linha, QLatin1String(secao)); }, codigo};
}

CodigoCase simplificado(const char* nome, qint64 linha, const char* secao, const char* codigo)
{
    return {nome, [=] { return codigoLRFDemonstrativoSimplificado(linha, QLatin1String(secao)); }, codigo};
}

// This mapper takes a level text and no line number, so there is no offset to add: each code is a
// direct lookup.
CodigoCase restos(const char* nome, const char* nivel, const char* codigo)
{
    return {nome, [=] { return codigoLRFRestosAPagarRREO(QLatin1String(nivel)); }, codigo};
}

INSTANTIATE_TEST_SUITE_P(PensionRevenue, Mappers, ::testing::Values(
    receita("P0", 0, "P", "104000"), receita("P1", 1, "P", "104004"), receita("P2", 2, "P", "104005"),
    receita("P3", 3, "P", "104007"), receita("P5", 5, "P", "104009"), receita("P6", 6, "P", "104014"),
    receita("P7", 7, "P", "104016"), receita("P9", 9, "P", "104018"), receita("P10", 10, "P", "104023"),
    receita("P23", 23, "P", "104036"), receita("P24", 24, "P", "104024"),
    receita("F1", 1, "F", "104067"), receita("F2", 2, "F", "104068"), receita("F3", 3, "F", "104070"),
    receita("F5", 5, "F", "104072"), receita("F6", 6, "F", "104077"), receita("F7", 7, "F", "104079"),
    receita("F9", 9, "F", "104081"), receita("F10", 10, "F", "104086"), receita("F23", 23, "F", "104099"),
    receita("F24", 24, "F", "104024"), receita("LowerCasePlan", 6, "p", "104006"),
    receita("EmptyPlan", 6, "", "104006")),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(PensionExpense, Mappers, ::testing::Values(
    despesaPrev("PDespesa1", 1, "P", "DESPESA", "104039"), despesaPrev("PDespesa3", 3, "P", "DESPESA", "104041"),
    despesaPrev("PDespesa4", 4, "P", "DESPESA", "104047"), despesaPrev("PDespesa8", 8, "P", "DESPESA", "104051"),
    despesaPrev("PDespesa9", 9, "P", "DESPESA", "104009"), despesaPrev("PDespesa0", 0, "P", "DESPESA", "104000"),
    despesaPrev("PRppsAnt", 2, "P", "RPPS_ANT", "104054"), despesaPrev("PRppsOrc", 2, "P", "RPPS_ORC", "104055"),
    despesaPrev("PAporte", 2, "P", "APORTE", "104058"), despesaPrev("PRecAdm", 3, "P", "REC_ADM", "104003"),
    despesaPrev("FDespesa1", 1, "F", "DESPESA", "104101"), despesaPrev("FDespesa3", 3, "F", "DESPESA", "104103"),
    despesaPrev("FDespesa4", 4, "F", "DESPESA", "104109"), despesaPrev("FDespesa8", 8, "F", "DESPESA", "104113"),
    despesaPrev("FDespesa9", 9, "F", "DESPESA", "104009"), despesaPrev("FAporte", 1, "F", "APORTE", "104115"),
    despesaPrev("FRecAdm", 1, "F", "REC_ADM", "104118"), despesaPrev("FDespAdm1", 1, "F", "DESP_ADM", "104121"),
    despesaPrev("FDespAdm3", 3, "F", "DESP_ADM", "104003"), despesaPrev("FDespAdm4", 4, "F", "DESP_ADM", "104122"),
    despesaPrev("FDespAdm6", 6, "F", "DESP_ADM", "104124"), despesaPrev("FDespAdm7", 7, "F", "DESP_ADM", "104007"),
    despesaPrev("FRppsAnt", 5, "F", "RPPS_ANT", "104005"), despesaPrev("OtherPlan", 1, "X", "DESPESA", "104001")),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(PrimaryExpense, Mappers, ::testing::Values(
    primaria("Despesa1", 1, "DESPESA", "106001"), primaria("Despesa39", 39, "DESPESA", "106039"),
    primaria("Despesa40", 40, "DESPESA", "106044"), primaria("Despesa43", 43, "DESPESA", "106047"),
    primaria("Despesa44", 44, "DESPESA", "106050"), primaria("Despesa56", 56, "DESPESA", "106062"),
    primaria("Despesa57", 57, "DESPESA", "106057"), primaria("MetaPrimaria100", 100, "META_PRIMARIA", "106107"),
    primaria("Juros", 50, "JUROS_NOMINAIS", "106058"), primaria("MetaNominal", 50, "META_NOMINAL", "106059"),
    primaria("Calculo", 50, "CALCULO_NOMINAL", "106061"), primaria("Ajuste78", 78, "AJUSTE_METODOLOGICO", "106090"),
    primaria("Ajuste79", 79, "AJUSTE_METODOLOGICO", "106067"), primaria("InfAdicional", 70, "INF_ADICIONAL", "106083"),
    primaria("OtherSection", 70, "OUTRA", "106070"), primaria("LowerCaseSection", 40, "despesa", "106040")),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(SimplifiedBudget, Mappers, ::testing::Values(
    simplificado("Receita1", 1, "RECEITA", "11403"), simplificado("Despesa6", 6, "DESPESA", "11406"),
    simplificado("Despesa7", 7, "DESPESA", "11409"), simplificado("Despesa8", 8, "DESPESA", "11410"),
    simplificado("Despesa9", 9, "DESPESA", "11409"), simplificado("Despesa10", 10, "DESPESA", "11411"),
    simplificado("Despesa14", 14, "DESPESA", "11415"), simplificado("Despesa15", 15, "DESPESA", "11415"),
    simplificado("DespesaSub15", 15, "DESPESA_SUB", "11417"), simplificado("OtherSection", 3, "RCL", "11403"),
    simplificado("SingleDigit", 0, "OUTRA", "11400")),
    [](const auto& info) { return std::string(info.param.nome); });

// An unlisted level gives an empty code instead of an exception. The codes do not follow the order
// of the levels: 110 gives 107006 and 120 gives 107005.
INSTANTIATE_TEST_SUITE_P(CarriedOver, Mappers, ::testing::Values(
    restos("Level100", "100", "107004"), restos("Level200", "200", "107011"), restos("Level300", "300", "107012"),
    restos("Level110", "110", "107006"), restos("Level120", "120", "107005"), restos("Level130", "130", ""),
    restos("Level310", "310", ""), restos("Empty", "", "")),
    [](const auto& info) { return std::string(info.param.nome); });

// A code that needs more digits than its prefix has, or a negative line, would be cut by the
// record's width: the mappers refuse it instead.
TEST(Mappers, RefuseACodeThatDoesNotFit)
{
    // Plan X has no offset, so 999 is the largest line that still fits three digits.
    EXPECT_EQ(codigoLRFReceitasPrevidenciarias(999, u"X"_qs), u"104999"_qs);
    EXPECT_THROW(codigoLRFReceitasPrevidenciarias(1000, u"P"_qs), CodigoForaDaFaixa);
    // The limit applies to the sum, not to the line: 900 fits, but F with REC_ADM adds 117 and
    // 1017 has four digits.
    EXPECT_THROW(codigoLRFDespesasPrevidenciarias(900, u"F"_qs, u"REC_ADM"_qs), CodigoForaDaFaixa);
    EXPECT_THROW(codigoLRFDespesasPrimarias(-1, u"DESPESA"_qs), CodigoForaDaFaixa);
    EXPECT_EQ(codigoLRFDemonstrativoSimplificado(97, u"RECEITA"_qs), u"11499"_qs);
    EXPECT_THROW(codigoLRFDemonstrativoSimplificado(98, u"RECEITA"_qs), CodigoForaDaFaixa);
}

} // namespace
