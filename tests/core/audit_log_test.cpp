#include "core/text_cipher.h"
#include "core/installation.h"
#include "core/log_db.h"
#include "support/test_databases.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::KrdoDatabase;

namespace {

// The stand-in database records every context value and skip-list change it receives.
class AuditSession : public KrdoDatabase {
protected:
    // Rows come back in SEQ order, so an equality check on this list also covers the order of
    // sending.
    QList<QPair<QString, QString>> recebidos()
    {
        const data::DataSet linhas = m_conexao.query(u"select NOME, VALOR from CONTEXTO_RECEBIDO order by SEQ"_qs);
        QList<QPair<QString, QString>> lista;
        // Record numbers start at 1, hence i + 1; textAt takes the row that rowOfRecNo returns for
        // that number, not the number itself.
        for (int i = 0; i < linhas.recordCount(); ++i)
            lista.append({linhas.textAt(linhas.rowOfRecNo(i + 1), 0), linhas.textAt(linhas.rowOfRecNo(i + 1), 1)});
        return lista;
    }
    // Gives the first value sent under a name, so a later repeat would go unseen here. The marker
    // at the end keeps a name that was not sent apart from one sent with an empty value.
    QString recebido(const QString& nome)
    {
        for (const auto& [n, v] : recebidos())
            if (n == nome)
                return v;
        return u"<nada>"_qs;
    }
};

TEST_F(AuditSession, SessionStartSendsTheContextInOrderWithTheSessionProof)
{
    std::shared_ptr<ILogDB> log = TLogDB::GetInstance(&m_conexao);
    EXPECT_TRUE(recebidos().isEmpty());   // over an open connection only iniciaLog sends
    log->iniciaLog();

    QStringList nomes;
    for (const auto& [n, v] : recebidos())
        nomes << n;
    EXPECT_EQ(nomes, (QStringList{u"SESSION_WEB"_qs, u"SESSION_PROCESSO_CAM"_qs, u"SESSION_PROCESSO_NOME"_qs, u"SESSION_PROCESSO_VRS"_qs,
                                  u"SESSION_COMPUTADOR"_qs, u"SESSION_TIPOCNX"_qs, u"SESSION_USER_SO"_qs, u"SESSION_CONECTADO_FB"_qs,
                                  u"SESSION_ADD_HEADER_LOG"_qs, u"CH1"_qs, u"CH2"_qs}));
    EXPECT_EQ(recebido(u"SESSION_WEB"_qs), u"N"_qs);
    EXPECT_EQ(recebido(u"SESSION_PROCESSO_CAM"_qs), QCoreApplication::applicationFilePath());
    EXPECT_EQ(recebido(u"SESSION_PROCESSO_NOME"_qs), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(recebido(u"SESSION_TIPOCNX"_qs), u"TERMINAL"_qs);
    EXPECT_TRUE(recebido(u"SESSION_CONECTADO_FB"_qs).contains(u"Firebird 3.0"_qs)) << recebido(u"SESSION_CONECTADO_FB"_qs).toStdString();
    EXPECT_TRUE(recebido(u"SESSION_ADD_HEADER_LOG"_qs).startsWith(u"Versão SO: "_qs));

    // CH1: the client record enciphered with the installation's key, beginning with the
    // connection id and the record's key; CH2 built from CH1 and the connection id.
    const QString id = m_conexao.query(u"select CURRENT_CONNECTION as ID from RDB$DATABASE"_qs).text(u"ID"_qs);
    const QString ch1 = recebido(u"CH1"_qs);
    // Stops the test when CH1 is too long, because the checks below treat 200 as the length at
    // which the record is cut. A CH1 of exactly 200 may have lost its tail, so its ending is then
    // left unchecked.
    ASSERT_LE(ch1.size(), 200);
    const QString registro = TEvCriptografa(Installation::current().sessionProofKey).CriptoHexToText(ch1);
    // With connection 42 the record has to begin with 42142: the id, the key 1, and the id again.
    EXPECT_TRUE(registro.startsWith(id + u"1"_qs + id)) << registro.toStdString();
    if (ch1.size() < 200)   // the whole record: fifteen pieces that end with the id
        EXPECT_TRUE(registro.endsWith(id)) << registro.toStdString();
    EXPECT_FALSE(registro.contains(u' '));
    // With a CH1 of 200 characters and the id 42, the pieces before the last one take 25 + 200 + 2
    // = 227 characters, so 28 characters of the final CH1 survive the cut at 255.
    EXPECT_EQ(recebido(u"CH2"_qs), (ch1.left(25) + ch1 + id + ch1).left(255));
}

TEST_F(AuditSession, AClosedConnectionIsOpenedAndItsSessionStarted)
{
    data::Connection outra;
    outra.parameters().database = m_path;
    // Getting the instance is enough: unlike the open connection of the test above, this one needs
    // no call to iniciaLog. The returned pointer is dropped at once, and the connection still has
    // to be open afterwards.
    TLogDB::GetInstance(&outra);
    EXPECT_TRUE(outra.connected());
    // CH2 is the last value of the start sequence, so a count of one shows that the sequence ran
    // to its end and ran once.
    EXPECT_EQ(outra.query(u"select count(*) as N from CONTEXTO_RECEBIDO where NOME = 'CH2'"_qs).text(u"N"_qs), u"1"_qs);

    try {
        TLogDB::GetInstance(nullptr);
        // Without this line a call that raised nothing would let the test pass.
        FAIL() << "no connection must be refused";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u"Obrigado informar a conexão!!!"_qs);
    }
    data::Connection semBase;   // nothing to open: the operations send nothing and raise nothing
    TLogDB::GetInstance(&semBase)->logLigado().logNomeUsuarioKRDO(u"ANA"_qs).addTextoLog(u"texto"_qs, -1);
    EXPECT_FALSE(semBase.connected());
}

// One case of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters and digits; an empty expected list means that nothing may be sent.
struct Envio {
    const char* nome;
    std::function<void(ILogDB&)> operacao;
    QList<QPair<QString, QString>> esperado;
};

// AuditSession already brings the test base class, so the parameter interface is added alone;
// TestWithParam would bring that base in a second time.
class AuditSessionSends : public AuditSession, public ::testing::WithParamInterface<Envio> {};

TEST_P(AuditSessionSends, WhatTheDatabaseReceives)
{
    // The connection is already open, so no start context mixes with the values under test. The
    // temporary shared pointer lives until the end of the whole statement, which keeps the
    // reference valid during the operation.
    GetParam().operacao(*TLogDB::GetInstance(&m_conexao));
    EXPECT_EQ(recebidos(), GetParam().esperado);
}

// Blanks around a name are trimmed, while an apostrophe inside it arrives unchanged. To stop
// skipping a table its name is sent with a minus in front, DESPES as -DESPES. A name that already
// starts with a minus sends nothing, and a blank one sends an empty value without the minus.
INSTANTIATE_TEST_SUITE_P(
    Operations, AuditSessionSends,
    ::testing::Values(
        Envio{"LogOn", [](ILogDB& l) { l.logLigado(); }, {{u"SESSION_LOG"_qs, u"S"_qs}}},
        Envio{"LogOff", [](ILogDB& l) { l.logDesligado(); }, {{u"SESSION_LOG"_qs, u"N"_qs}}},
        Envio{"UserTrimmedQuoteKept", [](ILogDB& l) { l.logNomeUsuarioKRDO(u" ANA D'ÁVILA "_qs); }, {{u"SESSION_USER"_qs, u"ANA D'ÁVILA"_qs}}},
        Envio{"Cpf", [](ILogDB& l) { l.logCpfUsuarioKRDO(u"123.456.789-09"_qs); }, {{u"SESSION_CPF"_qs, u"123.456.789-09"_qs}}},
        Envio{"Header", [](ILogDB& l) { l.logAddHeaderLog(u"Cabeçalho"_qs); }, {{u"SESSION_ADD_HEADER_LOG"_qs, u"Cabeçalho"_qs}}},
        Envio{"ChainedCallsShareOneSession", [](ILogDB& l) { l.logLigado().logNomeUsuarioKRDO(u"ANA"_qs); },
              {{u"SESSION_LOG"_qs, u"S"_qs}, {u"SESSION_USER"_qs, u"ANA"_qs}}},
        Envio{"SkipTable", [](ILogDB& l) { l.addTabelaIgnoraLog(u" DESPES "_qs); }, {{u"EXCEPT_TABLES"_qs, u"DESPES"_qs}}},
        Envio{"StopSkippingTable", [](ILogDB& l) { l.removeTabelaIgnoraLog(u"DESPES"_qs); }, {{u"EXCEPT_TABLES"_qs, u"-DESPES"_qs}}},
        Envio{"StopSkippingAMinusNameSendsNothing", [](ILogDB& l) { l.removeTabelaIgnoraLog(u"-DESPES"_qs); }, {}},
        Envio{"StopSkippingNoNameSendsEmpty", [](ILogDB& l) { l.removeTabelaIgnoraLog(u"  "_qs); }, {{u"EXCEPT_TABLES"_qs, QString()}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AuditSession, TextEntriesReachAddlogWithTheTextBound)
{
    std::shared_ptr<ILogDB> log = TLogDB::GetInstance(&m_conexao);
    // Sent first because each row expected below carries this user.
    log->logNomeUsuarioKRDO(u"ANA"_qs);
    log->addTextoLog(u"   "_qs, 7);   // blanks only: nothing
    // The quote and the SQL words have to arrive as plain text, trimmed at both ends. This form
    // names neither action nor table, which gives MSG and a null table.
    log->addTextoLog(u" livre ' ; drop table LOG_DB "_qs, 7);
    log->addTextoLog(u"com ação"_qs, TAcaoLogDB::BACKUP, -1);
    log->addTextoLog(u"com tabela"_qs, TAcaoLogDB::ALTEROU, u" despes "_qs, 3);
    log->addTextoLog(u"sem tabela"_qs, TAcaoLogDB::TABDEF, u"  "_qs, 3);
    // The marker makes a null TABELA visible, since null and empty text would otherwise look alike
    // in the joined row.
    const data::DataSet linhas = m_conexao.query(u"select USUARIO, ACAO, coalesce(TABELA, '<null>') as TABELA, DB, LOG from LOG_DB order by PK_LOG_DB"_qs);
    QStringList vistas;
    for (int i = 1; i <= linhas.recordCount(); ++i) {
        const int r = linhas.rowOfRecNo(i);
        QStringList colunas;
        for (int c = 0; c < 5; ++c)
            colunas << linhas.textAt(r, c);
        vistas << colunas.join(u'|');
    }
    // Five calls give four rows, as the blank text leaves none. The table name is trimmed, and a
    // blank one is stored as null.
    EXPECT_EQ(vistas, (QStringList{u"ANA|MSG|<null>|7|livre ' ; drop table LOG_DB"_qs, u"ANA|BACKUP|<null>|-1|com ação"_qs,
                                   u"ANA|ALTEROU|DESPES|3|com tabela"_qs, u"ANA|TABDEF|<null>|3|sem tabela"_qs}));
}

TEST_F(AuditSession, SkipListErrorsAreSwallowedContextErrorsReachTheCaller)
{
    // Both procedures go, so that each kind of call meets a database error: the skip-list calls
    // have to absorb theirs, while the text entry has to raise its own.
    exec(u"drop procedure EXEC_SESSION_EXCEPT_TABLES"_qs);
    exec(u"drop procedure ADDLOG"_qs);
    std::shared_ptr<ILogDB> log = TLogDB::GetInstance(&m_conexao);
    EXPECT_NO_THROW(log->addTabelaIgnoraLog(u"DESPES"_qs).removeTabelaIgnoraLog(u"DESPES"_qs));
    EXPECT_THROW(log->addTextoLog(u"texto"_qs, -1), data::DatabaseError);
}

struct Ambiente {
    const char* nome;
    QString valor;
    QString esperado;
    // A plain function pointer: the rule gets its input from the case, so the outcome doesn't
    // depend on the machine running the test.
    QString (*regra)(const QString&);
};

class SessionEnvironment : public ::testing::TestWithParam<Ambiente> {};

TEST_P(SessionEnvironment, FollowsTheSessionRules)
{
    EXPECT_EQ(GetParam().regra(GetParam().valor), GetParam().esperado);
}

// Names that are too long are replaced, not cut: a user name of 20 characters becomes Unknown, and
// a computer name of 16 becomes empty while one of 15 is kept.
INSTANTIATE_TEST_SUITE_P(
    Rules, SessionEnvironment,
    ::testing::Values(
        Ambiente{"ProgramIsWeb", u"/opt/zumar/ZUMAR.DLL"_qs, u"S"_qs, sessaoWeb},
        Ambiente{"NetworkShareIsWeb", u"\\\\servidor\\zumar\\zumar.exe"_qs, u"S"_qs, sessaoWeb},
        Ambiente{"LocalProgram", u"/opt/zumar/zumar"_qs, u"N"_qs, sessaoWeb},
        Ambiente{"UserNameThatFits", u"contador"_qs, u"contador"_qs, usuarioSistema},
        Ambiente{"UserNameOf20IsUnknown", u"abcdefghijklmnopqrst"_qs, u"Unknown"_qs, usuarioSistema},
        Ambiente{"ComputerNameOf15Fits", u"abcdefghijklmno"_qs, u"abcdefghijklmno"_qs, nomeComputador},
        Ambiente{"ComputerNameOf16IsEmpty", u"abcdefghijklmnop"_qs, QString(), nomeComputador}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(SessionComputer, NameAndAddressOrWhicheverIsThere)
{
    EXPECT_EQ(computadorComIp(u"contab01"_qs, u"10.0.0.5"_qs), u"contab01 (10.0.0.5)"_qs);
    EXPECT_EQ(computadorComIp(QString(), u"10.0.0.5"_qs), u"10.0.0.5"_qs);
    EXPECT_EQ(computadorComIp(u"contab01"_qs, QString()), u"contab01"_qs);
    EXPECT_EQ(TEnumConverter::nome(TAcaoLogDB::TABDEF), u"TABDEF"_qs);
    // Pins the number of the action, so that a change in the order of the enumeration is noticed.
    EXPECT_EQ(TEnumConverter::ordinal(TAcaoLogDB::TABDEF), 19);
}

} // namespace
