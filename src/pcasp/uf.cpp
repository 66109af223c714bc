/*
 * Answers per-state questions from fixed tables: a state code becomes an ordinal, and that ordinal
 * picks the default sub-item and the revenue code length. The length also depends on the fiscal
 * year, which is first reduced to one of four bands. All tables share the TPCASPUF order, so a
 * state moved in one must move in the others.
 */
#include "pcasp/uf.h"

#include <array>

namespace zumar::pcasp {

namespace {

const std::array<const char*, kQuantidadeUF> kCodigos = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

const std::array<const char*, kQuantidadeUF> kSubdesdobro = {
    "00", "00000000", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "0000", "0000",
    "00", "00", "00", "0000", "00", "00", "000000", "00", "000000", "00", "00", "00", "00000000"};

// Rows: up to 2017, 2018, 2019 and 2020, from 2021; columns in TPCASPUF order.
const std::array<std::array<int, kQuantidadeUF>, 4> kTamanhoCodre = {{
    {8, 16, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 10, 10, 8, 8, 8, 12, 8, 8, 14, 8, 14, 8, 8, 8, 16},
    {10, 14, 8, 8, 12, 10, 8, 8, 8, 8, 8, 8, 14, 10, 8, 8, 8, 14, 8, 10, 14, 8, 14, 8, 8, 8, 16},
    {10, 14, 8, 8, 12, 10, 8, 8, 8, 8, 8, 8, 14, 10, 8, 8, 8, 14, 10, 10, 14, 8, 14, 8, 8, 10, 16},
    {10, 14, 8, 8, 12, 10, 8, 8, 8, 10, 8, 12, 14, 10, 8, 8, 8, 14, 10, 10, 14, 8, 14, 8, 8, 10, 16},
}};

// Returns only 0 to 3, so the row index below needs no check; years before 2018 share row 0.
int faixaAno(int ano)
{
    if (ano >= 2021)
        return 3;
    if (ano >= 2019)
        return 2;
    return ano == 2018 ? 1 : 0;
}

} // namespace

int getIndiceUF(const QString& uf)
{
    // The text is not trimmed: "sp" gives 25, " SP" gives -1.
    for (int i = 0; i < kQuantidadeUF; ++i)
        if (uf.compare(QLatin1String(kCodigos[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// at() turns an ordinal outside the 27 into an exception instead of a stray read.
QString subdesdobroPadrao(TPCASPUF uf)
{
    return QLatin1String(kSubdesdobro.at(static_cast<std::size_t>(uf)));
}

int tamanhoCodre(TPCASPUF uf, int ano)
{
    // São Paulo is column 25: 2018 reads row 1 and gives 8, 2019 reads row 2 and gives 10.
    return kTamanhoCodre[faixaAno(ano)].at(static_cast<std::size_t>(uf));
}

} // namespace zumar::pcasp
