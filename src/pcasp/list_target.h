#pragma once

#include <QList>
#include <QStringList>
#include <variant>

class QObject;

namespace zumar::pcasp {

// What a list operation fills or reads: a widget (a complement combo, a plain combo, a grid, a
// check list), a string list, or a list of ordinals. Each operation says which kinds it serves;
// the others are left alone.
using AlvoLista = std::variant<QObject*, QStringList*, const QList<int>*>;

} // namespace zumar::pcasp
