#pragma once

#include <QString>

// What the files of carried-over commitments share, for an allocation aliased c.
namespace zumar::engine::restos {

// A movement of a carried-over commitment: its allocation is extra-budgetary with an account
// beginning "3211", of the entity (a number formatted by us).
inline QString selecao(const QString& entidade)
{
    return QStringLiteral("c.extra = 'S' AND c.BALCO LIKE '3211%' and c.empresa = ") + entidade;
}

// "1" for a processed balance, "2" otherwise.
inline QString tipo()
{
    return QStringLiteral("CASE WHEN c.RPROC = 'S' THEN 1 ELSE 2 END");
}

} // namespace zumar::engine::restos
