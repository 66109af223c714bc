#include "core/pool_threads.h"

#include <QSemaphore>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <new>

namespace zumar {

namespace {

std::atomic<bool> linhaPerdida{false};
QtMessageHandler anterior = nullptr;

// Qt tells a pool thread that could not be created only by this warning, on the starting thread.
void observa(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (texto.startsWith(QLatin1String("QThread::start: Thread creation error")))
        linhaPerdida = true;
    anterior(tipo, contexto, texto);
}

} // namespace

void mantemLinhas(QThreadPool& pool)
{
    pool.setExpiryTimeout(-1);
    const int quantas = pool.maxThreadCount();
    // Each task holds its thread until all have one, so that every thread is created now.
    const auto chegaram = std::make_shared<QSemaphore>();
    const auto seguem = std::make_shared<QSemaphore>();
    anterior = qInstallMessageHandler(observa);
    int iniciadas = 0;
    for (; iniciadas < quantas && !linhaPerdida; ++iniciadas)
        pool.start([chegaram, seguem] {
            chegaram->release();
            seguem->acquire();
        });
    qInstallMessageHandler(anterior);
    seguem->release(iniciadas);
    if (linhaPerdida)
        throw std::bad_alloc();
    chegaram->acquire(quantas);
}

bool poolComLinhaPerdida()
{
    return linhaPerdida;
}

} // namespace zumar
