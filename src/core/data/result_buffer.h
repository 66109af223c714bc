#pragma once

#include "core/data/data_set.h"

#include <QByteArray>
#include <QVariant>
#include <cstring>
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

// Fetched rows kept as Firebird delivered them, back to back; blob contents beside them,
// the row's blob slot holding the index into `blobs`.
struct ResultBuffer {
    std::vector<RawColumn> columns;
    unsigned rowSize = 0;
    std::vector<unsigned char> arena;
    std::vector<QByteArray> blobs;

    std::size_t rowCount() const { return rowSize ? arena.size() / rowSize : 0; }
    const unsigned char* row(std::size_t i) const { return arena.data() + i * rowSize; }
    bool isNull(std::size_t row, std::size_t column) const
    {
        std::int16_t flag;
        std::memcpy(&flag, this->row(row) + columns[column].nullOffset, sizeof flag);
        return flag != 0;
    }
    QVariant value(std::size_t row, std::size_t column) const;
};

FieldType fieldTypeOf(const RawColumn& column);
// The text a value shows in a data set, by the program's rendering rules.
QString renderText(const QVariant& value);

} // namespace zumar::data
