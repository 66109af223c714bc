#include "app/termination.h"

#include "core/stop_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace zumar::app {

namespace {

// Read end and write end of the channel the handler writes each signal to.
int g_canal[2] = {-1, -1};

void anotaSinal(int sinal)
{
    const int erro = errno;
    const unsigned char numero = static_cast<unsigned char>(sinal);
    [[maybe_unused]] const ssize_t escrito = ::write(g_canal[1], &numero, 1);
    errno = erro;
}

} // namespace

void retemSinaisDeTermino()
{
    // a forked copy of this program that does not run another one must not write into our channel
    static const int filhos = ::pthread_atfork(nullptr, nullptr, liberaSinaisDeTermino);
    Q_UNUSED(filhos);
    if (g_canal[0] < 0 && ::pipe2(g_canal, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_canal[0] = g_canal[1] = -1;
        return;
    }
    struct sigaction acao {};
    acao.sa_handler = anotaSinal;
    acao.sa_flags = SA_RESTART;
    sigemptyset(&acao.sa_mask);
    ::sigaction(SIGTERM, &acao, nullptr);
    ::sigaction(SIGINT, &acao, nullptr);
}

EncerramentoPorSinal::EncerramentoPorSinal(std::function<void()> fechaTelas) : m_fechaTelas(std::move(fechaTelas))
{
    retemSinaisDeTermino();
    if (g_canal[0] < 0) {
        liberaSinaisDeTermino();   // without the channel the signals keep their default action
        return;
    }
    m_aviso = new QSocketNotifier(g_canal[0], QSocketNotifier::Read, this);
    connect(m_aviso, &QSocketNotifier::activated, this, &EncerramentoPorSinal::encerra);
}

EncerramentoPorSinal::~EncerramentoPorSinal()
{
    delete m_aviso;
    liberaSinaisDeTermino();
}

void EncerramentoPorSinal::encerra()
{
    unsigned char lidos[16];
    while (::read(g_canal[0], lidos, sizeof lidos) > 0) {
    }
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
