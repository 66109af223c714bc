#include "params/management_units_dm.h"

#include "core/messages.h"
#include "params/saving.h"


namespace zumar::params {

TdmTolveEntidade::TdmTolveEntidade()
{
    cdsEntidade.setSql(QStringLiteral("select * from TABEMPRESA"));
    registra(cdsEntidade);
}

void TdmTolveEntidade::iniciaForm()
{
    cdsEntidade.close();
    cdsEntidade.open();
    for (const char* campo : {"EMPRESA", "NOME", "CODAUDESP"})
        cdsEntidade.fieldIndexOrThrow(QLatin1String(campo));   // the grid's columns must exist
}

void TdmTolveEntidade::botaoConfirmar()
{
    try {
        cdsEntidade.post();
        if (!Conexao())
            throw Error(QStringLiteral("Conexão não definida."));
        if (gravaAlteracoes(cdsEntidade, *Conexao()) == 0) {
            mensagemGravacao(QStringLiteral("Salvar"));
            return;
        }
        // The refused rows, and the accepted ones undone by the rollback, stay pending for the next OK.
        cdsEntidadeReconcileError(*cdsEntidade.lastApplyError());
        mensagemGravacao(QStringLiteral("Erro Salvar"));
    } catch (const std::exception&) {
        if (Conexao())
            desfaz(*Conexao());
        mensagemGravacao(QStringLiteral("Erro Salvar"));
    }
}

void TdmTolveEntidade::mensagemGravacao(const QString& tipo)
{
    if (tipo == QLatin1String("Salvar"))
        mensagemOk(QStringLiteral("Registro alterado com sucesso."), MsgTipo::Personalizado);
    else if (tipo == QLatin1String("Erro Salvar"))
        mensagemOk(QStringLiteral("Erro ao tentar alterar o registro."), MsgTipo::Personalizado);
}

// The database's own text until the core's explanation of known database errors is in place.
void TdmTolveEntidade::cdsEntidadeReconcileError(const data::DatabaseError& erro)
{
    mensagemOk(erro.message(), MsgTipo::Erro);
}

} // namespace zumar::params
