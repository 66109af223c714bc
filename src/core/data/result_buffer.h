#pragma once

#include "core/data/field.h"

#include <QByteArray>
#include <QVariant>
#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace zumar::data {

// Where one column lies in Firebird's output message, and in the row as we keep it.
struct RawColumn {
    unsigned sqlType = 0;   // without the nullable bit
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned kept = 0;      // offset in the kept row: the value, or for text its place and length
};

// Fetched rows, each kept as Firebird delivered it but with text at its actual length, not
// its declared one: a VARCHAR(10240) holding ten characters costs ten bytes. Rows lie in
// blocks so that growing never copies; blob contents beside them, the row's blob slot holding
// the index into `blobs`.
//
// A kept row: one null byte per column, then the fixed-width values and, per text column, the
// offset (u32) and length (u16) of its bytes, which follow at the end of the row.
struct ResultBuffer {
    std::vector<RawColumn> columns;
    std::vector<QByteArray> blobs;

    // After `columns` is filled: the message length and the kept layout.
    void setMessageLength(unsigned length)
    {
        m_message.assign(length, 0);
        unsigned at = static_cast<unsigned>(columns.size());
        for (RawColumn& c : columns) {
            c.kept = at;
            at += isText(c) ? kTextSlot : c.length;
        }
        m_fixedSize = at;
    }
    // Where Firebird fetches the next row; keepRow() then keeps it.
    unsigned char* message() { return m_message.data(); }
    void keepRow()
    {
        std::size_t size = m_fixedSize;
        for (const RawColumn& c : columns)
            if (isText(c) && !messageNull(c))
                size += textInMessage(c).second;
        unsigned char* row = reserve(size);
        auto at = static_cast<std::uint32_t>(m_fixedSize);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const RawColumn& c = columns[i];
            const bool null = messageNull(c);
            row[i] = null;
            if (!isText(c)) {
                std::memcpy(row + c.kept, m_message.data() + c.offset, c.length);
                continue;
            }
            const auto [bytes, length] = null ? std::pair<const unsigned char*, std::uint16_t>{nullptr, 0} : textInMessage(c);
            std::memcpy(row + c.kept, &at, sizeof at);
            std::memcpy(row + c.kept + sizeof at, &length, sizeof length);
            if (length)
                std::memcpy(row + at, bytes, length);
            at += length;
        }
        m_rows.push_back(row);
    }

    std::size_t rowCount() const { return m_rows.size(); }
    const unsigned char* row(std::size_t i) const { return m_rows[i]; }
    bool isNull(std::size_t row, std::size_t column) const { return m_rows[row][column] != 0; }
    // The bytes of a text column of a kept row (CHAR without its trailing blanks).
    std::pair<const char*, std::uint16_t> text(std::size_t row, const RawColumn& c) const
    {
        const unsigned char* r = m_rows[row];
        std::uint32_t at;
        std::uint16_t length;
        std::memcpy(&at, r + c.kept, sizeof at);
        std::memcpy(&length, r + c.kept + sizeof at, sizeof length);
        return {reinterpret_cast<const char*>(r + at), length};
    }
    QVariant value(std::size_t row, std::size_t column) const;
    // The column's text as renderText(value()) gives it, read straight from the row for null,
    // text and numeric columns; false for the other types.
    bool text(std::size_t row, std::size_t column, QString& out) const;

private:
    static constexpr std::size_t kBlockBytes = 1u << 20;
    static constexpr unsigned kTextSlot = sizeof(std::uint32_t) + sizeof(std::uint16_t);

    static bool isText(const RawColumn& c);
    bool messageNull(const RawColumn& c) const
    {
        std::int16_t flag;
        std::memcpy(&flag, m_message.data() + c.nullOffset, sizeof flag);
        return flag != 0;
    }
    // A VARCHAR as sent; a CHAR without its trailing blanks, which reading drops anyway.
    std::pair<const unsigned char*, std::uint16_t> textInMessage(const RawColumn& c) const;

    unsigned char* reserve(std::size_t size)
    {
        if (m_blocks.empty() || m_free < size) {
            const std::size_t block = std::max(kBlockBytes, size);
            m_blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(block));   // every byte is written
            m_used = 0;
            m_free = block;
        }
        unsigned char* at = m_blocks.back().get() + m_used;
        m_used += size;
        m_free -= size;
        return at;
    }

    std::vector<unsigned char> m_message;
    unsigned m_fixedSize = 0;
    std::vector<const unsigned char*> m_rows;
    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
    std::size_t m_used = 0;
    std::size_t m_free = 0;
};

FieldType fieldTypeOf(const RawColumn& column);
// The text a value shows in a data set, by the program's rendering rules.
QString renderText(const QVariant& value);

} // namespace zumar::data
