/*
 * Shows the program's messages and returns the button chosen. The free functions build a Mensagem
 * and pass it to MessageSeam::mostra, which fills in an empty title and hands it to the installed
 * handler, or to a modal message box when there is none. A handler replaces the dialog entirely,
 * and its answer goes back to the caller as the user's.
 */
#include "core/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zumar {

namespace {

// Empty until instala is called, which selects the dialog.
MessageSeam::Handler& handler()
{
    static MessageSeam::Handler h;
    return h;
}

QMessageBox::Icon iconOf(MsgTipo tipo)
{
    switch (tipo) {
    case MsgTipo::Aviso: return QMessageBox::Warning;
    case MsgTipo::Erro: return QMessageBox::Critical;
    case MsgTipo::Informacao: return QMessageBox::Information;
    case MsgTipo::Confirmacao: return QMessageBox::Question;
    case MsgTipo::Personalizado: return QMessageBox::NoIcon;
    }
    // Reached only by a value outside the enumerators.
    return QMessageBox::NoIcon;
}

struct BotaoTexto {
    Botao botao;
    const char* texto;
    QMessageBox::ButtonRole papel;
};

// Buttons are added in this order, while the role lets the platform decide where each one is
// placed. The texts are UTF-8, and '&' marks the shortcut letter.
const BotaoTexto kBotoes[] = {
    {Botao::Sim, "&Sim", QMessageBox::YesRole},
    {Botao::Nao, "&Não", QMessageBox::NoRole},
    {Botao::Ok, "Ok", QMessageBox::AcceptRole},
    {Botao::Cancelar, "Cancelar", QMessageBox::RejectRole},
    {Botao::Abortar, "&Abortar", QMessageBox::RejectRole},
    {Botao::Repetir, "&Repetir", QMessageBox::AcceptRole},
    {Botao::Ignorar, "&Ignorar", QMessageBox::AcceptRole},
    {Botao::Todos, "&Todos", QMessageBox::AcceptRole},
    {Botao::NaoParaTodos, "N&ão para todos", QMessageBox::NoRole},
    {Botao::SimParaTodos, "Sim para &todos", QMessageBox::YesRole},
    {Botao::Ajuda, "&Ajuda", QMessageBox::HelpRole},
    {Botao::Fechar, "&Fechar", QMessageBox::RejectRole},
};

Botao dialogo(const Mensagem& m)
{
    // Qt breaks lines at '\n', so "a\rb" is shown on two lines.
    QMessageBox box(iconOf(m.tipo), m.titulo, QString(m.texto).replace(u'\r', u'\n'), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setDetailedText(m.detalhe);
    // Buttons with custom text have no standard code to return, so each pointer is remembered with
    // its Botao. The box owns the buttons, so the pointers are valid only while it exists.
    std::vector<std::pair<QAbstractButton*, Botao>> botoes;
    for (const BotaoTexto& b : kBotoes)
        if (m.botoes.testFlag(b.botao))
            botoes.emplace_back(box.addButton(QString::fromUtf8(b.texto), b.papel), b.botao);
    box.exec();
    for (const auto& [widget, botao] : botoes)
        if (box.clickedButton() == widget)
            return botao;
    // No listed button was clicked, so the answer is Cancelar even if that button was not offered.
    // This includes the OK that Qt adds by itself when `m.botoes` matches nothing in the table.
    return Botao::Cancelar;
}

} // namespace

QString MessageSeam::tituloPadrao(MsgTipo tipo)
{
    switch (tipo) {
    case MsgTipo::Aviso: return QStringLiteral("Aviso");
    case MsgTipo::Erro: return QStringLiteral("Erro");
    case MsgTipo::Informacao: return QStringLiteral("Informação");
    case MsgTipo::Confirmacao: return QStringLiteral("Confirme");
    case MsgTipo::Personalizado: return QApplication::applicationName();
    }
    return {};
}

Botao MessageSeam::mostra(const Mensagem& mensagem)
{
    // A copy, because the caller's message is const and the title may have to be filled in.
    Mensagem m = mensagem;
    if (m.titulo.isEmpty())
        m.titulo = tituloPadrao(m.tipo);
    return handler() ? handler()(m) : dialogo(m);
}

// Replaces the previous handler; an empty one brings the dialog back.
void MessageSeam::instala(Handler h)
{
    handler() = std::move(h);
}

// The answer is dropped; a caller that needs it uses caixaMensagem.
void mensagem(const QString& texto, MsgTipo tipo, Botoes botoes, const QString& detalhe)
{
    MessageSeam::mostra({{}, texto, tipo, botoes, detalhe});
}

void mensagemOk(const QString& texto, MsgTipo tipo)
{
    MessageSeam::mostra({{}, texto, tipo, Botao::Ok, {}});
}

// An empty title still gets the default for `tipo`.
Botao caixaMensagem(const QString& titulo, const QString& texto, MsgTipo tipo, Botoes botoes)
{
    return MessageSeam::mostra({titulo, texto, tipo, botoes, {}});
}

} // namespace zumar
