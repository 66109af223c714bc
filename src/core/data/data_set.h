#pragma once

#include "core/data/asked_names.h"
#include "core/data/database_error.h"
#include "core/data/decimal.h"
#include "core/data/field.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zumar::data {

struct ResultBuffer;

struct SqlStatement {
    QString sql;
    QVariantList params;
};

// An in-memory table of rows, the part the screens and writers see of a query result.
// Rows fetched from Firebird stay as raw message buffers and are decoded on demand; a row
// is materialised into values only when edited. Changes are kept in a change log until
// Query::applyUpdates writes them in one transaction.
//
// Navigation follows the data sets the program was designed on: last() sets eof() while
// staying on the last row; next() on the last row sets eof() and stays there.
class DataSet {
public:
    enum class State { Inactive, Browse, Edit, Insert };
    // UpdateRecord asks bound controls to write what they hold before a post;
    // Destroyed tells them to let go.
    enum class Event { Opened, Closed, Scrolled, DataChanged, StateChanged, UpdateRecord, Destroyed };
    using Observer = std::function<void(Event)>;
    using RowPredicate = std::function<bool(const DataSet&, int row)>;

    DataSet();
    explicit DataSet(QString name);
    ~DataSet();
    DataSet(DataSet&&) noexcept;
    DataSet& operator=(DataSet&&) noexcept;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // Field definitions of a data set that is not filled from a query (CdsLog, in-memory tables).
    void addField(Field field);
    void createDataSet();   // opens an empty data set over the defined fields
    void close();
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    const std::vector<Field>& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const;          // -1 when absent, case-insensitive
    int fieldIndexOrThrow(const QString& name) const;   // DatabaseError naming the field
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    // Navigation over the rows that pass the filter.
    int recordCount() const { return static_cast<int>(m_view.size()); }
    bool isEmpty() const { return m_view.empty(); }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recNo() const;                   // 1-based; 0 when empty
    void first();
    void next();
    void prior();
    void last();
    void moveTo(int recNo);

    // Current row (the edit buffer while editing).
    QVariant value(const QString& field) const { return value(fieldIndexOrThrow(field)); }
    QVariant value(int field) const;
    QString text(const QString& field) const { return text(fieldIndexOrThrow(field)); }
    QString text(int field) const;
    bool isNull(const QString& field) const { return value(field).isNull(); }
    qint64 asInteger(const QString& field) const;       // null and bad text read as 0
    Decimal asDecimal(const QString& field) const;      // null reads as 0
    double asFloat(const QString& field) const;
    QDate asDate(const QString& field) const;

    // Any visible row, for filters, indexes and tests.
    QVariant valueAt(int row, int field) const;
    QString textAt(int row, int field) const;
    int rowOfRecNo(int recNo) const { return m_view.at(recNo - 1); }

    void setFilter(RowPredicate predicate);             // empty predicate removes the filter
    bool locate(const QStringList& fields, const QVariantList& values, bool caseInsensitive = false);
    bool findKey(const QStringList& fields, const QVariantList& values) const;   // any row, no move

    // Editing. post() checks required fields; Query::applyUpdates() writes the change log.
    void append();
    void edit();
    void setValue(const QString& field, const QVariant& value) { setValue(fieldIndexOrThrow(field), value); }
    void setValue(int field, const QVariant& value);
    void post();
    void cancel();
    void remove();
    int changeCount() const;
    void cancelUpdates();
    void mergeChangeLog();

    // The statements that write the change log to `updateTable()`: deletes, then inserts and
    // updates in row order. Query::applyUpdates runs them.
    std::vector<SqlStatement> changeStatements() const;
    const std::optional<DatabaseError>& lastApplyError() const { return m_applyError; }
    QString updateTable() const;
    void setUpdateTable(const QString& table) { m_updateTable = table; }

    // The screen's own new-record step; runs before the key and entity rule.
    std::function<void(DataSet&)> onNewRecord;

    int addObserver(Observer observer);
    void removeObserver(int id);

    // Names of the key and entity fields found by the key convention; empty when none.
    QString keyField() const { return m_keyField >= 0 ? m_fields[m_keyField].name : QString(); }
    QString entityField() const { return m_entityField >= 0 ? m_fields[m_entityField].name : QString(); }

    // The entity number new rows receive in `DB` (the client configuration's), set once at start.
    static void setEntitySource(std::function<int()> source);
    static int currentEntity();
    // Shows the developer-mode report of empty required fields (the message seam, set at start).
    static void setRequiredFieldReporter(std::function<void(const QString&)> reporter);

private:
    friend class Query;
    friend class Connection;
    struct Row;

    void takeResult(std::unique_ptr<ResultBuffer> result, std::vector<Field> fields);
    void applyKeyConvention();
    void rebuildView();
    void notify(Event event);
    const std::vector<QVariant>& rowValues(int row) const;
    std::vector<QVariant> decodeRow(int row) const;
    void applyNewRecordRule();
    void assignTemporaryKey();
    void reportMissingRequiredInDesign() const;
    void checkRequired() const;
    int currentRow() const;

    QString m_name;
    std::vector<Field> m_fields;
    QHash<QString, int> m_fieldByName;
    mutable AskedNames m_askedNames;   // names as callers spell them, -1 when absent
    std::unique_ptr<ResultBuffer> m_result;
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted;
    std::vector<int> m_view;
    int m_pos = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    std::vector<QVariant> m_buffer;
    RowPredicate m_filter;
    QString m_updateTable;
    int m_keyField = -1;
    int m_entityField = -1;
    std::optional<DatabaseError> m_applyError;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextObserver = 1;
};

} // namespace zumar::data
