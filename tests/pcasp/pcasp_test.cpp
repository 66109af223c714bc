/*
 * Constructs TPCASP rules objects for a state, a year and an entity, and compares their answers
 * with fixed expectations. A test first shapes the client row in CADCLI and the state's row in
 * ESTADOS_PCASP, then constructs the object, because construction already reads the client and the
 * configuration. The use of the PCASP is asked later and then remembered, so the order of updates
 * and calls matters in the tests that change a row halfway. Both connections belong to the fixture
 * and must be closed again once construction ends, even when it throws.
 */
#include "pcasp/pcasp.h"
#include "rules_databases.h"

#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

// The exact text expected when entity -1 meets more than one client row. It is compared for
// equality, so accents and curly quotes count.
const QString kMultiEntidade = u"Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"_qs;

class Pcasp : public zumar::test::RulesDatabases {
protected:
    // Leaves two clients that differ in the switch: the existing row becomes DB 3 with PCASP 'S',
    // and a new row is DB 4 with 'N'.
    void doisClientes()
    {
        // This update has no where clause, so it must run before the insert. Run after it, both
        // rows would get DB 3 and 'S', and the entities could no longer be told apart.
        m_krdo.execute(u"update CADCLI set DB = 3, PCASP = 'S'"_qs);
        m_krdo.execute(u"insert into CADCLI (CLIENTE, EST, MEXER, CGC, PCASP, DB) values (2, 'PA', '2014', '1', 'N', 4)"_qs);
        m_krdo.close();
    }
};

// Inputs of one construction and the rule sets it must choose. The flag planoPadrao is kept apart
// from plano because the code SP alone does not mean the standard chart: SP with NNN gives plano
// SP but planoPadrao false.
struct ConfigCase {
    const char* name;
    const char* uf;
    const char* ano;
    const char* linha;   // ESTADOS_PCASP flags, or null for no row
    const char* receita;
    const char* despesa;
    const char* plano;
    bool planoPadrao;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }

class PcaspConfig : public Pcasp, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(PcaspConfig, ChoosesTheRuleSetsAndClosesBothConnections)
{
    const ConfigCase& c = GetParam();
    // A null linha skips the insert, so the object meets a state without a configuration row and
    // must fall back to the state's own code.
    if (c.linha)
        configura(QString::fromUtf8(c.uf), QString::fromUtf8(c.linha));
    const TPCASP regras(QString::fromUtf8(c.uf), QString::fromUtf8(c.ano), acesso(), -1);
    EXPECT_EQ(regras.getUFReceita(), QString::fromUtf8(c.receita));
    EXPECT_EQ(regras.getUFDespesa(), QString::fromUtf8(c.despesa));
    EXPECT_EQ(regras.getUFPlano(), QString::fromUtf8(c.plano));
    EXPECT_EQ(regras.getUtilizaPlanoPadrao(), c.planoPadrao);
    // The object is still alive here, so the connections must have been closed by its own work and
    // not by its destructor.
    EXPECT_FALSE(m_krdo.connected());
    EXPECT_FALSE(m_eventos.connected());
}

// The MA, RJ and PI rows carry flags opposite to the expected result, so an answer taken from the
// table would fail: MA in 2019 has NNN yet gives SP three times, and in 2020 has SSS yet gives MA.
// MT in 2024 follows its flags one by one: SNS gives SP for revenue, MT for expense and SP for the
// chart.
INSTANTIATE_TEST_SUITE_P(States, PcaspConfig, ::testing::Values(
    ConfigCase{"MA2019IsStandardWhateverTheTable", "MA", "2019", "NNN", "SP", "SP", "SP", true},
    ConfigCase{"MA2020IsItsOwn", "MA", "2020", "SSS", "MA", "MA", "MA", false},
    ConfigCase{"RJ2024IsStandard", "RJ", "2024", "NNN", "SP", "SP", "SP", true},
    ConfigCase{"RJ2025IsItsOwn", "RJ", "2025", "SSS", "RJ", "RJ", "RJ", false},
    ConfigCase{"PE2013HasTheStandardChartOnly", "PE", "2013", "NNN", "PE", "PE", "SP", true},
    ConfigCase{"PI2013IsStandard", "PI", "2013", "NNN", "SP", "SP", "SP", true},
    ConfigCase{"TableSaysRevenueAndChartStandard", "MT", "2024", "SNS", "SP", "MT", "SP", true},
    ConfigCase{"OwnCodeSPWithoutTheFlagIsNotTheStandardChart", "SP", "2024", "NNN", "SP", "SP", "SP", false},
    ConfigCase{"StateWithoutARowUsesItsOwnCode", "GO", "2024", nullptr, "GO", "GO", "GO", false},
    ConfigCase{"CodeOutsideTheTwentySevenUsesItself", "XX", "2024", nullptr, "XX", "XX", "XX", false},
    ConfigCase{"QuoteInTheCodeStaysInsideTheLiteral", "X'", "2024", nullptr, "X'", "X'", "X'", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pcasp, AllEntitiesNeedASingleClientRow)
{
    doisClientes();
    try {
        TPCASP(u"SP"_qs, u"2024"_qs, acesso(), -1);
        // Reached only if the constructor returns; without it the test would pass silently when no
        // exception is thrown.
        FAIL() << "construction must refuse two client rows";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), kMultiEntidade);
    }
}

// PA in 2014 with the client's switch on uses the PCASP without asking the table, which says 2016.
TEST_F(Pcasp, TheEntityConditionPicksTheClientRowOfTheEntity)
{
    doisClientes();
    configura(u"PA"_qs, u"NNN"_qs, u"2016"_qs);
    TPCASP entidade3(u"PA"_qs, u"2014"_qs, acesso(), 3);
    // Entity 4 has the switch off, so the start year decides: 2014 lies before 2016 and the answer
    // is false. Entity 3 has it on and never gets that far.
    TPCASP entidade4(u"PA"_qs, u"2014"_qs, acesso(), 4);
    EXPECT_TRUE(entidade3.utilizaPcasp());
    EXPECT_FALSE(entidade4.utilizaPcasp());
}

// The start year itself counts as in use: with 2016 in the table, 2015 answers false and 2016
// answers true.
TEST_F(Pcasp, UseOfThePcaspFollowsTheStartYearAndIsAskedOnce)
{
    configura(u"SC"_qs, u"NNN"_qs, u"2016"_qs);
    EXPECT_FALSE(TPCASP(u"SC"_qs, u"2015"_qs, acesso(), -1).utilizaPcasp());
    TPCASP regras(u"SC"_qs, u"2016"_qs, acesso(), -1);
    EXPECT_TRUE(regras.utilizaPcasp());
    // Moving the start to 2030 would turn the answer for 2016 into false if the table were asked
    // again. The second call must still give true, from the answer kept in the object.
    m_eventos.execute(u"update ESTADOS_PCASP set EXERC_INICIAL = '2030'"_qs);
    EXPECT_TRUE(regras.utilizaPcasp());
    EXPECT_TRUE(TPCASP(u"RS"_qs, u"2010"_qs, acesso(), -1).utilizaPcasp());   // no row: in use
}

// The key is an SQL expression over CONDIA_TCE columns whose form depends on the year. A state
// without such a key, here SP, gives an empty string.
TEST_F(Pcasp, SourceKeyOfMinasGeraisByYear)
{
    EXPECT_EQ(TPCASP(u"MG"_qs, u"2023"_qs, acesso(), -1).filtroFonte(),
              u" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo "_qs);
    EXPECT_TRUE(TPCASP(u"MG"_qs, u"2018"_qs, acesso(), -1)
                    .filtroFonte()
                    .startsWith(u"SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1)"_qs));
    EXPECT_TRUE(TPCASP(u"SP"_qs, u"2023"_qs, acesso(), -1).filtroFonte().isEmpty());
    // The client row gets this CGC only after the first three checks, which therefore run with the
    // template's value; the 2017 check is the one that sees it.
    m_krdo.execute(u"update CADCLI set CGC = '18.715.383/0001-40'"_qs);
    EXPECT_EQ(TPCASP(u"MG"_qs, u"2017"_qs, acesso(), -1).filtroFonte(), u" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo "_qs);
}

TEST_F(Pcasp, ConnectionsEndClosedWhenTheConfigurationCannotBeRead)
{
    // the accounting database has no ESTADOS_PCASP
    auto semEventos = std::make_shared<TPCASPDataKRDO>(&m_krdo, &m_krdo);
    // Both roles are given the accounting connection, so the read of ESTADOS_PCASP goes to a
    // database without that table and throws out of the constructor. The connection was opened on
    // the way and must still end closed.
    EXPECT_THROW(TPCASP(u"SP"_qs, u"2024"_qs, semEventos, -1), data::DatabaseError);
    EXPECT_FALSE(m_krdo.connected());
}

// The layout starts in 2018 for MT but one year later for TO, so the boundary is checked on both
// sides for each kind of state.
TEST_F(Pcasp, LayoutOf2018ByYearAndState)
{
    EXPECT_FALSE(TPCASP(u"SP"_qs, u"2017"_qs, acesso(), -1).isLayoutPcasp2018());
    EXPECT_FALSE(TPCASP(u"TO"_qs, u"2018"_qs, acesso(), -1).isLayoutPcasp2018());
    EXPECT_TRUE(TPCASP(u"MT"_qs, u"2018"_qs, acesso(), -1).isLayoutPcasp2018());
    EXPECT_TRUE(TPCASP(u"TO"_qs, u"2019"_qs, acesso(), -1).isLayoutPcasp2018());
}

TEST_F(Pcasp, AssignToAnEmptyReferenceGivesTheSameAnswers)
{
    configura(u"MT"_qs, u"SNS"_qs, u"2030"_qs);
    TPCASP origem(u"MT"_qs, u"2024"_qs, acesso(), -1);
    // Asking before the copy is essential: 2024 lies before 2030, so false is now stored in origem
    // and Assign has an answer to carry over.
    EXPECT_FALSE(origem.utilizaPcasp());
    std::shared_ptr<IPCASP> copia;
    origem.Assign(copia);
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->getUFReceita(), u"SP"_qs);
    EXPECT_EQ(copia->getUFDespesa(), u"MT"_qs);
    EXPECT_EQ(copia->getUFPlano(), u"SP"_qs);
    EXPECT_TRUE(copia->getUtilizaPlanoPadrao());
    EXPECT_TRUE(copia->isLayoutPcasp2018());
    // With a start of 2000 a fresh query would answer true for 2024, so a false from the copy can
    // only come from the carried answer.
    m_eventos.execute(u"update ESTADOS_PCASP set EXERC_INICIAL = '2000'"_qs);
    EXPECT_FALSE(copia->utilizaPcasp());   // the cached answer travels with the copy
}

TEST_F(Pcasp, AssignRefusesATargetOfAnotherClass)
{
    // An IPCASP that is not a TPCASP. Its members return empty values because only its type
    // matters to the test.
    struct Outro : IPCASP {
        int getVersaoEvento() const override { return 0; }
        bool versaoEventoMinima(int) const override { return false; }
        bool utilizaPcasp() override { return false; }
        bool utilizaPcaspUF() override { return false; }
        bool getUtilizaPlanoPadrao() const override { return false; }
        QString getUFReceita() const override { return {}; }
        QString getUFDespesa() const override { return {}; }
        QString getUFPlano() const override { return {}; }
        bool isLayoutPcasp2018() const override { return false; }
        int getQtdeNiveis() const override { return 0; }
        QString getMascaraConta() const override { return {}; }
        QString getMascaraFonte() const override { return {}; }
        int getTamanhoSubdesdobro(const QString&) const override { return 0; }
        QString getContaContrapartida(const QString&) const override { return {}; }
        QVariant getComposicaoMSC(int, const QString&) const override { return {}; }
        QVariant getComposicaoMSC2018(int, const QString&) const override { return {}; }
        QVariant getComposicaoMSC2022(int, const QString&) const override { return {}; }
        QVariant getArquivoAuxiliar(const QString&) const override { return {}; }
        bool isUFPlanoRegra2022() const override { return false; }
        std::shared_ptr<IPCASPDespesaResult> getRegraDespesa(const QString&) const override { return {}; }
        std::shared_ptr<IPCASPReceitaResult> getRegraReceita(const QString&) const override { return {}; }
        QString getFiltroFonteUF(const QString&) const override { return {}; }
        bool existeCatecNacional(const QString&, bool) override { return false; }
        QString getFiltroCatec(const QString&, const QString&) override { return {}; }
        data::DataSet getCatecNacional() const override { return {}; }
        bool isCatecEspecial(const QString&) const override { return false; }
        bool possuiMovimentoMes(quint8, const QString&) const override { return false; }
        bool carregaComplementoFonte(AlvoLista, const QString&, const QString&, const QString&, const QString&, int) const override
        {
            return false;
        }
        bool carregaPickListComplementoFonte(AlvoLista, const QString&, int) const override { return false; }
        QString filtroEmendaCovid(const QString&, quint8, AlvoLista) const override { return {}; }
        QString filtroVinculo(const QString&, quint8, AlvoLista) const override { return {}; }
        QString filtroVinculoDetalhado(const QString&, const QString&, TTipoVinculo, AlvoLista) const override { return {}; }
        void Assign(std::shared_ptr<IPCASP>&) const override {}
    };
    // The target already holds an object, so Assign cannot create one as it does for an empty
    // pointer; it meets the foreign class and must throw.
    std::shared_ptr<IPCASP> alvo = std::make_shared<Outro>();
    EXPECT_THROW(TPCASP(u"SP"_qs, u"2024"_qs, acesso(), -1).Assign(alvo), Error);
}

TEST_F(Pcasp, DataAccessReconnectsAfterClosingAndAnswersEmptyResults)
{
    auto dados = acesso();
    dados->fechaConexoes();   // already closed: nothing happens
    // The query opens the accounting connection by itself and leaves the other one closed, so each
    // connection is opened only when its own side is asked.
    EXPECT_EQ(dados->consulta(u"select EST from CADCLI"_qs).text(0), u"SP"_qs);
    EXPECT_TRUE(m_krdo.connected());
    EXPECT_FALSE(m_eventos.connected());
    const data::DataSet vazio = dados->consultaPCASP(u"select UF from ESTADOS_PCASP where UF = 'ZZ'"_qs);
    EXPECT_TRUE(vazio.isEmpty());
    // Reading a field of a result without rows gives an empty string and does not throw, so
    // callers may read first and test afterwards.
    EXPECT_EQ(vazio.text(0), QString());
    dados->fechaConexoes();
    EXPECT_FALSE(m_krdo.connected());
    EXPECT_FALSE(m_eventos.connected());
    EXPECT_THROW(dados->consulta(u"select NADA from CADCLI"_qs), data::DatabaseError);
}

} // namespace
