/*
 * Answers composition requests by scanning constant tables, with no state of its own and no
 * database access. The year, type and kind pick a row, and the row's Latin-1 text goes back in a
 * QVariant, either whole or cut into a list of column names. An invalid QVariant means that
 * nothing matched, which callers can tell apart from a valid but empty text.
 */
#include "pcasp/compositions.h"

#include <QStringList>

namespace zumar::pcasp {

namespace {

// Cuts only at the commas, without trimming or dropping empty parts: "UG,BALCO,ISF" gives three
// names, and a space after a comma would become part of the next name.
QStringList colunas(const char* lista)
{
    return QString::fromLatin1(lista).split(u',');
}

} // namespace

// The first matching row wins, so table order matters if two rows could answer the same request.
// For example, year 2025, type 3 and kind "G" skip the row marked Ate2024 and return kG2Desde2025.
// Kinds compare case-sensitively, so "s" finds nothing.
QVariant composicaoMSC2022(int ano, int tipo, const QString& especie)
{
    // Tested before the tables are read, because the band choice below would otherwise place 2021
    // in Ate2024 and return a 2022 text.
    if (ano < 2022)
        return {};
    // Keys carry no year band, so they are resolved before one is chosen.
    if (especie == u"A") {
        for (const Chaves& chaves : kChaves2022)
            if (chaves.tipo == tipo)
                return colunas(chaves.colunas);
        return {};
    }
    // 2024 is the last year of the first band and 2025 the first of the second, with no upper
    // limit.
    const FaixaAnos faixa = ano <= 2024 ? FaixaAnos::Ate2024 : FaixaAnos::Desde2025;
    // A row marked Todas matches in either band, so a type and kind should have either one such
    // row or one row for each band.
    for (const Fragmento& f : kFragmentos2022)
        if (f.tipo == tipo && especie == QLatin1String(f.especie) && (f.faixa == faixa || f.faixa == FaixaAnos::Todas))
            return QString::fromLatin1(f.texto);
    // Reached by an unknown type or kind. Type 0 does not get here for "S", "L" or "G": its rows
    // hold "", which the loop returns as a valid empty text.
    return {};
}

// Depends on the kind alone, and "L" yields an empty value. Unlike the 2022 fragments, the "S"
// text has no trailing comma and the "G" text is one concatenated expression with no leading
// comma, so the two families cannot be spliced into a query in the same way.
QVariant composicaoPadraoUF(const QString& especie)
{
    if (especie == u"A")
        return colunas(kChavesPadraoUF);
    if (especie == u"S")
        return QString::fromLatin1(kSelecaoPadraoUF);
    if (especie == u"G")
        return QString::fromLatin1(kGrupoPadraoUF);
    return {};
}

} // namespace zumar::pcasp
