#include "core/local_service.h"

#include "core/data/firebird_client.h"
#include "core/stop_signals.h"

#include <QCoreApplication>
#include <QProcess>

#include <sys/prctl.h>

namespace zumar {

namespace {

QString& ferramenta()
{
    static QString caminho;
    return caminho;
}

// The child takes the usual ways to be stopped whatever this program blocks, and dies with it.
void preparaFilho()
{
    liberaSinaisDeTermino();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace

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
    filho.setChildProcessModifier(preparaFilho);
    filho.start();
    if (!filho.waitForStarted(-1))
        throw Error(QStringLiteral("O programa auxiliar \"%1\" não pôde ser iniciado: %2").arg(filho.program(), filho.errorString()));
    QByteArray recebido;
    const auto entregaLinhas = [&] {
        recebido += filho.readAllStandardOutput();
        for (qsizetype fim; (fim = recebido.indexOf('\n')) >= 0; recebido.remove(0, fim + 1))
            if (linha)
                linha(QString::fromUtf8(recebido.left(fim)));
    };
    while (filho.waitForReadyRead(-1))
        entregaLinhas();
    filho.waitForFinished(-1);
    entregaLinhas();
    const QString erro = QString::fromUtf8(filho.readAllStandardError()).trimmed();
    if (filho.exitStatus() == QProcess::CrashExit)
        throw FalhaServicoLocal(erro, true);
    if (filho.exitCode() != 0)
        throw FalhaServicoLocal(erro, false);
}

} // namespace zumar
