#include "core/data/win1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace zumar {

namespace {

// One table, made once by Qt's own codec, so the per-character work is a lookup.
struct Table {
    std::array<char16_t, 256> toUnicode{};
    std::array<char, 0x10000> fromUnicode;   // one byte per UTF-16 unit: a lookup, no hashing

    Table()
    {
        fromUnicode.fill('?');
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            toUnicode[b] = s.size() == 1 ? s.at(0).unicode() : u'?';
            if (s.size() == 1)
                fromUnicode[toUnicode[b]] = byte;
        }
    }
};

const Table& table()
{
    static const Table t;
    return t;
}

} // namespace

QString fromWin1252(const char* data, qsizetype size)
{
    const auto& map = table().toUnicode;
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(map[static_cast<unsigned char>(data[i])]);
    return out;
}

char toWin1252(char16_t c)
{
    return c < 0x80 ? static_cast<char>(c) : table().fromUnicode[c];
}

QByteArray toWin1252(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (QChar c : text)
        *dst++ = toWin1252(c.unicode());
    return out;
}

} // namespace zumar
