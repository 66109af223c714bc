// zumar-servico: one backup or restore of the embedded engine, run by the administration
// helper in a process of its own (see core/local_service.h). Progress lines go to standard
// output; an error goes to standard error, its codes line first.
#include "core/data/database_error.h"
#include "core/data/firebird_client.h"
#include "core/data/service.h"
#include "core/local_service.h"

#include <QCoreApplication>
#include <QStringList>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <pthread.h>
#include <unistd.h>

namespace {

// The client library's own handler, in place while it attaches, would turn SIGTERM or SIGINT
// into a failed attach (told as an error, not as a stop): both wait until the attach is done,
// then end the tool with their default action, as the helper expects.
class SinaisEsperamOAttach {
public:
    SinaisEsperamOAttach()
    {
        sigset_t termino;
        sigemptyset(&termino);
        sigaddset(&termino, SIGTERM);
        sigaddset(&termino, SIGINT);
        ::pthread_sigmask(SIG_BLOCK, &termino, &m_antes);
    }
    ~SinaisEsperamOAttach() { ::pthread_sigmask(SIG_SETMASK, &m_antes, nullptr); }
    SinaisEsperamOAttach(const SinaisEsperamOAttach&) = delete;
    SinaisEsperamOAttach& operator=(const SinaisEsperamOAttach&) = delete;

private:
    sigset_t m_antes {};
};

} // namespace

int main(int argc, char** argv)
{
    // The engine takes file names beyond ASCII ("Área de Trabalho") only under a UTF-8 locale,
    // which it reads from the environment: set here, whatever the environment says (C, POSIX).
    ::setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    const QCoreApplication aplicacao(argc, argv);
    const QStringList a = QCoreApplication::arguments().mid(1);
    const bool backup = a.size() == 5 && a[2] == QLatin1String("backup");
    const bool restore = a.size() == 6 && a[2] == QLatin1String("restore");
    if (!backup && !restore) {
        std::fputs("uso: zumar-servico BIBLIOTECA USUARIO backup BASE ARQUIVO | restore ARQUIVO BASE PAGINA\n", stderr);
        return 2;
    }
    const auto linha = [](const QString& texto) {
        std::fputs((texto + u'\n').toUtf8().constData(), stdout);
        std::fflush(stdout);
    };
    int codigo = 0;
    try {
        zumar::data::fb::setClientLibraryName(a[0]);
        std::optional<zumar::data::ServiceManager> servico;
        {
            const SinaisEsperamOAttach esperam;
            servico.emplace(QString(), a[1], QString());
        }
        if (backup)
            servico->backup(a[3], a[4], linha);
        else
            servico->restore(a[3], a[4], a[5].toInt(), linha);
    } catch (const zumar::data::DatabaseError& e) {
        std::fputs(zumar::linhaDeCodigos(e).constData(), stderr);
        std::fputs(e.message().toUtf8().constData(), stderr);
        codigo = 1;
    } catch (const zumar::Error& e) {
        std::fputs(e.message().toUtf8().constData(), stderr);
        codigo = 1;
    }
    // The embedded engine's service thread may still be ending when the service has reported its
    // end; the libraries' exit-time destructors would pull its state away under it (a crash that
    // reads as a failed backup). Its work is on disk by then: leave without them.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(codigo);
}
