#pragma once

#include "core/text_cipher.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <sys/types.h>

namespace zumar {

// The session of the host product's user, taken over once per process; it lives until the
// program ends and only the hand-off reads it.
struct SessaoModulo {
    bool liberado = false;           // the module may open
    bool respostaRecebida = false;   // an answer arrived during the current hand-off
    bool permitido = false;          // the user may open this module
    bool logado = false;             // a user is logged in at the host
    std::array<QString, 7> textos;   // session texts 1 to 7 of the answer
    QString entidade;                // entity number of the session

    static SessaoModulo& atual();
};

// Asks the host product's main window for the session of its logged-in user and answers whether
// this module may open. The host listens on a local socket named after its window class in a
// folder private to the user; it answers the request by writing its answer and closing.
// Nothing is shown but the warnings, so this is a plain object rather than a form.
class TfrmQTSModulo {
public:
    explicit TfrmQTSModulo(QStringList argumentos = QCoreApplication::arguments(),
                           std::chrono::milliseconds espera = std::chrono::seconds(5));

    // Runs the hand-off and shows its warnings; false means the program must end.
    bool MODULO_LIBERADO();
    // Reads an answer of the host; one shorter than the last slot's length byte is ignored.
    void WMCopyData(const QByteArray& resposta);
    const QByteArray& pedido() const { return m_pedido; }

private:
    bool enviaPedido();
    void entraModoDesenvolvedor();

    QStringList m_argumentos;
    std::chrono::milliseconds m_espera;
    TEvCriptografa CripAutentica;
    QByteArray m_pedido;
};

// Entity number for a developer session: DebugDB of KRDO.INI when TABDB has it, else the lowest
// entity of TABDB; empty when there is none or anything fails.
QString selecionaBaseDebug();

// The byte layouts and the channel, shared with the stand-in host.
namespace handoff {

inline const QString kClassePrincipal = QStringLiteral("TFrmPrincipalKRDO8");
inline constexpr int kTamanhoPedido = 303;     // three slots of 101 bytes
inline constexpr int kSlotPedido = 101;
inline constexpr int kTamanhoMinimoResposta = 903;
inline constexpr int kTamanhoResposta = 1003;  // what the host writes: the last slot ends here

// Short texts of the answer: offset of the length byte and characters kept after deciphering.
enum Campo { Texto1, Texto2, Texto3, Texto4, Texto5, Texto6, Prova, Login, Permissao, Entidade, Texto7, NumCampos };
struct Slot {
    int posicao;
    int tamanho;
};
inline constexpr Slot kResposta[NumCampos] = {
    {0, 120}, {121, 100}, {222, 120}, {343, 100}, {444, 3}, {545, 100},
    {646, 100}, {747, 10}, {859, 30}, {890, 11}, {902, 100},
};

// A length byte followed by that many Windows-1252 characters; reading stops at the data's end.
QString leTextoCurto(const QByteArray& dados, int posicao);
void gravaTextoCurto(QByteArray& dados, int posicao, int maximo, const QString& texto);

// Folder of the host's socket: the installation's, else a folder of the user's runtime folder.
QString pastaCanal();
// Throws Error unless `pasta` is a real folder of this user that nobody else may enter.
void exigePastaPrivada(const QString& pasta);
// Throws Error unless the process at the other end of the socket runs as `usuario`.
void exigeParDoUsuario(qintptr descritor, uid_t usuario);

} // namespace handoff

} // namespace zumar
