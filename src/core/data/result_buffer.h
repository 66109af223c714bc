#pragma once

#include "core/data/data_set.h"

#include <QByteArray>
#include <QVariant>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace zumar::data {

// Where one column lies in a fetched row, as Firebird's output message describes it.
struct RawColumn {
    unsigned sqlType = 0;   // without the nullable bit
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

// Fetched rows kept as Firebird delivered them, in blocks so that growing never copies;
// blob contents beside them, the row's blob slot holding the index into `blobs`.
struct ResultBuffer {
    std::vector<RawColumn> columns;
    std::vector<QByteArray> blobs;

    void setRowSize(unsigned size)
    {
        m_rowSize = size;
        m_rowsPerBlock = std::max(1u, kBlockBytes / std::max(1u, size));
    }
    unsigned rowSize() const { return m_rowSize; }
    std::size_t rowCount() const { return m_rows; }
    // Room for one more row, where Firebird fetches it directly.
    unsigned char* appendRow()
    {
        if (m_rows % m_rowsPerBlock == 0)
            m_blocks.push_back(std::make_unique<unsigned char[]>(std::size_t(m_rowsPerBlock) * m_rowSize));
        return rowAt(m_rows++);
    }
    void dropLastRow() { --m_rows; }
    const unsigned char* row(std::size_t i) const { return const_cast<ResultBuffer*>(this)->rowAt(i); }
    bool isNull(std::size_t row, std::size_t column) const
    {
        std::int16_t flag;
        std::memcpy(&flag, this->row(row) + columns[column].nullOffset, sizeof flag);
        return flag != 0;
    }
    QVariant value(std::size_t row, std::size_t column) const;

private:
    static constexpr unsigned kBlockBytes = 1u << 20;
    unsigned char* rowAt(std::size_t i) { return m_blocks[i / m_rowsPerBlock].get() + (i % m_rowsPerBlock) * m_rowSize; }

    unsigned m_rowSize = 0;
    unsigned m_rowsPerBlock = 1;
    std::size_t m_rows = 0;
    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
};

FieldType fieldTypeOf(const RawColumn& column);
// The text a value shows in a data set, by the program's rendering rules.
QString renderText(const QVariant& value);

} // namespace zumar::data
