#include "pcasp/complement_rules.h"
#include "pcasp/list_widgets.h"
#include "pcasp/pcasp.h"

namespace zumar::pcasp {

// A failure of any kind (a fiscal year that is no number, a target that fails) is only a false
// answer: the lists serve data-entry screens, which go on without them.
bool TPCASP::carregaComplementoFonte(AlvoLista alvo, const QString& fonte, const QString& tipo, const QString& funcao,
                                     const QString& natureza, int tipoEntidade) const
{
    try {
        const std::optional<Complementos> lista = complementosFonte(ano(), FEstado, fonte, tipo, funcao, natureza, tipoEntidade);
        if (!lista)
            return false;
        preencheComplementos(alvo, *lista, true);
        return lista->ofereceu;
    } catch (const std::exception&) {
        return false;
    }
}

bool TPCASP::carregaPickListComplementoFonte(AlvoLista alvo, const QString& fonte, int tipoEntidade) const
{
    try {
        const std::optional<Complementos> lista = complementosPickList(ano(), fonte, tipoEntidade);
        if (!lista)
            return false;
        preencheComplementos(alvo, *lista, false);
        return lista->ofereceu;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace zumar::pcasp
