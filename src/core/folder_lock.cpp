/*
 * Reserves a folder by opening it and taking a non-blocking exclusive flock on that descriptor,
 * which must stay open for as long as the folder is in use. The symbolic link check works from the
 * path alone and takes no lock.
 */
#include "core/folder_lock.h"

#include "core/safe_file.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumar {

TravaPasta::~TravaPasta()
{
    libera();
}

bool TravaPasta::trava(const QString& pasta)
{
    // One object holds at most one folder. Locking the same folder again also needs this release,
    // since flock on a second open conflicts with the first.
    libera();
    const QString nome = QDir::toNativeSeparators(QDir::cleanPath(pasta));
    m_fd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        m_erro = QStringLiteral("Não foi possível abrir a pasta \"%1\": %2.").arg(nome, motivoDoSistema(errno));
        return false;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    // Saved before libera(), because close() may change errno.
    const int codigo = errno;
    libera();
    m_erro = codigo == EWOULDBLOCK
        ? QStringLiteral("A pasta \"%1\" está sendo gerada por outra execução do ZUM-AR. Aguarde o término dela e "
                         "gere os arquivos novamente.").arg(nome)
        : QStringLiteral("Não foi possível reservar a pasta \"%1\": %2.").arg(nome, motivoDoSistema(codigo));
    return false;
}

void TravaPasta::libera()
{
    if (m_fd >= 0) {
        ::close(m_fd);   // closing lets go of the lock
        m_fd = -1;
    }
}

QString recusaLinkDeOutroUsuario(const QString& pasta)
{
    struct stat info {};
    // cleanPath drops a trailing slash, with which lstat would describe the link's target instead
    // of the link.
    const QByteArray caminho = QFile::encodeName(QDir::cleanPath(pasta));
    if (::lstat(caminho.constData(), &info) != 0 || !S_ISLNK(info.st_mode) || info.st_uid == ::geteuid())
        return {};
    return QStringLiteral("A pasta \"%1\" é um link simbólico de outro usuário e não será usada. Apague-a ou escolha "
                          "outro local.").arg(QDir::toNativeSeparators(QDir::cleanPath(pasta)));
}

} // namespace zumar
