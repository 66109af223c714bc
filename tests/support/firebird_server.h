#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace zumar::test {

// A Firebird server of one test: its configuration, security database and lock folder in a
// temporary folder, listening on a free loopback port. Never the system's service. Stopped
// when it goes out of scope.
class FirebirdServer {
public:
    // Hidden: the server sees its data folder where this process sees an empty folder (a mount
    // of its own), as a server whose folder this computer cannot see.
    enum class DataFolder { Shared, Hidden };

    explicit FirebirdServer(DataFolder folders = DataFolder::Shared);   // starts it; throws when it does not listen
    // The data folder shared, but the file `name` in it is, for the server, a file of its own
    // (ownFile()): as a server on another computer whose folder this one sees (NFS, SMB), where
    // the server's locks on the file never meet this computer's. Both files start empty.
    explicit FirebirdServer(const QString& name);
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    void start();
    void stop();   // as a crash would: the clients lose their connections at once
    // No file of the server grows past `bytes` from now on: a full disk without root.
    void limitFileSize(qint64 bytes);
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    int port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1/") + QString::number(m_port); }
    // "host/port:path", as the client library names a database on a server.
    QString address(const QString& path) const { return host() + u':' + path; }
    QString folder() const { return m_dir.path() + u'/'; }
    // The folder the server keeps its databases in, as it names it, and where its files really
    // are for this process (the same folder unless hidden).
    QString dataFolder() const { return folder() + QStringLiteral("dados/"); }
    QString dataFiles() const { return m_hidden ? folder() + QStringLiteral("oculta/") : dataFolder(); }
    QString ownFile() const { return folder() + QStringLiteral("oculta/") + m_ownFile; }
    static QString user() { return QStringLiteral("SYSDBA"); }
    static QString password();

private:
    void prepare(const QByteArray& hidden, const QByteArray& data);

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    bool m_hidden = false;
    QString m_ownFile;
};

// A database server that accepts connections and never answers: a hung server, a lost network.
// It holds each connection until `limitMs` have passed since it started, then closes it, so that
// a client waiting for an answer ends within a test's time even when nothing else ends it.
class SilentServer {
public:
    explicit SilentServer(int limitMs = 30000);   // throws when it cannot listen
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    QString host() const { return QStringLiteral("127.0.0.1/") + QString::number(m_port); }
    // Whether a client has connected and sent its first request, waiting at most `ms`.
    bool waitForRequest(int ms) const;

private:
    void serve(int limitMs);

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

} // namespace zumar::test
