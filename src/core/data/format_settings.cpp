/*
 * Holds the FormatSettings the whole process shares and builds another from the system locale;
 * current() keeps the struct's defaults until a caller assigns to it.
 */
#include "core/data/format_settings.h"

#include <QLocale>

namespace zumar {

FormatSettings& FormatSettings::current()
{
    static FormatSettings settings;
    return settings;
}

FormatSettings FormatSettings::fromSystem()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return brazilian();
    FormatSettings s;
    s.decimalSeparator = system.decimalPoint().at(0);
    s.shortDateFormat = system.dateFormat(QLocale::ShortFormat);
    // The test keeps a four-digit year from having both its pairs doubled; dd/MM/yy becomes
    // dd/MM/yyyy.
    if (!s.shortDateFormat.contains(QLatin1String("yyyy")))
        s.shortDateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    for (QChar c : s.shortDateFormat)
        if (!c.isLetter()) {
            s.dateSeparator = c;
            break;
        }
    return s;
}

} // namespace zumar
