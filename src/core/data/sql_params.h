#pragma once

#include <QString>
#include <QStringList>

namespace zumar::data {

// Turns ":NAME" parameters into Firebird's "?" markers, outside literals, quoted names and
// comments. `names` lists one entry per marker, in order, upper case.
struct PositionalSql {
    QString sql;
    QStringList names;
};
PositionalSql toPositional(const QString& sql);

} // namespace zumar::data
