#include "core/data/firebird_client.h"

#include "core/data/win1252.h"

#include <QLibrary>
#include <QObject>

#include <pthread.h>

namespace zumar::data::fb {

namespace {

using MasterFunction = Firebird::IMaster* (*)();

struct ClientLibrary {
    QString name = QStringLiteral("fbclient");
    Firebird::IMaster* master = nullptr;
    bool tried = false;

    Firebird::IMaster* load()
    {
        if (!tried) {
            tried = true;
            QLibrary library(name, 2);
            if (!library.load())
                library.setFileNameAndVersion(name, QString());
            if (library.isLoaded() || library.load()) {
                auto function = reinterpret_cast<MasterFunction>(library.resolve("fb_get_master_interface"));
                master = function ? function() : nullptr;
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
        v += (kind == isc_arg_cstring) ? 3 : 2;
    }
    std::vector<char> text(1024);
    for (;;) {
        const unsigned written = util()->formatStatus(text.data(), static_cast<unsigned>(text.size()),
                                                      const_cast<Firebird::IStatus*>(status));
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

KeepProcessSignals::KeepProcessSignals()
{
    sigset_t termino;
    sigemptyset(&termino);
    sigaddset(&termino, SIGTERM);
    sigaddset(&termino, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &termino, &m_mask);
    ::sigaction(SIGTERM, nullptr, &m_term);
    ::sigaction(SIGINT, nullptr, &m_int);
}

KeepProcessSignals::~KeepProcessSignals()
{
    ::sigaction(SIGTERM, &m_term, nullptr);
    ::sigaction(SIGINT, &m_int, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
}

} // namespace zumar::data::fb
