/*
 * Runs real Firebird servers and mute listeners for tests, both on loopback. Both FirebirdServer
 * constructors end in prepare(), which fills the temporary folder, configures the process and
 * calls start(); start() returns once the port accepts a connection, and can follow stop() because
 * port and configuration are kept. What the server must see differently from the test is
 * bind-mounted in the forked child, before the server program replaces it. SilentServer listens
 * first and then starts its thread; the two sides meet through an atomic stop flag and an atomic
 * request count.
 */
#include "support/firebird_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <vector>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zumar::test {

namespace {

int freeLoopbackPort()
{
    // Port 0 lets the kernel choose a free port; the probe closes on return, so the server can
    // bind the same number afterwards.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free loopback port");
    return probe.serverPort();
}

// The installed Firebird's own folder: the server looks for its messages and character sets
// beside its configuration. It refuses a character-set module reached through a link, so
// that one is copied.
QString firebirdRoot()
{
    for (const QString& arch : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = QStringLiteral("/usr/lib/%1/firebird/3.0/").arg(arch);
        if (QFile::exists(candidate + QStringLiteral("firebird.msg")))
            return candidate;
    }
    throw std::runtime_error("the Firebird installation was not found");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Runs in the server's process before it starts: a mount namespace of its own (inside a user
// namespace without root) in which `data` (a folder or a file) is `hidden`.
bool hideDataFolder(const QByteArray& hidden, const QByteArray& data)
{
    // Without root, mounting needs a user namespace in which this process is root: uid 1000 gives
    // the map "0 1000 1", one id, 0 inside and 1000 outside. Both ids are read before unshare(),
    // since afterwards an unmapped process sees the overflow id.
    if (::geteuid() != 0) {
        const QByteArray uid = "0 " + QByteArray::number(::geteuid()) + " 1";
        const QByteArray gid = "0 " + QByteArray::number(::getegid()) + " 1";
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // The kernel takes gid_map from an unprivileged process only after setgroups has been
        // denied, so this order matters.
        for (const auto& [file, text] : {std::pair{"/proc/self/setgroups", QByteArray("deny")}, {"/proc/self/uid_map", uid},
                                         {"/proc/self/gid_map", gid}}) {
            const int fd = ::open(file, O_WRONLY);
            if (fd < 0 || ::write(fd, text.constData(), text.size()) != text.size())
                return false;
            ::close(fd);
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    // Making the whole tree private first keeps the bind mount from spreading back to the test's
    // process. After it, the path `data` leads the server to `hidden`, while the test still finds
    // the original there.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount(hidden.constData(), data.constData(), nullptr, MS_BIND, nullptr) == 0;
}

} // namespace

QString FirebirdServer::password()
{
    return QStringLiteral(ZUMAR_TEST_SERVER_PASSWORD);
}

FirebirdServer::FirebirdServer(DataFolder folders) : m_hidden(folders == DataFolder::Hidden)
{
    prepare(m_hidden ? QFile::encodeName(folder() + QStringLiteral("oculta/")) : QByteArray(), QFile::encodeName(dataFolder()));
}

FirebirdServer::FirebirdServer(const QString& name) : m_ownFile(name)
{
    QDir().mkpath(dataFolder());
    QDir().mkpath(folder() + QStringLiteral("oculta"));
    // A bind mount needs an existing target, and a file can only be mounted over a file, so both
    // are created before prepare() starts the server.
    writeFile(dataFolder() + name, {});
    writeFile(ownFile(), {});
    prepare(QFile::encodeName(ownFile()), QFile::encodeName(dataFolder() + name));
}

void FirebirdServer::prepare(const QByteArray& hidden, const QByteArray& data)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder for the server");
    m_port = freeLoopbackPort();
    const QString security = folder() + QStringLiteral("security3.fdb");
    if (!QFile::copy(QStringLiteral(ZUMAR_TEST_SECURITY_DB), security))
        throw std::runtime_error("cannot copy the security database");
    // QFile::copy brings the source's permissions along; the server must be able to write here
    // even when the source is read-only.
    QFile::setPermissions(security, QFile::ReadOwner | QFile::WriteOwner);
    QFile::link(firebirdRoot() + QStringLiteral("firebird.msg"), folder() + QStringLiteral("firebird.msg"));
    QDir().mkpath(folder() + QStringLiteral("intl"));
    QFile::copy(firebirdRoot() + QStringLiteral("intl/libfbintl.so"), folder() + QStringLiteral("intl/libfbintl.so"));
    QDir().mkpath(folder() + QStringLiteral("lock"));
    QDir().mkpath(dataFolder());
    // dados/ is the mount point and dataFiles() the real folder; both must exist before the child
    // mounts one over the other.
    QDir().mkpath(dataFiles());
    writeFile(folder() + QStringLiteral("databases.conf"), {});
    writeFile(folder() + QStringLiteral("firebird.conf"),
              QStringLiteral("ServerMode = Super\nRemoteBindAddress = 127.0.0.1\nRemoteServicePort = %1\nSecurityDatabase = %2\n")
                  .arg(m_port)
                  .arg(security)
                  .toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), m_dir.path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), folder() + QStringLiteral("lock"));
    m_process.setProcessEnvironment(env);
    m_process.setProgram(QStringLiteral("/usr/sbin/firebird"));
    m_process.setStandardInputFile(QProcess::nullDevice());   // as a service has it
    m_process.setStandardOutputFile(folder() + QStringLiteral("server.log"));
    m_process.setStandardErrorFile(folder() + QStringLiteral("server.log"), QIODevice::Append);
    // A test that crashes must not leave its server behind. Past a file-size limit a write
    // fails as on a full disk instead of killing the server.
    m_process.setChildProcessModifier([hidden, data] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An ignored signal stays ignored across exec, which a handler would not.
        std::signal(SIGXFSZ, SIG_IGN);
        // A failed mount ends the child before the server runs, so start() throws instead of
        // leaving a test with a folder that is not hidden.
        if (!hidden.isEmpty() && !hideDataFolder(hidden, data))
            ::_exit(97);
    });
    start();
}

FirebirdServer::~FirebirdServer()
{
    if (running())
        stop();   // its folder goes with it, so nothing needs an orderly shutdown
}

void FirebirdServer::start()
{
    m_process.start();
    if (!m_process.waitForStarted(5000))
        throw std::runtime_error("the Firebird server did not start: " + m_process.errorString().toStdString());
    // Ready once it accepts a connection on its port.
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_port));
        if (probe.waitForConnected(100))
            return;
        if (!running())
            break;
        // This wait is also where QProcess notices that the server has ended, as no event loop
        // runs here; the running() check above relies on it.
        m_process.waitForFinished(20);   // lets the server work instead of spinning
    }
    throw std::runtime_error("the Firebird server does not listen on its port");
}

// Limits the running process, so a server started again afterwards does not carry the limit. The
// hard limit falls too: raising it later needs privilege, and without that the call throws.
void FirebirdServer::limitFileSize(qint64 bytes)
{
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    if (::prlimit(static_cast<pid_t>(m_process.processId()), RLIMIT_FSIZE, &limit, nullptr) != 0)
        throw std::runtime_error("cannot limit the server's file size");
}

void FirebirdServer::stop()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

SilentServer::SilentServer(int limitMs)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address was left with port 0, so bind() picks a free port and getsockname() reads it
    // back.
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the silent server cannot listen");
    m_port = ntohs(address.sin_port);
    // Started last: the socket already listens and m_port is set, so a client may connect as soon
    // as the constructor returns.
    m_thread = std::thread([this, limitMs] { serve(limitMs); });
}

SilentServer::~SilentServer()
{
    // The thread still polls the listener until it sees the flag, so the socket is closed after
    // the join.
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

bool SilentServer::waitForRequest(int ms) const
{
    for (const QDeadlineTimer deadline(ms); !deadline.hasExpired(); QThread::msleep(5))
        if (m_requests > 0)
            return true;
    return m_requests > 0;
}

// Accepts, reads what the clients send and answers nothing, polling in short steps so that the
// destructor is never kept waiting.
void SilentServer::serve(int limitMs)
{
    const QDeadlineTimer limit(limitMs);
    std::vector<pollfd> sockets{{m_listener, POLLIN, 0}};
    while (!m_stop && !limit.hasExpired()) {
        if (::poll(sockets.data(), sockets.size(), 20) <= 0)
            continue;
        if (sockets[0].revents & POLLIN)
            if (const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
                sockets.push_back({client, POLLIN, 0});
        // Backwards, so that erasing entry i shifts only entries already visited. A client
        // accepted in this round has revents 0 and waits for the next poll.
        for (std::size_t i = sockets.size() - 1; i >= 1; --i)
            if (sockets[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                char bytes[512];
                // Counts reads, not clients: a request of 600 bytes can count twice with this
                // 512-byte buffer.
                if (::read(sockets[i].fd, bytes, sizeof bytes) > 0) {
                    ++m_requests;
                } else {   // the client went away
                    ::close(sockets[i].fd);
                    sockets.erase(sockets.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
    }
    for (std::size_t i = 1; i < sockets.size(); ++i)
        ::close(sockets[i].fd);
}

} // namespace zumar::test
