#pragma once

#include <QChar>
#include <QDate>
#include <QString>

namespace zumar::controls {

// Dates travel as day counts from 30 December 1899 (a time part may follow the point);
// this value, one day before 1 January of year 1, is "no date".
inline constexpr double kEmptyDate = -693594;

double dateToValue(const QDate& date);          // invalid date -> kEmptyDate
QDate valueToDate(double value);                 // the day of the value; kEmptyDate -> invalid

// Text rules shared by the date edits. `sep` is the locale's date separator.
struct DateFormat {
    QChar sep = u'/';
    bool century = true;   // four-digit years
    int overCentury = 0;   // one- and two-digit years above it fall in the previous century; 0: off

    QString displayFormat() const;                   // QDate format: dd/MM/yyyy or dd/MM/yy
    QString editMask(QChar baseChar) const;          // QLineEdit input mask of the same groups
    QString formatDate(const QDate& date) const;     // invalid date -> 00/00/0000 (00/00/00)
    QString formatValue(double value) const;
    // Any text -> "dd" sep "mm" sep "yyyy", completing the year with the current one.
    QString normalizeText(const QString& text, int currentYear) const;
};

struct DayMonthYear {
    int day = 0;
    int month = 0;
    int year = 0;
};

// The callers below take normalised text (fixed positions dd?mm?yyyy).
DayMonthYear splitDate(const QString& normalized);
bool isEmptyDate(const QString& text);               // no digit from 1 to 9
bool isValidDate(const QString& normalized);
QDate textToDate(const QString& normalized);         // invalid or empty -> invalid QDate
// Fills what is missing from `today` and pulls an out-of-range month or day to the last one.
QDate assumeDefaultDate(const QString& normalized, const QDate& today);

} // namespace zumar::controls
