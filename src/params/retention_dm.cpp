#include "params/retention_dm.h"

#include "core/app_exception.h"
#include "core/dm.h"
#include "core/messages.h"
#include "params/saving.h"


namespace zumar::params {

namespace {

// A ficha is listed when some withholding names it. The key and entity columns are not shown:
// they make each update reach only its own row, as the ficha number repeats across entities.
const char* const kSqlRetencao = R"(select distinct r.EMPRESA, r.FICHA, r.FONINDUSO || r.FONGRUPO as FONTE,
    t.NOMRE as RECEITA, r.COD_TCE, r.PK_RECDIS, r.DB
from RECDIS r
inner join RECTAB t on t.CODRE = r.CODRE
    and (exists (select 0 from DESCSUB dc where dc.FICHA = r.FICHA)
         or exists (select 0 from DESCEMP de where de.FICHA = r.FICHA))
order by 1, 2)";


} // namespace

Tdmparam::Tdmparam() : cdsRetencao(QStringLiteral("cdsRetencao"), &DM->Conexao)
{
    cdsRetencao.setSql(QString::fromUtf8(kSqlRetencao));
    cdsRetencao.setUpdateTable(QStringLiteral("RECDIS"));
}

int Tdmparam::retencao_confirmar()
{
    try {
        cdsRetencao.post();
        const int erros = gravaAlteracoes(cdsRetencao, DM->Conexao);
        if (erros > 0) {
            trataErroEspecifico(*cdsRetencao.lastApplyError());
            mensagem(QStringLiteral("Erro ao Gravar!"), MsgTipo::Erro, Botao::Ok);
        }
        return erros;
    } catch (const std::exception& e) {
        // nothing stays half-written, and the edits stay for another try
        desfaz(DM->Conexao);
        AppException(e);
        return -1;
    }
}

void Tdmparam::retencao_cancelar()
{
    cdsRetencao.cancelUpdates();
    desfaz(DM->Conexao);
}

} // namespace zumar::params
