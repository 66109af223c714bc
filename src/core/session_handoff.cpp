/*
 * Obtains the logged-in user's session from the host program over a local socket and decides
 * whether this module may open. The constructor prepares the enciphered request; MODULO_LIBERADO
 * sends it through enviaPedido, which hands a finished answer to WMCopyData. The outcome travels
 * through the flags of the process-wide SessaoModulo rather than through return values, so the
 * order matters: flags are reset, the answer is stored, then the flags are judged. A developer run
 * skips the socket and fills the same object with fixed values.
 */
#include "core/session_handoff.h"

#include "core/data/design_flags.h"
#include "core/data/error.h"
#include "core/data/win1252.h"
#include "core/dm.h"
#include "core/ini_file.h"
#include "core/installation.h"
#include "core/messages.h"
#include "core/module_codes.h"
#include "core/paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QtDebug>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumar {

namespace {

const QString kSoPrincipal = QStringLiteral("Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!");
const QString kSemPermissao = QStringLiteral("Usuário não tem permissão para abrir o Módulo!!!");
const QString kEntreComUsuario = QStringLiteral("Entre com o Usuário e Senha no Módulo Principal!!!\rOperação Cancelada!!!");
const QString kAtualizePrincipal = QStringLiteral("Efetue a atualização do Módulo Principal para a Versão 8.21.14.418 ou superior!!!");

// A second host program of the suite, chosen by the first argument.
const QLatin1String kPalavraTributos("TRIBUTOS");
const QString kClasseTributos = QStringLiteral("TFrmPrincipalTributos8");

void avisa(const QString& texto)
{
    caixaMensagem(QStringLiteral("Atenção"), texto, MsgTipo::Aviso);
}

// Stands in for the module form's window handle: random, so another process cannot guess it.
QString janelaModulo()
{
    // The static keeps one number for the whole process, so requests built later carry the same
    // one. The upper bound is excluded, which gives 1 to 2147483646 and rules out zero.
    static const quint32 janela = QRandomGenerator::system()->bounded(1u, 0x7FFFFFFFu);
    return QString::number(janela);
}

QString classeHost(const QStringList& argumentos)
{
    return argumentos.size() > 1 && argumentos.at(1) == kPalavraTributos ? kClasseTributos : handoff::kClassePrincipal;
}

// Nothing beyond the reach of the last slot's text is ever read.
constexpr int kAlcanceResposta = handoff::kResposta[handoff::Texto7].posicao + 1 + 255;

void acrescenta(QByteArray& resposta, const QByteArray& lidos)
{
    // Bytes beyond 902 + 1 + 255 = 1158 are dropped, so a host that keeps writing cannot make the
    // buffer grow until the deadline.
    resposta += lidos.left(std::max<qsizetype>(0, kAlcanceResposta - resposta.size()));
}

} // namespace

SessaoModulo& SessaoModulo::atual()
{
    static SessaoModulo sessao;
    return sessao;
}

TfrmQTSModulo::TfrmQTSModulo(QStringList argumentos, std::chrono::milliseconds espera)
    : m_argumentos(std::move(argumentos)), m_espera(espera), CripAutentica(Installation::current().handoffKey)
{
    const QString janela = janelaModulo();
    const QString proprio = QFileInfo(m_argumentos.value(0)).fileName();
    // The middle text is the one the host must send back: WMCopyData compares the answer's Prova
    // with it.
    const QString textos[] = {janela, Installation::current().handoffText + janela, codigoModulo(proprio, m_argumentos)};
    m_pedido = QByteArray(handoff::kTamanhoPedido, '\0');
    // Slot i starts at i * 101 with its length byte and has room for 100 bytes. Hexadecimal
    // doubles the text, so 50 characters fit and the rest is cut; unused bytes stay zero.
    for (int i = 0; i < 3; ++i)
        handoff::gravaTextoCurto(m_pedido, i * handoff::kSlotPedido, handoff::kSlotPedido - 1,
                                 CripAutentica.TextToCriptoHex(textos[i]));
}

bool TfrmQTSModulo::MODULO_LIBERADO()
{
    SessaoModulo& sessao = SessaoModulo::atual();
    try {
        // liberado keeps its value from an earlier hand-off when the host connects but sends no
        // complete answer. With permitido cleared here, the result is still false in that case.
        sessao.respostaRecebida = false;
        sessao.permitido = false;
        if (DesignFlags::current().design) {
            entraModoDesenvolvedor();
        } else if (!enviaPedido()) {
            sessao.liberado = false;
            avisa(kSoPrincipal);
            sessao.respostaRecebida = true;
        }
        bool resultado = sessao.liberado;
        // Example: an answer with Login "T" and Permissao "F" leaves liberado true and permitido
        // false, so the user is warned and the result turns false.
        if (sessao.liberado && !sessao.permitido) {
            avisa(kSemPermissao);
            resultado = false;
        }
        if (!sessao.liberado)
            avisa(kSemPermissao);
        else if (!sessao.respostaRecebida)
            avisa(kAtualizePrincipal);
        return resultado;
    } catch (const std::exception& e) {
        // The exception's text goes to the log, while the user sees the general message.
        qWarning("Falha na verificação do usuário: %s", e.what());
        avisa(kSoPrincipal);
        return false;
    }
}

// False when no host is listening. The host answers before closing; a host still connected
// when the wait is over has not answered.
bool TfrmQTSModulo::enviaPedido()
{
    const QString pasta = handoff::pastaCanal();
    // A missing folder means that no host has run, which is an ordinary "no"; it is tested first
    // because exigePastaPrivada would throw on it.
    if (!QFileInfo::exists(pasta))
        return false;
    handoff::exigePastaPrivada(pasta);

    // One deadline covers connecting and reading together, so a slow connection leaves less time
    // for the answer.
    const QDeadlineTimer prazo(m_espera);
    QLocalSocket canal;
    canal.connectToServer(pasta + u'/' + classeHost(m_argumentos));
    if (!canal.waitForConnected(int(prazo.remainingTime()))) {
        if (canal.error() == QLocalSocket::ServerNotFoundError || canal.error() == QLocalSocket::ConnectionRefusedError)
            return false;
        throw Error(QStringLiteral("Sem conexão com o Módulo Principal: ") + canal.errorString());
    }
    // The peer is checked between connecting and writing, so the request does not reach a process
    // of another user.
    handoff::exigeParDoUsuario(canal.socketDescriptor(), ::geteuid());

    canal.write(m_pedido);
    QByteArray resposta;
    while (canal.state() == QLocalSocket::ConnectedState && !prazo.hasExpired()) {
        if (!canal.waitForReadyRead(int(prazo.remainingTime())))
            break;
        acrescenta(resposta, canal.readAll());
    }
    // Bytes that came in together with the host's closing are still in the socket's buffer and are
    // collected here.
    acrescenta(resposta, canal.readAll());
    // The closing marks the end of the answer. Without it the bytes read so far are discarded and
    // respostaRecebida stays false, but the host does exist, hence true.
    if (canal.state() != QLocalSocket::UnconnectedState)
        return true;
    WMCopyData(resposta);
    return true;
}

void TfrmQTSModulo::entraModoDesenvolvedor()
{
    SessaoModulo& sessao = SessaoModulo::atual();
    sessao.textos[0] = QStringLiteral("MASTER");
    sessao.textos[1].clear();
    sessao.textos[2] = QStringLiteral("MASTER");
    sessao.textos[3].clear();
    sessao.textos[4] = QStringLiteral("1");
    sessao.textos[6] = QStringLiteral("-1");
    // With the four flags set, MODULO_LIBERADO shows no warning and returns true.
    sessao.logado = sessao.liberado = sessao.permitido = sessao.respostaRecebida = true;
    sessao.entidade = selecionaBaseDebug().trimmed();
}

void TfrmQTSModulo::WMCopyData(const QByteArray& resposta)
{
    using namespace handoff;
    if (resposta.size() < kTamanhoMinimoResposta)
        return;
    SessaoModulo& sessao = SessaoModulo::atual();
    // Set before the fields are examined: an answer that is then refused still counts as received.
    sessao.respostaRecebida = true;

    std::array<QString, NumCampos> campo;
    // The text is deciphered first and cut afterwards. For Texto5, a length byte of 8 at offset
    // 444 gives 8 hexadecimal digits, hence 4 characters, of which 3 are kept.
    for (int c = 0; c < NumCampos; ++c)
        campo[c] = CripAutentica.CriptoHexToText(leTextoCurto(resposta, kResposta[c].posicao)).left(kResposta[c].tamanho);
    if (DesignFlags::current().design)
        return;

    // The expected value is deciphered from this object's own request, so it went through the same
    // cut to the slot's size as the text the host received.
    if (campo[Prova] != CripAutentica.CriptoHexToText(leTextoCurto(m_pedido, kSlotPedido))) {
        sessao.liberado = false;
        avisa(kSoPrincipal);
    } else if (campo[Login] == QLatin1String("F")) {
        sessao.liberado = false;
        avisa(kEntreComUsuario);
    } else {
        sessao.liberado = true;
    }
    // The texts are stored after a refusal too; liberado is what tells whether they count.
    sessao.textos = {campo[Texto1], campo[Texto2], campo[Texto3], campo[Texto4], campo[Texto5], campo[Texto6], campo[Texto7]};
    sessao.entidade = campo[Entidade];
    sessao.permitido = campo[Permissao] == QLatin1String("T");
    sessao.logado = campo[Login] == QLatin1String("T");
}

QString selecionaBaseDebug()
{
    QString debugDB;
    try {
        debugDB = IniFile::cached(krdoIniPath()).readString(QStringLiteral("KRDO"), QStringLiteral("DebugDB")).trimmed();
    } catch (const std::exception&) {
        // An unreadable file counts as no DebugDB, so the search goes on to the lowest entity.
        debugDB.clear();
    }
    try {
        if (!DM)
            throw Error(QStringLiteral("Módulo de dados não criado."));
        if (!debugDB.isEmpty()) {
            bool inteiro = false;
            const int db = debugDB.toInt(&inteiro);
            // Text that is not a number, such as "12a", ends the search with an empty result,
            // while a number missing from TABDB falls through to the lowest entity.
            if (!inteiro)
                return {};
            const data::DataSet achado = DM->Conexao.query(QStringLiteral("SELECT DB FROM TABDB WHERE DB = ?"), {db});
            if (!achado.isEmpty())
                return achado.text(QStringLiteral("DB")).trimmed();
        }
        const data::DataSet primeiro = DM->Conexao.query(QStringLiteral("SELECT FIRST 1 DB FROM TABDB ORDER BY DB"));
        return primeiro.isEmpty() ? QString() : primeiro.text(QStringLiteral("DB")).trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

namespace handoff {

QString leTextoCurto(const QByteArray& dados, int posicao)
{
    if (posicao < 0 || posicao >= dados.size())
        return {};
    // Without the unsigned cast a length of 128 or more would turn negative where char is signed.
    const int tamanho = static_cast<unsigned char>(dados.at(posicao));
    return fromWin1252(dados.mid(posicao + 1, tamanho));
}

void gravaTextoCurto(QByteArray& dados, int posicao, int maximo, const QString& texto)
{
    // The cut is made on the converted bytes, so the length byte counts exactly what is stored.
    const QByteArray bytes = toWin1252(texto).left(std::min(maximo, 255));
    dados[posicao] = static_cast<char>(bytes.size());
    // As many bytes are replaced as are written, so the array keeps its size and later slots their
    // offsets. The caller must pass an array that already covers the slot.
    dados.replace(posicao + 1, bytes.size(), bytes);
}

QString pastaCanal()
{
    const QString configurada = Installation::current().hostSocketFolder.trimmed();
    if (!configurada.isEmpty())
        return QDir::cleanPath(configurada);
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty())
        return QDir::cleanPath(runtime) + QStringLiteral("/zumar");
    // The user's number keeps users apart in the shared temporary folder, as in /tmp/zumar-1000.
    return QDir::tempPath() + QStringLiteral("/zumar-") + QString::number(::geteuid());
}

void exigePastaPrivada(const QString& pasta)
{
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a folder fails the directory test. The
    // mask 077 covers group and others: mode 0700 passes, 0750 does not.
    if (::lstat(QFile::encodeName(pasta).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        throw Error(QStringLiteral("A pasta do canal com o Módulo Principal não é privada do usuário: ") + pasta);
}

void exigeParDoUsuario(qintptr descritor, uid_t usuario)
{
    ucred credencial {};
    socklen_t tamanho = sizeof credencial;
    // The kernel supplies these credentials, so they do not depend on anything the peer says about
    // itself.
    if (::getsockopt(int(descritor), SOL_SOCKET, SO_PEERCRED, &credencial, &tamanho) != 0)
        throw Error(QStringLiteral("Não foi possível identificar o processo do outro lado do canal."));
    if (credencial.uid != usuario)
        throw Error(QStringLiteral("O processo do outro lado do canal é de outro usuário."));
}

} // namespace handoff

} // namespace zumar
