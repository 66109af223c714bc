#pragma once

#include "core/data/data_set.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace Firebird {
class IAttachment;
class ITransaction;
}

namespace zumar::data {

// One Firebird attachment (user, password, lc_ctype WIN1252, dialect 3), opened on demand by
// the first statement. Statements outside an explicit transaction run in a read-committed
// transaction of their own that is committed when they end. The before-connect hook runs
// before every attach and may change the parameters; `tag` is free for the caller.
class Connection {
public:
    struct Parameters {
        QString database;
        QString user = QStringLiteral("SYSDBA");
        QString password;
        QString role;
        QString characterSet = QStringLiteral("WIN1252");
        int pageBuffers = 0;   // pages of this attachment's cache; 0 leaves the engine's own size
    };

    explicit Connection(QString name = {});
    ~Connection();   // detaches, committing a transaction left open
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& name() const { return m_name; }
    Parameters& parameters() { return m_params; }
    const Parameters& parameters() const { return m_params; }
    void setBeforeConnect(std::function<void(Connection&)> hook) { m_beforeConnect = std::move(hook); }
    // Tests: what `fault` throws for a database is its attach's failure, on the attaching thread
    // (memory the engine could not get, a thread that could not start).
    static void setAttachFault(std::function<void(const QString& database)> fault);
    // Sees every query before it runs (the benchmarks time the same queries bare).
    using QueryObserver = std::function<void(const QString& sql, const QVariantList& params)>;
    void setQueryObserver(QueryObserver observer) { m_queryObserver = std::move(observer); }
    int tag = 0;

    void open();
    void close();
    bool connected() const;
    // Creates the database the parameters name and stays attached to it; an existing file is
    // never replaced.
    void create();
    // Deletes the database file (through its server for "host/port:path"), attaching first.
    void drop();

    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Runs one statement with positional (?) or named (:NAME) parameters; answers rows affected.
    int execute(const QString& sql, const QVariantList& params = {});
    // The same, unprepared, for DDL and statements without parameters.
    void executeDirect(const QString& sql);
    // Runs a select (or an EXECUTE PROCEDURE with outputs) and fetches every row into memory.
    DataSet query(const QString& sql, const QVariantList& params = {});
    // Has Firebird check a statement's text and names without running it; errors throw.
    void prepare(const QString& sql);

    Firebird::IAttachment* attachment();   // opens the connection when needed
    Firebird::ITransaction* activeTransaction() const;

private:
    friend class Query;
    void attach(bool create);
    // Fills `target` with the rows, which a query opens in place rather than through a copy.
    void queryInto(DataSet& target, const QString& sql, const QVariantList& params);

    struct Impl;
    QString m_name;
    Parameters m_params;
    std::function<void(Connection&)> m_beforeConnect;
    QueryObserver m_queryObserver;
    std::unique_ptr<Impl> m_impl;
};

} // namespace zumar::data
