#pragma once

#include <QString>

// The court's codes that the procurement files derive from free texts. Each text is tested in
// its normalised form (accents removed as the engine removes them, then every letter in upper
// case) for keywords in a fixed order; the first rule that holds gives the code.
namespace zumar::engine::compras {

QString normaliza(const QString& texto);

// The object's nature in the tender file ("1" to "10") and in the direct-contracting file
// ("1" to "6"); a works process ("S") gives "1" or "2" in both.
QString naturezaObjetoLicitacao(const QString& objeto, bool obra);
QString naturezaObjetoContratacao(const QString& objeto, bool obra);
// A works process's execution regime, by the keywords of the layout year; empty when none holds.
QString regimeExecucaoObra(const QString& execucao, int anoLayout);
// A tender's modality ("1" to "8") by the keywords of the layout year; empty when none holds.
QString modalidadeLicitacao(const QString& modalidade, int anoLayout);
// A works process's nature ("1" to "7"); empty when no rule holds.
QString naturezaObra(const QString& objeto);
// "2" (lots) when the judgement criterion is by global price, else "1".
QString agrupamento(const QString& criterio);
// A joined price registration: "1" for a competition ("CONC"), else "2"; the auction form "1"
// for an in-person one ("PRESENC"), else "2", whatever the modality.
QString modalidadeAdesao(const QString& modalidade);
QString formaPregao(const QString& modalidade);

} // namespace zumar::engine::compras
