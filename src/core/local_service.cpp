/*
 * Runs a backup or restore away from the calling thread, either in a child process or on a worker
 * thread, while a nested event loop passes progress lines to the caller. In both cases the loop
 * can end for two reasons, the work being over or the program being asked to stop, and the code
 * after it tells them apart before deciding what to throw. Neither function returns while its
 * child or worker still runs. The codes line is written and parsed here too, so both ends of that
 * format change together.
 */
#include "core/local_service.h"

#include "core/data/firebird_client.h"
#include "core/stop_signals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

#include <atomic>
#include <csignal>
#include <exception>
#include <thread>
#include <sys/prctl.h>
#include <unistd.h>

namespace zumar {

namespace {

// Empty until setFerramentaServicoLocal is called; executaServicoLocal then looks beside the
// program.
QString& ferramenta()
{
    static QString caminho;
    return caminho;
}

// The child takes the usual ways to be stopped whatever this program blocks, and dies with it:
// a parent that died before the request was made is no longer its parent.
void preparaFilho(pid_t pai)
{
    // This runs in the child between fork and exec. A signal mask survives exec, so a SIGTERM
    // blocked in the parent would stay blocked in the tool and terminate() would have no effect.
    liberaSinaisDeTermino();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // _exit rather than exit: the child is still a copy of this program and must not run its exit
    // handlers.
    if (::getppid() != pai)
        ::_exit(127);
}

const QByteArray kMarcaCodigos = QByteArrayLiteral("#codigos");

// The engine's error as the tool wrote it: the codes line, when there is one, then the text.
FalhaServicoLocal falhaDoErro(const QByteArray& saida)
{
    std::vector<long> codigos;
    long sistema = 0;
    QByteArray texto = saida;
    // The marker counts only at the start of a line. In "aviso\n#codigos 12" the newline is at 5,
    // so `marca` is 6. When nothing is found, -1 + 1 gives 0, and the startsWith test below
    // rejects it.
    const qsizetype marca = saida.startsWith(kMarcaCodigos) ? 0 : saida.indexOf('\n' + kMarcaCodigos) + 1;
    if (marca >= 0 && saida.mid(marca).startsWith(kMarcaCodigos)) {
        const qsizetype fim = saida.indexOf('\n', marca);
        const QByteArray codigosLidos = saida.mid(marca, fim < 0 ? -1 : fim - marca);
        // " 12 34 so=28" splits into an empty part, which is skipped, the codes 12 and 34, and the
        // system error 28.
        for (const QByteArray& parte : codigosLidos.mid(kMarcaCodigos.size()).split(' '))
            if (parte.startsWith("so="))
                sistema = parte.mid(3).toLong();
            else if (!parte.isEmpty())
                codigos.push_back(parte.toLong());
        texto = fim < 0 ? QByteArray() : saida.mid(fim + 1);
    }
    return FalhaServicoLocal(QString::fromUtf8(texto).trimmed(), FalhaServicoLocal::Fim::Erro, std::move(codigos), sistema);
}

} // namespace

// The counterpart of falhaDoErro: codes 12 and 34 with system error 28 give "#codigos 12 34 so=28"
// and a newline. A system error of 0 is left out and reads back as 0.
QByteArray linhaDeCodigos(const data::DatabaseError& erro)
{
    QByteArray linha = kMarcaCodigos;
    for (long codigo : erro.codes())
        linha += ' ' + QByteArray::number(codigo);
    if (erro.systemError() != 0)
        linha += " so=" + QByteArray::number(erro.systemError());
    return linha + '\n';
}

void setFerramentaServicoLocal(const QString& caminho)
{
    ferramenta() = caminho;
}

void executaServicoLocal(const QString& usuario, const QStringList& acao, const std::function<void(const QString&)>& linha)
{
    QProcess filho;
    filho.setProgram(ferramenta().isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/zumar-servico") : ferramenta());
    filho.setArguments(QStringList{data::fb::clientLibraryName(), usuario} + acao);
    filho.setStandardInputFile(QProcess::nullDevice());
    // The pid is taken here, in the parent; inside the modifier getpid() would already give the
    // child's own.
    filho.setChildProcessModifier([pai = ::getpid()] { preparaFilho(pai); });
    QByteArray recebido;
    // Output arrives in arbitrary pieces: "10%\n20" delivers "10%" and keeps "20" in `recebido`
    // until the rest of its line comes. Without a callback the lines are still consumed.
    const auto entregaLinhas = [&] {
        recebido += filho.readAllStandardOutput();
        for (qsizetype fim; (fim = recebido.indexOf('\n')) >= 0; recebido.remove(0, fim + 1))
            if (linha)
                linha(QString::fromUtf8(recebido.left(fim)));
    };
    // A loop of its own rather than a blocking wait: the program's stop (it ends every loop of
    // this thread) must reach this wait too. The user's input waits meanwhile.
    QEventLoop laco;
    QObject::connect(&filho, &QProcess::readyReadStandardOutput, &laco, entregaLinhas);
    QObject::connect(&filho, &QProcess::finished, &laco, [&laco] { laco.exit(0); });
    // A program that fails to start never emits finished, so this alone ends the loop then. Other
    // errors are left to finished.
    QObject::connect(&filho, &QProcess::errorOccurred, &laco, [&laco](QProcess::ProcessError erro) {
        if (erro == QProcess::FailedToStart)
            laco.exit(0);
    });
    filho.start();
    // A start that failed at once has already called exit(), which a loop not yet running does not
    // remember; exec would then wait forever.
    if (filho.state() != QProcess::NotRunning)
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    if (filho.error() == QProcess::FailedToStart)
        throw Error(QStringLiteral("O programa auxiliar \"%1\" não pôde ser iniciado: %2").arg(filho.program(), filho.errorString()));
    // The loop ended with the child still running, so it was ended from outside.
    const bool pedidoDeParada = filho.state() != QProcess::NotRunning;
    if (pedidoDeParada) {
        filho.terminate();
        // Five seconds to end in order, then SIGKILL, which cannot be ignored, so the wait without
        // limit does end.
        if (!filho.waitForFinished(5000)) {
            filho.kill();
            filho.waitForFinished(-1);
        }
    }
    // Picks up output that arrived after the loop ended.
    entregaLinhas();
    const QByteArray erro = filho.readAllStandardError();
    // For a process ended by a signal, exitCode() holds the signal number on Unix. This must be
    // tested before the plain CrashExit below, which would report a requested stop as abnormal.
    const bool porSinal = filho.exitStatus() == QProcess::CrashExit && (filho.exitCode() == SIGTERM || filho.exitCode() == SIGINT);
    if (pedidoDeParada || porSinal)
        throw FalhaServicoLocal(QString::fromUtf8(erro).trimmed(), FalhaServicoLocal::Fim::Parado);
    if (filho.exitStatus() == QProcess::CrashExit)
        throw FalhaServicoLocal(QString::fromUtf8(erro).trimmed(), FalhaServicoLocal::Fim::Anormal);
    if (filho.exitCode() != 0)
        throw falhaDoErro(erro);
}

void executaServicoNoServidor(const ServicoNoServidor& servico, const std::function<void(const QString&)>& linha)
{
    QEventLoop laco;
    std::atomic<bool> terminou{false}, parar{false};
    std::exception_ptr falha;
    // The worker refers to locals of this function, so every way out below must join it first.
    std::thread trabalho([&] {
        try {
            servico(
                [&laco, linha](const QString& texto) {
                    if (linha)
                        QMetaObject::invokeMethod(&laco, [linha, texto] { linha(texto); }, Qt::QueuedConnection);
                },
                [&parar] { return parar.load(); });
        } catch (...) {
            // An exception leaving a thread's function would terminate the program, so it is
            // carried over to the calling thread.
            falha = std::current_exception();
        }
        // Set before the exit is queued, so a loop ended by the worker always finds it true. Being
        // queued, the exit also waits for exec() when the worker finishes first.
        terminou = true;
        QMetaObject::invokeMethod(&laco, [&laco] { laco.exit(0); }, Qt::QueuedConnection);
    });
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    if (!terminou) {   // the program was asked to stop
        // The join lasts until `servico` notices `parar`. Lines still queued are dropped with the
        // loop, and an exception from the worker gives way to Parado.
        parar = true;
        trabalho.join();
        throw FalhaServicoLocal(QString(), FalhaServicoLocal::Fim::Parado);
    }
    trabalho.join();
    QCoreApplication::sendPostedEvents(&laco);   // the last lines
    if (falha)
        std::rethrow_exception(falha);
}

} // namespace zumar
