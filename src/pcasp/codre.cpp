/*
 * Removes the points before cutting, so they don't count toward the state's length.
 */
#include "pcasp/codre.h"

#include "pcasp/year_text.h"

namespace zumar::pcasp {

QString TCodre::ToString(TPCASPUF Uf, const QString& _Exerc) const
{
    return QString(Codre).remove(u'.').left(tamanhoCodre(Uf, anoInteiro(_Exerc)));
}

} // namespace zumar::pcasp
