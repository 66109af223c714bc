#include "core/data/error.h"
#include "pcasp/pcasp.h"
#include "pcasp/uf.h"
#include "rules_databases.h"

#include <gtest/gtest.h>
#include <vector>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

// The 27 codes drive the run over all states, and their number is the one that the table of source
// conditions must match.
const char* const kUfs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                            "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

class ClassFilters : public zumar::test::RulesDatabases {
protected:
    // A national class of both years the cases use; parts as stored, "" for none.
    void nacional(const char* c, const char* g, const char* m, const char* e, const char* d, const char* tipo)
    {
        // The same class goes into both years, so a case can change the year without changing the
        // rows, and 2019 stays empty for the tests that need no national class. The code is the
        // parts joined: 3, 3, 90, 39 and 00 give 33903900. ZZ in UF is what marks the row as
        // national.
        for (int ano : {2020, 2021})
            m_eventos.execute(u"insert into TABCATEC (CATEC, UF, ANO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, TIPO, DESCRICAO) "
                              "values (?, 'ZZ', ?, ?, ?, ?, ?, ?, ?, 'classe')"_qs,
                              {QString::fromLatin1(c) + QLatin1String(g) + QLatin1String(m) + QLatin1String(e) + QLatin1String(d), ano,
                               QString::fromLatin1(c), QString::fromLatin1(g), QString::fromLatin1(m), QString::fromLatin1(e),
                               QString::fromLatin1(d), QString::fromLatin1(tipo)});
    }
    // A small set in which each search level can be reached: a full element, a modality without
    // elements (3391), a group (44) and the row of nines. 319094 is there for Goiás, which looks
    // for group 1 where the class says 3.
    void nacionais()
    {
        nacional("3", "3", "90", "39", "00", "A");
        nacional("3", "3", "90", "93", "00", "A");
        nacional("3", "3", "91", "00", "00", "S");
        nacional("3", "1", "90", "94", "00", "A");
        nacional("4", "4", "90", "51", "00", "A");
        nacional("9", "9", "99", "99", "99", "A");
        // A row of a state, not a national one. It would make the national list of 2020 seven rows
        // long if the state were not filtered.
        m_eventos.execute(u"insert into TABCATEC (CATEC, UF, ANO, TIPO) values ('3390390000', 'SP', 2020, 'A')"_qs);
    }
};

TEST_F(ClassFilters, SourceConditionOfEveryStatePreparesOnAReportTable)
{
    // Running each condition proves that its columns exist and that it parses after "where".
    // Comparing texts alone would not show that.
    for (const char* uf : kUfs) {
        const QString condicao = TPCASP(QString::fromLatin1(uf), u"2024"_qs, acesso(), -1).getFiltroFonteUF(u"f"_qs);
        // A state without a condition gives an empty text, and a query ending in "where" would not
        // parse. Callers have to make the same check before they join it.
        if (!condicao.isEmpty()) {
            EXPECT_NO_THROW(m_krdo.query(u"select 1 from MOVIMENTO_FONTE f where"_qs + condicao)) << uf;
        }
    }
    EXPECT_EQ(TPCASP(u"PE"_qs, u"2024"_qs, acesso(), -1).getFiltroFonteUF(u"f"_qs), QString());
    // Goiás uses two columns, so a second alias shows that both of them are qualified and that no
    // f is fixed in the text.
    EXPECT_EQ(TPCASP(u"GO"_qs, u"2024"_qs, acesso(), -1).getFiltroFonteUF(u"d"_qs),
              u" ((CAST(d.FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR  (CAST(d.FONCODIGO AS INTEGER) IN (90,91,92,93) AND "
              "d.VINGRUPO IN ('024','028','032'))) "_qs);
    EXPECT_EQ(TPCASP(u"MG"_qs, u"2024"_qs, acesso(), -1).getFiltroFonteUF(u"d"_qs), u" ( CAST(d.VINGRUPO AS INTEGER) IN (000,001) ) "_qs);
}

// Each state's condition on the source columns, as its rule writes it; the states without one have none.
TEST_F(ClassFilters, SourceConditionOfEachStateFollowsItsRule)
{
    // Builds the form shared by the states that test one column against a list. The blanks count,
    // because the comparison is of the whole text. Goiás combines two columns and is written out
    // in full.
    const auto fonte = [](const char* coluna, const char* valores) {
        return u" ( CAST(f."_qs + QLatin1String(coluna) + u" AS INTEGER) IN ("_qs + QLatin1String(valores) + u") ) "_qs;
    };
    // Leading zeros such as 0001 or 000 are kept as the rule writes them. They make no difference
    // to the database, which compares integers, but they do to this comparison of texts.
    const std::pair<const char*, QString> casos[] = {
        {"BA", fonte("FONCODIGO", "0,01")},
        {"CE", fonte("FONCODIGO", "1")},
        {"GO", u" ((CAST(f.FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR  (CAST(f.FONCODIGO AS INTEGER) IN (90,91,92,93) AND "
               "f.VINGRUPO IN ('024','028','032'))) "_qs},
        {"MT", fonte("FONCODIGO", "0,1")},    {"MS", fonte("FONCODIGO", "0,1")},
        {"PA", fonte("FONGRUPO", "1,3")},
        {"PI", fonte("FONGRUPO", "1,901")},   {"RR", fonte("FONGRUPO", "1,901")},
        {"SP", fonte("FONGRUPO", "1,4,91,94")},
        {"RS", fonte("FONCODIGO", "0001,0020")},
        {"MG", fonte("VINGRUPO", "000,001")},
        {"AM", fonte("FONCODIGO", "010")},
        {"AP", fonte("FONCODIGO", "00,01")},  {"MA", fonte("FONCODIGO", "00,01")}, {"RO", fonte("FONCODIGO", "00,01")},
        {"RN", fonte("FONCODIGO", "00,000")},
        {"PB", fonte("FONCODIGO", "00,001,111")},
        {"RJ", fonte("FONCODIGO", "0,00,11")},
        {"TO", fonte("FONCODIGO", "00")},
        {"AC", QString()}, {"AL", QString()}, {"DF", QString()}, {"ES", QString()}, {"PE", QString()}, {"PR", QString()},
        {"SC", QString()}, {"SE", QString()},
    };
    // Keeps the table complete: a state added to kUfs without its row here fails the test, even if
    // its condition is empty.
    EXPECT_EQ(std::size(casos), std::size(kUfs));
    for (const auto& [uf, condicao] : casos)
        EXPECT_EQ(TPCASP(QString::fromLatin1(uf), u"2024"_qs, acesso(), -1).getFiltroFonteUF(u"f"_qs), condicao) << uf;
}

TEST_F(ClassFilters, AHostileAliasIsRefused)
{
    // An alias becomes part of the SQL text and cannot be bound as a parameter, so anything that
    // is not a plain identifier has to raise an error.
    const TPCASP regras(u"SP"_qs, u"2024"_qs, acesso(), -1);
    // One alias closes the parenthesis and adds a condition, one carries a semicolon, and one
    // begins with a digit.
    for (const QString& hostil : {u"f.FONGRUPO) or 1=1 or (f"_qs, u"f;"_qs, u"1f"_qs})
        EXPECT_THROW(regras.getFiltroFonteUF(hostil), Error) << qPrintable(hostil);
    // Blanks around a good alias are trimmed, not refused, and do not reach the condition.
    EXPECT_EQ(regras.getFiltroFonteUF(u" f "_qs), u" ( CAST(f.FONGRUPO AS INTEGER) IN (1,4,91,94) ) "_qs);
}

// One call of getFiltroCatec: the state and year of the object, the two arguments, and the exact
// text expected, including the blanks at both ends.
struct CatecCase {
    const char* name;
    const char* uf;
    const char* ano;
    const char* classe;
    const char* desdobro;
    const char* filtro;
};

void PrintTo(const CatecCase& c, std::ostream* os) { *os << c.name; }

// The transfer classes widened from 2021 to the 98 elements of modalities 90 and 91.
const char* const kCom98E3391 =
    " (( TABCATEC.CATEC LIKE '33%' ) OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ";

// Joins the fixture and its helpers to the table of cases, so each case starts from its own
// databases.
class FiltroCatec : public ClassFilters, public ::testing::WithParamInterface<CatecCase> {};

TEST_P(FiltroCatec, ClosestNationalLevel)
{
    const CatecCase& c = GetParam();
    // Must come before the filter is asked for, because the object does not see rows written after
    // its national classes are loaded.
    nacionais();
    TPCASP regras(QString::fromUtf8(c.uf), QString::fromUtf8(c.ano), acesso(), -1);
    const QString filtro = regras.getFiltroCatec(QString::fromUtf8(c.classe), QString::fromUtf8(c.desdobro));
    EXPECT_EQ(filtro, QString::fromUtf8(c.filtro));
    // The text is also run, so an unbalanced parenthesis in the widened form would fail here even
    // if the expected text had the same mistake.
    EXPECT_NO_THROW(m_eventos.query(u"select 1 from TABCATEC where"_qs + filtro));
}

INSTANTIATE_TEST_SUITE_P(Classes, FiltroCatec, ::testing::Values(
    CatecCase{"ElementPresent", "SP", "2020", "3.3.90.39", "", " TABCATEC.CATEC LIKE '339039%' "},
    CatecCase{"ModalityOnly", "SP", "2020", "3.3.91.30", "", " TABCATEC.CATEC LIKE '3391%' "},
    CatecCase{"GroupOnly", "SP", "2020", "4.4.20.10", "", " TABCATEC.CATEC LIKE '44%' "},
    CatecCase{"CategoryOnly", "SP", "2020", "4.5.90.10", "", " TABCATEC.CATEC LIKE '4%' "},
    CatecCase{"GoiasReadsGroupOne", "GO", "2020", "3.3.90.94", "", " TABCATEC.CATEC LIKE '319094%' "},
    CatecCase{"CategorySevenFallsToNines", "SP", "2020", "7.1.00.00", "", " TABCATEC.CATEC LIKE '99999999%' "},
    CatecCase{"CategoryFiveSelectsNothing", "SP", "2020", "5.1.00.00", "", " TABCATEC.CATEC LIKE '-1%' "},
    CatecCase{"SaoPaulo2020NotWidened", "SP", "2020", "3.3.90.93.98", "", " TABCATEC.CATEC LIKE '339093%' "},
    CatecCase{"SaoPaulo2021Admits98", "SP", "2021", "3.3.90.93.98", "",
              " (( TABCATEC.CATEC LIKE '339093%' ) OR (TABCATEC.CATEC LIKE '339098%')) "},
    CatecCase{"SubElementArgumentMakesTheComparison", "SP", "2021", "3.3.90.93.01", "98",
              " (( TABCATEC.CATEC LIKE '339093%' ) OR (TABCATEC.CATEC LIKE '339098%')) "},
    CatecCase{"RioGrandeDoSulAdmitsBoth98", "RS", "2021", "3.3.20.01.01", "",
              " (( TABCATEC.CATEC LIKE '33%' ) OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) "},
    CatecCase{"RoraimaOnlyTheFirstTransfer", "RR", "2021", "3.3.20.03.01", "", " TABCATEC.CATEC LIKE '33%' "},
    CatecCase{"RoraimaAdmitsBoth98ForTheFirst", "RR", "2021", "3.3.20.01.01", "", kCom98E3391},
    CatecCase{"AcreAdmitsBoth98ForTheSecondTransfer", "AC", "2021", "3.3.20.03.01", "", kCom98E3391},
    CatecCase{"AmazonasAdmitsBoth98", "AM", "2021", "3.3.20.01.01", "", kCom98E3391},
    CatecCase{"CearaAdmitsBoth98", "CE", "2021", "3.3.20.03.01", "", kCom98E3391},
    CatecCase{"ParaibaAdmitsBoth98", "PB", "2021", "3.3.20.01.01", "", kCom98E3391},
    CatecCase{"RioGrandeDoNorteAdmitsBoth98", "RN", "2021", "3.3.20.03.01", "", kCom98E3391},
    CatecCase{"RondoniaAdmitsBoth98", "RO", "2021", "3.3.20.01.01", "", kCom98E3391},
    CatecCase{"AcreOtherTransferNotWidened", "AC", "2021", "3.3.20.02.01", "", " TABCATEC.CATEC LIKE '33%' "},
    CatecCase{"Acre2020NotWidened", "AC", "2020", "3.3.20.01.01", "", " TABCATEC.CATEC LIKE '33%' "},
    CatecCase{"AlagoasBySixCharacters", "AL", "2021", "3.3.20.01.99", "", kCom98E3391},
    CatecCase{"AlagoasSecondTransferBySix", "AL", "2021", "3.3.20.03", "", kCom98E3391},
    CatecCase{"AlagoasOtherTransferNotWidened", "AL", "2021", "3.3.20.02", "", " TABCATEC.CATEC LIKE '33%' "},
    CatecCase{"OtherStateNotWidened", "PR", "2021", "3.3.20.01.01", "", " TABCATEC.CATEC LIKE '33%' "},
    CatecCase{"SaoPauloOnly98Of93", "SP", "2021", "3.3.90.93.97", "", " TABCATEC.CATEC LIKE '339093%' "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassFilters, NationalCacheAnswersSyntheticAndAnalyticClassesAndIsLoadedOnce)
{
    nacionais();
    TPCASP regras(u"SP"_qs, u"2020"_qs, acesso(), -1);
    // The second argument asks for analytic classes only. 33910000 is stored with type S, so it
    // exists for false and not for true.
    EXPECT_TRUE(regras.existeCatecNacional(u"3.3.91.00.00"_qs, false));
    EXPECT_FALSE(regras.existeCatecNacional(u"3.3.91.00.00"_qs, true));
    EXPECT_TRUE(regras.existeCatecNacional(u"3.3.90.39.00"_qs, true));
    EXPECT_FALSE(regras.existeCatecNacional(u"3.3.90.40.00"_qs, false));
    // Written after the cache was loaded, so this object goes on answering no. A long-lived object
    // does not notice changes in the table.
    nacional("3", "3", "90", "40", "00", "A");
    EXPECT_FALSE(regras.existeCatecNacional(u"3.3.90.40.00"_qs, false));
    std::shared_ptr<IPCASP> copia;
    // Assign fills its argument with a new object; the one it is called on is the source. The null
    // pointer passed in is therefore usable afterwards.
    regras.Assign(copia);
    EXPECT_TRUE(copia->existeCatecNacional(u"3.3.90.40.00"_qs, false));   // a copy loads its own

    // A year without national classes gives an empty filter, not the '-1%' that selects nothing.
    // The caller has to handle the empty text.
    TPCASP semNacionais(u"SP"_qs, u"2019"_qs, acesso(), -1);
    EXPECT_FALSE(semNacionais.existeCatecNacional(u"3.3.90.39.00"_qs, false));
    EXPECT_EQ(semNacionais.getFiltroCatec(u"3.3.90.39"_qs, QString()), QString());
}

TEST_F(ClassFilters, NationalListHoldsOnlyTheNationalRowsOfTheYear)
{
    nacionais();
    // The rules object is a temporary that is gone after this statement, so the list has to remain
    // usable without it. Of the twelve national rows of the two years, the six of 2020 are
    // expected.
    data::DataSet lista = TPCASP(u"SP"_qs, u"2020"_qs, acesso(), -1).getCatecNacional();
    EXPECT_EQ(lista.recordCount(), 6);
    EXPECT_EQ(lista.fields().size(), 3u);
    // The locate has to come first, because the text below is read from the record it stops at.
    EXPECT_TRUE(lista.locate({u"CATEC"_qs}, {u"33910000"_qs}));
    EXPECT_EQ(lista.text(u"TIPO"_qs), u"S"_qs);
}

// The LIKE texts reach the caller's SQL: a class with anything but digits and points has no
// filter, with or without national rows.
TEST_F(ClassFilters, AClassWithALetterHasNoFilter)
{
    TPCASP semNacionais(u"SP"_qs, u"2020"_qs, acesso(), -1);
    EXPECT_EQ(semNacionais.getFiltroCatec(u"3.3.9x.39"_qs, QString()), QString());
    nacionais();
    // A new object, because one that had loaded its classes before the insert would still have
    // none. With the rows in place group 33 would match both classes, so the empty answer shows
    // that the characters are checked and not that nothing was found.
    TPCASP regras(u"SP"_qs, u"2020"_qs, acesso(), -1);
    for (const QString& classe : {u"3.3.9'.39"_qs, u"3.3.9x.39"_qs})
        EXPECT_EQ(regras.getFiltroCatec(classe, QString()), QString()) << qPrintable(classe);
}

// Has no name field, so the failure message is put together from the state, the year and the
// class.
struct EspecialCase {
    const char* uf;
    const char* ano;
    const char* classe;
    bool especial;
};

TEST_F(ClassFilters, SpecialClassesAreMaterialsAndInMatoGrossoFuel)
{
    // Element 30 counts under modality 90, with or without a sub-element, and not under 71 or 50.
    // Element 32 counts in MT alone, from 2020 on, and again not under 71. No class is written to
    // the database, so the answers come from the code of the class, the state and the year.
    const EspecialCase casos[] = {
        {"SP", "2024", "3.3.90.30.01", true}, {"SP", "2024", "3.3.71.30", false}, {"SP", "2024", "3.3.50.30", false},
        {"MT", "2020", "3.3.90.32", true},    {"MT", "2019", "3.3.90.32", false}, {"SP", "2024", "3.3.90.32", false},
        {"MT", "2024", "3.3.71.32", false},   {"SP", "2024", "3.3.90.39", false},
    };
    for (const EspecialCase& c : casos)
        EXPECT_EQ(TPCASP(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano), acesso(), -1).isCatecEspecial(QString::fromLatin1(c.classe)),
                  c.especial)
            << c.uf << ' ' << c.ano << ' ' << c.classe;
}

// Passes every query to the stand-in databases and keeps what it was asked.
class Gravador : public IPCASPDataAccess {
public:
    // Shares ownership of the real access, which stays alive as long as the recorder does.
    explicit Gravador(std::shared_ptr<IPCASPDataAccess> real) : m_real(std::move(real)) {}
    // Passed on without being recorded, so the counts and texts checked below cover the calls with
    // parameters and no others.
    data::DataSet consultaPCASP(const QString& sql) override { return m_real->consultaPCASP(sql); }
    data::DataSet consulta(const QString& sql, const QVariantList& parametros) override
    {
        // Recorded before the call, so a query that fails is still in the list.
        consultas << sql;
        valores << parametros;
        return m_real->consulta(sql, parametros);
    }
    void fechaConexoes() override { m_real->fechaConexoes(); }

    // The two lists grow together: the values at one position belong to the query at the same
    // position.
    QStringList consultas;
    QList<QVariantList> valores;

private:
    std::shared_ptr<IPCASPDataAccess> m_real;
};

// Holds rules for SP in 2024 that ask through the recorder, and one expense fiche of entity 3 with
// a commitment dated in March. The commitment's value is 0, so nothing counts as movement until a
// test adds it.
class Movimento : public ClassFilters {
protected:
    // GoogleTest calls the SetUp of the most derived class only, so the base one has to be called
    // here, before the databases are used.
    void SetUp() override
    {
        ClassFilters::SetUp();
        m_gravador = std::make_shared<Gravador>(acesso());
        m_regras = std::make_unique<TPCASP>(u"SP"_qs, u"2024"_qs, m_gravador, -1);
        // Forgets whatever was asked while the object was being built, so the tests count just the
        // queries of their own calls.
        m_gravador->consultas.clear();
        m_gravador->valores.clear();
        m_krdo.execute(u"insert into DESDIS (PK_DESDIS, DB, FICHA, EXTRA, EMPRESA) values (1, 1, 10, 'N', 3)"_qs);
        m_krdo.execute(u"insert into DESPES (PK_DESPES, DB, PKEMP, FICHA, VADEM, DATAE) values (1, 1, 100, 10, 0, '2024-03-05')"_qs);
    }
    // Kept here as well as in the rules, because the tests read the lists after each call.
    std::shared_ptr<Gravador> m_gravador;
    std::unique_ptr<TPCASP> m_regras;
};

TEST_F(Movimento, MonthQueriesRunInOrderUntilTheFirstHit)
{
    // A settlement of 50 in March on the commitment of entity 3. The journal is empty and the
    // commitment itself has no value, so the third query is the first to find something.
    m_krdo.execute(u"insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, DATAE, VADEM)"
                   " values (1, 1, 1, 100, '2024-03-20', 50)"_qs);
    // The month is written with two digits, 3 becoming '03', and the blanks around the entity are
    // trimmed before it is bound.
    EXPECT_TRUE(m_regras->possuiMovimentoMes(3, u" 3 "_qs));
    const QStringList esperado = {
        u"select first 1 a.reg from ordcai a inner join descon_detalhe b on b.conta = a.conta and b.contad = a.contad "
        "and b.db = a.db inner join descon c on c.conta = a.conta and c.db = a.db where a.dtlan > '01.01.2024' and c.empresa  = ? "
        "and (cast(a.debit as numeric(14,2)) > 0  or cast(a.credi as numeric(14,2)) > 0) and extract(month from a.dtlan) = '03'"_qs,
        u"select first 1 a.pkemp from despes a inner join desdis b on b.ficha = a.ficha and b.db = a.db where b.extra = 'N' "
        "and cast(a.vadem as numeric(14,2)) > 0 and extract(month from a.datae) = '03' and b.empresa  = ? "_qs,
        u"select first 1 v.pkemp from viewliq v inner join despes a on a.pk_despes = v.fk_despes "
        "inner join desdis b on b.ficha = a.ficha and b.db = a.db "
        "where b.extra = 'N' and cast(v.vadem as numeric(14,2)) > 0 and extract(month from v.datae) = '03' and b.empresa  = ? "_qs,
    };
    // Comparing the whole list checks the order and also the stop: a fourth query after the hit
    // would make it longer.
    EXPECT_EQ(m_gravador->consultas, esperado);
    // Each query takes the entity as its one parameter and never as part of its text.
    for (const QVariantList& v : m_gravador->valores)
        EXPECT_EQ(v, QVariantList{u"3"_qs});
}

TEST_F(Movimento, EveryQueryRunsWhenNothingMovedAndClosingPeriodsAskNothing)
{
    // Entity 4 has no rows at all, so no query finds anything and all five have to run before the
    // answer is no.
    EXPECT_FALSE(m_regras->possuiMovimentoMes(3, u"4"_qs));   // the March commitment has no value
    EXPECT_EQ(m_gravador->consultas.size(), 5);
    EXPECT_TRUE(m_gravador->consultas[3].startsWith(u"select first 1 a.nlanc from desald a"_qs));
    EXPECT_TRUE(m_gravador->consultas[4].startsWith(u"select first 1 a.nlanc from recalp a"_qs));
    m_gravador->consultas.clear();
    m_krdo.execute(u"insert into RECDIS (PK_RECDIS, DB, FICHA, EXTRA, EMPRESA) values (1, 1, 20, 'N', 4)"_qs);
    m_krdo.execute(u"insert into RECALP (PK_RECALP, DB, NLANC, FICHA, DTLAN, VALOR) values (1, 1, 1, 20, '2024-12-01', 10)"_qs);
    // An empty entity means all of them: the condition is left out instead of being bound to an
    // empty value. The revenue of 10 in December is then found whichever entity owns it.
    EXPECT_TRUE(m_regras->possuiMovimentoMes(12, QString()));
    // The two blanks are the ones the queries write. With a single blank this check would pass on
    // a query that does filter by entity.
    EXPECT_FALSE(m_gravador->consultas.last().contains(u"empresa  ="_qs));
    m_gravador->consultas.clear();
    // Periods after December have no calendar month to look for, so they answer no without
    // reaching the database.
    for (quint8 periodo : {13, 14, 15})
        EXPECT_FALSE(m_regras->possuiMovimentoMes(periodo, u"4"_qs));
    EXPECT_TRUE(m_gravador->consultas.isEmpty());
}

// Entity 4 keeps its fiche 10, revenue fiche 20 and account 30 in DB 2; DB 1's rows of the same
// codes are entity 3's (the fixture's commitment 100 among them), and each moved in March. None
// of them is entity 4's movement.
struct OutraEntidade {
    const char* nome;
    // Statements run in the order given, on top of the rows that the fixture has already written.
    std::vector<const char*> linhas;
};

class MovimentoDeOutraEntidade : public Movimento, public ::testing::WithParamInterface<OutraEntidade> {};

TEST_P(MovimentoDeOutraEntidade, IsNotThisEntitysMovement)
{
    // Gives entity 4 the same fiche number that entity 3 has in DB 1. A join by fiche alone would
    // now lend it the movement of the other.
    m_krdo.execute(u"insert into DESDIS (PK_DESDIS, DB, FICHA, EXTRA, EMPRESA) values (2, 2, 10, 'N', 4)"_qs);
    for (const char* linha : GetParam().linhas)
        m_krdo.execute(QString::fromUtf8(linha));
    EXPECT_FALSE(m_regras->possuiMovimentoMes(3, u"4"_qs));
    // The same rows have to count for their real owner. Without this check the test would also
    // pass if the rows were wrong and no query found them.
    EXPECT_TRUE(m_regras->possuiMovimentoMes(3, u"3"_qs));
}

// One case for each of the five queries, so a join that leaves out DB fails under the name of its
// own table. In the journal case the entry is in DB 1 on account 30, which belongs to entity 3
// there and to entity 4 in DB 2. The commitment update needs no condition, because the fixture's
// row is the only one.
INSTANTIATE_TEST_SUITE_P(Rows, MovimentoDeOutraEntidade, ::testing::Values(
    OutraEntidade{"Journal", {
        "insert into DESCON (PK_DESCON, DB, CONTA, EMPRESA) values (1, 2, 30, 4)",
        "insert into DESCON (PK_DESCON, DB, CONTA, EMPRESA) values (2, 1, 30, 3)",
        "insert into DESCON_DETALHE (PK_DESCON_DETALHE, DB, CONTA, CONTAD) values (1, 1, 30, 1)",
        "insert into ORDCAI (PK_ORDCAI, DB, REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) values (1, 1, 1, 30, 1, '2024-03-02', 5, 0)"}},
    OutraEntidade{"Commitment", {"update DESPES set VADEM = 50"}},
    // The settlement names its commitment by key; DB 2's commitment 100 is entity 4's.
    OutraEntidade{"Settlement", {
        "insert into DESDIS (PK_DESDIS, DB, FICHA, EXTRA, EMPRESA) values (3, 2, 11, 'N', 4)",
        "insert into DESPES (PK_DESPES, DB, PKEMP, FICHA, VADEM, DATAE) values (2, 2, 100, 11, 0, '2024-02-05')",
        "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, DATAE, VADEM) values (1, 1, 1, 100, '2024-03-20', 50)"}},
    OutraEntidade{"AllocationChange", {
        "insert into DESALD (PK_DESALD, DB, NLANC, FICHA, DTLAN, VALOR) values (1, 1, 1, 10, '2024-03-10', 50)"}},
    OutraEntidade{"Revenue", {
        "insert into RECDIS (PK_RECDIS, DB, FICHA, EXTRA, EMPRESA) values (1, 2, 20, 'N', 4)",
        "insert into RECDIS (PK_RECDIS, DB, FICHA, EXTRA, EMPRESA) values (2, 1, 20, 'N', 3)",
        "insert into RECALP (PK_RECALP, DB, NLANC, FICHA, DTLAN, VALOR) values (1, 1, 1, 20, '2024-03-01', 10)"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Period 0 is the opening. It asks whether the entity was open on the first day of the year, and
// looks at no entries.
TEST_F(Movimento, OpeningLooksForAnEntityOpenInTheYear)
{
    m_krdo.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, DATA_INICIO, DATA_EXT) values (1, 7, '2020-01-01', '2023-06-30')"_qs);
    m_krdo.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, ABERTURA_DIARIO, DATA_INICIO) values (2, 8, 'N', '2020-01-01')"_qs);
    // The time of day is deliberate: an entity begun at ten on the first of January still counts
    // as open on that day, so the hour must not decide.
    m_krdo.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, DATA_INICIO) values (3, 9, '2024-01-01 10:00:00')"_qs);
    EXPECT_FALSE(m_regras->possuiMovimentoMes(0, u"7"_qs));   // closed before the year
    EXPECT_FALSE(m_regras->possuiMovimentoMes(0, u"8"_qs));   // keeps no opening journal
    m_krdo.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, DATA_INICIO) values (4, 10, '2024-02-01')"_qs);
    // Missing dates set no limit, and a null ABERTURA_DIARIO does not bar the opening as an N
    // does.
    m_krdo.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA) values (5, 11)"_qs);
    EXPECT_FALSE(m_regras->possuiMovimentoMes(0, u"10"_qs));   // begun after the year's first day
    EXPECT_TRUE(m_regras->possuiMovimentoMes(0, u"11"_qs));    // no dates at all
    EXPECT_TRUE(m_regras->possuiMovimentoMes(0, u"9"_qs));
    // Reads the query of entity 9, the last one asked. The entity condition is appended to the
    // fixed text, with its blanks as they stand.
    EXPECT_TRUE(m_gravador->consultas.last().endsWith(u"a.data_inicio is null)and a.empresa  = ? "_qs));
    EXPECT_THROW(m_regras->possuiMovimentoMes(0, u"9' or '1'='1"_qs), data::DatabaseError);   // bound: not a number
}

} // namespace
