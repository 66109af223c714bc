#include "core/data/query.h"
#include "core/data/design_flags.h"
#include "core/data/format_settings.h"
#include "core/data/sql_params.h"
#include "support/test_databases.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zumar;
using namespace zumar::data;
using zumar::test::KrdoDatabase;

namespace {

class DataLayer : public KrdoDatabase {
protected:
    // RDB$DATABASE holds exactly one row in Firebird, which makes it the usual source for
    // evaluating a single expression.
    QString selectText(const QString& expression)
    {
        return m_conexao.query(QStringLiteral("select ") + expression + QStringLiteral(" as V from RDB$DATABASE")).text(u"V"_qs);
    }
    int count(const QString& table)
    {
        return static_cast<int>(m_conexao.query(QStringLiteral("select count(*) as N from ") + table).asInteger(u"N"_qs));
    }
};

struct TextCase {
    const char* name;
    const char* expression;
    const char* text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }


class ValueText : public DataLayer, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ValueText, RendersLikeTheDataSets)
{
    EXPECT_EQ(selectText(QString::fromUtf8(GetParam().expression)), QString::fromUtf8(GetParam().text));
}

// Decimals use a comma and lose trailing zeros, so 1234.50 reads 1234,5 and 150000.00 reads
// 150000. A timestamp at midnight shows the date alone. The bigint 9007199254740993 is 2^53 + 1,
// which a double can't hold, so a detour through floating point would change its last digit; the
// 18-digit numeric guards against the same.
INSTANTIATE_TEST_SUITE_P(Types, ValueText, ::testing::Values(
    TextCase{"CharTrimmed", "cast('AB' as char(5))", "AB"},
    TextCase{"VarcharKeepsBlanks", "cast(' A ' as varchar(5))", " A "},
    TextCase{"SmallInt", "cast(-7 as smallint)", "-7"},
    TextCase{"Integer", "cast(-42 as integer)", "-42"},
    TextCase{"BigInt", "cast(9007199254740993 as bigint)", "9007199254740993"},
    TextCase{"Numeric4_1InASmallInt", "cast(-1.5 as numeric(4,1))", "-1,5"},
    TextCase{"Numeric9_2InAnInteger", "cast(20.00 as numeric(9,2))", "20"},
    TextCase{"Numeric14_2DropsZeros", "cast(1234.50 as numeric(14,2))", "1234,5"},
    TextCase{"Numeric14_2Whole", "cast(150000.00 as numeric(14,2))", "150000"},
    TextCase{"Numeric14_2NegativeCent", "cast(-0.01 as numeric(14,2))", "-0,01"},
    TextCase{"Numeric15_4", "cast(12345678901.2345 as numeric(15,4))", "12345678901,2345"},
    TextCase{"Numeric18_2Large", "cast(9999999999999999.99 as numeric(18,2))", "9999999999999999,99"},
    TextCase{"DoubleShortest", "cast(0.1 as double precision)", "0,1"},
    TextCase{"Date", "cast('2026-02-03' as date)", "03/02/2026"},
    TextCase{"TimestampMidnight", "cast('2026-02-03 00:00:00' as timestamp)", "03/02/2026"},
    TextCase{"Timestamp", "cast('2026-02-03 14:05:09' as timestamp)", "03/02/2026 14:05:09"},
    TextCase{"NullIsEmpty", "cast(null as integer)", ""},
    TextCase{"AccentsWin1252", "cast('SÃO JOÃO' as varchar(20))", "SÃO JOÃO"}),
    [](const auto& info) { return std::string(info.param.name); });

// Names are found in any spelling, through the same string or another one, however many were
// asked for before (more than the remembered spellings, so that they are forgotten and found again).
TEST(FieldNames, AreFoundInAnySpellingThroughAnyString)
{
    DataSet tabela(u"T"_qs);
    for (int i = 0; i < 100; ++i)
        tabela.addField(Field{u"CAMPO_%1"_qs.arg(i)});
    tabela.createDataSet();
    // These strings stay alive through all rounds, so the same objects are looked up again and
    // again, while the lookups built inside the loop use a new string each time.
    std::vector<QString> mesmos;
    for (int i = 0; i < 100; ++i)
        mesmos.push_back(u"campo_%1"_qs.arg(i));
    for (int volta = 0; volta < 3; ++volta)
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(tabela.fieldIndex(mesmos[i]), i);
            ASSERT_EQ(tabela.fieldIndex(u"Campo_%1"_qs.arg(i)), i);
            ASSERT_EQ(tabela.fieldIndex(u"CAMPO_%1"_qs.arg(i)), i);
            // A name that merely starts like a field is not a match, even right after that field
            // was found.
            ASSERT_EQ(tabela.fieldIndex(u"campo_%1x"_qs.arg(i)), -1);
            // Round 0 asks for existing fields in yet another spelling. Later rounds ask for names
            // beyond the last field: in round 1 with i = 5 the name is cAmPo_105, which must give
            // -1. A miss must not disturb the names found in the next rounds.
            ASSERT_EQ(tabela.fieldIndex(u"cAmPo_%1"_qs.arg(i + volta * 100)), i + volta * 100 < 100 ? i : -1);
        }
    EXPECT_EQ(tabela.fieldIndex(u"CAMPO_7"_qs), 7);
    EXPECT_EQ(tabela.fieldIndex(QString()), -1);
}

// The plain text keeps every fraction digit of the scale, with a zero before a lone fraction.
TEST(DecimalText, KeepsTheScalesDigitsAndTheSign)
{
    // A number is an integer and a count of fraction digits, so {5, 2} is 0.05. The smallest
    // 64-bit value has no positive counterpart in that type, so its sign can't be removed by plain
    // negation. At scale 25 the power of ten no longer fits 64 bits, so the zeros have to be
    // written as text.
    const struct {
        Decimal numero;
        const char* texto;
    } casos[] = {
        {{0, 0}, "0"},
        {{0, 3}, "0.000"},
        {{5, 2}, "0.05"},
        {{-5, 2}, "-0.05"},
        {{45, 2}, "0.45"},
        {{-100, 2}, "-1.00"},
        {{12345, 2}, "123.45"},
        {{123, 0}, "123"},
        {{std::numeric_limits<std::int64_t>::min(), 0}, "-9223372036854775808"},
        {{std::numeric_limits<std::int64_t>::max(), 18}, "9.223372036854775807"},
        {{7, 25}, "0.0000000000000000000000007"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.numero.toString(u'.'), QLatin1String(c.texto)) << c.texto;
    EXPECT_EQ((Decimal{-123456, 2}).toString(u','), u"-1234,56"_qs);
}

TEST_F(DataLayer, Win1252TextRoundTripsThroughParametersAndColumns)
{
    // The dash, the curly quotes and the euro sign exist in Windows-1252 but not in Latin-1, so a
    // mix-up of the two would lose them.
    const QString texts[] = {u"SÃO JOÃO"_qs, u"Ação"_qs, u"Nº 5 – “aspas” €"_qs};
    int n = 1;
    // The increment follows the comma operator and runs after the insert, so key and company of a
    // row use the same n: -1 with 1, then -2 with 2.
    for (const QString& t : texts)
        m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, NOME) values (?, ?, ?)"_qs, {-n, n, t}), ++n;
    DataSet ds = m_conexao.query(u"select NOME from TABEMPRESA order by EMPRESA"_qs);
    ASSERT_EQ(ds.recordCount(), 3);
    for (const QString& t : texts) {
        EXPECT_EQ(ds.text(u"NOME"_qs), t);
        ds.next();
    }
    // the bytes stored are Windows-1252: one byte per character
    DataSet len = m_conexao.query(u"select octet_length(NOME) as L from TABEMPRESA where EMPRESA = 2"_qs);
    // Company 2 holds Ação: four characters in four bytes, where UTF-8 would need six.
    EXPECT_EQ(len.asInteger(u"L"_qs), 4);
}

TEST_F(DataLayer, NamedParametersBindByNameAndSkipLiterals)
{
    // Colons inside a quoted text, a quoted name or a comment are no parameters. Each use of a
    // name gets its own entry, so ANO appears twice: positional marks are filled one by one, in
    // order.
    const PositionalSql p = toPositional(u"select ':X' as A, :ano, \"x:y\" from T where a = :ANO -- :no\n and b = :uf"_qs);
    EXPECT_EQ(p.names, (QStringList{u"ANO"_qs, u"ANO"_qs, u"UF"_qs}));
    EXPECT_EQ(p.sql, u"select ':X' as A, ?, \"x:y\" from T where a = ? -- :no\n and b = ?"_qs);

    Query q(u"q"_qs, &m_conexao);
    // The casts give the parameters a type, which Firebird can't work out for a bare mark in a
    // select list.
    q.setSql(u"select cast(:VALOR as numeric(14,2)) + 0 as V, cast(:DIA as date) as D from RDB$DATABASE"_qs);
    q.setParam(u"valor"_qs, QVariant::fromValue(Decimal{123456, 2}));
    q.setParam(u"DIA"_qs, QDate(2026, 12, 31));
    q.open();
    EXPECT_EQ(q.text(u"V"_qs), u"1234,56"_qs);
    EXPECT_EQ(q.text(u"D"_qs), u"31/12/2026"_qs);
}

TEST_F(DataLayer, NavigationLastSetsEndOfDataOnTheLastRow)
{
    for (int i = 1; i <= 3; ++i)
        m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA) values (?, ?)"_qs, {i, i});
    DataSet ds = m_conexao.query(u"select EMPRESA from TABEMPRESA order by EMPRESA"_qs);
    EXPECT_FALSE(ds.eof());
    // The end flag is raised although the cursor stands on a real row. A loop that runs until
    // eof() would therefore do nothing after last(); first() lowers the flag again.
    ds.last();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.text(u"EMPRESA"_qs), u"3"_qs);
    ds.first();
    int seen = 0;
    for (; !ds.eof(); ds.next())
        ++seen;
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(ds.text(u"EMPRESA"_qs), u"3"_qs);   // next() past the end stays on the last row

    // The filter hides company 2 from the count and from locate alike, without touching the table.
    ds.setFilter([](const DataSet& d, int row) { return d.valueAt(row, 0).toInt() != 2; });
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_TRUE(ds.locate({u"EMPRESA"_qs}, {3}));
    EXPECT_FALSE(ds.locate({u"EMPRESA"_qs}, {2}));

    DataSet empty = m_conexao.query(u"select EMPRESA from TABEMPRESA where 1 = 0"_qs);
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(DataLayer, UnknownColumnNamesTheFieldInPortuguese)
{
    DataSet ds = m_conexao.query(u"select EMPRESA from TABEMPRESA"_qs);
    try {
        ds.text(u"NAO_EXISTE"_qs);
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(u"NAO_EXISTE"_qs));
        EXPECT_TRUE(e.message().contains(u"não foi encontrado"_qs));
    }
}

TEST_F(DataLayer, DatabaseErrorsCarryFirebirdStatusCodes)
{
    constexpr long isc_dsql_relation_err = 335544580L;   // "Table unknown"
    try {
        m_conexao.query(u"select * from TABELA_QUE_NAO_EXISTE"_qs);
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.hasCode(isc_dsql_relation_err));
        // The wording is compared in capitals so that the check doesn't depend on how the client
        // library writes it.
        EXPECT_TRUE(e.message().toUpper().contains(u"TABLE UNKNOWN"_qs));
        EXPECT_TRUE(e.message().contains(u"TABELA_QUE_NAO_EXISTE"_qs));
    }
}

TEST_F(DataLayer, PrepareChecksTheStatementWithoutRunningIt)
{
    constexpr long isc_dsql_field_err = 335544578L;   // "Column unknown"
    // The statement is valid and would insert a row if it were run; the count below shows that it
    // wasn't.
    m_conexao.prepare(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA) values (1, 1)"_qs);
    EXPECT_EQ(count(u"TABEMPRESA"_qs), 0);
    try {
        m_conexao.prepare(u"select NAO_EXISTE from TABEMPRESA"_qs);
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.hasCode(isc_dsql_field_err));
    }
    // Neither the successful nor the failed prepare may leave a transaction open behind it.
    EXPECT_FALSE(m_conexao.inTransaction());
}

TEST_F(DataLayer, AppliedChangesReachTheDatabaseAndTheTriggerReplacesTemporaryKeys)
{
    Query q(u"cdsJulgamento_Contas"_qs, &m_conexao);
    // The line breaks inside the statement must not keep the data set from finding the key and
    // entity columns.
    q.open(u"SELECT\r\n*\r\nFROM JULGAMENTO_CONTAS"_qs);
    EXPECT_EQ(q.keyField(), u"PK_JULGAMENTO_CONTAS"_qs);
    EXPECT_EQ(q.entityField(), u"DB"_qs);

    // Collects the temporary keys: each append must give a negative key not used by an earlier
    // row, so that unsaved rows can be told apart and can't meet a stored positive key.
    QSet<qint64> keys;
    for (int i = 0; i < 50; ++i) {
        q.append();
        const qint64 key = q.value(u"PK_JULGAMENTO_CONTAS"_qs).toLongLong();
        EXPECT_LT(key, 0);
        EXPECT_FALSE(keys.contains(key));
        keys.insert(key);
        EXPECT_EQ(q.value(u"DB"_qs).toInt(), -1);   // entity of the client configuration
        q.setValue(u"EXERCICIO_JULGADO"_qs, 2000 + i);
        q.setValue(u"DATA_RECEBIMENTO"_qs, QDate(2026, 1, 10));
        q.setValue(u"NUMERO_RESOLUCAO"_qs, u"Resolução %1"_qs.arg(i));
        q.setValue(u"DATA_PUBLICACAO"_qs, QDate(2026, 1, 11));
        q.setValue(u"RESULTADO_VOTACAO"_qs, 1);
        q.setValue(u"DATA_SESSAO_VOTACAO"_qs, QDate(2026, 1, 12));
        q.post();
    }
    // The result is the number of failed changes, so zero means that all were stored; the list of
    // pending changes is then empty.
    EXPECT_EQ(q.applyUpdates(), 0);
    EXPECT_EQ(q.changeCount(), 0);
    DataSet stored = m_conexao.query(u"select min(PK_JULGAMENTO_CONTAS) as K, count(*) as N from JULGAMENTO_CONTAS"_qs);
    EXPECT_EQ(stored.asInteger(u"N"_qs), 50);
    // If the smallest key is positive, all fifty temporary keys were replaced on the way in.
    EXPECT_GT(stored.asInteger(u"K"_qs), 0);

    // Fetches the rows again as they were stored, with their final keys, before one is edited and
    // another removed.
    q.open();
    ASSERT_TRUE(q.locate({u"EXERCICIO_JULGADO"_qs}, {2003}));
    q.edit();
    q.setValue(u"NUMERO_RESOLUCAO"_qs, u"Alterada"_qs);
    q.post();
    ASSERT_TRUE(q.locate({u"EXERCICIO_JULGADO"_qs}, {2004}));
    q.remove();
    EXPECT_EQ(q.applyUpdates(), 0);
    EXPECT_EQ(count(u"JULGAMENTO_CONTAS"_qs), 49);
    EXPECT_EQ(m_conexao.query(u"select NUMERO_RESOLUCAO from JULGAMENTO_CONTAS where EXERCICIO_JULGADO = 2003"_qs)
                  .text(u"NUMERO_RESOLUCAO"_qs), u"Alterada"_qs);
}

TEST_F(DataLayer, AFailedApplyLeavesTheTableUnchangedAndKeepsTheChanges)
{
    m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, NOME) values (10, 1, 'A')"_qs);
    Query q(u"q"_qs, &m_conexao);
    q.open(u"select PK_TABEMPRESA, EMPRESA, NOME from TABEMPRESA"_qs);
    q.edit();
    q.setValue(u"NOME"_qs, u"Mudou"_qs);
    q.post();
    q.append();
    q.setValue(u"PK_TABEMPRESA"_qs, 10);   // duplicate key: the insert fails
    q.setValue(u"EMPRESA"_qs, 2);
    q.post();
    // The update was valid, the insert was not. One error is reported, yet neither change may be
    // stored: the name is still A and there is still one row.
    EXPECT_EQ(q.applyUpdates(), 1);
    ASSERT_TRUE(q.lastApplyError().has_value());
    // Both changes stay pending, including the valid one, so the caller can correct the data and
    // apply again.
    EXPECT_EQ(q.changeCount(), 2);
    EXPECT_EQ(m_conexao.query(u"select NOME from TABEMPRESA"_qs).text(u"NOME"_qs), u"A"_qs);
    EXPECT_EQ(count(u"TABEMPRESA"_qs), 1);
}

// A change saved and merged, then another change cancelled: the saved value comes back, not
// the value the row had when it was fetched.
TEST_F(DataLayer, CancelledChangesBringBackTheLastSavedValues)
{
    m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, NOME) values (10, 1, 'A')"_qs);
    m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA, NOME) values (11, 2, 'B')"_qs);
    Query q(u"q"_qs, &m_conexao);
    q.open(u"select PK_TABEMPRESA, EMPRESA, NOME from TABEMPRESA order by PK_TABEMPRESA"_qs);
    // Saves twice, so that the values to restore have to move on with each save: after the second
    // one neither the fetched A and B nor the first Salvo may come back.
    for (const char* nome : {"Salvo", "Salvo 2"}) {
        q.first();
        q.edit();
        q.setValue(u"NOME"_qs, QString::fromUtf8(nome));
        q.post();
        q.next();
        q.edit();
        q.setValue(u"NOME"_qs, QString::fromUtf8(nome));
        q.post();
        ASSERT_EQ(q.applyUpdates(), 0);
    }
    q.first();
    q.edit();
    q.setValue(u"NOME"_qs, u"Descartado"_qs);
    q.post();
    q.next();
    // Cancelling has to bring back a removed row as well as an edited one, which is why two names
    // are expected.
    q.remove();
    q.cancelUpdates();
    QStringList nomes;
    for (q.first(); !q.eof(); q.next())
        nomes << q.text(u"NOME"_qs);
    EXPECT_EQ(nomes, (QStringList{u"Salvo 2"_qs, u"Salvo 2"_qs}));
}

TEST_F(DataLayer, CallerSetKeyIsKeptUnlessTakenAndOrigemIsNoKey)
{
    Query q(u"q"_qs, &m_conexao);
    q.open(u"select PK_TABEMPRESA, EMPRESA from TABEMPRESA"_qs);
    // Both new rows ask for key -1. The first keeps it; for the second it's already taken, so it
    // gets another negative key instead.
    q.onNewRecord = [](DataSet& d) { d.setValue(u"PK_TABEMPRESA"_qs, -1); };
    for (int empresa = 1; empresa <= 2; ++empresa) {
        q.append();
        q.setValue(u"EMPRESA"_qs, empresa);
        q.post();
    }
    q.first();
    EXPECT_EQ(q.value(u"PK_TABEMPRESA"_qs).toLongLong(), -1);
    q.next();
    EXPECT_NE(q.value(u"PK_TABEMPRESA"_qs).toLongLong(), -1);   // -1 was taken: a fresh key
    EXPECT_LT(q.value(u"PK_TABEMPRESA"_qs).toLongLong(), 0);

    // The PK_ prefix alone doesn't make PK_ORIGEM the key of the data set.
    DataSet origem = m_conexao.query(u"select cast(null as bigint) as PK_ORIGEM, 1 as X from RDB$DATABASE"_qs);
    EXPECT_TRUE(origem.keyField().isEmpty());
}

TEST_F(DataLayer, DbParameterTakesTheEntityNumber)
{
    m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA) values (1, -1, 1)"_qs);
    m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA) values (2, 7, 2)"_qs);
    DataSet::setEntitySource([] { return 7; });
    Query q(u"q"_qs, &m_conexao);
    // The test sets no value for :DB; it's filled from the entity source when the query opens, so
    // entity 7 selects the second row.
    q.setSql(u"select EMPRESA from TABEMPRESA where DB = :DB"_qs);
    q.open();
    // The source is shared by all data sets. Cleared before the ASSERT, it can't leak into later
    // tests when that check fails.
    DataSet::setEntitySource({});
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.text(u"EMPRESA"_qs), u"2"_qs);
}

TEST_F(DataLayer, ExplicitTransactionRollsBackEverything)
{
    m_conexao.beginTransaction();
    m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA) values (1, 1)"_qs);
    m_conexao.rollback();
    EXPECT_EQ(count(u"TABEMPRESA"_qs), 0);
}

TEST_F(DataLayer, ConnectionReopensAfterClose)
{
    m_conexao.close();
    EXPECT_FALSE(m_conexao.connected());
    // The query itself has to reopen the closed connection; the single row of CADCLI shows that
    // it's the same database.
    EXPECT_EQ(count(u"CADCLI"_qs), 1);
    EXPECT_TRUE(m_conexao.connected());
}

} // namespace

namespace {

TEST(DesignFlags, OnlyTheExactSecondArgumentTurnsDeveloperModeOn)
{
    // The switch is the argument after the first one that follows the program name, compared with
    // regard to case. The same word one place earlier doesn't count.
    EXPECT_TRUE(DesignFlags::fromArguments({u"zumar"_qs, u"krdo"_qs, u"design"_qs}).design);
    EXPECT_FALSE(DesignFlags::fromArguments({u"zumar"_qs, u"krdo"_qs, u"Design"_qs}).design);
    EXPECT_FALSE(DesignFlags::fromArguments({u"zumar"_qs, u"krdo"_qs, u"DESIGN"_qs}).design);
    EXPECT_FALSE(DesignFlags::fromArguments({u"zumar"_qs, u"design"_qs}).design);
    const DesignFlags both = DesignFlags::fromArguments({u"zumar"_qs, u"krdo"_qs, u"design"_qs, u"ignorapk"_qs});
    EXPECT_TRUE(both.ignoraPK);
    // The extra argument ignorapk lifts the requirement on key columns, which developer mode alone
    // leaves in force.
    EXPECT_FALSE(both.keysRequired());
}

TEST_F(DataLayer, DeveloperModeReportsEmptyRequiredFieldsAndStillPosts)
{
    DesignFlags::current() = DesignFlags::fromArguments({u"zumar"_qs, u"krdo"_qs, u"design"_qs});
    QStringList reports;
    // The reporter holds a reference to the local list, so it has to be removed before this test
    // returns.
    DataSet::setRequiredFieldReporter([&](const QString& text) { reports << text; });
    Query q(u"cdsJulgamento_Contas"_qs, &m_conexao);
    q.open(u"select * from JULGAMENTO_CONTAS"_qs);
    q.onNewRecord = [](DataSet& d) { d.setValue(u"DB"_qs, QVariant()); };
    q.append();
    q.setValue(u"DB"_qs, QVariant());   // the key columns stay required in developer mode
    q.post();
    // Flags and reporter are restored before the first assertion, because a failed ASSERT would
    // leave the test and skip them.
    DesignFlags::current() = DesignFlags{};
    DataSet::setRequiredFieldReporter({});
    // One post gives one report that lists the empty fields together, not one report per field.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(u"** ANALISE APENAS EM DESIGN        **\r** CAMPOS REQUERIDOS SEM PREENCHER **\r**cdsJulgamento_Contas**\r"_qs));
    EXPECT_TRUE(reports[0].contains(u"DB()\r"_qs));
    EXPECT_TRUE(reports[0].contains(u"EXERCICIO_JULGADO()\r"_qs));
    // The row is kept despite its empty required fields: developer mode reports where normal mode
    // refuses, as the second query below shows.
    EXPECT_EQ(q.recordCount(), 1);

    Query plain(u"q"_qs, &m_conexao);
    plain.open(u"select * from JULGAMENTO_CONTAS"_qs);
    plain.append();
    EXPECT_THROW(plain.post(), DatabaseError);   // outside developer mode a required field stops the post
}

// The host declares its FK_ columns as foreign keys, which Firebird indexes: the stand-in has an
// index led by each, so that tests and benchmarks run the plans a host runs.
TEST_F(DataLayer, EveryForeignKeyColumnOfTheStandInLeadsAnIndex)
{
    // Lists the FK_ columns of tables, leaving out views, for which no index has the column in its
    // first position. A column further back in an index doesn't count, as Firebird can't use that
    // index to look it up alone.
    data::DataSet sem = m_conexao.query(
        u"select trim(f.RDB$RELATION_NAME) || '.' || trim(f.RDB$FIELD_NAME) as C from RDB$RELATION_FIELDS f"
        " join RDB$RELATIONS r on r.RDB$RELATION_NAME = f.RDB$RELATION_NAME and r.RDB$VIEW_BLR is null"
        " where f.RDB$FIELD_NAME starting with 'FK_' and not exists (select 1 from RDB$INDICES i"
        " join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME and s.RDB$FIELD_POSITION = 0"
        " where i.RDB$RELATION_NAME = f.RDB$RELATION_NAME and s.RDB$FIELD_NAME = f.RDB$FIELD_NAME) order by 1"_qs);
    QStringList colunas;
    for (sem.first(); !sem.eof(); sem.next())
        colunas << sem.text(u"C"_qs);
    // On failure the message names the table and column of each missing index.
    EXPECT_TRUE(colunas.isEmpty()) << colunas.join(u", "_qs).toStdString();
}

} // namespace
