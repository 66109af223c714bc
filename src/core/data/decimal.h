#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>

namespace zumar {

// An exact decimal: value = units / 10^scale. NUMERIC and DECIMAL columns arrive as this,
// so amounts never pass through binary floating point.
struct Decimal {
    std::int64_t units = 0;
    int scale = 0;

    enum class Rounding { HalfEven, HalfAwayFromZero };

    // Plain text with '.' (or the given separator); trailing fraction zeros kept to `scale`.
    QString toString(QChar separator = u'.') const;
    // The data sets' rendering: separator given, trailing fraction zeros (and a bare point) dropped.
    QString toDisplayString(QChar separator) const;
    Decimal rounded(int decimals, Rounding mode) const;
    double toDouble() const;
    bool isZero() const { return units == 0; }
    bool isNegative() const { return units < 0; }

    // Accepts "-12", "12.5", "12,5"; nothing else. Empty optional on bad text.
    static std::optional<Decimal> parse(const QString& text);
    static Decimal fromDouble(double value, int decimals);

    friend bool operator==(const Decimal& a, const Decimal& b);
    friend bool operator<(const Decimal& a, const Decimal& b);
};

} // namespace zumar

Q_DECLARE_METATYPE(zumar::Decimal)
