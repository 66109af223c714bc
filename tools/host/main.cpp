/*
 * Starts the simulated main program from the command line: options become an Atendimento, the
 * installation settings are loaded, the socket's folder is prepared and the window listens in it.
 * The order matters, as the window takes its cipher key from the loaded settings and the socket
 * needs its folder. An unknown reply type ends with code 2, a failure to prepare the folder or to
 * listen with code 1.
 */
#include "host_window.h"

#include "core/data/error.h"
#include "core/installation.h"
#include "core/session_handoff.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <sys/stat.h>

using namespace zumar;

namespace {

// The socket's folder is created private; an existing one must already be.
void preparaPasta(const QString& pasta)
{
    // A folder left by an earlier run is no error, so EEXIST passes on to the check below. Only
    // the last level is created: a missing parent throws.
    if (::mkdir(QFile::encodeName(pasta).constData(), 0700) != 0 && errno != EEXIST)
        throw Error(QStringLiteral("Não foi possível criar a pasta ") + pasta);
    handoff::exigePastaPrivada(pasta);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Módulo Principal simulado: responde à verificação de usuário do ZUM-AR."));
    parser.addHelpOption();
    // The default asks for the program's folder, which needs the QApplication made above.
    const QCommandLineOption pastaConfig(QStringLiteral("pasta-config"), QStringLiteral("Pasta do ZUMAR.INI (padrão: a do programa)."), QStringLiteral("pasta"), QApplication::applicationDirPath());
    const QCommandLineOption pastaCanal(QStringLiteral("pasta-canal"), QStringLiteral("Pasta privada do canal (padrão: a do ZUMAR.INI)."), QStringLiteral("pasta"));
    const QCommandLineOption classe(QStringLiteral("classe"), QStringLiteral("Classe da janela principal."), QStringLiteral("nome"), handoff::kClassePrincipal);
    const QCommandLineOption login(QStringLiteral("login"), QStringLiteral("Estado de login enviado: T logado, F não logado."), QStringLiteral("texto"), QStringLiteral("T"));
    const QCommandLineOption permissao(QStringLiteral("permissao"), QStringLiteral("Permissão enviada: T pode abrir o módulo."), QStringLiteral("texto"), QStringLiteral("T"));
    const QCommandLineOption resposta(QStringLiteral("resposta"), QStringLiteral("normal, prova-errada, curta ou nenhuma."), QStringLiteral("tipo"), QStringLiteral("normal"));
    const QCommandLineOption usuario(QStringLiteral("usuario"), QStringLiteral("Usuário da sessão."), QStringLiteral("nome"), QStringLiteral("ADMIN"));
    const QCommandLineOption entidade(QStringLiteral("entidade"), QStringLiteral("Número da entidade da sessão."), QStringLiteral("numero"), QStringLiteral("1"));
    parser.addOptions({pastaConfig, pastaCanal, classe, login, permissao, resposta, usuario, entidade});
    parser.process(app);

    QTextStream erro(stderr);
    // Same order as the Resposta enum, since the position found is cast to it below: "curta" gives
    // 2, Resposta::Curta; an unknown text gives -1.
    const QStringList respostas = {QStringLiteral("normal"), QStringLiteral("prova-errada"), QStringLiteral("curta"), QStringLiteral("nenhuma")};
    const qsizetype tipo = respostas.indexOf(parser.value(resposta));
    if (tipo < 0) {
        erro << "Resposta desconhecida: " << parser.value(resposta) << Qt::endl;
        return 2;
    }

    Installation::current() = Installation::load(parser.value(pastaConfig));
    // Must follow the load, which replaces the whole installation and would undo this folder.
    if (parser.isSet(pastaCanal))
        Installation::current().hostSocketFolder = parser.value(pastaCanal);
    host::Atendimento atendimento;
    // Login and permission go on as typed, not checked against T and F, so a reply can carry
    // another text.
    atendimento.login = parser.value(login);
    atendimento.permissao = parser.value(permissao);
    atendimento.resposta = host::Atendimento::Resposta(tipo);
    atendimento.usuario = parser.value(usuario);
    atendimento.entidade = parser.value(entidade);

    host::HostWindow janela(atendimento);
    QString falha;
    try {
        const QString pasta = handoff::pastaCanal();
        preparaPasta(pasta);
        // The socket's file name is the window class. A failed listen comes back as false with its
        // reason in falha, while folder errors arrive as exceptions.
        if (!janela.escuta(pasta + u'/' + parser.value(classe), falha)) {
            erro << falha << Qt::endl;
            return 1;
        }
    } catch (const Error& e) {
        erro << e.message() << Qt::endl;
        return 1;
    }
    janela.show();
    return app.exec();
}
