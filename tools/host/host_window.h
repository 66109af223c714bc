#pragma once

#include "core/text_cipher.h"

#include <QLocalServer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLocalSocket;
class QPlainTextEdit;

namespace zumar::host {

// How the stand-in answers a hand-off request.
struct Atendimento {
    enum class Resposta { Normal, ProvaErrada, Curta, Nenhuma };
    QString login = QStringLiteral("T");       // "T" logged in, "F" not, as the slot holds it
    QString permissao = QStringLiteral("T");   // "T" may open the module
    Resposta resposta = Resposta::Normal;
    QString usuario = QStringLiteral("ADMIN");
    QString entidade = QStringLiteral("1");
};

// The host's main window as far as the module sees it: a local socket named after the window
// class that answers each request. The check boxes change the answer while it runs; every
// request is also written to standard output, one line each.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    explicit HostWindow(const Atendimento& atendimento);

    // Listens on `caminho`; false with the reason in `erro`.
    bool escuta(const QString& caminho, QString& erro);

private:
    void aceita();
    void atende(QLocalSocket* canal, const QByteArray& pedido);
    QByteArray resposta(const QString& prova) const;
    void registra(const QString& linha);

    Atendimento m_atendimento;
    TEvCriptografa m_cifra;
    QLocalServer m_servidor;
    QCheckBox* m_logado;
    QCheckBox* m_permitido;
    QComboBox* m_resposta;
    QPlainTextEdit* m_registro;
};

} // namespace zumar::host
