#include "core/data/win1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QHash>
#include <array>

namespace zumar {

namespace {

// One table, made once by Qt's own codec, so the per-character work is a lookup.
struct Table {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;

    Table()
    {
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            toUnicode[b] = s.size() == 1 ? s.at(0).unicode() : u'?';
            fromUnicode.insert(toUnicode[b], byte);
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

QByteArray toWin1252(const QString& text)
{
    const auto& map = table().fromUnicode;
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            out.append(static_cast<char>(c.unicode()));
        else
            out.append(map.value(c.unicode(), '?'));
    }
    return out;
}

} // namespace zumar
