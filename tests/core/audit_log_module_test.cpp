/*
 * Checks what TdmNewLog writes to LOG_DB for user events and record changes, and how it turns
 * values into text. The fixture adds two users to SENHA and lends the test connection to the
 * module; the tests then call its logging methods and read the rows back as joined strings. Other
 * tests change the schema first, by dropping the log table, adding an audit trigger or raising the
 * script number, because the module adapts what it writes to the database it finds. The last suite
 * formats single values without a database.
 */
#include "core/cad_cli.h"
#include "core/dm.h"
#include "core/dm_log.h"
#include "core/helpers.h"
#include "support/test_databases.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::KrdoDatabase;

namespace {

class AuditLogModule : public KrdoDatabase {
protected:
    void SetUp() override
    {
        // The base class must go first: the inserts and the module below need its open connection.
        KrdoDatabase::SetUp();
        exec(u"insert into SENHA (PK_SENHA, LOGIN, NOME, CPF) values (1, 'ana', 'ANA LIMA', '111.222.333-44')"_qs);
        // The second user has an empty CPF on purpose, to cover the look-up that finds a user but
        // no number.
        exec(u"insert into SENHA (PK_SENHA, LOGIN, NOME, CPF) values (2, 'jose', 'JOSE', '')"_qs);
        // The module receives a pointer to the fixture's connection, so both work on the same
        // database.
        m_log.setConexaoProjeto(&m_conexao);
    }
    // USUARIO|CPF|ACAO|TABELA|LOG of every row, in order
    QStringList linhasLog()
    {
        // coalesce keeps a null apart from an empty text, which would otherwise look the same in
        // the joined line.
        const data::DataSet d = m_conexao.query(u"select coalesce(USUARIO, '<null>'), coalesce(CPF, '<null>'), ACAO, "
                                                "coalesce(TABELA, '<null>'), coalesce(LOG, '<null>') from LOG_DB order by PK_LOG_DB"_qs);
        QStringList out;
        // Record numbers start at 1, and rowOfRecNo turns each into the row index that textAt
        // expects.
        for (int i = 1; i <= d.recordCount(); ++i) {
            QStringList c;
            for (int f = 0; f < 5; ++f)
                c << d.textAt(d.rowOfRecNo(i), f);
            out << c.join(u'|');
        }
        return out;
    }
    // Returns every value received under one context name, in order of arrival, so repeated calls
    // show up as repeated entries.
    QStringList contexto(const QString& nome)
    {
        const data::DataSet d = m_conexao.query(u"select VALOR from CONTEXTO_RECEBIDO where NOME = ? order by SEQ"_qs, {nome});
        QStringList out;
        for (int i = 1; i <= d.recordCount(); ++i)
            out << d.textAt(d.rowOfRecNo(i), 0);
        return out;
    }

    TdmNewLog m_log;
};

TEST_F(AuditLogModule, EventEntriesWriteOneRowEachWithTheirTexts)
{
    // The name is padded to show that it is trimmed before being stored and looked up; the CPF in
    // the expected row comes from SENHA.
    m_log.Log_Login_Completo(u" ANA LIMA "_qs, u"contab01"_qs, u"ana"_qs, u"10.0.0.5"_qs);
    // This user is not in SENHA, so the CPF passed by the caller is the one expected in the row.
    m_log.Log_Login_Erro(u"intruso"_qs, u"999.888.777-66"_qs);
    m_log.Log_Logout(u"ANA LIMA"_qs);
    m_log.Log_SQL(u"ANA LIMA"_qs, u"termo assinado"_qs, TAcao::acTermo);
    // B does not occur in the statement but is still listed: the parameter section shows what was
    // passed, not what the SQL uses. With no parameters, as in the next call, the section is left
    // out.
    m_log.Log_ExecSQL(u"ANA LIMA"_qs, u"update X set A = :A"_qs, {{u"A"_qs, 5}, {u"B"_qs, u"x"_qs}});
    m_log.Log_ExecSQL(u"ANA LIMA"_qs, u"delete from X"_qs, {});
    m_log.Log_Msg(u"JOSE"_qs, u"mensagem"_qs);
    m_log.Log_Implanta(u"JOSE"_qs, u"000.000.001-91"_qs, u"implantação"_qs);   // this form drops the CPF
    const QStringList esperado{
        u"ANA LIMA|111.222.333-44|ENTROU|<null>|Computador utilizado: contab01 (10.0.0.5)\r\nUsuário do Windows: ana\r\n\r\n"_qs,
        u"intruso|999.888.777-66|ACESSO|<null>|"_qs,   // computer lines checked below
        u"ANA LIMA|111.222.333-44|SAIU|<null>|"_qs,
        u"ANA LIMA|111.222.333-44|TERMO|<null>|termo assinado"_qs,
        u"ANA LIMA|111.222.333-44|EXECUTOU|<null>|update X set A = :A\r\n\r\n---[ Parâmetros ]---\r\n\r\nA=5\r\nB=x\r\n"_qs,
        u"ANA LIMA|111.222.333-44|EXECUTOU|<null>|delete from X\r\n"_qs,
        u"JOSE|<null>|MSG|<null>|mensagem"_qs,
        u"JOSE|<null>|IMPLANTA|<null>|implantação"_qs,
    };
    QStringList vistas = linhasLog();
    ASSERT_EQ(vistas.size(), esperado.size());
    EXPECT_TRUE(vistas[1].endsWith(u"\r\nTentativa de acesso com usuário 'intruso' não cadastrado ou senha inválida.\r\n\r\n"_qs));
    EXPECT_TRUE(vistas[1].contains(u"|Computador utilizado: "_qs));
    // The computer lines depend on the machine running the test, so they are cut before the full
    // comparison. Sections 0 to 3 plus a bar give "intruso|999.888.777-66|ACESSO|<null>|", as in
    // the expected list.
    vistas[1] = vistas[1].section(u'|', 0, 3) + u'|';
    EXPECT_EQ(vistas, esperado);

    const data::DataSet programa = m_conexao.query(u"select first 1 CAMINHOARQ, NOMEARQ, VERSAOARQ from LOG_DB"_qs);
    // The stored path is limited to 200 characters, so a long build directory must be cut the same
    // way here.
    EXPECT_EQ(programa.text(u"CAMINHOARQ"_qs), QCoreApplication::applicationFilePath().left(200));
    EXPECT_EQ(programa.text(u"NOMEARQ"_qs), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(programa.text(u"VERSAOARQ"_qs), versaoExe());
}

TEST_F(AuditLogModule, TheSameUserIsLookedUpOnce)
{
    m_log.Log_Msg(u"ana lima"_qs, u"primeira"_qs);
    exec(u"delete from SENHA"_qs);   // a second look-up would find no CPF
    // Different case and a trailing space still mean the same user, so the CPF found for the first
    // entry must be reused.
    m_log.Log_Msg(u"ANA LIMA "_qs, u"segunda"_qs);
    const QStringList vistas = linhasLog();
    ASSERT_EQ(vistas.size(), 2);
    EXPECT_EQ(vistas[1].section(u'|', 1, 1), u"111.222.333-44"_qs);
}

TEST_F(AuditLogModule, ActiveUserResolvedFromLoginNameOrCpf)
{
    // The arguments are login, name and CPF. With the login alone, both the full name and the CPF
    // come from SENHA.
    m_log.setUsuarioCPF(u"ana"_qs, QString(), QString());
    EXPECT_EQ(m_log.vUsuarioAtivo, u"ANA LIMA"_qs);
    EXPECT_EQ(m_log.vUsuarioCPF, u"111.222.333-44"_qs);
    // A CPF given by the caller wins over the stored one, while the name is still looked up.
    m_log.setUsuarioCPF(u"ana"_qs, QString(), u"555.666.777-88"_qs);
    EXPECT_EQ(m_log.vUsuarioAtivo, u"ANA LIMA"_qs);
    EXPECT_EQ(m_log.vUsuarioCPF, u"555.666.777-88"_qs);
    // The look-up ignores case, but the name is kept as the caller wrote it.
    m_log.setUsuarioCPF(QString(), u"Ana Lima"_qs, QString());
    EXPECT_EQ(m_log.vUsuarioAtivo, u"Ana Lima"_qs);
    EXPECT_EQ(m_log.vUsuarioCPF, u"111.222.333-44"_qs);
    m_log.setUsuarioCPF(u"jose"_qs, QString(), QString());   // a user without CPF changes nothing
    EXPECT_EQ(m_log.vUsuarioAtivo, u"Ana Lima"_qs);
    // A CPF of punctuation alone counts as none, and SENHA has none for this user, so the result
    // is a null value.
    EXPECT_EQ(m_log.getUsuarioCPF(u"JOSE"_qs, u"..-"_qs), QVariant());
}

TEST_F(AuditLogModule, DataSetChangesListKeysAndChangedFields)
{
    // The log text opens with the primary key and the unique constraint's columns, so the table
    // needs both for those lines to appear.
    exec(u"create table CLIENTE_T (PK_CLIENTE_T bigint not null primary key, CODIGO integer, NOME varchar(30), "
         "VALOR numeric(15,2), DATA date, constraint IXU_CLIENTE_T unique (CODIGO))"_qs);
    exec(u"create table SEM_CHAVE (A integer)"_qs);
    using FT = data::FieldType;
    // Each field carries its old value and then its new one. A new value of nullopt means
    // unchanged, so CODIGO and DATA are missing from the list of changes, while a null QVariant
    // means erased and gives "New=Apagou". Decimal{123450, 2} is 1234.50. The table name is passed
    // in lower case and expected in upper case.
    const RegistroDelta alterado{
        {u"PK_CLIENTE_T"_qs, FT::BigInt, 5, std::nullopt},
        {u"CODIGO"_qs, FT::Integer, 12, std::nullopt},
        {u"NOME"_qs, FT::Text, u"ANTIGO"_qs, QVariant(u"NOVO"_qs)},
        {u"VALOR"_qs, FT::Decimal, QVariant::fromValue(Decimal{123450, 2}), QVariant()},
        {u"DATA"_qs, FT::Date, QDate(2026, 3, 1), std::nullopt},
    };
    m_log.Log(u"ANA LIMA"_qs, u"cliente_t"_qs, alterado, ukModify);
    // The empty NOME is left out of the inserted record's list, and Decimal{1005, 3} keeps its
    // three decimals as 1.005.
    const RegistroDelta incluido{
        {u"PK_CLIENTE_T"_qs, FT::BigInt, QVariant(), QVariant(7)},
        {u"CODIGO"_qs, FT::Integer, QVariant(), QVariant(13)},
        {u"NOME"_qs, FT::Text, QVariant(), QVariant(u""_qs)},
        {u"VALOR"_qs, FT::Decimal, QVariant(), QVariant::fromValue(Decimal{1005, 3})},
        {u"DATA"_qs, FT::Date, QVariant(), QVariant(QDate(2026, 3, 2))},
    };
    m_log.Log(u"ANA LIMA"_qs, u"CLIENTE_T"_qs, incluido, ukInsert);
    // The same record logged as a deletion uses the old values, which are all null: the keys read
    // "Em branco" and the field list is empty.
    m_log.Log(u"ANA LIMA"_qs, u"CLIENTE_T"_qs, incluido, ukDelete);
    m_log.Log(u"ANA LIMA"_qs, u"SEM_CHAVE"_qs, {{u"A"_qs, FT::Integer, 1, std::nullopt}}, ukDelete);
    // 7 is none of the three update kinds; the row gets the action EXECUTOU and an empty text.
    m_log.Log(u"ANA LIMA"_qs, u"CLIENTE_T"_qs, incluido, 7);
    const QString p = u"ANA LIMA|111.222.333-44|"_qs;
    EXPECT_EQ(linhasLog(),
              (QStringList{
                  p + u"ALTEROU|CLIENTE_T|Old PK: PK_CLIENTE_T=5\r\nOld UNQ_IXU: CODIGO=12\r\n\r\n---[ Campo(s) Alterado(s) ]---\r\n\r\n"
                      "NOME -> Old=ANTIGO -> New=NOVO\r\nVALOR -> Old=1234.50 -> New=Apagou\r\n"_qs,
                  p + u"INCLUIU|CLIENTE_T| -> New PK: PK_CLIENTE_T=7\r\n -> New UNQ_IXU: CODIGO=13\r\n\r\n---[ Registro Incluído ]---\r\n\r\n"
                      "PK_CLIENTE_T=7\r\nCODIGO=13\r\nVALOR=1.005\r\nDATA=02/03/2026\r\n"_qs,
                  p + u"EXCLUIU|CLIENTE_T|Old PK: PK_CLIENTE_T=Em branco\r\nOld UNQ_IXU: CODIGO=Em branco\r\n\r\n---[ Registro Excluído ]---\r\n\r\n"_qs,
                  p + u"EXCLUIU|SEM_CHAVE|Tabela não existe... Erro no processo de LOG\r\n\r\n---[ Registro Excluído ]---\r\n\r\nA=1\r\n"_qs,
                  p + u"EXECUTOU|CLIENTE_T|"_qs}));
}

TEST_F(AuditLogModule, IgnoredLogWritesNothingAndLogoutNeverFails)
{
    m_log.IgnoraLog = true;
    m_log.Log_Msg(u"ANA LIMA"_qs, u"ignorada"_qs);
    EXPECT_TRUE(linhasLog().isEmpty());
    m_log.IgnoraLog = false;
    // ADDLOG goes first because it writes to LOG_DB, and Firebird refuses to drop a table that a
    // procedure depends on.
    exec(u"drop procedure ADDLOG"_qs);
    exec(u"drop table LOG_DB"_qs);
    // Logging out swallows the database error so that the user can still leave; an ordinary
    // message lets the same error reach the caller.
    EXPECT_NO_THROW(m_log.Log_Logout(u"ANA LIMA"_qs));
    EXPECT_THROW(m_log.Log_Msg(u"ANA LIMA"_qs, u"sem tabela"_qs), data::DatabaseError);
}

TEST_F(AuditLogModule, ADatabaseWithTheAuditTriggerGetsOnlyTheSwitchAndFreeTexts)
{
    // The trigger body is empty, so its mere presence changes the module's behaviour and any row
    // found later was written by the module.
    exec(u"create trigger TLOG_CADCLI for CADCLI after update as begin end"_qs);
    m_log.Log(u"ANA LIMA"_qs, u"CADCLI"_qs, {{u"CLIENTE"_qs, data::FieldType::Integer, 1, QVariant(2)}}, ukModify);
    EXPECT_TRUE(linhasLog().isEmpty());   // the triggers record data changes
    EXPECT_EQ(contexto(u"SESSION_LOG"_qs), QStringList{u"S"_qs});
    EXPECT_EQ(contexto(u"CH1"_qs).size(), 1);   // the session was started

    m_log.Log_Msg(u"ANA LIMA"_qs, u"  aviso  "_qs);
    EXPECT_EQ(linhasLog(), QStringList{u"|<null>|MSG|<null>|aviso"_qs});   // through ADDLOG, under the session's user

    m_log.IgnoraLog = true;
    m_log.Log_Msg(u"ANA LIMA"_qs, u"ignorada"_qs);
    // The switch is sent on every call: S for the data change, S for the message, and N for the
    // ignored one, which adds no row.
    EXPECT_EQ(contexto(u"SESSION_LOG"_qs), (QStringList{u"S"_qs, u"S"_qs, u"N"_qs}));
    EXPECT_EQ(linhasLog().size(), 1);
}

TEST_F(AuditLogModule, MultiEntityStructureWritesKeyAndEntity)
{
    // The old script number is removed first, leaving 16000 as the only one the module can find.
    exec(u"delete from VERSAO"_qs);
    exec(u"insert into VERSAO (NROSCRIPT) values (16000)"_qs);
    TDM dm;
    // The entity -1 given here is the value expected in the DB column, so it must be in place
    // before the message is logged.
    dm.CadCli = std::make_unique<TCadCli>(m_conexao, -1);
    m_log.Log_Msg(u"ANA LIMA"_qs, u"com entidade"_qs);
    const data::DataSet d = m_conexao.query(u"select PK_LOG_DB, DB from LOG_DB"_qs);
    EXPECT_GT(d.asInteger(u"PK_LOG_DB"_qs), 0);
    EXPECT_EQ(d.text(u"DB"_qs), u"-1"_qs);
}

struct Valor {
    const char* nome;
    data::FieldType tipo;
    // An optional around a QVariant separates "not assigned" from "assigned null", although both
    // are logged with the same text.
    std::optional<QVariant> valor;
    QString texto;
};

class LoggedValue : public ::testing::TestWithParam<Valor> {};

TEST_P(LoggedValue, FormattedByFieldType)
{
    EXPECT_EQ(formataValorLog(GetParam().tipo, GetParam().valor), GetParam().texto);
}

// Unassigned, null and empty text all read "Em branco". A float shows two to five decimals, so
// 1234.5 becomes 1234.50 and 0.1234567 is rounded to 0.12346, while a decimal keeps its own scale:
// -123456789 with scale 3 gives -123456.789.
INSTANTIATE_TEST_SUITE_P(
    Types, LoggedValue,
    ::testing::Values(Valor{"Unassigned", data::FieldType::Integer, std::nullopt, u"Em branco"_qs},
                      Valor{"Null", data::FieldType::Date, QVariant(), u"Em branco"_qs},
                      Valor{"EmptyText", data::FieldType::Text, QVariant(u""_qs), u"Em branco"_qs},
                      Valor{"Integer", data::FieldType::BigInt, QVariant(-42), u"-42"_qs},
                      Valor{"Boolean", data::FieldType::Boolean, QVariant(true), u"True"_qs},
                      Valor{"FloatTwoDecimalsAtLeast", data::FieldType::Float, QVariant(1234.5), u"1234.50"_qs},
                      Valor{"FloatFiveDecimalsAtMost", data::FieldType::Float, QVariant(0.1234567), u"0.12346"_qs},
                      Valor{"DecimalExact", data::FieldType::Decimal, QVariant::fromValue(Decimal{-123456789, 3}), u"-123456.789"_qs},
                      Valor{"Time", data::FieldType::Time, QVariant(QTime(7, 5, 9)), u"07:05:09"_qs},
                      Valor{"Timestamp", data::FieldType::Timestamp, QVariant(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 1))),
                            u"31/12/2026 23:59:01"_qs}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
