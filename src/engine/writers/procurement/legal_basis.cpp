/*
 * Finds the court's code for a legal provision by looking its stored text up in a fixed list, and
 * offers the trimming helper that the contract rules share. The code is not stored anywhere: it is
 * the row's place in the list, so inserting, removing or moving a row changes the code of every
 * row after it. An unlisted text gives an empty result, which referenciaLegalDispensa takes as the
 * sign to use its default.
 */
#include "engine/writers/procurement/legal_basis.h"

namespace zumar::engine {

namespace {

// The provisions in the court's order: a row's code is its position, from 1. The keys are the
// texts as the host product stores them, irregular punctuation and the "rt." of row 78 included.
const char16_t* const kFundamentos[] = {
    u"Art. 24, inciso III",
    u"Art. 24, inciso IV",
    u"Art. 24, inciso V",
    u"Art. 24, inciso VI",
    u"Art. 24, inciso VII",
    u"Art. 24, inciso VIII",
    u"Art. 24, inciso IX",
    u"Art. 24, inciso X",
    u"Art. 24, inciso XI",
    u"Art. 24, inciso XII",
    u"Art. 24, inciso XIII",
    u"Art. 24, inciso XIV",
    u"Art. 24, inciso XV",
    u"Art. 24, inciso XVI",
    u"Art. 24, inciso XVII",
    u"Art. 24, inciso XVIII",
    u"Art. 24, inciso XIX",
    u"Art. 24, inciso XX",
    u"Art. 24, inciso XXI",
    u"Art. 24, inciso XXII",
    u"Art. 24, inciso XXIII",
    u"Art. 24, inciso XXIV",
    u"Art. 24, inciso XXV",
    u"Art. 24, inciso XXVI",
    u"Art. 24, inciso XXVII",
    u"Art. 24, inciso XXVIII",
    u"Art. 24, inciso XXIX",
    u"Art. 24, inciso XXX",
    u"Art. 24, inciso XXXI",
    u"Art. 24, inciso XXXII",
    u"Art. 24, inciso XXXIII",
    u"Art. 24, inciso XXXIV",
    u"Art. 24, inciso XXXV",
    u"Art. 17, inciso I",
    u"Art. 17, inciso II",
    u"Art. 25, caput",
    u"Art. 25 inciso I",
    u"Art. 25 inciso II",
    u"Art. 25 inciso III",
    u"Art. 29, inciso I",
    u"Art. 29, inciso II",
    u"Art. 29, inciso III",
    u"Art. 29, inciso IV",
    u"Art. 29, inciso V",
    u"Art. 29, inciso VI",
    u"Art. 29, inciso VII",
    u"Art. 29, inciso VIII",
    u"Art. 29, inciso IX",
    u"Art. 29, inciso X",
    u"Art. 29, inciso XI",
    u"Art. 29, inciso XII",
    u"Art. 29, inciso XIII",
    u"Art. 29, inciso XIV",
    u"Art. 29, inciso XV",
    u"Art. 29, inciso XVI",
    u"Art. 29, inciso XVII",
    u"Art. 29, inciso XVIII",
    u"Art. 30, Lei 13303/16",
    u"Art. 30, inc. I da Lei n° 13.303/2016",
    u"Art. 30, inc. II, alínea \"a\" da Lei n° 13.303/2016",
    u"Art. 30, inc. II, alínea \"b\" da Lei n° 13.303/2016",
    u"Art. 30, inc. II, alínea \"c\" da Lei n° 13.303/2016",
    u"Art. 30, inc. II, alínea \"d\" da Lei n° 13.303/2016",
    u"Art. 30, inc. II, alínea \"e\" da Lei n° 13.303/2016",
    u"Art. 30, inc. II, alínea \"f\" da Lei n° 13.303/2016",
    u"Art. 30, inc. II, alínea \"g\" da Lei n° 13.303/2016",
    u"Art. 75, I, da Lei 14.133/2021",
    u"Art. 75, II da Lei 14.133/2021",
    u"Art. 75, III, da Lei 14.133/2021",
    u"Art. 75, IV, a, da Lei 14.133/2021",
    u"Art. 75, IV, b, da Lei 14.133/2021",
    u"Art. 75, IV, c, da Lei 14.133/2021",
    u"Art. 75, IV, d, da Lei 14.133/2021",
    u"Art. 75, IV, e, da Lei 14.133/2021",
    u"Art. 75, IV, f, da Lei 14.133/2021",
    u"Art. 75, IV, g, da Lei 14.133/2021",
    u"Art. 75, IV, h, da Lei 14.133/2021",
    u"rt. 75, IV, i, da Lei 14.133/2021",
    u"Art. 75, IV, j, da Lei 14.133/2021",
    u"Art. 75, IV, k, da Lei 14.133/2021",
    u"Art. 75, IV, l, da Lei 14.133/2021",
    u"Art. 75, IV, m, da Lei 14.133/2021",
    u"Art. 75, V, da Lei 14.133/2021",
    u"Art. 75, VI, da Lei 14.133/2021",
    u"Art. 75, VII, da Lei 14.133/2021",
    u"Art. 75, VIII, da Lei 14.133/2021",
    u"Art. 75, IX, da Lei 14.133/2021",
    u"Art. 75, X, da Lei 14.133/2021",
    u"Art. 75, XI, da Lei 14.133/2021",
    u"Art. 75, XII, da Lei 14.133/2021",
    u"Art. 75, XIII, da Lei 14.133/2021",
    u"Art. 75, XIV, da Lei 14.133/2021",
    u"Art. 75, XV, da Lei 14.133/2021",
    u"Art. 75, XVI, da Lei 14.133/2021",
    u"Art. 74, I, Lei 14.133/2021",
    u"Art. 74, II, Lei 14.133/2021",
    u"Art. 74, III, Lei 14.133/2021",
    u"Art. 74, IV, Lei 14.133/2021",
    u"Art. 74, V, Lei 14.133/2021",
    u"Art. 4º da Lei 13.979/2020",
    u"Art. 2, I, Lei 14.124/2021",
    u"Art. 2, II, Lei 14.124/2021",
};

} // namespace

// Strips blanks and control characters (codes up to 0x20) from both ends and leaves inner ones
// alone; a non-breaking space is above that limit and stays. The result is a view into the
// caller's text, not a copy, so that text must outlive it: do not keep the view of a temporary
// string.
QStringView semPontas(QStringView texto)
{
    // The emptiness test must come first, because front() and back() may not be called on an empty
    // view. A text of blanks only is used up here, and the second loop then does nothing.
    while (!texto.isEmpty() && texto.front().unicode() <= 0x20)
        texto = texto.mid(1);
    while (!texto.isEmpty() && texto.back().unicode() <= 0x20)
        texto.chop(1);
    return texto;
}

// Apart from the trimmed ends, the match is exact, in case, accents and punctuation: "Art. 25
// inciso I" is found, while "Art. 25, inciso I" with a comma is not.
QString codigoFundamentoLegal(const QString& artigoInciso)
{
    const QStringView texto = semPontas(artigoInciso);
    // The index starts at 0 and the codes at 1: "Art. 24, inciso IV" is at index 1 and gives "2",
    // and the last row, at index 101, gives "102".
    for (std::size_t i = 0; i < std::size(kFundamentos); ++i)
        if (texto == QStringView(kFundamentos[i]))
            return QString::number(i + 1);
    // A blank text also ends here, since no key is empty.
    return {};
}

} // namespace zumar::engine
