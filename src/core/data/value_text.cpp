/*
 * Turns the bytes of fetched Firebird columns into Qt values and display text. A column's SQL
 * type, scale and subtype decide both its field type and how its bytes are read. value() builds a
 * variant for the types it knows, while text() writes a string directly for character and
 * integer-based columns and leaves the rest to its caller. renderText() formats a variant, and
 * both text paths take the decimal separator from the current FormatSettings.
 */
#include "core/data/result_buffer.h"

#include "core/data/decimal.h"
#include "core/data/format_settings.h"
#include "core/data/win1252.h"

#include <firebird/Interface.h>
#include <QTime>
#include <charconv>

namespace zumar::data {

namespace {

// Copies the bytes instead of casting the pointer, because a field's position in the buffer need
// not suit T's alignment. T must be trivially copyable and match the column's stored width.
template <typename T>
T read(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Firebird counts days from 17 Nov 1858 and time in units of 1/10000 s.
QDate dateOf(ISC_DATE days)
{
    return QDate::fromJulianDay(static_cast<qint64>(days) + 2400001);
}

QTime timeOf(ISC_TIME units)
{
    // Ten units make one millisecond, so the last digit is dropped: 36005009 units give 3600500
    // ms, shown as 01:00:00.500.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(units / 10));
}

QVariant scaled(std::int64_t units, int scale)
{
    if (scale == 0)
        return QVariant::fromValue<qint64>(units);
    // Firebird gives the scale as a negative power of ten, while Decimal takes a count of
    // decimals. Units 12345 with scale -2 become Decimal{12345, 2}, which is 123.45.
    return QVariant::fromValue(Decimal{units, -scale});
}

QString shortestDouble(double d)
{
    char buffer[64];
    // Without a format or precision, to_chars writes the fewest digits that read back as the same
    // double, with '.' whatever the locale; 0.1 gives "0.1".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    QString text = QString::fromLatin1(buffer, ec == std::errc() ? end - buffer : 0);
    text.replace(u'.', FormatSettings::current().decimalSeparator);
    return text;
}

} // namespace

FieldType fieldTypeOf(const RawColumn& c)
{
    switch (c.sqlType) {
    case SQL_SHORT:
    case SQL_LONG:
        // A scale other than zero marks a NUMERIC or DECIMAL held in an integer, the same test
        // that scaled() makes for the value.
        return c.scale ? FieldType::Decimal : FieldType::Integer;
    case SQL_INT64:
        return c.scale ? FieldType::Decimal : FieldType::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return FieldType::Float;
    case SQL_TYPE_DATE:
        return FieldType::Date;
    case SQL_TYPE_TIME:
        return FieldType::Time;
    case SQL_TIMESTAMP:
        return FieldType::Timestamp;
    case SQL_BOOLEAN:
        return FieldType::Boolean;
    case SQL_BLOB:
        return c.subType == 1 ? FieldType::TextBlob : FieldType::Blob;
    default:
        return FieldType::Text;
    }
}

bool ResultBuffer::isText(const RawColumn& c)
{
    return c.sqlType == SQL_TEXT || c.sqlType == SQL_VARYING;
}

// The pointer leads into m_message, so it holds only until that buffer changes. A VARCHAR starts
// with a two-byte length and keeps its trailing blanks; a CHAR is padded to its full width, so
// "AB" in a CHAR(5) comes back with length 2.
std::pair<const unsigned char*, std::uint16_t> ResultBuffer::textInMessage(const RawColumn& c) const
{
    const unsigned char* p = m_message.data() + c.offset;
    if (c.sqlType == SQL_VARYING)
        return {p + 2, read<std::uint16_t>(p)};
    unsigned length = c.length;
    while (length > 0 && p[length - 1] == ' ')
        --length;
    return {p, static_cast<std::uint16_t>(length)};
}

QVariant ResultBuffer::value(std::size_t r, std::size_t col) const
{
    if (isNull(r, col))
        return {};
    const RawColumn& c = columns[col];
    if (isText(c)) {
        const auto [bytes, length] = text(r, c);
        return fromWin1252(bytes, length);
    }
    const unsigned char* p = row(r) + c.kept;
    switch (c.sqlType) {
    case SQL_SHORT:
        return scaled(read<std::int16_t>(p), c.scale);
    case SQL_LONG:
        return scaled(read<std::int32_t>(p), c.scale);
    case SQL_INT64:
        return scaled(read<std::int64_t>(p), c.scale);
    case SQL_FLOAT:
        return static_cast<double>(read<float>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return read<double>(p);
    case SQL_TYPE_DATE:
        return dateOf(read<ISC_DATE>(p));
    case SQL_TYPE_TIME:
        return timeOf(read<ISC_TIME>(p));
    case SQL_TIMESTAMP: {
        const auto ts = read<ISC_TIMESTAMP>(p);
        return QDateTime(dateOf(ts.timestamp_date), timeOf(ts.timestamp_time));
    }
    case SQL_BOOLEAN:
        return read<FB_BOOLEAN>(p) != 0;
    case SQL_BLOB: {
        // The row holds only the blob's eight-byte key; the content must already be in `blobs`.
        const QByteArray& bytes = blobs.at(read<std::uint64_t>(p));
        if (c.subType == 1)
            return fromWin1252(bytes);
        return bytes;
    }
    default:
        return {};
    }
}

// False means the column's type has no direct text form here and `out` is untouched. A null is a
// success with a null string.
bool ResultBuffer::text(std::size_t r, std::size_t col, QString& out) const
{
    if (isNull(r, col)) {
        out = QString();
        return true;
    }
    const RawColumn& c = columns[col];
    if (isText(c)) {
        const auto [bytes, length] = text(r, c);
        out = fromWin1252(bytes, length);
        return true;
    }
    const unsigned char* p = row(r) + c.kept;
    std::int64_t units = 0;
    switch (c.sqlType) {
    case SQL_SHORT:
        units = read<std::int16_t>(p);
        break;
    case SQL_LONG:
        units = read<std::int32_t>(p);
        break;
    case SQL_INT64:
        units = read<std::int64_t>(p);
        break;
    default:
        return false;
    }
    out = c.scale == 0 ? QString::number(units)
                       : Decimal{units, -c.scale}.toDisplayString(FormatSettings::current().decimalSeparator);
    return true;
}

QString renderText(const QVariant& v)
{
    if (v.isNull())
        return {};
    const FormatSettings& fmt = FormatSettings::current();
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Double:
        return shortestDouble(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(fmt.shortDateFormat);
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        const QString date = dt.date().toString(fmt.shortDateFormat);
        // A timestamp at exactly midnight is shown as a plain date.
        if (dt.time() == QTime(0, 0))
            return date;
        return date + u' ' + dt.time().toString(QStringLiteral("hh:mm:ss"));
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Qt's own conversion looks the types up in its registry, under a lock, for every value.
    case QMetaType::Int:
        return QString::number(v.toInt());
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    default:
        // Decimal's type id is assigned at run time, so it cannot be a case label.
        if (v.typeId() == qMetaTypeId<Decimal>())
            return v.value<Decimal>().toDisplayString(fmt.decimalSeparator);
        return v.toString();
    }
}

} // namespace zumar::data
