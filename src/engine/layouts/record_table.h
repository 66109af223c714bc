#pragma once

#include "core/data/asked_names.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zumar::layouts {

enum class FieldKind { Text, Integer };

struct Field {
    QString name;   // the XML element name
    int size = 0;   // most characters a text field keeps
    FieldKind kind = FieldKind::Text;
};

// The in-memory table of one record type. A writer appends a row, sets its fields by name and
// posts it; the XML writer reads the rows in order. Values are kept as the file carries them:
// text in Windows-1252 characters cut to the field's size, integers in decimal, unset as empty.
// With index fields set, rows read back in the order of those fields, compared as text; rows
// equal in all of them keep the order they were posted in.
class RecordTable {
public:
    RecordTable(QString name, std::vector<Field> fields);

    const QString& name() const { return m_name; }
    const std::vector<Field>& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const;   // any case; -1 when the record lacks the field

    void clear();    // no rows, nothing pending
    void append();   // a new pending row; one still pending is posted first
    // Throws Error when the record of this layout year has no such field, when no row is
    // pending, or when an integer field gets text that is not a 32-bit integer.
    void setField(const QString& name, const QString& text);
    void setField(int field, const QString& text);   // a position fieldIndex gave
    void post();
    // Field names separated by ';', any case; throws Error for a name the record lacks.
    // Kept when the table is cleared.
    void setIndexFieldNames(const QString& names);
    bool ordenada() const { return !m_index.empty(); }

    // While set, each posted row goes to `saida` and is not kept, so a file needs no memory
    // for its records; rowCount() counts those rows too. Refused (Error) for a table with index
    // fields, whose rows must all be known before the first is read. Empty: rows are kept again.
    using Saida = std::function<void(const std::vector<QString>&)>;
    void enviaPara(Saida saida);
    bool enviando() const { return static_cast<bool>(m_saida); }

    int rowCount() const { return static_cast<int>(m_rows.size()) + m_enviadas; }
    const QString& value(int row, int field) const { return m_rows[position(row)][field]; }

private:
    QString stored(const Field& field, const QString& text) const;
    int position(int row) const;

    QString m_name;
    std::vector<Field> m_fields;
    QHash<QString, int> m_byName;   // lower-case name -> position
    mutable data::AskedNames m_byAskedName;   // names as writers spell them -> position or -1
    std::vector<std::vector<QString>> m_rows;
    std::optional<std::vector<QString>> m_pending;
    std::vector<int> m_index;            // field positions of the order
    mutable std::vector<int> m_order;    // row positions in index order, rebuilt when read after a post
    mutable bool m_ordered = true;
    Saida m_saida;
    int m_enviadas = 0;                  // rows posted to m_saida since the last clear
};

} // namespace zumar::layouts
