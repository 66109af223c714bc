#pragma once

#include <QString>

namespace zumar::data {

enum class FieldType { Integer, BigInt, Decimal, Float, Text, Date, Time, Timestamp, Boolean, Blob, TextBlob };

struct Field {
    QString name;
    QString label;
    FieldType type = FieldType::Text;
    int size = 0;        // characters of a text field
    int scale = 0;       // decimals of a Decimal field
    bool required = false;
    bool inKey = false;  // part of the WHERE of updates and deletes
    QString relation;    // table the column comes from (empty for expressions)
    QString origin;      // column name in that table
};

} // namespace zumar::data
