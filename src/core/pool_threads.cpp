#include "core/pool_threads.h"

#include <QSemaphore>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <new>

namespace zumar {

namespace {

std::atomic<bool> falhou{false};   // during the current call
std::atomic<bool> linhaPerdida{false};
QtMessageHandler anterior = nullptr;

// Qt tells a pool thread that could not be created only by this warning, on the starting thread.
void observa(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (texto.startsWith(QLatin1String("QThread::start: Thread creation error")))
        falhou = true;
    anterior(tipo, contexto, texto);
}

} // namespace

void mantemLinhas(QThreadPool& pool)
{
    pool.setExpiryTimeout(-1);
    const int quantas = pool.maxThreadCount();
    // Each task holds its thread until all are started, so that each start creates a thread; the
    // tasks are awaited, as a thread still setting itself up needs memory too.
    const auto chegaram = std::make_shared<QSemaphore>();
    const auto seguem = std::make_shared<QSemaphore>();
    falhou = false;
    anterior = qInstallMessageHandler(observa);
    int iniciadas = 0;
    for (; iniciadas < quantas && !falhou; ++iniciadas)
        pool.start([chegaram, seguem] {
            chegaram->release();
            seguem->acquire();
        });
    qInstallMessageHandler(anterior);
    seguem->release(iniciadas);
    if (falhou) {
        linhaPerdida = true;
        throw std::bad_alloc();
    }
    chegaram->acquire(quantas);
}

bool poolComLinhaPerdida()
{
    return linhaPerdida;
}

} // namespace zumar
