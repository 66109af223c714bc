/*
 * Turns named SQL into positional SQL once, in setSql(), and keeps one value per marker in marker
 * order, so that open() and execSql() can hand both straight to the connection. Rows read by
 * open() land in the data set itself; applyUpdates() takes the edits made there back to the
 * database as statements. SQL must be set before parameters, since setParam() throws for a name
 * the statement lacks.
 */
#include "core/data/query.h"

#include "core/data/result_buffer.h"
#include "core/data/sql_params.h"

namespace zumar::data {

Query::Query(QString name, Connection* connection) : DataSet(std::move(name)), m_connection(connection) {}

void Query::setSql(const QString& sql)
{
    close();
    m_sql = sql;
    PositionalSql positional = toPositional(sql);
    m_positionalSql = positional.sql;
    QVariantList previous = m_paramValues;
    QStringList previousNames = m_paramNames;
    m_paramNames.clear();
    m_paramValues.clear();
    for (const QString& name : positional.names) {
        m_paramNames << name;
        // A value set earlier survives a change of SQL when the new statement uses the same name;
        // a new name starts as null.
        const qsizetype old = previousNames.indexOf(name);
        m_paramValues << (old >= 0 ? previous[old] : QVariant());
    }
    m_positional.clear();
}

bool Query::hasParam(const QString& name) const
{
    return m_paramNames.contains(name.toUpper());
}

void Query::setParam(const QString& name, const QVariant& value)
{
    const QString key = name.toUpper();
    bool found = false;
    // No stop at the first match: a name used twice in the SQL has two entries, and both need the
    // value.
    for (qsizetype i = 0; i < m_paramNames.size(); ++i)
        if (m_paramNames[i] == key) {
            m_paramValues[i] = value;
            found = true;
        }
    if (!found)
        throw DatabaseError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

QVariant Query::param(const QString& name) const
{
    const qsizetype i = m_paramNames.indexOf(name.toUpper());
    return i >= 0 ? m_paramValues[i] : QVariant();
}

Connection* Query::requireConnection() const
{
    if (!m_connection)
        throw DatabaseError(QStringLiteral("%1: conexão não definida.").arg(name()));
    return m_connection;
}

QVariantList Query::boundValues() const
{
    // Positional values, when given, replace the named ones entirely, DB included; an empty list
    // means the named ones apply.
    return m_positional.isEmpty() ? m_paramValues : m_positional;
}

void Query::open()
{
    // Runs first because it may change the connection, which is looked up only below.
    if (beforeOpen)
        beforeOpen(*this);
    if (hasParam(QStringLiteral("DB")))
        setParam(QStringLiteral("DB"), DataSet::currentEntity());
    close();
    requireConnection()->queryInto(*this, m_positionalSql, boundValues());
}

void Query::open(const QString& sql, const QVariantList& positional)
{
    setSql(sql);
    m_positional = positional;
    open();
}

int Query::applyUpdates(Connection& connection, int maxErrors)
{
    if (state() == State::Edit || state() == State::Insert)
        post();
    m_applyError.reset();
    if (changeCount() == 0)
        return 0;
    const std::vector<SqlStatement> statements = changeStatements();

    const bool ownTransaction = !connection.inTransaction();
    if (ownTransaction)
        connection.beginTransaction();
    int errors = 0;
    for (const SqlStatement& s : statements) {
        // With maxErrors 0 the first failure makes errors 1 and the next statement is not run.
        if (errors > maxErrors)
            break;
        try {
            connection.execute(s.sql, s.params);
        } catch (const DatabaseError& e) {
            if (!m_applyError)
                m_applyError = e;
            ++errors;
        }
    }
    if (!ownTransaction)
        return errors;   // the caller commits, then merges the change log
    // maxErrors only decides how long the loop goes on: in a transaction of our own, a single
    // tolerated failure still undoes everything.
    if (errors > 0) {
        connection.rollback();
        return errors;
    }
    connection.commit();
    mergeChangeLog();
    return errors;
}

int Query::execSql()
{
    return requireConnection()->execute(m_positionalSql, boundValues());
}

} // namespace zumar::data
