#pragma once

#include <QChar>
#include <QString>

namespace zumar {

// Plays the part of the Windows locale: read once at start, pt-BR unless the system says
// otherwise; tests set it explicitly. Conversions never use the C library's locale.
struct FormatSettings {
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy");
    QChar dateSeparator = u'/';
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';   // only where a display mask asks for grouping

    static FormatSettings& current();
    static FormatSettings fromSystem();
    static FormatSettings brazilian() { return {}; }
};

} // namespace zumar
