/*
 * Plays the main program's side of the hand-off over a local socket. A new connection reaches
 * aceita, which turns away a peer that fails the user check and gathers the bytes of the others
 * until a request is complete; atende then deciphers it, checks its proof and sends what resposta
 * lays out. The widgets write to m_atendimento and the replies read it, so a change in the window
 * counts from the next reply.
 */
#include "host_window.h"

#include "core/data/error.h"
#include "core/installation.h"
#include "core/session_handoff.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QTextStream>

#include <unistd.h>

namespace zumar::host {

using namespace zumar::handoff;

namespace {

QString simOuNao(bool valor)
{
    return valor ? QStringLiteral("T") : QStringLiteral("F");
}

} // namespace

// The cipher takes its key here, so the installation must be loaded before the window is built.
HostWindow::HostWindow(const Atendimento& atendimento)
    : m_atendimento(atendimento), m_cifra(Installation::current().handoffKey)
{
    setWindowTitle(QStringLiteral("KRDO - Módulo Principal (simulado)"));
    m_logado = new QCheckBox(QStringLiteral("Usuário logado"));
    m_logado->setChecked(m_atendimento.login == QLatin1String("T"));
    m_permitido = new QCheckBox(QStringLiteral("Usuário pode abrir o módulo"));
    m_permitido->setChecked(m_atendimento.permissao == QLatin1String("T"));
    m_resposta = new QComboBox;
    m_resposta->addItems({QStringLiteral("Normal"), QStringLiteral("Prova errada"), QStringLiteral("Resposta curta"),
                          QStringLiteral("Sem resposta")});
    // The entries must keep the order of the Resposta enum, as index and value are cast into each
    // other: Curta is 2, the third entry.
    m_resposta->setCurrentIndex(int(m_atendimento.resposta));
    m_registro = new QPlainTextEdit;
    m_registro->setReadOnly(true);

    auto* layout = new QFormLayout(this);
    layout->addRow(m_logado);
    layout->addRow(m_permitido);
    layout->addRow(QStringLiteral("Resposta:"), m_resposta);
    layout->addRow(m_registro);

    // Connected after the boxes got their first state, so a login text other than T or F given at
    // start stays until the box is toggled.
    connect(m_logado, &QCheckBox::toggled, this, [this](bool v) { m_atendimento.login = simOuNao(v); });
    connect(m_permitido, &QCheckBox::toggled, this, [this](bool v) { m_atendimento.permissao = simOuNao(v); });
    connect(m_resposta, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_atendimento.resposta = Atendimento::Resposta(i); });
    connect(&m_servidor, &QLocalServer::newConnection, this, &HostWindow::aceita);
}

bool HostWindow::escuta(const QString& caminho, QString& erro)
{
    // Only a socket of ours can be left in the private folder: one from an earlier run.
    QLocalServer::removeServer(caminho);
    m_servidor.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_servidor.listen(caminho)) {
        erro = m_servidor.errorString();
        return false;
    }
    registra(QStringLiteral("pronto ") + caminho);
    return true;
}

void HostWindow::aceita()
{
    while (QLocalSocket* canal = m_servidor.nextPendingConnection()) {
        connect(canal, &QLocalSocket::disconnected, canal, &QObject::deleteLater);
        try {
            exigeParDoUsuario(canal->socketDescriptor(), ::geteuid());
        } catch (const Error& e) {
            registra(QStringLiteral("recusado: ") + e.message());
            canal->abort();
            continue;
        }
        // Each connection has its own buffer in the lambda, as a request may come in pieces.
        // Reading only what is missing caps it: with 10 bytes due and 30 waiting, 10 are taken.
        connect(canal, &QLocalSocket::readyRead, this, [this, canal, pedido = QByteArray()]() mutable {
            pedido += canal->read(kTamanhoPedido - pedido.size());
            if (pedido.size() == kTamanhoPedido)
                atende(canal, pedido);
        });
    }
}

void HostWindow::atende(QLocalSocket* canal, const QByteArray& pedido)
{
    const QString janela = m_cifra.CriptoHexToText(leTextoCurto(pedido, 0));
    const QString prova = m_cifra.CriptoHexToText(leTextoCurto(pedido, kSlotPedido));
    const QString modulo = m_cifra.CriptoHexToText(leTextoCurto(pedido, 2 * kSlotPedido));
    registra(QStringLiteral("pedido janela=%1 modulo=%2").arg(janela, modulo));
    // The proof must be the installation's text followed by the window name of this same request,
    // which ties it to that name.
    if (prova != Installation::current().handoffText + janela) {
        registra(QStringLiteral("recusado: autenticação inválida"));
        canal->disconnectFromServer();
        return;
    }
    if (m_atendimento.resposta == Atendimento::Resposta::Nenhuma)
        return;   // the module gives up waiting
    QByteArray dados = resposta(prova);
    if (m_atendimento.resposta == Atendimento::Resposta::Curta)
        dados.truncate(kTamanhoMinimoResposta - 1);
    canal->write(dados);
    // Bytes still waiting to be written go out before the socket closes.
    canal->disconnectFromServer();
}

QByteArray HostWindow::resposta(const QString& prova) const
{
    const Atendimento& a = m_atendimento;
    const QString valores[NumCampos] = {
        a.usuario, QString(), a.usuario, QString(), QStringLiteral("1"), QString(),
        a.resposta == Atendimento::Resposta::ProvaErrada ? QStringLiteral("PROVA DE OUTRO PEDIDO") : prova,
        a.login, a.permissao, a.entidade, QStringLiteral("-1"),
    };
    QByteArray dados(kTamanhoResposta, '\0');
    for (int c = 0; c < NumCampos; ++c) {
        // A field ends where the next begins, the last at the reply's end, less one byte:
        // positions 100 and 151 would leave 50 for the text.
        const int fim = c + 1 < NumCampos ? kResposta[c + 1].posicao : kTamanhoResposta;
        gravaTextoCurto(dados, kResposta[c].posicao, fim - kResposta[c].posicao - 1, m_cifra.TextToCriptoHex(valores[c]));
    }
    return dados;
}

void HostWindow::registra(const QString& linha)
{
    m_registro->appendPlainText(linha);
    QTextStream saida(stdout);
    // endl flushes, so a process reading the output through a pipe gets each line at once.
    saida << linha << Qt::endl;
}

} // namespace zumar::host
