#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace zumar::telemetry {

// The name/value pairs of a hit, kept in the order they were first set.
using Pares = QList<std::pair<QString, QString>>;

// Replaces the value of a name already there, else appends; an empty value is not kept.
void definePar(Pares& pares, const QString& nome, const QString& valor);
QString valorDe(const Pares& pares, const QString& nome);

} // namespace zumar::telemetry
