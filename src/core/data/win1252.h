#pragma once

#include <QByteArray>
#include <QString>

namespace zumar {

// Windows-1252, the code page of the databases, the INI files and the package files.
// A character the code page lacks becomes '?', its default character.
QString fromWin1252(const char* data, qsizetype size);
inline QString fromWin1252(const QByteArray& bytes) { return fromWin1252(bytes.constData(), bytes.size()); }
QByteArray toWin1252(const QString& text);
// One character's byte: '?' where the code page lacks it.
char toWin1252(char16_t c);

} // namespace zumar
