#pragma once

#include "core/data/database_error.h"

#include <firebird/Interface.h>

#include <csignal>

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

// Around every attach: the client library installs SIGTERM and SIGINT handlers of its own at
// its first attach, which shut the engine down instead of ending the process (a tool that hangs
// or ends as "connection shutdown", a program whose own handling is bypassed). While it lives,
// both signals wait in this thread; the destructor puts back the actions the process had
// chosen and lets a waiting signal through.
class KeepProcessSignals {
public:
    KeepProcessSignals();
    ~KeepProcessSignals();
    KeepProcessSignals(const KeepProcessSignals&) = delete;
    KeepProcessSignals& operator=(const KeepProcessSignals&) = delete;

private:
    struct sigaction m_term {};
    struct sigaction m_int {};
    sigset_t m_mask {};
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
