#pragma once

#include "pcasp/uf.h"

#include <QString>

namespace zumar::pcasp {

// A revenue code, cut to the length the state uses in a fiscal year.
class TCodre {
public:
    explicit TCodre(const QString& Value) : Codre(Value) {}

    // Throws Error when _Exerc is not a whole number.
    QString ToString(TPCASPUF Uf, const QString& _Exerc) const;

private:
    QString Codre;
};

} // namespace zumar::pcasp
