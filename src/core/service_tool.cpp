// zumar-servico: one backup or restore of the embedded engine, run by the administration
// helper in a process of its own (see local_service.h). Progress lines go to standard output,
// the error's text to standard error.
#include "core/data/database_error.h"
#include "core/data/firebird_client.h"
#include "core/data/service.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList a;
    for (int i = 1; i < argc; ++i)
        a << QFile::decodeName(argv[i]);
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
    try {
        zumar::data::fb::setClientLibraryName(a[0]);
        zumar::data::ServiceManager servico({}, a[1], {});
        if (backup)
            servico.backup(a[3], a[4], linha);
        else
            servico.restore(a[3], a[4], a[5].toInt(), linha);
        return 0;
    } catch (const zumar::Error& e) {
        std::fputs(e.message().toUtf8().constData(), stderr);
        return 1;
    }
}
