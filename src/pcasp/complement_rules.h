#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zumar::pcasp {

// The complements a source of funds may carry, in the order offered (repeats kept): the texts
// shown and the codes stored ("0" for not applicable).
struct Complementos {
    QStringList textos;
    QStringList valores;
    bool ofereceu = false;   // some rule besides the opening "not applicable" offered entries
};

// The full rules: source, kind ("R" revenue, "D" expense), function, nature, entity kind, state
// and year. Nothing when the source holds no code.
std::optional<Complementos> complementosFonte(int ano, const QString& uf, const QString& fonte, const QString& tipo,
                                              const QString& funcao, const QString& natureza, int tipoEntidade);
// The short rules of a picker that knows only the source and the entity kind.
std::optional<Complementos> complementosPickList(int ano, const QString& fonte, int tipoEntidade);

} // namespace zumar::pcasp
