#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace zumar::data {

// One attachment to Firebird's service manager: "service_mgr" of the embedded engine when
// `host` is empty, else that of the server at "host/port". Every call blocks until the
// service has finished; Firebird's errors throw DatabaseError. The destructor detaches.
class ServiceManager {
public:
    using Lines = std::function<void(const QString&)>;

    ServiceManager(const QString& host, const QString& user, const QString& password);
    ~ServiceManager();
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    // Asked at least once a second while a service's lines are awaited: true ends the wait with
    // a DatabaseError without codes (the service itself may run on in the server).
    void setStop(std::function<bool()> stop);

    QString serverVersion();
    QString installationPath();
    // Each runs the action and hands every line the service writes to `line`.
    void backup(const QString& database, const QString& backupFile, const Lines& line);
    // Creates `database`, replacing a database there only when `replace` is set. A backup that
    // ends early stops the service without an error: the database it leaves is shut down.
    void restore(const QString& backupFile, const QString& database, int pageSize, const Lines& line, bool replace = false);
    // Reports what it finds and mends nothing.
    void validate(const QString& database, const Lines& line);
    void sweep(const QString& database, const Lines& line);
    QStringList users();
    void addUser(const QString& user, const QString& password);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace zumar::data
