#include "core/data/error.h"
#include "pcasp/pcasp.h"
#include "rules_databases.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

class AccountStructure : public zumar::test::RulesDatabases {
protected:
    // Builds a new object at each call, so a test can change the configuration between two calls
    // and not meet values kept by an earlier object.
    TPCASP regras(const QString& uf, const QString& ano) { return TPCASP(uf, ano, acesso(), -1); }
};

// One row of the table: the state and year asked, the configuration to write first, and the four
// answers expected from the same object.
struct EstruturaCase {
    const char* name;
    const char* uf;
    const char* ano;
    const char* linha;   // ESTADOS_PCASP flags (receita, despesa, plano), or null for no row
    int niveis;
    const char* mascaraConta;
    const char* mascaraFonte;
    bool planoRegra2022;
};

// GoogleTest finds this by argument lookup and prints the case name on a failure. Without it the
// struct would be shown as raw bytes, mostly pointer values.
void PrintTo(const EstruturaCase& c, std::ostream* os) { *os << c.name; }

class Estrutura : public AccountStructure, public ::testing::WithParamInterface<EstruturaCase> {};

TEST_P(Estrutura, LevelsMasksAndRulesOfTheChart)
{
    const EstruturaCase& c = GetParam();
    // A null leaves the state without a row, which tests the built-in default. The row goes in
    // before the object is built, so it is there whenever the object reads it.
    if (c.linha)
        configura(QString::fromUtf8(c.uf), QString::fromUtf8(c.linha));
    const TPCASP r = regras(QString::fromUtf8(c.uf), QString::fromUtf8(c.ano));
    EXPECT_EQ(r.getQtdeNiveis(), c.niveis);
    EXPECT_EQ(r.getMascaraConta(), QString::fromUtf8(c.mascaraConta));
    EXPECT_EQ(r.getMascaraFonte(), QString::fromUtf8(c.mascaraFonte));
    EXPECT_EQ(r.isUFPlanoRegra2022(), c.planoRegra2022);
}

// The first four digits are one level each and every later group is one more: 0000 and three pairs
// make the 7 levels of k7, and seven pairs make the 11 of k11. Raw strings keep the backslash
// before each point, which is part of the expected text.
const char* const k7 = R"(0000\.00\.00\.00;1;_)";
const char* const k8 = R"(0000\.00\.00\.00\.00;1;_)";
const char* const k9 = R"(0000\.00\.00\.00\.00\.00;1;_)";
const char* const k10 = R"(0000\.00\.00\.00\.00\.00\.00;1;_)";
const char* const k11 = R"(0000\.00\.00\.00\.00\.00\.00\.00;1;_)";
// In this layout the second and third groups after the first four digits have one digit instead of
// two. The level count stays the same but the code is shorter: k8 holds 12 digits and k8de2018
// holds 10, both in 8 levels. A test of the level count alone would not tell them apart.
const char* const k8de2018 = R"(0000\.00\.0\.0\.00;1;_)";
const char* const k9de2018 = R"(0000\.00\.0\.0\.00\.00;1;_)";
const char* const k10de2018 = R"(0000\.00\.0\.0\.00\.00\.00;1;_)";
const char* const k11de2018 = R"(0000\.00\.0\.0\.00\.00\.00\.00;1;_)";
// Four digits against eight. In the table below the long mask goes with 2019 to 2021, and the
// short one with the years before and with 2022.
const char* const kFonte = "9.999;1;";
const char* const kFonteLonga = "9.999.9999;1;";

// Several rows work as pairs that differ in one input. TO keeps 11 levels from 2018 to 2019 but
// changes layout and source mask. MS in 2020 has 8 levels by default and 9 once its first flag is
// S. BA in 2022 keeps the same masks with or without a row, and the third flag alone turns the
// rules of 2022 on. The lambda turns the name into the test name, so names must be unique and hold
// just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, Estrutura, ::testing::Values(
    EstruturaCase{"PE2017", "PE", "2017", nullptr, 7, k7, kFonte, false},
    EstruturaCase{"MT2017", "MT", "2017", nullptr, 8, k8, kFonte, false},
    EstruturaCase{"PR2017", "PR", "2017", nullptr, 9, k9, kFonte, false},
    EstruturaCase{"RO2017", "RO", "2017", nullptr, 10, k10, kFonte, false},
    EstruturaCase{"TO2018KeepsTheEarlierLayout", "TO", "2018", nullptr, 11, k11, kFonte, false},
    EstruturaCase{"TO2019", "TO", "2019", nullptr, 11, k11de2018, kFonteLonga, false},
    EstruturaCase{"BA2018", "BA", "2018", nullptr, 10, k10de2018, kFonte, false},
    EstruturaCase{"CE2021", "CE", "2021", nullptr, 9, k9de2018, kFonteLonga, false},
    EstruturaCase{"SP2018", "SP", "2018", nullptr, 8, k8de2018, kFonte, false},
    EstruturaCase{"SP2019ByItsRevenueRules", "SP", "2019", nullptr, 9, k9de2018, kFonteLonga, false},
    EstruturaCase{"MS2020WithItsOwnRevenueRules", "MS", "2020", nullptr, 8, k8de2018, kFonteLonga, false},
    EstruturaCase{"MS2020WithTheStandardRevenueRules", "MS", "2020", "SNN", 9, k9de2018, kFonteLonga, false},
    EstruturaCase{"MS2021", "MS", "2021", nullptr, 10, k10de2018, kFonteLonga, false},
    EstruturaCase{"MS2022", "MS", "2022", nullptr, 10, k10de2018, kFonte, true},
    EstruturaCase{"BA2022HasItsOwnChart", "BA", "2022", nullptr, 10, k10de2018, kFonte, false},
    EstruturaCase{"BA2022OnTheStandardChart", "BA", "2022", "NNS", 10, k10de2018, kFonte, true},
    EstruturaCase{"SP2021BeforeTheRulesOf2022", "SP", "2021", nullptr, 9, k9de2018, kFonteLonga, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountStructure, DefaultSubItemLengthOfEachStateAndNoneOutsideTheTwentySeven)
{
    // The last five entries are the edges: lower case is accepted, while an unknown code, an empty
    // one and one that merely begins with SP all give 0.
    const struct {
        const char* uf;
        int tamanho;
    } casos[] = {
        {"AC", 2}, {"AL", 8}, {"AM", 2}, {"AP", 2}, {"BA", 2}, {"CE", 2}, {"DF", 2}, {"ES", 2}, {"GO", 2},
        {"MA", 2}, {"MG", 2}, {"MS", 2}, {"MT", 4}, {"PA", 4}, {"PB", 2}, {"PE", 2}, {"PI", 2}, {"PR", 4},
        {"RJ", 2}, {"RN", 2}, {"RO", 6}, {"RR", 2}, {"RS", 6}, {"SC", 2}, {"SE", 2}, {"SP", 2}, {"TO", 8},
        {"sp", 2}, {"rs", 6}, {"XX", 0}, {"", 0}, {"SPX", 0},
    };
    // One object of SP answers for all the codes, which shows that the length follows the argument
    // and not the object's own state.
    const TPCASP r = regras(u"SP"_qs, u"2024"_qs);
    for (const auto& c : casos)
        EXPECT_EQ(r.getTamanhoSubdesdobro(QString::fromUtf8(c.uf)), c.tamanho) << c.uf;
}

TEST_F(AccountStructure, OwnChartStatesNeedThePcaspInUse)
{
    // The third argument is the year from which the state's chart is in use: PR is refused in 2024
    // and accepted in 2030. RS has no row and is accepted in 2024, and SP is not an own-chart
    // state at all.
    configura(u"PR"_qs, u"NNN"_qs, u"2030"_qs);
    EXPECT_FALSE(regras(u"PR"_qs, u"2024"_qs).utilizaPcaspUF());
    EXPECT_TRUE(regras(u"PR"_qs, u"2030"_qs).utilizaPcaspUF());
    EXPECT_TRUE(regras(u"RS"_qs, u"2024"_qs).utilizaPcaspUF());
    EXPECT_FALSE(regras(u"SP"_qs, u"2024"_qs).utilizaPcaspUF());
}

TEST_F(AccountStructure, EventVersionIsAskedAtEveryCall)
{
    // The same object is kept through the whole test. Its answer goes from 0 to 12 after the
    // update, so the version must not be cached. A missing row and a null both count as 0, and the
    // minimum is inclusive: 12 satisfies 12 but not 13.
    const TPCASP r = regras(u"SP"_qs, u"2024"_qs);
    EXPECT_EQ(r.getVersaoEvento(), 0);   // no row
    m_eventos.execute(u"insert into VERSAO (NROVERSAOEVENTO) values (null)"_qs);
    EXPECT_EQ(r.getVersaoEvento(), 0);
    m_eventos.execute(u"update VERSAO set NROVERSAOEVENTO = 12"_qs);
    EXPECT_EQ(r.getVersaoEvento(), 12);
    EXPECT_TRUE(r.versaoEventoMinima(12));
    EXPECT_FALSE(r.versaoEventoMinima(13));
}

TEST_F(AccountStructure, CounterpartIsTheRowAfterTheDebitInTheClosingEventOfThePreviousYear)
{
    // The objects below are of 2024, so the rows of 2023 count. The other rows are decoys. Those
    // of event 8.13-23 continue the numbering at 5, so a search that ignored the event would give
    // 2.1.8 the account 2.5.5 instead of nothing.
    const char* const grupos[] = {
        "'8.13-22', 2023, 'SP', 1, '2.1.1', 'D'",
        "'8.13-22', 2023, 'SP', 2, '2.3.7', 'C'",
        "'8.13-22', 2023, 'SP', 3, '1.1.1', 'C'",   // not a liability: never read
        "'8.13-22', 2023, 'SP', 4, '2.1.8', 'D'",
        "'8.13-22', 2024, 'SP', 1, '2.2.2', 'D'",   // the year itself
        "'8.13-22', 2024, 'SP', 2, '2.2.3', 'C'",
        "'8.13-22', 2023, 'SC', 1, '2.4.4', 'D'",   // another chart
        "'8.13-22', 2023, 'SC', 2, '2.4.5', 'C'",
        "'8.13-23', 2023, 'SP', 5, '2.5.5', 'D'",   // another event
        "'8.13-23', 2023, 'SP', 6, '2.5.6', 'C'",
    };
    for (const char* g : grupos)
        m_eventos.executeDirect(u"insert into GRUPO (EVENTO, ANO, UF, GRUPO, CONTA, D_C) values ("_qs + QLatin1String(g) + u')');
    configura(u"RS"_qs, u"NNS"_qs);   // RS on the standard chart reads the rows of SP
    for (const QString& uf : {u"SP"_qs, u"RS"_qs}) {
        const TPCASP r = regras(uf, u"2024"_qs);
        EXPECT_EQ(r.getContaContrapartida(u"2.1.1"_qs), u"2.3.7"_qs) << uf.toStdString();
        EXPECT_EQ(r.getContaContrapartida(u"2.1.8"_qs), QString()) << uf.toStdString();    // last row: nothing follows it
        EXPECT_EQ(r.getContaContrapartida(u"2.3.7"_qs), QString()) << uf.toStdString();    // a credit row
        EXPECT_EQ(r.getContaContrapartida(u"2.2.2"_qs), QString()) << uf.toStdString();
        EXPECT_EQ(r.getContaContrapartida(u"2.4.4"_qs), QString()) << uf.toStdString();
        EXPECT_EQ(r.getContaContrapartida(u"2.5.5"_qs), QString()) << uf.toStdString();
        EXPECT_EQ(r.getContaContrapartida(u"2.1"_qs), QString()) << uf.toStdString();      // whole value only
    }
    // The row that SP must not see is found from SC, so the empty answer above comes from the
    // chart and not from a bad row.
    EXPECT_EQ(regras(u"SC"_qs, u"2024"_qs).getContaContrapartida(u"2.4.4"_qs), u"2.4.5"_qs);
}

TEST_F(AccountStructure, AuxiliaryFileByItsUpperCaseName)
{
    // The content holds a zero byte and an FF byte, so a reading that went through text or stopped
    // at the zero would not compare equal.
    const QByteArray conteudo = QByteArray::fromHex("3C3F786D6C3F3E0001FF");
    m_eventos.executeDirect(u"insert into ARQ_AUX (CODIGO, NOMEARQ, DADOS) values (1, 'LAYOUT.XML', x'3C3F786D6C3F3E0001FF')"_qs);
    m_eventos.executeDirect(u"insert into ARQ_AUX (CODIGO, NOMEARQ) values (2, 'O''BRIEN.TXT')"_qs);
    // The name asked for is raised to upper case but the stored one is not, so this row cannot be
    // found even by its exact name.
    m_eventos.executeDirect(u"insert into ARQ_AUX (CODIGO, NOMEARQ) values (3, 'minusculo.txt')"_qs);
    m_eventos.executeDirect(u"insert into ARQ_AUX (CODIGO, NOMEARQ) values (4, 'ÁRVORE.TXT')"_qs);
    const TPCASP r = regras(u"SP"_qs, u"2024"_qs);
    EXPECT_EQ(r.getArquivoAuxiliar(u"layout.Xml"_qs), QVariant(conteudo));
    // A file that exists without data gives a valid but empty value, while a missing file gives an
    // invalid one. Callers can tell the two apart by isValid.
    const QVariant semDados = r.getArquivoAuxiliar(u"o'brien.txt"_qs);   // the quote stays inside the literal
    EXPECT_TRUE(semDados.isValid());
    EXPECT_TRUE(semDados.toByteArray().isEmpty());
    EXPECT_FALSE(r.getArquivoAuxiliar(u"minusculo.txt"_qs).isValid());
    EXPECT_FALSE(r.getArquivoAuxiliar(u"árvore.txt"_qs).isValid());   // only a to z are raised
    EXPECT_FALSE(r.getArquivoAuxiliar(u"NADA.XML"_qs).isValid());
}

TEST(AccountStructureYear, AYearThatIsNotANumberIsAnError)
{
    // Building the object without a year succeeds. The error comes when an answer depends on the
    // year, and it must be raised rather than the year being taken as 0.
    const TPCASP vazio;
    EXPECT_THROW(vazio.getQtdeNiveis(), Error);
    EXPECT_THROW(vazio.getMascaraFonte(), Error);
    EXPECT_THROW(vazio.isUFPlanoRegra2022(), Error);
}

} // namespace
