/*
 * Trims and parses a fiscal year: " 2021 " gives 2021, while empty text or "2021a" throws, quoting
 * the input untrimmed.
 */
#include "pcasp/year_text.h"

#include "core/data/error.h"

namespace zumar::pcasp {

int anoInteiro(const QString& exercicio)
{
    bool ok = false;
    const int ano = exercicio.trimmed().toInt(&ok);
    if (!ok)
        throw Error(u"'"_qs + exercicio + u"' não é um valor inteiro válido."_qs);
    return ano;
}

} // namespace zumar::pcasp
