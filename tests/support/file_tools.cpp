#include "file_tools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace zumar::test {

void copiaPasta(const QString& de, const QString& para)
{
    QDirIterator it(de, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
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

} // namespace zumar::test
