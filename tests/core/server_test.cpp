#include "core/dm.h"
#include "core/installation.h"
#include "core/startup.h"
#include "support/firebird_server.h"
#include "support/installed_program.h"
#include "support/recording_messages.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::FirebirdServer;
using zumar::test::InstalledProgram;
using zumar::test::RecordingMessages;

namespace {

// An installation whose databases are reached through a Firebird server of the test's own.
class ServerInstallation : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program.writeKrdoIni(u"Ano=2026\r\nServidor=%1\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=%2KRDO_8/\r\n"_qs
                                   .arg(m_server.host(), m_program.folder()));
        QFile zumar(m_program.folder() + u"ZUMAR.INI"_qs);
        ASSERT_TRUE(zumar.open(QIODevice::WriteOnly | QIODevice::Truncate));
        zumar.write(u"[Instalacao]\r\nUsuarioBanco=%1\r\nSenhaBanco=%2\r\n"_qs.arg(FirebirdServer::user(), FirebirdServer::password()).toUtf8());
        zumar.close();
        Installation::current() = Installation::load(m_program.folder());
    }
    void TearDown() override { finalizaModulos(); }

    InstalledProgram m_program;
    FirebirdServer m_server;
    RecordingMessages m_messages;
};

TEST_F(ServerInstallation, TheProgramConnectsByHostPortAndPath)
{
    iniciaModulos({u"zumar"_qs});
    ASSERT_NE(DM, nullptr);
    ASSERT_TRUE(m_messages.shown().empty()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(DM->Conexao.parameters().database, m_server.address(m_program.accountingDatabase()));
    EXPECT_EQ(DM->CadCli->Exercicio(), u"2026"_qs);
    const QString protocolo = u"select MON$REMOTE_PROTOCOL as P from MON$ATTACHMENTS where MON$ATTACHMENT_ID = CURRENT_CONNECTION"_qs;
    EXPECT_EQ(DM->Conexao.query(protocolo).text(u"P"_qs), u"TCPv4"_qs);
    EXPECT_EQ(DM->ConexaoPCASP.query(protocolo).text(u"P"_qs), u"TCPv4"_qs);
    EXPECT_EQ(DM->ConexaoPCASP.parameters().database, m_server.address(m_program.eventsDatabase()));
}

} // namespace
