/*
 * Turns typed date text into dates and day counts, and back again. Typed text first goes through
 * normalizeText, which gives the fixed layout that splitDate reads by position; isValidDate,
 * textToDate and assumeDefaultDate build on that split and so need normalised text. "No date" is
 * an invalid QDate on one side and kEmptyDate on the other, and dateToValue and valueToDate map
 * one to the other.
 */
#include "controls/date_text.h"

namespace zumar::controls {

namespace {

const QDate kDayZero(1899, 12, 30);

// The month must be 1 to 12, as it indexes the table; the callers check or clamp it first.
// February gets 29 days in 2000 and 2024 but 28 in 1900.
int daysInMonth(int month, int year)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The n-th piece (1-based) between separators.
QString datePart(const QString& text, QChar sep, int n)
{
    return text.section(sep, n - 1, n - 1);
}

QString lastTwo(const QString& piece)
{
    // "5" becomes "05", an absent piece "00", and "123" keeps "23".
    return (QStringLiteral("00") + piece).right(2);
}

int textToNumber(QStringView text)
{
    const QString digits = text.toString().remove(u' ');
    return digits.isEmpty() ? 0 : digits.toInt();
}

} // namespace

double dateToValue(const QDate& date)
{
    // 30 December 1899 itself gives 0 and 1 January 1900 gives 2.
    return date.isValid() ? static_cast<double>(kDayZero.daysTo(date)) : kEmptyDate;
}

QDate valueToDate(double value)
{
    if (value == kEmptyDate)
        return {};
    return kDayZero.addDays(static_cast<qint64>(value));   // truncation drops the time part
}

QString DateFormat::displayFormat() const
{
    return QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + (century ? QStringLiteral("yyyy") : QStringLiteral("yy"));
}

QString DateFormat::editMask(QChar baseChar) const
{
    // "0" is an optional digit; the separator is escaped in case it is a mask letter.
    const QString s = QStringLiteral("\\") + sep;
    return QStringLiteral("00") + s + QStringLiteral("00") + s + (century ? QStringLiteral("0000") : QStringLiteral("00"))
        + u';' + baseChar;
}

QString DateFormat::formatDate(const QDate& date) const
{
    if (!date.isValid())
        return QStringLiteral("00") + sep + QStringLiteral("00") + sep + (century ? QStringLiteral("0000") : QStringLiteral("00"));
    return date.toString(displayFormat());
}

QString DateFormat::formatValue(double value) const
{
    return formatDate(valueToDate(value));
}

QString DateFormat::normalizeText(const QString& text, int currentYear) const
{
    QString kept;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == sep)
            kept += c;
    kept += sep;
    kept += sep;

    QString year = datePart(kept, sep, 3);
    if (year.isEmpty())
        year = QStringLiteral("0000");
    // Missing leading digits come from the current year, moved back a century above the pivot. In
    // 2025 with a pivot of 50, "24" becomes 2024, "85" takes "19" from 1925, and "5" becomes 2025.
    int y = currentYear;
    if (overCentury != 0 && year.size() < 3 && year.toInt() > overCentury)
        y -= 100;
    if (year.size() < 4)
        year.prepend(QString::number(y).left(4 - year.size()));
    return lastTwo(datePart(kept, sep, 1)) + sep + lastTwo(datePart(kept, sep, 2)) + sep + year;
}

DayMonthYear splitDate(const QString& normalized)
{
    return {textToNumber(QStringView(normalized).mid(0, 2)), textToNumber(QStringView(normalized).mid(3, 2)),
            textToNumber(QStringView(normalized).mid(6, 4))};
}

bool isEmptyDate(const QString& text)
{
    for (QChar c : text)
        if (c >= u'1' && c <= u'9')
            return false;
    return true;
}

bool isValidDate(const QString& normalized)
{
    const DayMonthYear d = splitDate(normalized);
    // The month range is tested before daysInMonth, which would otherwise index outside its table.
    return d.day != 0 && d.month >= 1 && d.month <= 12 && d.day <= daysInMonth(d.month, d.year) && d.year != 0;
}

QDate textToDate(const QString& normalized)
{
    if (isEmptyDate(normalized) || !isValidDate(normalized))
        return {};
    const DayMonthYear d = splitDate(normalized);
    return QDate(d.year, d.month, d.day);
}

QDate assumeDefaultDate(const QString& normalized, const QDate& today)
{
    DayMonthYear d = splitDate(normalized);
    // Year, then month, then day, because the day's limit depends on the other two: 31/02 with no
    // year, completed in 2025, gives 28/02/2025.
    if (d.year == 0)
        d.year = today.year();
    if (d.month == 0)
        d.month = today.month();
    d.month = qMin(d.month, 12);
    if (d.day == 0)
        d.day = today.day();
    d.day = qMin(d.day, daysInMonth(d.month, d.year));
    return QDate(d.year, d.month, d.day);
}

} // namespace zumar::controls
