#include "app/termination.h"

#include "core/stop_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace zumar::app {

void retemSinaisDeTermino()
{
    // a child (a browser opened from a link) takes both signals as usual
    static const int filhos = ::pthread_atfork(nullptr, nullptr, liberaSinaisDeTermino);
    Q_UNUSED(filhos);
    const sigset_t sinais = sinaisDeTermino();
    ::pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
}

EncerramentoPorSinal::EncerramentoPorSinal(std::function<void()> fechaTelas) : m_fechaTelas(std::move(fechaTelas))
{
    retemSinaisDeTermino();
    const sigset_t sinais = sinaisDeTermino();
    m_canal = ::signalfd(-1, &sinais, SFD_CLOEXEC | SFD_NONBLOCK);
    if (m_canal < 0) {
        liberaSinaisDeTermino();   // without the channel the signals keep their default action
        return;
    }
    m_aviso = new QSocketNotifier(m_canal, QSocketNotifier::Read, this);
    connect(m_aviso, &QSocketNotifier::activated, this, &EncerramentoPorSinal::encerra);
}

EncerramentoPorSinal::~EncerramentoPorSinal()
{
    delete m_aviso;
    if (m_canal >= 0)
        ::close(m_canal);
    liberaSinaisDeTermino();
}

void EncerramentoPorSinal::encerra()
{
    signalfd_siginfo sinal {};
    [[maybe_unused]] const ssize_t lido = ::read(m_canal, &sinal, sizeof sinal);
    m_aviso->setEnabled(false);
    liberaSinaisDeTermino();
    m_recebido = true;
    // A box waiting for an answer would hold the start, whose loop exit() does not reach.
    for (QWidget* modal = QApplication::activeModalWidget(); modal; modal = QApplication::activeModalWidget()) {
        modal->close();
        if (QApplication::activeModalWidget() == modal)
            break;
    }
    if (m_fechaTelas)
        m_fechaTelas();
    QCoreApplication::exit(0);
}

} // namespace zumar::app
