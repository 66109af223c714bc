/*
 * Loads the Firebird client library at run time, turns its status vectors into DatabaseError and
 * lets a stop request interrupt a blocking attach. The library's interfaces are reached through
 * master(), which loads it on first use and throws when it is unavailable. With a stop channel
 * set, an attach runs on a detached thread while the caller polls for its end or for the stop.
 * Atomics carry the stop settings and the count of abandoned attaches between threads.
 */
#include "core/data/firebird_client.h"

#include "core/data/win1252.h"

#include <QLibrary>
#include <QObject>

#include <atomic>
#include <cerrno>
#include <ibase.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace zumar::data::fb {

namespace {

using MasterFunction = Firebird::IMaster* (*)();
using ShutdownCallbackFunction = ISC_STATUS (*)(ISC_STATUS*, FB_SHUTDOWN_CALLBACK, int, void*);

std::atomic<int> g_stopChannel{-1};
// Read when the callback fires, so it may be set after the library is loaded; setStopChannel(-1)
// does not clear it.
std::atomic<bool> g_ownStopHandling{false};
std::atomic<int> g_abandonedAttaches{0};

// The library's handler of SIGTERM and SIGINT asks for a shutdown of the whole library, on a
// thread of its own and at any later moment: a program that ends itself on those signals refuses
// it, or every later attach and detach would fail.
int refuseSignalShutdown(const int reason, const int, void*)
{
    return reason == fb_shutrsn_signal && g_ownStopHandling ? 1 : 0;
}

struct ClientLibrary {
    QString name = QStringLiteral("fbclient");
    Firebird::IMaster* master = nullptr;
    bool tried = false;

    Firebird::IMaster* load()
    {
        // A failure is remembered too: later calls return null without searching again until
        // setClientLibraryName replaces the whole object.
        if (!tried) {
            tried = true;
            // Major version 2 is tried first, then the plain name. The QLibrary destructor does
            // not unload, so master and the registered callback outlive this local object.
            QLibrary library(name, 2);
            if (!library.load())
                library.setFileNameAndVersion(name, QString());
            if (library.isLoaded() || library.load()) {
                auto function = reinterpret_cast<MasterFunction>(library.resolve("fb_get_master_interface"));
                master = function ? function() : nullptr;
                if (auto callback = reinterpret_cast<ShutdownCallbackFunction>(library.resolve("fb_shutdown_callback"))) {
                    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
                    callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr);
                }
            }
        }
        return master;
    }
};

ClientLibrary& client()
{
    static ClientLibrary library;
    return library;
}

} // namespace

bool clientLibraryAvailable()
{
    return client().load() != nullptr;
}

void setClientLibraryName(const QString& name)
{
    client() = ClientLibrary{name};
}

QString clientLibraryName()
{
    return client().name;
}

Firebird::IMaster* master()
{
    if (Firebird::IMaster* m = client().load())
        return m;
    throw DatabaseError(QObject::tr("Cannot load vendor library [%1]").arg(client().name));
}

Firebird::IUtil* util()
{
    return master()->getUtilInterface();
}

Status::Status() : BaseStatusWrapper(master()->getStatus()) {}

Status::~Status()
{
    status->dispose();
}

// The state is asked for only when a call has written to the status, and warnings alone do not
// throw.
void Status::checkException(Status* s)
{
    if (s->dirty && (s->getState() & Firebird::IStatus::STATE_ERRORS))
        throw toError(s->status);
}

DatabaseError toError(const Firebird::IStatus* status)
{
    std::vector<long> codes;
    long systemError = 0;
    const intptr_t* v = status->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t kind = v[0];
        if (kind == isc_arg_gds)
            codes.push_back(static_cast<long>(v[1]));
        else if (kind == isc_arg_unix && systemError == 0)
            systemError = static_cast<long>(v[1]);
        // Entries are a kind and a value, except isc_arg_cstring, which also carries a length; a
        // wrong step would read values as kinds.
        v += (kind == isc_arg_cstring) ? 3 : 2;
    }
    std::vector<char> text(1024);
    for (;;) {
        const unsigned written = util()->formatStatus(text.data(), static_cast<unsigned>(text.size()),
                                                      const_cast<Firebird::IStatus*>(status));
        // A full buffer is taken as cut text and retried at four times the size, from 1024 up to
        // 65536 bytes, where the text is accepted as it is.
        if (written < text.size() - 1 || text.size() >= 65536) {
            text.resize(written);
            break;
        }
        text.resize(text.size() * 4);
    }
    // Firebird's messages may quote our WIN1252 data.
    QString message = fromWin1252(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    return DatabaseError(message, std::move(codes), systemError);
}

void setStopChannel(int fd)
{
    g_stopChannel = fd;
    if (fd >= 0)
        g_ownStopHandling = true;
}

namespace {

// An attach on its own thread, shared with the thread that waits for it. Whichever of the two
// comes last frees it; an attachment that comes after the waiter gave up is released.
struct PendingAttach {
    // Guards the two flags, result and error, which both threads touch.
    std::mutex mutex;
    bool finished = false;
    bool abandoned = false;
    Firebird::IReferenceCounted* result = nullptr;
    std::exception_ptr error;
    const int done = ::eventfd(0, EFD_CLOEXEC);

    ~PendingAttach() { ::close(done); }

    void run(const std::function<Firebird::IReferenceCounted*()>& attach)
    {
        Firebird::IReferenceCounted* attached = nullptr;
        std::exception_ptr failure;
        try {
            // Runs without the lock, so the waiter can take it and give up while the attach still
            // blocks.
            attached = attach();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        // Nobody will collect the outcome now: a late attachment is released here and a late
        // failure dropped. The count falls last, once the release is done.
        if (abandoned) {
            if (attached)
                attached->release();
            --g_abandonedAttaches;
            return;
        }
        // The outcome is stored before the eventfd wakes the waiter, which then takes the same
        // lock to read it.
        result = attached;
        error = failure;
        finished = true;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(done, &one, sizeof one);
    }
};

} // namespace

Firebird::IReferenceCounted* attachUnlessStopped(std::function<Firebird::IReferenceCounted*()> attach)
{
    const int stop = g_stopChannel;
    const auto pending = stop < 0 ? nullptr : std::make_shared<PendingAttach>();
    // Without a stop channel or an eventfd the attach runs on the calling thread and cannot be
    // interrupted.
    if (!pending || pending->done < 0)
        return attach();
    try {
        // The thread holds its own share of pending, which therefore survives the waiter's
        // exception. Whatever attach captures must stay valid after this function has thrown.
        std::thread([pending, attach = std::move(attach)] { pending->run(attach); }).detach();
    } catch (const std::system_error&) {
        throw std::bad_alloc();   // no memory left for the thread's stack: told as memory, as any other
    }
    pollfd waits[2] = {{pending->done, POLLIN, 0}, {stop, POLLIN, 0}};
    // A signal interrupts poll without either descriptor being ready, so the wait starts again.
    while (::poll(waits, 2, -1) < 0 && errno == EINTR) {
    }
    const std::lock_guard lock(pending->mutex);
    // The flag decides, not the descriptor that woke poll: an attach that finished along with the
    // stop is still returned. Counting under the lock keeps the thread's decrement from coming
    // before this increment.
    if (!pending->finished) {
        pending->abandoned = true;
        ++g_abandonedAttaches;
        throw StopRequested();
    }
    if (pending->error)
        std::rethrow_exception(pending->error);
    return pending->result;
}

bool abandonedAttachRunning()
{
    return g_abandonedAttaches > 0;
}

// Only reads the current handlers; the destructor puts them back, undoing whatever code run during
// this object's lifetime installed for the two signals.
KeepProcessSignals::KeepProcessSignals()
{
    ::sigaction(SIGTERM, nullptr, &m_term);
    ::sigaction(SIGINT, nullptr, &m_int);
}

KeepProcessSignals::~KeepProcessSignals()
{
    ::sigaction(SIGTERM, &m_term, nullptr);
    ::sigaction(SIGINT, &m_int, nullptr);
}

} // namespace zumar::data::fb
