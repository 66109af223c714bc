#include "core/dm.h"
#include "core/messages.h"
#include "engine/engine.h"
#include "engine/log/log_file.h"
#include "engine/log/rel_log.h"

namespace zumar::engine {

namespace {

QString textoDoTipo(const QString& tipo)
{
    if (tipo == u"I")
        return QStringLiteral("Indicativo");
    if (tipo == u"E")
        return QStringLiteral("Impeditivo");
    return {};
}

} // namespace

void MotorGerador::gravaErro(const QString& tipo, const QString& problema, const QString& correcao)
{
    Erro = true;
    ErroGeral = true;
    if (ErroTipo != u"E")
        ErroTipo = tipo.left(1);
    if (ErroTipoGeral != u"E")
        ErroTipoGeral = tipo.left(1);
    if (!CdsLog.active()) {
        if (CdsLog.fields().empty())
            defineCamposLog(CdsLog);
        CdsLog.createDataSet();
    }
    const QString valores[] = {Arquivo, textoDoTipo(tipo), problema, correcao};
    CdsLog.append();
    for (int campo = 0; campo < 4; ++campo)
        CdsLog.setValue(campo, valores[campo].left(CdsLog.fields()[campo].size));
    CdsLog.post();
}

void MotorGerador::esvaziaLog()
{
    if (!CdsLog.active())
        return;
    CdsLog.close();
    CdsLog.createDataSet();
}

void MotorGerador::imprimeLog()
{
    errorlog::imprimeLog(CdsLog);
}

// The end of a run that was not cancelled. A log file that cannot be replaced raises before
// anything is told. A run that a writer broke off, or whose files did not all reach the disk,
// never reports success.
void MotorGerador::informaResultado(bool concluida)
{
    errorlog::armazenaLog(CdsLog);
    if (ArquivosNaoGerados > 0)
        mensagem(QStringLiteral("Arquivos não gerados: %1! Veja na lista os arquivos marcados \"Arquivo não Gerado\".")
                     .arg(ArquivosNaoGerados),
                 MsgTipo::Erro, Botao::Ok);
    else if (ErroGeral && ErroTipoGeral == u"I")
        mensagem(QStringLiteral("Arquivos gerados com erros Indicativos!"), MsgTipo::Aviso, Botao::Ok);
    else if (ErroGeral)
        mensagem(QStringLiteral("Arquivos gerados com erros Impeditivos!"), MsgTipo::Erro, Botao::Ok);
    else if (concluida)
        mensagem(QStringLiteral("Arquivos gerados com sucesso!"), MsgTipo::Informacao, Botao::Ok);
    if (ErroGeral)
        imprimeLog();
}

} // namespace zumar::engine
