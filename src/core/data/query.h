#pragma once

#include "core/data/connection.h"
#include "core/data/data_set.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace zumar::data {

// A statement with named parameters over a connection, filling a DataSet: the
// query / provider / client data set chain of the screens and engines in one object.
class Query : public DataSet {
public:
    explicit Query(QString name = {}, Connection* connection = nullptr);

    Connection* connection() const { return m_connection; }
    void setConnection(Connection* connection) { m_connection = connection; }
    const QString& sql() const { return m_sql; }
    void setSql(const QString& sql);                  // closes the data set, reads the :NAME parameters
    const QStringList& paramNames() const { return m_paramNames; }
    bool hasParam(const QString& name) const;
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;

    void open();                  // fetches all rows; a parameter named DB gets the entity number
    void open(const QString& sql, const QVariantList& positional = {});
    int execSql();                // runs a statement that returns no rows
    // Writes the change log to `updateTable()` in one transaction. Stops at more than maxErrors
    // failures; on failure rolls back, keeps the change log and remembers the first error. Inside
    // the caller's transaction it neither commits nor merges: the caller calls mergeChangeLog()
    // once its commit succeeded.
    int applyUpdates(int maxErrors = 0) { return applyUpdates(*requireConnection(), maxErrors); }
    int applyUpdates(Connection& connection, int maxErrors = 0);

    // Runs before every open; the base data module uses it to rebind the connection.
    std::function<void(Query&)> beforeOpen;

private:
    Connection* requireConnection() const;
    QVariantList boundValues() const;

    Connection* m_connection = nullptr;
    QString m_sql;
    QString m_positionalSql;
    QStringList m_paramNames;
    QVariantList m_paramValues;
    QVariantList m_positional;
};

} // namespace zumar::data
