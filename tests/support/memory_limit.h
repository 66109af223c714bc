#pragma once

#include <QByteArray>
#include <QFile>
#include <sys/resource.h>

namespace zumar::test {

// The process may map only `folga` bytes more than it maps now while this lives: no thread
// stack (8 MB) fits, small allocations still do.
class LimiteDeMemoria {
public:
    explicit LimiteDeMemoria(rlim_t folga)
    {
        ::getrlimit(RLIMIT_AS, &m_antes);
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        const QByteArray texto = status.readAll();
        const qsizetype linha = texto.indexOf("VmSize:");
        const rlim_t mapeado = texto.mid(linha + 7, texto.indexOf('\n', linha) - linha - 7).trimmed().split(' ').value(0).toULongLong() * 1024;
        rlimit limite = m_antes;
        limite.rlim_cur = mapeado + folga;
        ::setrlimit(RLIMIT_AS, &limite);
    }
    ~LimiteDeMemoria() { ::setrlimit(RLIMIT_AS, &m_antes); }
    LimiteDeMemoria(const LimiteDeMemoria&) = delete;
    LimiteDeMemoria& operator=(const LimiteDeMemoria&) = delete;

private:
    rlimit m_antes {};
};

} // namespace zumar::test
