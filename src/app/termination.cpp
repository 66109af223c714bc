#include "app/termination.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace zumar::app {

namespace {

int g_canal[2] = {-1, -1};

extern "C" void avisaSinal(int)
{
    const char sinal = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(g_canal[1], &sinal, 1);   // async-signal-safe
}

void trata(int sinal, void (*tratador)(int))
{
    struct sigaction acao {};
    acao.sa_handler = tratador;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(sinal, &acao, nullptr);
}

} // namespace

EncerramentoPorSinal::EncerramentoPorSinal(std::function<void()> fechaTelas) : m_fechaTelas(std::move(fechaTelas))
{
    if (::pipe2(g_canal, O_CLOEXEC | O_NONBLOCK) != 0)
        return;   // without the pipe the signals keep their default action
    m_aviso = new QSocketNotifier(g_canal[0], QSocketNotifier::Read, this);
    connect(m_aviso, &QSocketNotifier::activated, this, &EncerramentoPorSinal::encerra);
    trata(SIGTERM, avisaSinal);
    trata(SIGINT, avisaSinal);
}

EncerramentoPorSinal::~EncerramentoPorSinal()
{
    trata(SIGTERM, SIG_DFL);
    trata(SIGINT, SIG_DFL);
    delete m_aviso;
    for (int& fd : g_canal)
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
}

void EncerramentoPorSinal::encerra()
{
    char sinal = 0;
    [[maybe_unused]] const ssize_t lido = ::read(g_canal[0], &sinal, 1);
    m_aviso->setEnabled(false);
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
