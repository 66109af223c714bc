#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zumar::test {

// Copies every file under `de` to the same place under `para`, writable by its owner (the
// templates are read-only).
void copiaPasta(const QString& de, const QString& para);
// Writes `conteudo` over the file at `caminho`; a failure fails the test.
void escreve(const QString& caminho, const QByteArray& conteudo);

// A child of this process running `programa` (its status "Name"): its pid and the signals it
// blocks ("SigBlk"); pid 0 while there is none (an ended child waiting to be reaped is none).
struct Filho {
    qint64 pid = 0;
    quint64 bloqueados = 0;
};
Filho filhoRodando(const QString& programa);

// A real file system of `bytes` (tmpfs) mounted on a temporary folder for the life of the
// object: a disk that fills up. Mounting needs root; without it `mounted()` is false.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path() + u'/'; }
    qint64 available() const;
    // Takes room with a file of its own until `bytes` remain free.
    void fillUntil(qint64 bytes);

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace zumar::test
