/*
 * Checks the SQL fragments the rules object supplies per state, year and class by splicing them
 * into a full balances query and running or preparing it against test databases. A class number
 * and a one-letter kind select a fragment: S extends the select list, L the joins and G the
 * grouping, while A lists key columns. The database tests insert accounts and entries, build the
 * rules object, then compare the query's rows by key. The last tests call the builder without a
 * database and separate an empty fragment from no answer at all.
 */
#include "core/data/error.h"
#include "pcasp/compositions.h"
#include "pcasp/pcasp.h"
#include "rules_databases.h"
#include "support/qt_printers.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

// Starts and ends with a space because it is pasted between "where" and "group by", and it relies
// on the aliases A and B of that query. The substring reads the two digits inside the brackets:
// '(03)' gives '03' and passes, while a null account value becomes '(00)', gives '00' and is
// dropped.
const QString kPeriodo = u" A.IE >=2 AND A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) = '03' "_qs
                         u"and substring(coalesce(b.especific,'(00)') from 2 for 2) = '03' "_qs;

class Compositions : public zumar::test::RulesDatabases {
protected:
    // The matrix's balances query around one class, debits and credits of the period. From
    // 2024 the writers follow the class's items with those of class 3, which need the entity
    // table even where the class itself joins nothing.
    static QString consultaSaldos(const IPCASP& regras, int tipo, bool comClasse3, const QString& filtro = kPeriodo)
    {
        // An invalid answer turns into an empty string here, so a missing fragment simply adds
        // nothing to the query. Tests that care about the difference look at the QVariant itself.
        auto texto = [&](int t, const char* especie) { return regras.getComposicaoMSC2022(t, QLatin1String(especie)).toString(); };
        QString juncao = texto(tipo, "L");
        // Only one join fragment goes in: the class's own when it has one, otherwise that of class
        // 3. Type 0 answers an empty L, so its combined query borrows the join that the class 3
        // items need.
        if (comClasse3 && juncao.isEmpty())
            juncao = texto(3, "L");
        // The S text is followed directly by the amount column and the G text directly follows
        // A.BALCO, so a non-empty S has to end with a comma and a non-empty G has to begin with
        // one. Both are extended in the same order, since each non-aggregated item selected must
        // also be grouped.
        const QString selecao = texto(tipo, "S") + (comClasse3 ? texto(3, "S") : QString());
        const QString grupo = texto(tipo, "G") + (comClasse3 ? texto(3, "G") : QString());
        auto metade = [&](const QString& valor, const QString& natureza, const QString& condicao) {
            return u"select A.UG, A.BALCO, "_qs + selecao + valor + natureza + u"from condia_tce a "_qs
                + u"inner join CONPLA_TCE B on B.BALCO = A.BALCO "_qs + juncao + u"where "_qs + filtro
                + u"group by A.UG, A.BALCO "_qs + grupo + condicao;
        };
        // An account with debits of 10 and credits of 10 gives two rows, and the NATUREZA literal
        // keeps UNION from merging them as duplicates. The sum is cast before it is compared, so a
        // total of 0.004 becomes 0.00 and its row is left out.
        return metade(u"cast(sum(a.debit) as numeric(15,2)) valor, "_qs, u"'D' NATUREZA "_qs,
                      u"having cast(sum(a.debit) as numeric(15,2)) > 0 "_qs)
            + u"UNION "_qs
            + metade(u"cast(sum(a.credi) as numeric(15,2)) valor, "_qs, u"'C' NATUREZA "_qs,
                     u"having cast(sum(a.credi) as numeric(15,2)) > 0 "_qs);
    }

    // One column of a result by the key column's text.
    static QMap<QString, QString> porChave(data::DataSet ds, const QString& chave, const QString& coluna)
    {
        // A repeated key keeps only its last row, so callers must arrange data with one row per
        // key. The tests do this by filling DEBIT alone and using each key once.
        QMap<QString, QString> valores;
        for (ds.first(); !ds.eof(); ds.next())
            valores.insert(ds.text(chave), ds.text(coluna));
        return valores;
    }
};

// Lists are comma-separated without blanks, because they are split as they stand and compared for
// exact order as well as content.
struct ComposicaoCase {
    const char* name;
    const char* ano;
    int tipo;
    const char* chaves;
    const char* itens;   // column aliases the class adds, in select order
};

// GoogleTest finds this overload by argument lookup and prints the case name on failure instead of
// the struct's raw bytes.
void PrintTo(const ComposicaoCase& c, std::ostream* os) { *os << c.name; }

class Composicao : public Compositions, public ::testing::WithParamInterface<ComposicaoCase> {};

TEST_P(Composicao, FragmentsFormTheBalancesQueryWithTheirItems)
{
    const ComposicaoCase& c = GetParam();
    const TPCASP regras(u"SP"_qs, QString::fromUtf8(c.ano), acesso(), -1);

    // Runs without the class 3 items so that the result's columns are exactly the fixed ones plus
    // those of the class under test.
    const data::DataSet sozinha = m_krdo.query(consultaSaldos(regras, c.tipo, false));
    QStringList colunas;
    for (const data::Field& f : sozinha.fields())
        colunas << f.name;
    QStringList esperadas{u"UG"_qs, u"BALCO"_qs};
    // Splitting an empty string yields a list with one empty entry, so without this test type 0
    // would expect a nameless column between BALCO and VALOR.
    if (*c.itens)
        esperadas << QString::fromUtf8(c.itens).split(u',');
    esperadas << u"VALOR"_qs << u"NATUREZA"_qs;
    EXPECT_EQ(colunas, esperadas);

    // Preparing is enough to show that the combined text parses and its names resolve. Column
    // names are not compared here, as both classes can add the same alias, such as PO.
    EXPECT_NO_THROW(m_krdo.prepare(consultaSaldos(regras, c.tipo, true)));

    const QStringList chaves = regras.getComposicaoMSC2022(c.tipo, u"A"_qs).toStringList();
    EXPECT_EQ(chaves, QString::fromUtf8(c.chaves).split(u','));
    // The keys are selected from the entries table alone and without an alias, so each must be a
    // plain column of it, even where the matching item is computed through a join.
    EXPECT_NO_THROW(m_krdo.prepare(u"select "_qs + chaves.join(u", "_qs) + u" from CONDIA_TCE"_qs));
}

// Each type is tried on both sides of the 2025 change. Only types 2 and 3 differ in their items,
// gaining FR and CO at the end, and the key lists stay the same for every type. The lambda turns
// the case name into the test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Types, Composicao, ::testing::Values(
    ComposicaoCase{"Type0Until2024", "2024", 0, "UG,BALCO", ""},
    ComposicaoCase{"Type1Until2024", "2024", 1, "UG,BALCO", "PO"},
    ComposicaoCase{"Type2Until2024", "2022", 2, "UG,BALCO,ISF", "PO,FP"},
    ComposicaoCase{"Type3Until2024", "2024", 3, "UG,BALCO,ISF", "PO,FP,DC"},
    ComposicaoCase{"Type4Until2024", "2024", 4, "UG,BALCO,ISF,FONRO", "PO,FP,FR,CO"},
    ComposicaoCase{"Type5Until2024", "2024", 5, "UG,BALCO,FONRO", "PO,FR,CO"},
    ComposicaoCase{"Type6Until2024", "2024", 6, "UG,BALCO,CODRE,FONRO", "PO,FR,CO,NR"},
    ComposicaoCase{"Type7Until2024", "2024", 7, "UG,BALCO,CDCATEC,CDFUNCAO,CDSUBFUNCAO,FONRO", "PO,FS,FR,CO,ND"},
    ComposicaoCase{"Type8Until2024", "2024", 8, "UG,BALCO,ISF,FONRO", "PO,FP,FR,DC"},
    ComposicaoCase{"Type9Until2024", "2023", 9, "UG,BALCO,CDCATEC,CDFUNCAO,CDSUBFUNCAO,FONRO,ANO_DOC,NDOC", "PO,FS,FR,CO,ND,AI"},
    ComposicaoCase{"Type0From2025", "2025", 0, "UG,BALCO", ""},
    ComposicaoCase{"Type1From2025", "2025", 1, "UG,BALCO", "PO"},
    ComposicaoCase{"Type2From2025", "2025", 2, "UG,BALCO,ISF", "PO,FP,FR,CO"},
    ComposicaoCase{"Type3From2025", "2026", 3, "UG,BALCO,ISF", "PO,FP,DC,FR,CO"},
    ComposicaoCase{"Type4From2025", "2025", 4, "UG,BALCO,ISF,FONRO", "PO,FP,FR,CO"},
    ComposicaoCase{"Type5From2025", "2025", 5, "UG,BALCO,FONRO", "PO,FR,CO"},
    ComposicaoCase{"Type6From2025", "2025", 6, "UG,BALCO,CODRE,FONRO", "PO,FR,CO,NR"},
    ComposicaoCase{"Type7From2025", "2025", 7, "UG,BALCO,CDCATEC,CDFUNCAO,CDSUBFUNCAO,FONRO", "PO,FS,FR,CO,ND"},
    ComposicaoCase{"Type8From2025", "2025", 8, "UG,BALCO,ISF,FONRO", "PO,FP,FR,DC"},
    ComposicaoCase{"Type9From2025", "2025", 9, "UG,BALCO,CDCATEC,CDFUNCAO,CDSUBFUNCAO,FONRO,ANO_DOC,NDOC", "PO,FS,FR,CO,ND,AI"}),
    [](const auto& info) { return std::string(info.param.name); });

// Entity 99 has an entry but no row in TABEMPRESA, and it still has to appear in the result, which
// an inner join to that table would prevent.
TEST_F(Compositions, PowerAndOrganFollowTheKindOfEntity)
{
    for (const char* empresa : {"1, 1, 1", "2, 2, 2", "3, 3, 3", "8, 8, 8"})
        m_krdo.executeDirect(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, TIPO) values ("_qs + QLatin1String(empresa) + u')');
    m_krdo.executeDirect(u"insert into CONPLA_TCE (BALCO, ESPECIFIC) values ('1111', '(01)')"_qs);
    for (const char* ug : {"1", "2", "3", "8", "99"})
        m_krdo.executeDirect(u"insert into CONDIA_TCE (UG, BALCO, IE, DEBIT) values ("_qs + QLatin1String(ug) + u", '1111', 2, 10)"_qs);
    const TPCASP regras(u"SP"_qs, u"2025"_qs, acesso(), -1);
    // The default period filter would reject these entries, since the account's '(01)' does not
    // give '03', so a wider filter is passed.
    const QMap<QString, QString> po = porChave(m_krdo.query(consultaSaldos(regras, 1, false, u" A.IE < 30 "_qs)), u"UG"_qs, u"PO"_qs);
    const QMap<QString, QString> esperado{
        {u"1"_qs, u"10131"_qs}, {u"2"_qs, u"20231"_qs}, {u"3"_qs, u"10131"_qs}, {u"8"_qs, u"10132"_qs}, {u"99"_qs, u"10131"_qs}};
    EXPECT_EQ(po, esperado);   // a kind without its own code and an entity without a row both give 10131
}

TEST_F(Compositions, ItemsCarryTheValuesOfTheEntry)
{
    m_krdo.executeDirect(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, TIPO) values (1, 1, 1)"_qs);
    const char* const contas[] = {"'1111', null", "'2111', 'P'", "'2211', 'F'", "'2212', 'F'", "'3111', null"};
    for (const char* conta : contas)
        m_krdo.executeDirect(u"insert into CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) values ("_qs + QLatin1String(conta) + u')');
    // Values follow the column order of the insert below, from BALCO to ANO_DOC. Account 2212 is
    // marked 'F' but its entry says 'P', which shows the entry winning, while 2111 and 2211 leave
    // the entry null and fall back to the account.
    const char* const lancamentos[] = {
        "'1111', 'F', '15000000', null, null, null, null, null",
        "'2111', null, '15001234', null, null, null, null, null",
        "'2211', null, null, null, null, null, null, null",
        "'2212', 'P', '1500', null, null, null, null, null",
        "'3111', null, '17001100', '1112500100', '3.3.90.39', '12', '361', 2024",
    };
    for (const char* l : lancamentos)
        m_krdo.executeDirect(u"insert into CONDIA_TCE (UG, IE, DEBIT, BALCO, ISF, FONRO, CODRE, CDCATEC, CDFUNCAO, "
                             u"CDSUBFUNCAO, ANO_DOC) values (1, 2, 10, "_qs + QLatin1String(l) + u')');
    const TPCASP regras(u"SP"_qs, u"2025"_qs, acesso(), -1);
    // Queries afresh for each item, keyed by account. QString treats null and empty as equal, so
    // an expected QString() matches either.
    auto item = [&](int tipo, const QString& coluna) {
        return porChave(m_krdo.query(consultaSaldos(regras, tipo, false, u" A.IE < 30 "_qs)), u"BALCO"_qs, coluna);
    };
    using Valores = QMap<QString, QString>;
    // the entry's own indicator first, then the account's; only assets and liabilities carry one
    EXPECT_EQ(item(3, u"FP"_qs), (Valores{{u"1111"_qs, u"1"_qs}, {u"2111"_qs, u"2"_qs}, {u"2211"_qs, u"1"_qs},
                                          {u"2212"_qs, u"2"_qs}, {u"3111"_qs, QString()}}));
    // The alias DC is filled differently by class: type 3 gives 0 for all five accounts, type 8
    // gives 1 for two of them and nothing for the rest.
    EXPECT_EQ(item(3, u"DC"_qs).values(), QStringList(5, u"0"_qs));
    EXPECT_EQ(item(8, u"DC"_qs), (Valores{{u"1111"_qs, QString()}, {u"2111"_qs, u"1"_qs}, {u"2211"_qs, u"1"_qs},
                                          {u"2212"_qs, QString()}, {u"3111"_qs, QString()}}));
    // FR is the first four digits of FONRO and CO the four after them: '15001234' splits into 1500
    // and 1234, and '1500' leaves no CO.
    EXPECT_EQ(item(3, u"FR"_qs), (Valores{{u"1111"_qs, u"1500"_qs}, {u"2111"_qs, u"1500"_qs}, {u"2211"_qs, QString()},
                                          {u"2212"_qs, u"1500"_qs}, {u"3111"_qs, u"1700"_qs}}));
    // a budget-tracking code of zeros, or none at all, is no code
    EXPECT_EQ(item(3, u"CO"_qs), (Valores{{u"1111"_qs, QString()}, {u"2111"_qs, u"1234"_qs}, {u"2211"_qs, QString()},
                                          {u"2212"_qs, QString()}, {u"3111"_qs, u"1100"_qs}}));
    // NR keeps the first eight digits of CODRE, so 1112500100 gives 11125001. FS joins function
    // and subfunction, 12 and 361, into 12361.
    EXPECT_EQ(item(6, u"NR"_qs).value(u"3111"_qs), u"11125001"_qs);
    EXPECT_EQ(item(9, u"FS"_qs).value(u"3111"_qs), u"12361"_qs);
    EXPECT_EQ(item(9, u"ND"_qs).value(u"3111"_qs), u"3.3.90.39"_qs);
    EXPECT_EQ(item(9, u"AI"_qs).value(u"3111"_qs), u"2024"_qs);
}

TEST_F(Compositions, StatesWithoutABuilderGetTheDefaultWhateverTheTypeAndYear)
{
    const TPCASP rs(u"RS"_qs, u"2010"_qs, acesso(), -1);
    for (int tipo : {0, 77}) {
        EXPECT_EQ(rs.getComposicaoMSC(tipo, u"A"_qs).toStringList(), (QStringList{u"UG"_qs, u"BALCO"_qs, u"ISF"_qs}));
        EXPECT_FALSE(rs.getComposicaoMSC(tipo, u"L"_qs).isValid());
    }
    const QString selecao = rs.getComposicaoMSC(1, u"S"_qs).toString();
    const QString grupo = rs.getComposicaoMSC(1, u"G"_qs).toString();
    const QString tabelas = u"from CONDIA_TCE inner join CONPLA_TCE on CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "_qs;
    // These fragments stand alone, unlike the 2022 ones: S is a complete select list running
    // straight into "from", and the tables have no aliases here, so the fragments cannot use A or
    // B.
    EXPECT_NO_THROW(m_krdo.prepare(u"select "_qs + selecao + tabelas));
    EXPECT_NO_THROW(m_krdo.prepare(u"select "_qs + grupo + u" as CHAVE "_qs + tabelas + u"group by "_qs + grupo));

}

TEST_F(Compositions, PlanStatesReachTheirBuildersAndGoSharesTheStandardOne)
{
    const QStringList padrao{u"UG"_qs, u"BALCO"_qs, u"FONGRUPO"_qs, u"VINGRUPO"_qs, u"VINCODIGO"_qs, u"CA_COMPLETO"_qs};
    EXPECT_EQ(TPCASP(u"GO"_qs, u"2024"_qs, acesso(), -1).getComposicaoMSC(1, u"A"_qs).toStringList(), padrao);
    configura(u"SC"_qs, u"NNS"_qs);   // the standard chart is SP's
    EXPECT_EQ(TPCASP(u"SC"_qs, u"2024"_qs, acesso(), -1).getComposicaoMSC(1, u"A"_qs).toStringList(), padrao);
    EXPECT_EQ(TPCASP(u"AC"_qs, u"2024"_qs, acesso(), -1).getComposicaoMSC(2, u"A"_qs).toStringList(),
              (QStringList{u"UG"_qs, u"BALCO"_qs, u"CODRE"_qs}));
    EXPECT_FALSE(TPCASP(u"AC"_qs, u"2024"_qs, acesso(), -1).getComposicaoMSC(10, u"A"_qs).isValid());
    // MG's court lists carry the source expression the rules object built for the year
    const TPCASP mg(u"MG"_qs, u"2020"_qs, acesso(), -1);
    // Court lists are requested by a longer kind such as TCEG. The expected text takes its last
    // part from the same object, so it follows that object's year.
    EXPECT_EQ(mg.getComposicaoMSC(12, u"TCEG"_qs).toString(),
              u"CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, "_qs + mg.filtroFonte());
}

// The year given to the constructor picks the join, not the 2018 in the method's name. For CODRE
// 1112500100 the first eight digits are padded to 111250010000 under nine levels and to 1112500100
// under eight.
TEST_F(Compositions, The2018FormChoosesTheRevenueJoinByTheLevelsOfTheAccountCode)
{
    // SP from 2019 has nine levels: the two-step join, the revenue row through its origin
    const QString juncao = TPCASP(u"SP"_qs, u"2020"_qs, acesso(), -1).getComposicaoMSC2018(6, u"L"_qs).toString();
    EXPECT_TRUE(juncao.contains(u"LEFT JOIN RECTAB F ON F.DB = A.DB AND F.CODRENUMERO = CASE"_qs)) << juncao.toStdString();
    EXPECT_TRUE(juncao.contains(u"substring(A.CODRE from 1 for 8)||'0000'"_qs)) << juncao.toStdString();
    // before 2019 the same state has eight: the direct join of the 2018 form
    EXPECT_EQ(TPCASP(u"SP"_qs, u"2018"_qs, acesso(), -1).getComposicaoMSC2018(6, u"L"_qs).toString(),
              u" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG  LEFT JOIN RECTAB D ON D.DB = A.DB AND "
              "D.CODRENUMERO = substring(A.CODRE FROM 1 FOR 8)||'00' "_qs);
    EXPECT_FALSE(TPCASP(u"SP"_qs, u"2018"_qs, acesso(), -1).getComposicaoMSC2018(6, u"A"_qs).isValid());
}

// Answers exist only from 2022, for types 0 to 9 and for an exact upper-case S, L, G or A.
// Anything else gives an invalid QVariant rather than an error.
TEST(CompositionAnswers, RequestsWithoutACompositionAnswerNothing)
{
    const struct {
        int ano;
        int tipo;
        const char* especie;
    } vazios[] = {
        {2021, 1, "S"}, {2021, 0, "A"}, {2021, 9, "G"}, {2022, 10, "S"}, {2025, -1, "A"}, {2025, 10, "L"},
        {2022, 1, "s"}, {2022, 1, ""}, {2022, 1, "SL"}, {2025, 0, "X"},
    };
    for (const auto& v : vazios)
        EXPECT_FALSE(composicaoMSC2022(v.ano, v.tipo, QLatin1String(v.especie)).isValid())
            << v.ano << ' ' << v.tipo << " '" << v.especie << '\'';
}

// The type is checked as well as the text because an invalid QVariant also converts to an empty
// string. An empty fragment means the class adds nothing, not that it is unknown.
TEST(CompositionAnswers, TypeZeroAnswersEmptyTextsAndTheAccountKey)
{
    for (int ano : {2022, 2025}) {
        for (const char* especie : {"S", "L", "G"}) {
            const QVariant v = composicaoMSC2022(ano, 0, QLatin1String(especie));
            EXPECT_EQ(v.typeId(), QMetaType::QString) << ano << especie;
            EXPECT_TRUE(v.toString().isEmpty()) << ano << especie;
        }
        EXPECT_EQ(composicaoMSC2022(ano, 0, u"A"_qs).toStringList(), (QStringList{u"UG"_qs, u"BALCO"_qs}));
    }
}

// A default-constructed object holds no numeric year, and the call throws instead of giving the
// invalid answer that a numeric but unsupported year such as 2021 receives.
TEST(CompositionAnswers, AYearThatIsNotANumberIsAnError)
{
    EXPECT_THROW(TPCASP().getComposicaoMSC2022(1, u"S"_qs), Error);
}

} // namespace
