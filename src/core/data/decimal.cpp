/*
 * Holds amounts as a 64-bit count of units and a scale, and turns them into text, rounds, parses
 * and compares them in integer arithmetic. Text input goes through parse, which accepts one
 * separator and fixes the scale by the digits after it. A double also enters through text:
 * fromDouble prints it, parses the result and hands it to rounded. Comparisons widen both sides to
 * 128 bits at a common scale.
 */
#include "core/data/decimal.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zumar {

namespace {

// n may be at most 18, the largest power of ten a signed 64-bit integer holds; zero and negative n
// give 1.
std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Brings both to the larger scale; __int128 keeps the comparison exact.
__int128 scaledTo(const Decimal& d, int scale)
{
    // Callers pass the larger of the two scales, so the exponent is not negative.
    return static_cast<__int128>(d.units) * pow10(scale - d.scale);
}

} // namespace

QString Decimal::toString(QChar separator) const
{
    const bool negative = units < 0;
    // Negating as unsigned is defined even for the smallest 64-bit value, whose magnitude has no
    // signed counterpart.
    unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(units)
                                            : static_cast<unsigned long long>(units);
    // Written backwards into one buffer: every amount of a file passes here.
    QVarLengthArray<QChar, 48> texto;
    int posicao = 0;
    // Runs until at least scale + 1 digits are out, which supplies the leading zeros: 5 units at
    // scale 2 are written as "50.0" and reversed to "0.05".
    do {
        if (scale > 0 && posicao == scale)
            texto.append(separator);
        texto.append(QChar(u'0' + static_cast<char16_t>(magnitude % 10)));
        magnitude /= 10;
        ++posicao;
    } while (magnitude != 0 || posicao <= scale);
    if (negative)
        texto.append(u'-');
    std::reverse(texto.begin(), texto.end());
    return QString(texto.constData(), texto.size());
}

QString Decimal::toDisplayString(QChar separator) const
{
    QString text = toString(separator);
    // Without a fraction the zeros are significant: 100 at scale 0 stays "100", while 12.50
    // becomes "12.5" and 12.00 becomes "12".
    if (scale > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(separator))
            text.chop(1);
    }
    return text;
}

Decimal Decimal::rounded(int decimals, Rounding mode) const
{
    // Widening the scale is exact, 12.5 to three decimals being 12500 units, provided the product
    // fits 64 bits.
    if (decimals >= scale)
        return {units * pow10(decimals - scale), decimals};
    const std::int64_t divisor = pow10(scale - decimals);
    std::int64_t quotient = units / divisor;
    const std::int64_t remainder = std::llabs(units % divisor);
    const std::int64_t twice = remainder * 2;
    bool up = twice > divisor;
    // On a tie 2.5 to no decimals has quotient 2 and twice 10: HalfEven keeps 2, HalfAwayFromZero
    // gives 3. For 3.5 both give 4.
    if (twice == divisor)
        up = mode == Rounding::HalfAwayFromZero || (quotient % 2 != 0);
    // The direction comes from units because the quotient may have lost its sign: -0.6 truncates
    // to 0 and must become -1.
    if (up)
        quotient += units < 0 ? -1 : 1;
    return {quotient, decimals};
}

double Decimal::toDouble() const
{
    return static_cast<double>(units) / static_cast<double>(pow10(scale));
}

std::optional<Decimal> Decimal::parse(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QByteArray digits;
    int scale = -1;
    int i = 0;
    if (t[0] == u'-' || t[0] == u'+') {
        digits.append(t[0] == u'-' ? '-' : '+');
        i = 1;
    }
    bool any = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit()) {
            digits.append(char(c.unicode()));
            any = true;
            if (scale >= 0)
                ++scale;
        } else if ((c == u'.' || c == u',') && scale < 0) {
            scale = 0;
        } else {
            return std::nullopt;
        }
    }
    // The sign counts towards the 19 characters; from_chars below still rejects 19-digit values
    // beyond 64 bits.
    if (!any || digits.size() > 19)
        return std::nullopt;
    // from_chars accepts a minus sign but no plus.
    if (digits.startsWith('+'))
        digits.remove(0, 1);
    Decimal d;
    d.scale = scale < 0 ? 0 : scale;
    const auto [ptr, ec] = std::from_chars(digits.constData(), digits.constData() + digits.size(), d.units);
    if (ec != std::errc())
        return std::nullopt;
    return d;
}

Decimal Decimal::fromDouble(double value, int decimals)
{
    // Shortest text that reads back the same double, then decimal rounding of that text.
    char buffer[64];
    // 1.005 prints as "1.005" and rounds to 1.01 at two decimals, although the stored binary value
    // lies slightly below. Text that does not fit the buffer or that parse refuses yields zero.
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const auto parsed = parse(QString::fromLatin1(buffer, ec == std::errc() ? ptr - buffer : 0));
    return parsed ? parsed->rounded(decimals, Rounding::HalfAwayFromZero) : Decimal{0, decimals};
}

bool operator==(const Decimal& a, const Decimal& b)
{
    const int s = std::max(a.scale, b.scale);
    return scaledTo(a, s) == scaledTo(b, s);
}

bool operator<(const Decimal& a, const Decimal& b)
{
    const int s = std::max(a.scale, b.scale);
    return scaledTo(a, s) < scaledTo(b, s);
}

} // namespace zumar
