#pragma once

#include <QFlags>
#include <QString>
#include <functional>

namespace zumar {

enum class MsgTipo { Aviso, Erro, Informacao, Confirmacao, Personalizado };

enum class Botao {
    Nenhum = 0, Sim = 0x1, Nao = 0x2, Ok = 0x4, Cancelar = 0x8, Abortar = 0x10, Repetir = 0x20,
    Ignorar = 0x40, Todos = 0x80, NaoParaTodos = 0x100, SimParaTodos = 0x200, Ajuda = 0x400, Fechar = 0x800
};
Q_DECLARE_FLAGS(Botoes, Botao)
Q_DECLARE_OPERATORS_FOR_FLAGS(Botoes)

struct Mensagem {
    QString titulo;   // empty: the caption of the kind ("Aviso", "Erro", ...)
    QString texto;
    MsgTipo tipo = MsgTipo::Informacao;
    Botoes botoes = Botao::Ok;
    QString detalhe;   // shown on request under the text; empty: none
};

// Every message box and modal question of the program passes through here, so tests can
// record what the user would have seen and answer it without blocking.
class MessageSeam {
public:
    using Handler = std::function<Botao(const Mensagem&)>;
    static Botao mostra(const Mensagem& mensagem);
    static void instala(Handler handler);   // empty handler: the real dialog again
    static QString tituloPadrao(MsgTipo tipo);
};

void mensagem(const QString& texto, MsgTipo tipo, Botoes botoes, const QString& detalhe = {});
void mensagemOk(const QString& texto, MsgTipo tipo);
// A box with its own caption ("Erro na Base de Dados", "Atenção", ...); answers the button.
Botao caixaMensagem(const QString& titulo, const QString& texto, MsgTipo tipo, Botoes botoes = Botao::Ok);

} // namespace zumar
