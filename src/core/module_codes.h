#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace zumar {

// Module number, as decimal text, that the host product gives the executable `arquivo` of its
// suite; "0" for a file the suite does not know, which is always the case for this program.
QString codigoModulo(const QString& arquivo, const QStringList& argumentos = QCoreApplication::arguments());

} // namespace zumar
