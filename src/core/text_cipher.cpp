/*
 * Enciphers and deciphers short texts by mixing their bytes with a key, in two unrelated schemes.
 * The first reverses the bytes and applies xorWithKey, with a binary and a hexadecimal form; the
 * second chains each byte on the one before, from a random start. The setters keep text, binary
 * and hexadecimal values in step through the first scheme.
 */
#include "core/text_cipher.h"

#include "core/text_trim.h"
#include "core/data/win1252.h"

#include <QRandomGenerator>
#include <algorithm>
#include <optional>

namespace zumar {

namespace {

bool isBlank(const QString& text)
{
    return trimControls(text).isEmpty();
}

std::optional<QByteArray> hexPairs(const QString& hex)
{
    // A last unpaired digit is ignored.
    const QByteArray bytes = QByteArray::fromHex(hex.left(hex.size() / 2 * 2).toLatin1());
    // fromHex skips characters that are not digits, so they are looked for separately. The whole
    // input is checked, even an unpaired last character: "41G" is refused although the G would be
    // dropped.
    const bool allHex = std::all_of(hex.begin(), hex.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c.toUpper() >= u'A' && c.toUpper() <= u'F');
    });
    if (!allHex)
        return std::nullopt;
    return bytes;
}

QString hexByte(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

TEvCriptografa::TEvCriptografa(const QString& key)
    : m_key(key), m_keyBytes(toWin1252(key))
{
}

void TEvCriptografa::setKey(const QString& key)
{
    if (key == m_key)
        return;
    m_key = key;
    m_keyBytes = toWin1252(key);
    m_text.clear();
    m_criptoBin.clear();
    m_criptoHex.clear();
}

void TEvCriptografa::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_criptoBin = TextToCriptoBin(m_text);
    m_criptoHex = TextToCriptoHex(m_text);
}

void TEvCriptografa::setCriptoBin(const QByteArray& criptoBin)
{
    if (criptoBin == m_criptoBin)
        return;
    m_criptoBin = criptoBin;
    m_text = CriptoBinToText(m_criptoBin);
    m_criptoHex = TextToCriptoHex(m_text);
}

void TEvCriptografa::setCriptoHex(const QString& criptoHex)
{
    if (criptoHex == m_criptoHex)
        return;
    // The given form is kept as it is, lower case included. If it is no cipher, the text comes out
    // empty.
    m_criptoHex = criptoHex;
    m_text = CriptoHexToText(m_criptoHex);
    m_criptoBin = TextToCriptoBin(m_text);
}

// Position n (1-based) mixes with key character (n mod L) + 1, so the key starts at its second character.
QByteArray TEvCriptografa::xorWithKey(QByteArray bytes) const
{
    const qsizetype keyLength = m_keyBytes.size();
    if (keyLength == 0)
        return {};
    for (qsizetype n = 1; n <= bytes.size(); ++n) {
        // With the key "AB", position 1 takes B (66 + 1 = 67) and position 2 takes A (65 + 2 =
        // 67). XOR undoes itself, so the same pass serves both directions.
        const int k = static_cast<unsigned char>(m_keyBytes.at(n % keyLength));
        bytes[n - 1] = static_cast<char>(static_cast<unsigned char>(bytes.at(n - 1)) ^ ((k + n) % 256));
    }
    return bytes;
}

QByteArray TEvCriptografa::TextToCriptoBin(const QString& text) const
{
    QByteArray bytes = toWin1252(text);
    // Reversal comes before the mixing, so CriptoBinToText must mix first and reverse afterwards.
    std::reverse(bytes.begin(), bytes.end());
    return xorWithKey(bytes);
}

QString TEvCriptografa::CriptoBinToText(const QByteArray& criptoBin) const
{
    QByteArray bytes = xorWithKey(criptoBin);
    std::reverse(bytes.begin(), bytes.end());
    return fromWin1252(bytes);
}

QString TEvCriptografa::TextToCriptoHex(const QString& text) const
{
    return QString::fromLatin1(TextToCriptoBin(text).toHex().toUpper());
}

QString TEvCriptografa::CriptoHexToText(const QString& criptoHex) const
{
    const std::optional<QByteArray> bytes = hexPairs(criptoHex);
    return bytes ? CriptoBinToText(*bytes) : QString();
}

// The key starts at its first character here, and each output byte chains on the previous one.
QString TEvCriptografa::TextToCripto128(const QString& text) const
{
    if (isBlank(text) || isBlank(m_key))
        return {};
    int a = static_cast<int>(QRandomGenerator::global()->bounded(256));
    QString out = hexByte(a);
    qsizetype i = 0;
    for (char c : toWin1252(text)) {
        // i runs from 1 to the key's length and starts over: 1, 2, 3, 1 for three characters. The
        // blank-key test above guarantees at least one.
        i = i < m_keyBytes.size() ? i + 1 : 1;
        a = ((a + static_cast<unsigned char>(c)) % 255) ^ static_cast<unsigned char>(m_keyBytes.at(i - 1));
        out += hexByte(a);
    }
    return out;
}

QString TEvCriptografa::Cripto128ToText(const QString& cripto) const
{
    if (isBlank(cripto) || isBlank(m_key))
        return {};
    const std::optional<QByteArray> bytes = hexPairs(cripto);
    if (!bytes || bytes->isEmpty())
        return {};
    int a = static_cast<unsigned char>(bytes->at(0));
    qsizetype i = 0;
    QByteArray out;
    for (qsizetype p = 1; p < bytes->size(); ++p) {
        const int c = static_cast<unsigned char>(bytes->at(p));
        i = i < m_keyBytes.size() ? i + 1 : 1;
        // Undoes the XOR, then the sum modulo 255. Example: previous byte 200 and character 100
        // gave 300 % 255 = 45; since 45 is not above 200, 45 - 200 + 255 = 100 returns.
        const int e = c ^ static_cast<unsigned char>(m_keyBytes.at(i - 1));
        out += static_cast<char>(e > a ? e - a : e - a + 255);
        // The chain follows the enciphered byte, not the deciphered one, as in TextToCripto128.
        a = c;
    }
    return fromWin1252(out);
}

} // namespace zumar
