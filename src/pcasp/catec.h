#pragma once

#include "pcasp/uf.h"

#include <QString>

namespace zumar::pcasp {

// An expense classification code split into its parts, as the rule tables key it.
class TCatec {
public:
    explicit TCatec(const QString& Value);

    QString ToString() const;                                      // dotted form
    QString ToString(TPCASPUF Uf, const QString& _Exerc) const;    // compact, with the state's sub-item

    QString Categoria, Grupo, Modalidade, Elemento, Desdobro, Subdesdobro;
};

} // namespace zumar::pcasp
