#pragma once

#include "core/data/database_error.h"

#include <firebird/Interface.h>

#include <csignal>
#include <functional>

namespace zumar::data::fb {

// The client library is loaded at run time so that its absence is a message, not a
// program that does not start.
bool clientLibraryAvailable();
// Another library name (an installation's own build); takes effect before the first load.
void setClientLibraryName(const QString& name);
QString clientLibraryName();
Firebird::IMaster* master();   // throws DatabaseError when the library cannot be loaded
Firebird::IUtil* util();

// Throws our DatabaseError with gds codes and formatted text, copied at once because the
// IStatus is reused by the next call.
class Status : public Firebird::BaseStatusWrapper<Status> {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    static void checkException(Status* status);
};

DatabaseError toError(const Firebird::IStatus* status);

// The program was asked to stop while an attach waited for its server: the attach is given up.
// Not an Error: there is nothing to tell the user, the program's own stop handling ends it.
class StopRequested : public std::exception {
public:
    const char* what() const noexcept override { return "stop requested during an attach"; }
};

// The read end of the channel the program's signal handler writes a stop request into, or -1
// when the program has no handler of its own. While one is set, an attach waits for a stop
// request as well as for the server. Once one has been set, the client library's own shutdown on
// SIGTERM or SIGINT is refused for good, so that the program ends in its own order.
void setStopChannel(int fd);

// Runs `attach` on a thread of its own while this one waits for it or for a stop request (then
// StopRequested; the attachment, if one still comes, is released by that thread). `attach` must
// own what it uses: the caller's stack may be gone when it returns. Without a stop channel it
// simply runs here.
Firebird::IReferenceCounted* attachUnlessStopped(std::function<Firebird::IReferenceCounted*()> attach);
// An attach given up on is still waiting inside the client library. The library's exit handler
// would wait for it (as long as the connect timeout): a program ending now ends with _exit.
bool abandonedAttachRunning();

// Around every attach: the client library installs SIGTERM and SIGINT handlers of its own at its
// first attach (they call the program's handler, then shut the library down unless refused).
// The destructor puts back the actions the process had chosen; nothing is blocked meanwhile, so
// no thread the library starts holds the signals back.
class KeepProcessSignals {
public:
    KeepProcessSignals();
    ~KeepProcessSignals();
    KeepProcessSignals(const KeepProcessSignals&) = delete;
    KeepProcessSignals& operator=(const KeepProcessSignals&) = delete;

private:
    struct sigaction m_term {};
    struct sigaction m_int {};
};

// Owns one reference of a Firebird interface. Firebird 3: commit(), detach(), close() and
// free() release the interface themselves on success, so call forget() after them; after a
// failure (or when never ended) only release() is due, which the destructor does.
template <typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : m_p(p) {}
    ~Ref() { reset(); }
    Ref(Ref&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    Ref& operator=(Ref&& o) noexcept
    {
        if (this != &o) {
            reset();
            m_p = o.m_p;
            o.m_p = nullptr;
        }
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void forget() { m_p = nullptr; }
    void reset(T* p = nullptr)
    {
        if (m_p) {
            if constexpr (requires(T* t) { t->release(); })
                m_p->release();
            else
                m_p->dispose();   // builders are disposable, not counted
        }
        m_p = p;
    }

private:
    T* m_p = nullptr;
};

} // namespace zumar::data::fb
