/*
 * Helpers that let tests inspect a child process through /proc, copy and write files, and run
 * against a small tmpfs. SmallDisk mounts in its constructor, and its other methods work on that
 * directory until the destructor detaches it. A failed ASSERT_ returns only from the helper, so
 * the calling test carries on.
 */
#include "file_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zumar::test {

Filho filhoRodando(const QString& programa)
{
    for (const QString& pid : QDir(u"/proc"_qs).entryList(QDir::Dirs)) {
        // Entries without a readable status file, such as /proc/sys or a process that has just
        // ended, are skipped.
        QFile status(u"/proc/%1/status"_qs.arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromLatin1(status.readAll());
        const auto campo = [&](const char* nome) {
            return QRegularExpression(u"^%1:\\s*(\\S+)$"_qs.arg(QLatin1String(nome)), QRegularExpression::MultilineOption)
                .match(texto)
                .captured(1);
        };
        // Linux cuts Name to 15 characters, so a longer programa never matches. SigBlk is a
        // hexadecimal mask.
        if (campo("Name") == programa && campo("PPid").toLongLong() == QCoreApplication::applicationPid()
            && !campo("State").startsWith(u'Z'))
            return {pid.toLongLong(), campo("SigBlk").toULongLong(nullptr, 16)};
    }
    return {};
}

void copiaPasta(const QString& de, const QString& para)
{
    QDirIterator it(de, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        // The slash after de stays in the remainder: from /a to /b, /a/x/f becomes /b/x/f.
        const QString destino = para + origem.mid(de.size());
        QDir().mkpath(QFileInfo(destino).path());
        QFile::copy(origem, destino);
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    }
}

void escreve(const QString& caminho, const QByteArray& conteudo)
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    arquivo.write(conteudo);
}

SmallDisk::SmallDisk(qint64 bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    // Mounting needs root; otherwise the directory stays on the host filesystem, which available()
    // then measures.
    m_mounted = ::geteuid() == 0 && m_dir.isValid()
        && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH succeeds even while files there are open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

qint64 SmallDisk::available() const
{
    return QStorageInfo(m_dir.path()).bytesAvailable();
}

void SmallDisk::fillUntil(qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path() + QStringLiteral("enchimento")).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // Reserves real blocks from the file's end: with 1000 KiB free and 64 KiB wanted, it adds 936
    // KiB. A length of zero or less fails.
    ASSERT_EQ(::posix_fallocate(fd, ::lseek(fd, 0, SEEK_END), available() - bytes), 0);   // more of it on a later call
    ::close(fd);
}

} // namespace zumar::test
