// The program as a user meets it: the demo databases, the stand-in host handing the session
// over, the main window, the generator screen producing the demo month, the error log.
#include "app/main_window.h"
#include "app/termination.h"
#include "core/dm.h"
#include "core/installation.h"
#include "core/local_service.h"
#include "core/startup.h"
#include "core/stop_signals.h"
#include "engine/generator_screen.h"
#include "engine/log/report_preview.h"
#include "support/file_tools.h"
#include "support/firebird_server.h"
#include "support/qt_printers.h"
#include "support/recording_messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <span>
#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::copiaPasta;
using zumar::test::escreve;

namespace {

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString pasta = m_dir.path();
        copiaPasta(QStringLiteral(ZUMAR_DEMO_DIR "/KRDO_8"), pasta + u"/KRDO_8"_qs);
        escreve(pasta + u"/KRDO.INI"_qs, "[KRDO]\r\nAno=2026\r\nCaminho_Base_Dados=" + pasta.toUtf8() + "/KRDO_8/\r\n");
        QDir().mkpath(pasta + u"/canal"_qs);
        QFile::setPermissions(pasta + u"/canal"_qs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        escreve(pasta + u"/ZUMAR.INI"_qs, "[Instalacao]\r\nUsuarioBanco=SYSDBA\r\nPastaCanalHost=" + pasta.toUtf8() + "/canal\r\n");
        setProgramFolder(pasta);

        m_host.setProgram(QStringLiteral(ZUMAR_HOST_PATH));
        m_host.setArguments({u"--pasta-config"_qs, pasta});
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        m_host.setProcessEnvironment(ambiente);
        m_host.start();
        ASSERT_TRUE(m_host.waitForStarted(10000));
        QByteArray saida;
        while (!saida.contains("pronto") && m_host.waitForReadyRead(10000))
            saida += m_host.readAllStandardOutput();
        ASSERT_TRUE(saida.contains("pronto")) << m_host.readAllStandardError().toStdString();

        iniciaModulos({u"zumar"_qs});
        errorlog::PreviewSeam::instala([this](QPrinter&, const errorlog::PreviewSeam::Pintor&) { ++m_previews; });
    }

    void TearDown() override
    {
        m_janela.reset();
        finalizaModulos();
        errorlog::PreviewSeam::instala({});
        setProgramFolder({});
        Installation::current() = Installation{};
        m_host.kill();
        m_host.waitForFinished(10000);
    }

    template <typename T>
    T* achado(QWidget* raiz, const char* nome) const
    {
        T* w = raiz->findChild<T*>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    // Chooses the month (March unless told), the city hall, the folder and the given modules,
    // then presses "Gerar Arquivos".
    void gera(QWidget* tela, const QStringList& modulos, const QString& mesRef = u"03"_qs)
    {
        auto* mes = achado<QComboBox>(tela, "cbRef");
        mes->setCurrentIndex(mes->findText(mesRef, Qt::MatchStartsWith));
        emit mes->activated(mes->currentIndex());
        for (QCheckBox* box : tela->findChildren<QCheckBox*>())
            if (box->objectName().startsWith(u"chkModulo"_qs))
                box->setChecked(false);
        for (const QString& modulo : modulos)
            tela->findChild<QCheckBox*>(modulo)->setChecked(true);
        achado<QLineEdit>(tela, "EdtLocal")->setText(m_saida.path() + u'/');
        QTest::mouseClick(achado<QPushButton>(tela, "RzBitBtn1"), Qt::LeftButton);
    }

    // The March and closing packages of modules I and II carry a record in each of `arquivos`
    // ("GROUP/File").
    void confereRegistros(QWidget* tela, std::span<const char* const> arquivos)
    {
        for (const auto& [mes, pasta] : {std::pair{"03", "/MES032026/"}, std::pair{"13", "/ENCERRAMENTO2026/"}}) {
            gera(tela, {u"chkModulo_I"_qs, u"chkModulo_II"_qs}, QLatin1String(mes));
            for (const char* arquivo : arquivos) {
                QFile xml(m_saida.path() + QLatin1String(pasta) + QString::fromUtf8(arquivo) + u".xml"_qs);
                ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << pasta << arquivo;
                const QByteArray registro = '<' + QString::fromUtf8(arquivo).section(u'/', 1).toLatin1() + '>';
                EXPECT_TRUE(xml.readAll().contains(registro)) << pasta << arquivo;
            }
        }
    }

    QWidget* abreGerador()
    {
        m_janela = std::make_unique<app::TFrmPrincipalZUMAR>();
        EXPECT_TRUE(m_janela->FormCreate()) << m_mensagens.texts().join(u'\n').toStdString();
        m_janela->show();
        QTest::mouseClick(achado<QToolButton>(m_janela.get(), "SpeedButton3"), Qt::LeftButton);
        return m_janela->area()->subWindowList().isEmpty() ? nullptr
                                                           : m_janela->area()->subWindowList().constFirst()->widget();
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_saida;
    QProcess m_host;
    test::RecordingMessages m_mensagens;
    std::unique_ptr<app::TFrmPrincipalZUMAR> m_janela;
    int m_previews = 0;
};

TEST_F(EndToEnd, TheDemoMonthIsProducedFromTheMainWindow)
{
    m_janela = std::make_unique<app::TFrmPrincipalZUMAR>();
    ASSERT_TRUE(m_janela->FormCreate()) << m_mensagens.texts().join(u'\n').toStdString();
    m_janela->show();
    EXPECT_TRUE(m_janela->windowTitle().startsWith(u"KRDO 8.0 - MÓDULO ZUM/AR"_qs));

    QTest::mouseClick(achado<QToolButton>(m_janela.get(), "SpeedButton3"), Qt::LeftButton);
    ASSERT_EQ(m_janela->area()->subWindowList().size(), 1);
    QWidget* tela = m_janela->area()->subWindowList().constFirst()->widget();

    gera(tela, {u"chkModulo_VII"_qs});
    EXPECT_EQ(m_mensagens.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    const QString obras = m_saida.path() + u"/MES032026/OBRAS/"_qs;
    for (const char* arquivo : {"Obra.xml", "OrdemServico.xml", "Medicao.xml", "AutorizacaoLicencaAmbiental.xml"})
        EXPECT_TRUE(QFile::exists(obras + QLatin1String(arquivo))) << arquivo;

    m_mensagens.clear();
    QTest::mouseClick(achado<QToolButton>(m_janela.get(), "SpeedButton7"), Qt::LeftButton);
    EXPECT_EQ(m_mensagens.texts(), QStringList{u"Não há registros de Log!"_qs});

    // Each procurement file of the demo month holds records; their data problems are blocking.
    m_mensagens.clear();
    gera(tela, {u"chkModulo_VI"_qs});
    EXPECT_EQ(m_mensagens.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    for (const char* registro : {"Licitacao", "AgenteContratacao", "ContratacaoDireta", "ItemLicitacao",
                                 "GrupoLicitacao", "GrupoLicitacaoItem", "OrgaoParticipante", "OrgaoParticipanteItem",
                                 "AdesaoRegistroDePrecos", "AdjudicacaoLicitacao", "ProponenteLicitacao",
                                 "ProponenteLicitacaoItem", "ItemAdjudicado", "GrupoAdjudicado", "AtaRegistroDePreco",
                                 "Contrato", "AditivoContrato", "Convenios"}) {
        QFile arquivo(m_saida.path() + u"/MES032026/COMPRAS/"_qs + QLatin1String(registro) + u".xml"_qs);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << registro;
        EXPECT_TRUE(arquivo.readAll().contains(QByteArray("<") + registro + '>')) << registro;
    }
    // the modalities are spelt as the host spells them, so every demo tender has its court code
    QFile licitacoes(m_saida.path() + u"/MES032026/COMPRAS/Licitacao.xml"_qs);
    ASSERT_TRUE(licitacoes.open(QIODevice::ReadOnly));
    const QByteArray licitacao = licitacoes.readAll();
    EXPECT_TRUE(licitacao.contains("<Modalidade>7</Modalidade>"));
    EXPECT_FALSE(licitacao.contains("<Modalidade></Modalidade>"));

    // The commitments of the demo month carry a data problem: the run logs it and prints it.
    m_mensagens.clear();
    gera(tela, {u"chkModulo_II"_qs});
    EXPECT_TRUE(QFile::exists(m_saida.path() + u"/MES032026/CONTÁBIL/Empenho.xml"_qs));
    EXPECT_GE(m_previews, 1) << m_mensagens.texts().join(u'\n').toStdString();
    const int previewsDaExecucao = m_previews;
    QTest::mouseClick(achado<QToolButton>(m_janela.get(), "SpeedButton7"), Qt::LeftButton);
    EXPECT_EQ(m_previews, previewsDaExecucao + 1);
    EXPECT_GT(DM->CdsLog.recordCount(), 0);
}

// The demo's March and closing packages carry records in every budget-structure file, initial
// and in execution.
TEST_F(EndToEnd, TheDemoBudgetStructureFilesCarryRecords)
{
    QWidget* tela = abreGerador();
    ASSERT_NE(tela, nullptr);
    const char* const arquivos[] = {
        "ORÇAMENTO/UnidadeOrcamentariaInicial", "ORÇAMENTO/ProgramaInicial", "ORÇAMENTO/AcaoInicial",
        "ORÇAMENTO/PlanoInternoInicial", "ORÇAMENTO/DotacaoInicial", "ORÇAMENTO/FonteRecursoProprio",
        "CONTÁBIL/UnidadeOrcamentaria", "CONTÁBIL/Programa", "CONTÁBIL/Acao", "CONTÁBIL/PlanoInterno",
        "CONTÁBIL/Dotacao"};
    confereRegistros(tela, arquivos);
}

// "Cancelar" with no run under way closes the generator's window, frame and all.
TEST_F(EndToEnd, CancelOnAnIdleGeneratorClosesItsWindow)
{
    QWidget* tela = abreGerador();
    ASSERT_NE(tela, nullptr);
    QTest::mouseClick(achado<QPushButton>(tela, "RzBitBtn2"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_janela->area()->subWindowList().isEmpty());
    EXPECT_TRUE(m_mensagens.texts().isEmpty());
}

// SIGTERM during a run: the run is cancelled before its next file, the screen closes once the
// run has returned and the message loop ends; nothing of the run after the signal is written.
TEST_F(EndToEnd, SigtermCancelsTheRunAndEndsTheMessageLoop)
{
    QWidget* tela = abreGerador();
    ASSERT_NE(tela, nullptr);
    app::EncerramentoPorSinal sinais([this] { m_janela->fechaFilha(); });
    auto* motor = qobject_cast<engine::TFrmGerador*>(tela)->motor();
    motor->escritoresDeTeste = [motor] {
        if (motor->Tipo_Arq == u"ORÇAMENTO")
            ::raise(SIGTERM);
    };
    QTimer guarda;   // a loop the signal does not end fails the test instead of hanging it
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guarda.start(120000);
    QTimer::singleShot(0, [&] { gera(tela, {u"chkModulo_II"_qs, u"chkModulo_VII"_qs}); });

    EXPECT_EQ(QCoreApplication::exec(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sinais.recebido());
    EXPECT_TRUE(m_janela->area()->subWindowList().isEmpty());
    EXPECT_TRUE(m_mensagens.texts().isEmpty()) << m_mensagens.texts().join(u'\n').toStdString();
    for (const char* grupo : {"/MES032026/CONTÁBIL", "/MES032026/OBRAS"})
        EXPECT_TRUE(QDir(m_saida.path() + QString::fromUtf8(grupo)).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << grupo;
}

// Whether process `pid` holds `arquivo` open.
bool mantemAberto(qint64 pid, const QString& arquivo)
{
    const QFileInfoList abertos = QDir(u"/proc/%1/fd"_qs.arg(pid)).entryInfoList(QDir::System | QDir::Files);
    for (const QFileInfo& fd : abertos)
        if (fd.symLinkTarget() == arquivo)
            return true;
    return false;
}

// Starts a copy of the program whose program folder is `pasta`, on the offscreen platform.
bool iniciaCopia(QProcess& zumar, const QString& pasta)
{
    const QString programa = pasta + u"/zumar"_qs;
    if (!QFile::copy(QStringLiteral(ZUMAR_PATH), programa))
        return false;
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    zumar.setProcessEnvironment(ambiente);
    zumar.start(programa, {});
    return zumar.waitForStarted(10000);
}

// Sends `sinal` and waits for the program to end; one that does not is killed, and false.
bool terminaCom(QProcess& zumar, int sinal)
{
    ::kill(static_cast<pid_t>(zumar.processId()), sinal);
    const bool terminou = zumar.waitForFinished(10000);
    if (!terminou)
        zumar.kill();
    return terminou;
}

// The signals a process holds back, from the "SigBlk" line of its status; all while that line
// is not written yet (cat writes the status in one go).
quint64 sinaisRetidos(const QByteArray& status)
{
    for (const QByteArray& linha : status.split('\n'))
        if (linha.startsWith("SigBlk:"))
            return linha.mid(7).trimmed().toULongLong(nullptr, 16);
    return ~0ULL;
}

// Whether the main thread of process `pid` waits in the message loop: a poll over at least
// `descritores` descriptors (the hand-off waits on its one socket). System call numbers of x86-64.
bool esperaNoLaco(qint64 pid, quint64 descritores = 2)
{
    QFile chamada(u"/proc/%1/syscall"_qs.arg(pid));
    if (!chamada.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> campos = chamada.readAll().split(' ');
    const bool poll = campos.value(0) == "7" || campos.value(0) == "271";
    return poll && campos.value(2).toULongLong(nullptr, 16) >= descritores;
}

// Starts a copy of the program on the demo folder `pasta` and waits until, after the hand-off
// that `host` answers, its main window waits in the message loop.
::testing::AssertionResult iniciaOcioso(QProcess& zumar, QProcess& host, const QString& pasta)
{
    if (!iniciaCopia(zumar, pasta))
        return ::testing::AssertionFailure() << "the program did not start";
    QByteArray saida;
    while (!saida.contains("pedido") && host.waitForReadyRead(30000))
        saida += host.readAllStandardOutput();
    if (!saida.contains("pedido"))
        return ::testing::AssertionFailure() << "no hand-off: " << zumar.readAllStandardError().toStdString();
    if (!QTest::qWaitFor([&] { return esperaNoLaco(zumar.processId()); }, 30000))
        return ::testing::AssertionFailure() << "the program never waited in its message loop";
    return ::testing::AssertionSuccess();
}

// The real program, idle and alone on the demo database: SIGTERM and SIGINT end it within a
// couple of seconds, with status 0. (A signal handler that had run in the process left the
// engine's detach of the last attachment spinning for a minute and more.)
class SignalOnIdle : public EndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(SignalOnIdle, EndsTheProgramInOrderAtOnce)
{
    finalizaModulos();   // the test's own attachment would keep the database open
    const QString base = QFileInfo(m_dir.path() + u"/KRDO_8/ARQ2026/KRDO2026.FDB"_qs).canonicalFilePath();
    QProcess zumar;
    ASSERT_TRUE(iniciaOcioso(zumar, m_host, m_dir.path()));
    ASSERT_TRUE(mantemAberto(zumar.processId(), base));

    // It takes half a second here; the margin is for a loaded two-core machine, the fault a minute.
    ASSERT_TRUE(terminaCom(zumar, GetParam()));
    EXPECT_EQ(zumar.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zumar.exitCode(), 0) << zumar.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalOnIdle, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Sigterm" : "Sigint"; });

// The signals of kind `campo` ("SigBlk:", "SigIgn:", "SigCgt:") of a status text.
quint64 sinaisDoStatus(const QByteArray& status, const char* campo)
{
    for (const QByteArray& linha : status.split('\n'))
        if (linha.startsWith(campo))
            return linha.mid(7).trimmed().toULongLong(nullptr, 16);
    return 0;
}

quint64 bit(int sinal) { return 1ULL << (sinal - 1); }

// A program started with SIGINT ignored (a background job of a non-interactive shell) keeps
// ignoring it, after the client library's attaches too, as the convention is; SIGTERM still ends
// it in order. Before, the program caught SIGINT whatever it inherited.
TEST_F(EndToEnd, AnInheritedIgnoredSigintStaysIgnored)
{
    finalizaModulos();
    QProcess zumar;
    zumar.setChildProcessModifier([] { ::signal(SIGINT, SIG_IGN); });
    ASSERT_TRUE(iniciaOcioso(zumar, m_host, m_dir.path()));

    QFile status(u"/proc/%1/status"_qs.arg(zumar.processId()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QByteArray texto = status.readAll();
    EXPECT_EQ(sinaisDoStatus(texto, "SigIgn:") & bit(SIGINT), bit(SIGINT)) << texto.constData();
    EXPECT_EQ(sinaisDoStatus(texto, "SigCgt:") & bit(SIGTERM), bit(SIGTERM)) << texto.constData();
    ASSERT_TRUE(terminaCom(zumar, SIGTERM));
    EXPECT_EQ(zumar.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zumar.exitCode(), 0);
}

// Regression: KRDO.INI naming a server that accepts the connection and never answers (a hung
// server, a lost network) held the program in its first attach: SIGTERM and SIGINT waited for
// the client's connect timeout, three minutes, with every thread holding both back. Now no
// thread holds them back, and the program ends on either within a second, in order (status 0).
class SignalDuringAttach : public ::testing::TestWithParam<int> {};

TEST_P(SignalDuringAttach, EndsTheProgramWithinASecond)
{
    test::SilentServer servidor(20000);
    QTemporaryDir pasta;
    escreve(pasta.filePath(u"KRDO.INI"_qs), "[KRDO]\r\nAno=2026\r\nServidor=" + servidor.host().toUtf8()
                                              + "\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/KRDO_8/\r\n"
                                                "Diretorio_Servidor=/dados/KRDO_8/\r\n");
    QProcess zumar;
    ASSERT_TRUE(iniciaCopia(zumar, pasta.path()));
    ASSERT_TRUE(servidor.waitForRequest(30000)) << zumar.readAllStandardError().toStdString();

    // (a thread being created holds every signal for a moment: only a lasting hold counts)
    const QString tarefas = u"/proc/%1/task"_qs.arg(zumar.processId());
    QStringList retendo;
    const auto retem = [&] {
        retendo.clear();
        for (const QString& tarefa : QDir(tarefas).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile status(tarefas + u'/' + tarefa + u"/status"_qs);
            if (status.open(QIODevice::ReadOnly) && sinaisDoStatus(status.readAll(), "SigBlk:") & (bit(SIGTERM) | bit(SIGINT)))
                retendo << tarefa;
        }
        return !retendo.isEmpty();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !retem(); }, 2000)) << "threads holding the signals: " << retendo.join(u' ').toStdString();

    QElapsedTimer desdeOSinal;
    desdeOSinal.start();
    const bool terminou = terminaCom(zumar, GetParam());
    const qint64 ms = desdeOSinal.elapsed();
    ASSERT_TRUE(terminou);
    RecordProperty("msFromSignalToEnd", static_cast<int>(ms));
    EXPECT_LT(ms, 1000);
    EXPECT_EQ(zumar.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zumar.exitCode(), 0) << zumar.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringAttach, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Sigterm" : "Sigint"; });

// Regression: a start-up box ("O arquivo KRDO.INI não foi encontrado...", here in an empty
// folder) left both signals pending and unread, and only SIGKILL ended the program.
class SignalOnStartupBox : public ::testing::TestWithParam<int> {};

TEST_P(SignalOnStartupBox, ClosesTheBoxAndEndsTheProgram)
{
    QTemporaryDir pasta;
    QProcess zumar;
    ASSERT_TRUE(iniciaCopia(zumar, pasta.path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return esperaNoLaco(zumar.processId(), 1); }, 30000));   // the box waits
    ASSERT_TRUE(terminaCom(zumar, GetParam()));
    EXPECT_EQ(zumar.exitStatus(), QProcess::NormalExit);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalOnStartupBox, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Sigterm" : "Sigint"; });

// Regression: a browser opened from the court-register link inherited both signals held back,
// and survived SIGTERM. Every way a child is started gets both signals with their default
// action: the desktop's link opener (QProcess::startDetached, called here itself, as the
// offscreen platform opens no links), QProcess::start from any thread, and posix_spawn.
enum class Inicio { Start, StartEmOutraLinha, StartDetached, PosixSpawn };
const char* const kNomesDoInicio[] = {"Start", "StartInAnotherThread", "StartDetached", "PosixSpawn"};

class ProgramsStarted : public ::testing::TestWithParam<Inicio> {};

TEST_P(ProgramsStarted, TakeBothSignals)
{
    QTemporaryDir pasta;
    const QString saida = pasta.filePath(u"status"_qs);
    retemSinaisDeTermino();   // as the program's main does
    app::EncerramentoPorSinal sinais({});
    const auto iniciaQProcess = [&](bool destacado) {
        QProcess filho;
        filho.setProgram(u"cat"_qs);
        filho.setArguments({u"/proc/self/status"_qs});
        filho.setStandardOutputFile(saida);
        if (destacado)
            return filho.startDetached();
        filho.start();
        return filho.waitForFinished(10000);
    };
    switch (GetParam()) {
    case Inicio::Start:
        ASSERT_TRUE(iniciaQProcess(false));
        break;
    case Inicio::StartEmOutraLinha: {
        bool iniciado = false;
        std::thread linha([&] { iniciado = iniciaQProcess(false); });
        linha.join();
        ASSERT_TRUE(iniciado);
        break;
    }
    case Inicio::StartDetached:
        ASSERT_TRUE(iniciaQProcess(true));
        break;
    case Inicio::PosixSpawn: {
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, QFile::encodeName(saida).constData(), O_WRONLY | O_CREAT, 0600);
        char programa[] = "cat", arquivo[] = "/proc/self/status";
        char* argumentos[] = {programa, arquivo, nullptr};
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawnp(&pid, programa, &acoes, nullptr, argumentos, environ), 0);
        posix_spawn_file_actions_destroy(&acoes);
        ::waitpid(pid, nullptr, 0);
        break;
    }
    }
    QByteArray status;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile arquivo(saida);
            return arquivo.open(QIODevice::ReadOnly) && sinaisRetidos(status = arquivo.readAll()) != ~0ULL;
        },
        10000));
    const quint64 termino = (1ULL << (SIGTERM - 1)) | (1ULL << (SIGINT - 1));
    for (const char* campo : {"SigBlk:", "SigIgn:", "SigCgt:"})
        for (const QByteArray& linha : status.split('\n'))
            if (linha.startsWith(campo))
                EXPECT_EQ(linha.mid(7).trimmed().toULongLong(nullptr, 16) & termino, 0u) << campo << linha.constData();
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramsStarted,
                         ::testing::Values(Inicio::Start, Inicio::StartEmOutraLinha, Inicio::StartDetached, Inicio::PosixSpawn),
                         [](const auto& info) { return std::string(kNomesDoInicio[static_cast<int>(info.param)]); });

// The program asked to stop while it waits for a backup or restore of the embedded engine:
// the wait ends at once, the tool is stopped and the operation is told as stopped.
TEST(ProgramStop, EndsTheWaitForTheBackupTool)
{
    QTemporaryDir pasta;
    const QString fila = pasta.filePath(u"fila.fbk"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fila).constData(), 0600), 0);   // the restore waits on it
    retemSinaisDeTermino();
    app::EncerramentoPorSinal sinais({});
    QElapsedTimer desdeOSinal;
    bool sinalEnviado = false, preso = false;
    std::thread vigia([&] {
        qint64 pid = 0;
        for (const QDeadlineTimer prazo(20000); pid == 0 && !prazo.hasExpired();)
            pid = test::filhoRodando(u"zumar-servico"_qs).pid;
        const int escrita = pid == 0 ? -1 : ::open(QFile::encodeName(fila).constData(), O_WRONLY | O_CLOEXEC);
        if (escrita < 0)
            return;   // the engine runs the restore and waits for the backup
        desdeOSinal.start();
        ::kill(::getpid(), SIGTERM);
        sinalEnviado = true;
        for (const QDeadlineTimer limite(10000); !limite.hasExpired();)
            if (test::filhoRodando(u"zumar-servico"_qs).pid != pid) {
                ::close(escrita);
                return;
            }
        preso = true;   // a wait that did not end: the tool is ended so that the test fails instead of hanging
        ::close(escrita);
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    });
    qint64 ateOFim = -1;
    try {
        executaServicoLocal(u"SYSDBA"_qs, {u"restore"_qs, fila, pasta.filePath(u"NOVA.FDB"_qs), u"8192"_qs}, {});
        ADD_FAILURE() << "the restore did not fail";
    } catch (const FalhaServicoLocal& e) {
        ateOFim = desdeOSinal.elapsed();
        EXPECT_EQ(e.fim(), FalhaServicoLocal::Fim::Parado) << e.message().toStdString();
    }
    vigia.join();
    ASSERT_TRUE(sinalEnviado);
    EXPECT_TRUE(sinais.recebido());
    EXPECT_FALSE(preso);
    RecordProperty("msFromSignalToEnd", static_cast<int>(ateOFim));
    EXPECT_LT(ateOFim, 1000);
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"NOVA.FDB"_qs)));
}

// The demo's March and closing packages carry records in every RREO and RGF file.
TEST_F(EndToEnd, TheDemoFiscalReportFilesCarryRecords)
{
    QWidget* tela = abreGerador();
    ASSERT_NE(tela, nullptr);
    for (const auto& [mes, pasta] : {std::pair{"03", "/MES032026/"}, std::pair{"13", "/ENCERRAMENTO2026/"}}) {
        m_mensagens.clear();
        gera(tela, {u"chkModulo_III"_qs, u"chkModulo_IV"_qs}, QLatin1String(mes));
        EXPECT_EQ(m_mensagens.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs}) << mes;
        for (const auto& [grupo, arquivos] : {std::pair{"RREO", 22}, std::pair{"RGF", 7}}) {
            const QDir dir(m_saida.path() + QLatin1String(pasta) + QLatin1String(grupo));
            const QStringList nomes = dir.entryList({u"*.xml"_qs}, QDir::Files);
            EXPECT_EQ(nomes.size(), arquivos) << pasta << grupo;
            for (const QString& nome : nomes) {
                QFile xml(dir.filePath(nome));
                ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << pasta << nome.toStdString();
                EXPECT_TRUE(xml.readAll().contains("<CodigoLRF>")) << pasta << nome.toStdString();
            }
        }
    }
}

// The demo's March and closing packages carry records in the budget-law, revenue-forecast,
// credit, reduction, asset and credit-limit files.
TEST_F(EndToEnd, TheDemoBudgetLawCreditAndAssetFilesCarryRecords)
{
    QWidget* tela = abreGerador();
    ASSERT_NE(tela, nullptr);
    const char* const arquivos[] = {
        "ORÇAMENTO/ProjetoLeisOrcamentarias", "ORÇAMENTO/LeisOrcamentarias", "ORÇAMENTO/PrevisaoReceita",
        "CONTÁBIL/CreditoAdicional", "CONTÁBIL/AnulacaoDotacao", "CONTÁBIL/BemPatrimonial",
        "CONTÁBIL/VeiculoEquipamento", "CONTÁBIL/LocalizacaoImovel", "CONTÁBIL/MovimentacaoBem",
        "CONTÁBIL/LimiteCreditoAdicional"};
    confereRegistros(tela, arquivos);
}

} // namespace
