#include "core/cad_cli.h"
#include "support/test_databases.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::KrdoDatabase;

namespace {

class CadCli : public KrdoDatabase {
protected:
    // The column goes into the statement as written, so it must be a literal from the test. The
    // read bypasses TCadCli and shows what the table really holds.
    QString cadcli(const QString& column)
    {
        return m_conexao.query(u"select "_qs + column + u" as V from CADCLI"_qs).text(u"V"_qs);
    }
};

TEST_F(CadCli, EntityMinusOneLoadsTheRowWithoutFilter)
{
    TCadCli cli(m_conexao, -1);
    EXPECT_EQ(cli.DB(), -1);
    // Entity -1 stands for no filter, so the fragment is empty and can be appended to a query
    // without effect.
    EXPECT_EQ(cli.FiltraDB(u"A"_qs, u"WHERE"_qs), QString());
    EXPECT_EQ(cli.Exercicio(), u"2026"_qs);
    EXPECT_EQ(cli.Estado(), u"SP"_qs);
    EXPECT_EQ(cli.CNPJ(), u"46.523.015/0001-35"_qs);
    EXPECT_EQ(cli.CLNT1(), u"PREFEITURA MUNICIPAL DE SÃO JOÃO"_qs);
    EXPECT_EQ(cli.CIDADE(), u"SÃO JOÃO"_qs);
    EXPECT_EQ(cli.CICLO_PPA(), 2026);
    EXPECT_TRUE(cli.PCASP());
    EXPECT_FALSE(cli.SEMXML());
    EXPECT_EQ(cli.Empresa(), u"1"_qs);
}

TEST_F(CadCli, MultiEntityStructureStartsAt15344)
{
    // One script below the limit: the entity 7 passed in is ignored, and the object reports -1 and
    // filters nothing.
    m_conexao.execute(u"update VERSAO set NROSCRIPT = 15343"_qs);
    TCadCli old(m_conexao, 7);
    EXPECT_FALSE(old.EstruturaDB());
    EXPECT_EQ(old.DB(), -1);
    EXPECT_EQ(old.FiltraDB(u"A"_qs, u"WHERE"_qs), QString());

    m_conexao.execute(u"update VERSAO set NROSCRIPT = 15344"_qs);
    // The row has to belong to entity 7 before the object is built, because from script 15344 on
    // the client row is itself looked up by entity.
    m_conexao.execute(u"update CADCLI set DB = 7"_qs);
    TCadCli multi(m_conexao, 7);
    EXPECT_EQ(multi.DB(), 7);
    // The fragment brings its own blanks, so it can be joined to a statement directly. An empty
    // alias drops the prefix and its dot, and an empty connector leaves the bare condition.
    EXPECT_EQ(multi.FiltraDB(u"A"_qs, u"WHERE"_qs), u"  WHERE A.DB = 7 "_qs);
    EXPECT_EQ(multi.FiltraDB(QString(), u"AND"_qs), u"  AND DB = 7 "_qs);
    EXPECT_EQ(multi.FiltraDB(u"A"_qs, QString()), u" A.DB = 7 "_qs);
    EXPECT_EQ(multi.Exercicio(), u"2026"_qs);   // the row query filtered to entity 7 still finds it
}

TEST_F(CadCli, MissingColumnsAreAddedAndReadAsUnset)
{
    // Takes one column from each of two tables, so that the object meets an older structure and
    // has to complete both.
    m_conexao.executeDirect(u"alter table CADCLI drop SEMXML"_qs);
    m_conexao.executeDirect(u"alter table TABEMPRESA drop TIPO"_qs);
    TCadCli cli(m_conexao, -1);
    EXPECT_FALSE(cli.SEMXML());
    data::DataSet added = m_conexao.query(
        u"select trim(f.RDB$FIELD_NAME) as C, fd.RDB$FIELD_LENGTH as L from RDB$RELATION_FIELDS f "
        "join RDB$FIELDS fd on fd.RDB$FIELD_NAME = f.RDB$FIELD_SOURCE "
        "where f.RDB$RELATION_NAME in ('CADCLI', 'TABEMPRESA') and f.RDB$FIELD_NAME in ('SEMXML', 'TIPO') order by 1"_qs);
    // Stops here if a column is absent, as the reads below need a row. The ordering puts SEMXML
    // before TIPO, so the current row is the one for SEMXML.
    ASSERT_EQ(added.recordCount(), 2);
    EXPECT_EQ(added.text(u"C"_qs), u"SEMXML"_qs);
    EXPECT_EQ(added.text(u"L"_qs), u"1"_qs);
}

TEST_F(CadCli, GetCampoNamesAMissingColumn)
{
    TCadCli cli(m_conexao, -1);
    EXPECT_EQ(cli.GetCampo(u"CID"_qs), u"SÃO JOÃO"_qs);
    try {
        cli.GetCampo(u"NAO_HA"_qs);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u"Campo: NAO_HA não encontrado na tabela cadcli.\r\n"
                               "Por favor atualizar o sistema ou entra em contato com o nosso suporte"_qs);
    }
}

TEST_F(CadCli, SetCampoQuotesValuesAndRefusesUnknownColumns)
{
    TCadCli cli(m_conexao, -1);
    cli.SetCampo(u"TRAVA"_qs, u"D'AVILA"_qs);
    EXPECT_EQ(cadcli(u"TRAVA"_qs), u"D'AVILA"_qs);
    // A null string has to be stored as SQL NULL; the count below would be zero for an empty text.
    cli.SetCampo(u"TRAVA"_qs, QString());
    EXPECT_EQ(m_conexao.query(u"select count(*) as N from CADCLI where TRAVA is null"_qs).text(u"N"_qs), u"1"_qs);
    // The name carries a second assignment. Column names can't be bound as parameters, so a name
    // that is no column has to be refused before it reaches the statement; the next check shows
    // CLNT1 untouched.
    EXPECT_THROW(cli.SetCampo(u"TRAVA = 'X', CLNT1"_qs, u"Y"_qs), Error);
    EXPECT_EQ(cadcli(u"CLNT1"_qs), u"PREFEITURA MUNICIPAL DE SÃO JOÃO"_qs);
}

TEST_F(CadCli, LockFlagIsCachedOnceNotBlank)
{
    m_conexao.execute(u"update CADCLI set TRAVA = '31/01/2026'"_qs);
    TCadCli cli(m_conexao, -1);
    EXPECT_EQ(cli.TRAVA(), u"31/01/2026"_qs);
    // Writes the table but leaves the value already read in the object: the column holds
    // 28/02/2026 while TRAVA() still answers 31/01/2026. Code that needs the new date can't take
    // it from this getter.
    cli.setTRAVA(u"28/02/2026"_qs);
    EXPECT_EQ(cadcli(u"TRAVA"_qs), u"28/02/2026"_qs);
    EXPECT_EQ(cli.TRAVA(), u"31/01/2026"_qs);
}

TEST_F(CadCli, ParametersComeFromTheCachedTables)
{
    m_conexao.execute(u"insert into CONFIG_KRDO (PK_CONFIG_KRDO, MODULO, PARAMETRO, VALOR, PARAMETROPOR) "
                      "values (1, 'ZUMAR', 'CAMINHO', ' /tmp/x ', 'E')"_qs);
    m_conexao.execute(u"insert into CONFIG_KRDO_EMPRESA (PK_CONFIG_KRDO_EMPRESA, FK_CONFIG_KRDO, EMPRESA, VALOR) "
                      "values (1, 1, 1, 'empresa')"_qs);
    TCadCli cli(m_conexao, -1);
    EXPECT_EQ(cli.RETORNA_PARAMETRO(u"ZUMAR"_qs, u"CAMINHO"_qs), u"/tmp/x"_qs);   // no session company: plain value
    EXPECT_EQ(cli.RETORNA_PARAMETRO(u"ZUMAR"_qs, u"OUTRO"_qs), QString());

    // Changed directly in the table, so the object can't know of it. The old value is served until
    // FECHA_CDS_PARAMETRO drops the cached tables and the next read fetches them again.
    m_conexao.execute(u"update CONFIG_KRDO set VALOR = 'mudou'"_qs);
    EXPECT_EQ(cli.RETORNA_PARAMETRO(u"ZUMAR"_qs, u"CAMINHO"_qs), u"/tmp/x"_qs);   // cached
    cli.FECHA_CDS_PARAMETRO();
    EXPECT_EQ(cli.RETORNA_PARAMETRO(u"ZUMAR"_qs, u"CAMINHO"_qs), u"mudou"_qs);
}

TEST_F(CadCli, BudgetLawReaders)
{
    m_conexao.execute(u"insert into AUTORCAM (PK_AUTORCAM, LEI, TIPOLEI) values (5, '100/2025', 'PPA')"_qs);
    m_conexao.execute(u"insert into AUTORCAM (PK_AUTORCAM, LEI, TIPOLEI) values (6, '200/2025', 'LOA')"_qs);
    TCadCli cli(m_conexao, -1);
    // The PPA reader answers with the key of the law, the LOA reader with its number. With no LDO
    // row the answer is an empty text, not an error.
    EXPECT_EQ(cli.PKLeiPPAInicial(), u"5"_qs);
    EXPECT_EQ(cli.LeiLOAInicial(), u"200/2025"_qs);
    EXPECT_EQ(cli.LeiLDOInicial(), QString());
}

} // namespace
