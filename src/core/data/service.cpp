#include "core/data/service.h"

#include "core/data/firebird_client.h"

#include <array>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace Firebird;

namespace zumar::data {

namespace {

// Service answers are clumplets: a tag, a two-byte little-endian length, the bytes.
unsigned readLength(const unsigned char*& p)
{
    const unsigned n = p[0] | (p[1] << 8);
    p += 2;
    return n;
}

QString readText(const unsigned char*& p)
{
    const unsigned n = readLength(p);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(p), n);
    p += n;
    return text;
}

// The embedded engine runs the backup tool in this process, and at the end of a short backup
// file it asks on standard input for the next volume. While a service runs here, standard input
// is the null device, so that question ends the restore at once instead of waiting.
class SemEntrada {
public:
    explicit SemEntrada(bool local)
    {
        if (!local)
            return;
        const int nulo = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (nulo < 0)
            return;
        m_anterior = ::dup(STDIN_FILENO);
        ::dup2(nulo, STDIN_FILENO);
        ::close(nulo);
    }
    ~SemEntrada()
    {
        if (m_anterior < 0)
            return;
        ::dup2(m_anterior, STDIN_FILENO);
        ::close(m_anterior);
    }
    SemEntrada(const SemEntrada&) = delete;
    SemEntrada& operator=(const SemEntrada&) = delete;

private:
    int m_anterior = -1;
};

} // namespace

struct ServiceManager::Impl {
    bool local = false;
    fb::Ref<IService> service;
    std::function<bool()> stop;

    void start(IXpbBuilder* spb)
    {
        fb::Status st;
        service->start(&st, spb->getBufferLength(&st), spb->getBuffer(&st));
    }

    // Asks for one item and answers the raw buffer; with `espera`, the answer comes within a
    // second, with or without the item.
    std::vector<unsigned char> query(unsigned char item, bool espera = false)
    {
        fb::Status st;
        std::vector<unsigned char> buffer(32000);   // the service API counts the length in 16 bits
        const unsigned char items[] = {item};
        const unsigned char prazo[] = {isc_info_svc_timeout, 4, 0, 1, 0, 0, 0};
        service->query(&st, espera ? sizeof prazo : 0, espera ? prazo : nullptr, sizeof items, items,
                       static_cast<unsigned>(buffer.size()), buffer.data());
        return buffer;
    }

    QString textItem(unsigned char item)
    {
        const std::vector<unsigned char> answer = query(item);
        const unsigned char* p = answer.data();
        if (*p++ != item)
            return {};
        return readText(p);
    }

    // Reads the service's output line by line until it has finished. A failure can be told
    // before the lines that name its first cause (a full disk behind a failed index): those
    // still queued are read before the failure is thrown.
    void drainLines(const Lines& line)
    {
        std::optional<DatabaseError> falha;
        for (;;) {
            if (stop && stop())
                throw DatabaseError(QStringLiteral("A espera pelo serviço foi interrompida."));
            std::vector<unsigned char> answer;
            try {
                answer = query(isc_info_svc_line, static_cast<bool>(stop));
            } catch (const DatabaseError& e) {
                if (falha)
                    break;   // a second error: nothing more will come
                falha = e;
                continue;
            }
            const unsigned char* p = answer.data();
            const auto ainda = [](unsigned char c) { return c == isc_info_svc_timeout || c == isc_info_data_not_ready; };
            if (ainda(*p) || (*p == isc_info_svc_line && (p[1] | p[2]) == 0 && ainda(p[3])))
                continue;   // no line within the second: the service goes on
            if (*p++ != isc_info_svc_line || (p[0] | p[1]) == 0)
                break;   // no line, or an empty one: the service has finished
            const QString text = readText(p);
            if (line)
                line(text);
        }
        if (falha)
            throw *falha;
    }

    fb::Ref<IXpbBuilder> action(unsigned char tag)
    {
        fb::Status st;
        fb::Ref<IXpbBuilder> spb(fb::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0));
        spb->insertTag(&st, tag);
        return spb;
    }
};

ServiceManager::ServiceManager(const QString& host, const QString& user, const QString& password)
    : m_impl(std::make_unique<Impl>())
{
    fb::Status st;
    fb::Ref<IXpbBuilder> spb(fb::util()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0));
    spb->insertString(&st, isc_spb_user_name, user.toUtf8().constData());
    if (!password.isEmpty())
        spb->insertString(&st, isc_spb_password, password.toUtf8().constData());
    const QByteArray name = (host.isEmpty() ? QString() : host + u':').toUtf8() + "service_mgr";
    const unsigned char* buffer = spb->getBuffer(&st);
    const std::vector<unsigned char> parameters(buffer, buffer + spb->getBufferLength(&st));
    m_impl->local = host.isEmpty();
    const fb::KeepProcessSignals keptSignals;
    m_impl->service.reset(static_cast<IService*>(fb::attachUnlessStopped([name, parameters]() -> IReferenceCounted* {
        fb::Status status;
        fb::Ref<IProvider> provider(fb::master()->getDispatcher());
        return provider->attachServiceManager(&status, name.constData(), static_cast<unsigned>(parameters.size()), parameters.data());
    })));
}

ServiceManager::~ServiceManager()
{
    if (!m_impl->service)
        return;
    try {
        fb::Status st;
        m_impl->service->detach(&st);
        m_impl->service.forget();
    } catch (const DatabaseError& e) {
        qWarning("%s", e.what());
    }
}

void ServiceManager::setStop(std::function<bool()> stop)
{
    m_impl->stop = std::move(stop);
}

QString ServiceManager::serverVersion()
{
    return m_impl->textItem(isc_info_svc_server_version);
}

QString ServiceManager::installationPath()
{
    return m_impl->textItem(isc_info_svc_get_env);
}

void ServiceManager::backup(const QString& database, const QString& backupFile, const Lines& line)
{
    fb::Status st;
    fb::Ref<IXpbBuilder> spb = m_impl->action(isc_action_svc_backup);
    spb->insertString(&st, isc_spb_dbname, database.toUtf8().constData());
    spb->insertString(&st, isc_spb_bkp_file, backupFile.toUtf8().constData());
    spb->insertTag(&st, isc_spb_verbose);
    m_impl->start(spb.get());
    m_impl->drainLines(line);
}

void ServiceManager::restore(const QString& backupFile, const QString& database, int pageSize, const Lines& line, bool replace)
{
    fb::Status st;
    fb::Ref<IXpbBuilder> spb = m_impl->action(isc_action_svc_restore);
    spb->insertString(&st, isc_spb_bkp_file, backupFile.toUtf8().constData());
    spb->insertString(&st, isc_spb_dbname, database.toUtf8().constData());
    spb->insertInt(&st, isc_spb_options, (replace ? isc_spb_res_replace : isc_spb_res_create) | isc_spb_res_use_all_space);
    if (pageSize > 0)
        spb->insertInt(&st, isc_spb_res_page_size, pageSize);
    spb->insertTag(&st, isc_spb_verbose);
    const SemEntrada semEntrada(m_impl->local);
    m_impl->start(spb.get());
    m_impl->drainLines(line);
}

void ServiceManager::validate(const QString& database, const Lines& line)
{
    fb::Status st;
    fb::Ref<IXpbBuilder> spb = m_impl->action(isc_action_svc_repair);
    spb->insertString(&st, isc_spb_dbname, database.toUtf8().constData());
    // check_db (gfix's -no_update) makes it a report: validate_db and full alone mend what they
    // find (pointer pages rewritten, pages released), and a damaged page pointer can send that
    // mending far past the file's end.
    spb->insertInt(&st, isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_full | isc_spb_rpr_check_db);
    m_impl->start(spb.get());
    m_impl->drainLines(line);
}

void ServiceManager::sweep(const QString& database, const Lines& line)
{
    fb::Status st;
    fb::Ref<IXpbBuilder> spb = m_impl->action(isc_action_svc_repair);
    spb->insertString(&st, isc_spb_dbname, database.toUtf8().constData());
    spb->insertInt(&st, isc_spb_options, isc_spb_rpr_sweep_db);
    m_impl->start(spb.get());
    m_impl->drainLines(line);
}

QStringList ServiceManager::users()
{
    fb::Ref<IXpbBuilder> spb = m_impl->action(isc_action_svc_display_user);
    m_impl->start(spb.get());
    const std::vector<unsigned char> answer = m_impl->query(isc_info_svc_get_users);
    const unsigned char* p = answer.data();
    if (*p++ != isc_info_svc_get_users)
        return {};
    const unsigned total = readLength(p);
    const unsigned char* end = p + total;
    QStringList names;
    while (p < end) {
        const unsigned char tag = *p++;
        switch (tag) {
        case isc_spb_sec_username:
            names << readText(p);
            break;
        case isc_spb_sec_firstname:
        case isc_spb_sec_middlename:
        case isc_spb_sec_lastname:
        case isc_spb_sec_groupname:
            readText(p);
            break;
        case isc_spb_sec_userid:
        case isc_spb_sec_groupid:
        case isc_spb_sec_admin:
            p += 4;
            break;
        default:
            return names;   // isc_info_end, or an item this reader does not know
        }
    }
    return names;
}

void ServiceManager::addUser(const QString& user, const QString& password)
{
    fb::Status st;
    fb::Ref<IXpbBuilder> spb = m_impl->action(isc_action_svc_add_user);
    spb->insertString(&st, isc_spb_sec_username, user.toUtf8().constData());
    spb->insertString(&st, isc_spb_sec_password, password.toUtf8().constData());
    spb->insertString(&st, isc_spb_sec_firstname, "");
    spb->insertString(&st, isc_spb_sec_middlename, "");
    spb->insertString(&st, isc_spb_sec_lastname, "");
    m_impl->start(spb.get());
}

} // namespace zumar::data
