/*
 * Linear searches over the ordered pair list: definePar rewrites the first pair of a name where it
 * stands, so names set through it stay unique.
 */
#include "telemetry/pairs.h"

#include <algorithm>

namespace zumar::telemetry {

void definePar(Pares& pares, const QString& nome, const QString& valor)
{
    const auto it = std::find_if(pares.begin(), pares.end(), [&](const auto& par) { return par.first == nome; });
    // Setting an empty value removes the name's pair, or does nothing where there was none.
    if (valor.isEmpty()) {
        if (it != pares.end())
            pares.erase(it);
    } else if (it != pares.end()) {
        it->second = valor;
    } else {
        pares.append({nome, valor});
    }
}

QString valorDe(const Pares& pares, const QString& nome)
{
    for (const auto& [n, v] : pares)
        if (n == nome)
            return v;
    // A missing name and one stored empty read the same.
    return {};
}

} // namespace zumar::telemetry
