// The demo month produced through a Firebird server that the test starts, and what a run does
// when that server goes away in the middle of it; the program asked to stop while it waits for
// a restore through that server.
#include "core/app_exception.h"
#include "app/termination.h"
#include "core/dm.h"
#include "core/fd_scripts.h"
#include "core/installation.h"
#include "core/startup.h"
#include "engine/generator_screen.h"
#include "support/file_tools.h"
#include "support/firebird_server.h"
#include "support/qt_printers.h"
#include "support/recording_messages.h"
#include "support/test_databases.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace zumar;
using zumar::test::FirebirdServer;
using zumar::test::copiaPasta;
using zumar::test::escreve;

namespace {

// Every file under a folder with its bytes.
QMap<QString, QByteArray> arquivos(const QString& pasta)
{
    QMap<QString, QByteArray> todos;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        todos.insert(f.fileName().mid(pasta.size()), f.readAll());
    }
    return todos;
}

class ServerRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString pasta = m_dir.path();
        copiaPasta(QStringLiteral(ZUMAR_DEMO_DIR "/KRDO_8"), pasta + u"/KRDO_8"_qs);
        escreve(pasta + u"/KRDO.INI"_qs, "[KRDO]\r\nAno=2026\r\nServidor=" + m_server.host().toUtf8()
                                             + "\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=" + pasta.toUtf8() + "/KRDO_8/\r\nDiretorio_Servidor=" + pasta.toUtf8()
                                             + "/KRDO_8/\r\n");
        escreve(pasta + u"/ZUMAR.INI"_qs, "[Instalacao]\r\nUsuarioBanco=SYSDBA\r\nSenhaBanco=" + FirebirdServer::password().toUtf8() + "\r\n");
        setProgramFolder(pasta);
        Installation::current() = Installation::load(pasta);
        iniciaModulos({u"zumar"_qs});
        ASSERT_TRUE(m_mensagens.shown().empty()) << m_mensagens.texts().join(u'\n').toStdString();
        m_tela = new engine::TFrmGerador;
        m_tela->show();
    }

    void TearDown() override
    {
        delete m_tela;
        finalizaModulos();
        setProgramFolder({});
        Installation::current() = Installation{};
    }

    // March, the demo's entity, the works files; errors end as the program's handler shows them.
    void geraObras()
    {
        auto* mes = m_tela->findChild<QComboBox*>(u"cbRef"_qs);
        mes->setCurrentIndex(mes->findText(u"03"_qs, Qt::MatchStartsWith));
        emit mes->activated(mes->currentIndex());
        for (QCheckBox* box : m_tela->findChildren<QCheckBox*>())
            if (box->objectName().startsWith(u"chkModulo"_qs))
                box->setChecked(box->objectName() == u"chkModulo_VII"_qs);
        m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->setText(m_saida.path() + u'/');
        try {
            m_tela->RzBitBtn1Click();
        } catch (const std::exception& e) {
            AppException(e);
        }
    }

    QString obras() const { return m_saida.path() + u"/MES032026/OBRAS"_qs; }

    FirebirdServer m_server;
    QTemporaryDir m_dir;
    QTemporaryDir m_saida;
    test::RecordingMessages m_mensagens;
    QPointer<engine::TFrmGerador> m_tela;
};

TEST_F(ServerRun, TheDemoMonthIsProducedThroughTheServer)
{
    EXPECT_TRUE(DM->Conexao.parameters().database.startsWith(m_server.host() + u':'));
    geraObras();
    EXPECT_EQ(m_mensagens.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    QFile obra(obras() + u"/Obra.xml"_qs);
    ASSERT_TRUE(obra.open(QIODevice::ReadOnly));
    EXPECT_TRUE(obra.readAll().contains("<SIAP>"));
}

TEST_F(ServerRun, AServerStoppedMidRunEndsTheRunAndKeepsThePreviousFiles)
{
    geraObras();
    ASSERT_EQ(m_mensagens.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    const QMap<QString, QByteArray> antes = arquivos(obras());
    ASSERT_FALSE(antes.isEmpty());

    m_mensagens.clear();
    QTimer::singleShot(0, [this] { m_server.stop(); });   // at the run's first pause for events
    geraObras();
    // The run says it stopped and why, with the client library's own text as the detail and no
    // second box for it; the lost connection is reopened; with no server the server is said not
    // to answer and the program is asked to end, as at start.
    const QStringList vistas = m_mensagens.texts();
    ASSERT_EQ(vistas.size(), 2) << vistas.join(u'\n').toStdString();
    EXPECT_TRUE(vistas[0].startsWith(u"A geração dos arquivos foi interrompida em "_qs)) << vistas[0].toStdString();
    EXPECT_TRUE(vistas[0].contains(u"\rCausa: a conexão com o servidor de banco de dados foi perdida.\r"_qs)) << vistas[0].toStdString();
    EXPECT_FALSE(m_mensagens.shown()[0].detalhe.isEmpty());
    EXPECT_EQ(vistas[1], u"Base de Dados do sistema KRDO2026.FDB não pôde ser aberta: o servidor de banco de dados \"%1\" "
                         "não responde!!! O Sistema será finalizado."_qs.arg(m_server.host()));
    EXPECT_FALSE(vistas.contains(u"Arquivos gerados com sucesso!"_qs));
    EXPECT_TRUE(terminoSolicitado());
    EXPECT_FALSE(vistas.join(u'\n').contains(FirebirdServer::password()));
    EXPECT_EQ(arquivos(obras()), antes);   // no partial file, none lost

    // With the server back in time the next run connects again.
    limpaTermino();
    m_server.start();
    m_mensagens.clear();
    geraObras();
    EXPECT_EQ(m_mensagens.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_TRUE(DM->Conexao.connected());
}

// The program asked to stop (SIGTERM) while a restore through a server waits for the server:
// the wait ends within moments, the restore is told as stopped, the database stays as it was.
// (The server reads the backup from a pipe that the test keeps open and silent.)
TEST(ProgramStop, EndsTheWaitForARestoreThroughAServer)
{
    FirebirdServer servidor;
    const QString base = test::copyTemplate(u"krdo"_qs, servidor.dataFolder(), u"KRDO2026.FDB"_qs);
    const QString fila = servidor.dataFolder() + u"fila.fbk"_qs;
    ASSERT_EQ(::mkfifo(QFile::encodeName(fila).constData(), 0666), 0);
    const auto resumo = [&] {
        QFile arquivo(base);
        return arquivo.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(arquivo.readAll(), QCryptographicHash::Sha256) : QByteArray();
    };
    const QByteArray antes = resumo();
    TFDScripts helper;
    helper._paramsConfig.Server_Port_Database = servidor.address(base);
    helper._paramsConfig.User_Name = FirebirdServer::user();
    helper._paramsConfig.Password = FirebirdServer::password();
    helper.setParamsConfig();
    app::EncerramentoPorSinal sinais({});
    QElapsedTimer desdeOSinal;
    std::atomic<bool> sinalEnviado{false}, acabou{false}, preso{false};
    std::thread vigia([&] {
        int escrita = -1;   // opens once the server reads the pipe
        for (const QDeadlineTimer prazo(20000); escrita < 0 && !prazo.hasExpired();)
            escrita = ::open(QFile::encodeName(fila).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (escrita < 0)
            return;
        desdeOSinal.start();
        ::kill(::getpid(), SIGTERM);
        sinalEnviado = true;
        for (const QDeadlineTimer limite(10000); !acabou && !limite.hasExpired();)
            std::this_thread::yield();
        preso = !acabou;   // a wait that did not end: the pipe is closed so that the test fails instead of hanging
        ::close(escrita);
    });
    EXPECT_THROW(helper.execRestore(fila), Error);
    const qint64 ateOFim = desdeOSinal.elapsed();
    acabou = true;
    vigia.join();
    ASSERT_TRUE(sinalEnviado);
    EXPECT_TRUE(sinais.recebido());
    EXPECT_FALSE(preso);
    RecordProperty("msFromSignalToEnd", static_cast<int>(ateOFim));
    EXPECT_LT(ateOFim, 3000);
    EXPECT_TRUE(helper.pErrorRestoreExec.startsWith(u"A restauração foi interrompida: "_qs)) << helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(resumo(), antes);
}

} // namespace
