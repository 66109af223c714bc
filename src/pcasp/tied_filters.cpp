/*
 * Builds the bracketed SQL conditions that limit a query to tied resources, or fills the checklist
 * the user ticks them in. Each public filter readies its aliases and the year, then hands its
 * captions and a one-item condition callback to a shared routine. That routine reads one number as
 * either an item or a mode. Filling the list returns an empty text.
 */
#include "pcasp/list_widgets.h"
#include "pcasp/pcasp.h"
#include "pcasp/rule_text.h"
#include "pcasp/tied_resources.h"

#include <functional>

namespace zumar::pcasp {

namespace {

// The modes follow the items: the condition of the ticked items, then filling the list.
QString filtroItens(int itemOuModo, const QStringList& legendas, const AlvoLista& lista, bool aceitaOrdinais,
                    const std::function<QString(int)>& condicao)
{
    // The caption count sets the mode numbers. For TTipoVinculo, 16 captions put CondicaoMarcados
    // at 16 and PreencheLista at 17, so captions and enum must grow together.
    const int itens = static_cast<int>(legendas.size());
    if (itemOuModo == itens + 1) {
        preencheChecklist(lista, legendas);
        return {};
    }
    QString acumulado;
    if (itemOuModo == itens) {
        for (int ordinal : ordinaisMarcados(lista, aceitaOrdinais)) {
            // value() yields an empty text outside the list, so this also skips ordinals past the
            // captions.
            if (legendas.value(ordinal).isEmpty())
                continue;
            const QString c = condicao(ordinal);
            acumulado = acumulado.trimmed().isEmpty() ? c : acumulado + QStringLiteral(" OR ") + c;
        }
    } else {
        acumulado = condicao(itemOuModo);
    }
    // The brackets keep the ORs together when the caller adds AND; with no condition the result is
    // empty, not "()".
    return acumulado.trimmed().isEmpty() ? QString() : u'(' + acumulado + u')';
}

} // namespace

QString TPCASP::filtroEmendaCovid(const QString& alias, quint8 itemOuModo, AlvoLista lista) const
{
    const QString a = apelidoSql(alias);
    const int exercicio = ano();
    return filtroItens(itemOuModo, legendasEmendaCovid(), lista, false,
                       [&](int ordinal) { return condicaoEmendaCovid(FEstado, exercicio, a, ordinal); });
}

QString TPCASP::filtroVinculo(const QString& alias, quint8 itemOuModo, AlvoLista lista) const
{
    const QString a = apelidoSql(alias);
    const int exercicio = ano();
    return filtroItens(itemOuModo, legendasVinculo(), lista, false,
                       [&](int ordinal) { return condicaoVinculo(FEstado, exercicio, a, ordinal); });
}

QString TPCASP::filtroVinculoDetalhado(const QString& alias1, const QString& alias2, TTipoVinculo itemOuModo, AlvoLista lista) const
{
    const QString a1 = apelidoSql(alias1);
    const QString a2 = apelidoSql(alias2);
    const int exercicio = ano();
    return filtroItens(static_cast<int>(itemOuModo), legendasVinculoDetalhado(), lista, true,
                       [&](int ordinal) { return condicaoVinculoDetalhado(FEstado, exercicio, a1, a2, ordinal); });
}

} // namespace zumar::pcasp
