#include "core/stop_signals.h"

#include "core/data/firebird_client.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace zumar {

namespace {

// Read end and write end of the channel the handler writes each first signal to.
int g_canal[2] = {-1, -1};
std::atomic<int> g_recebidos{0};
bool g_ignorados[2] = {false, false};   // SIGTERM, SIGINT as the program was started
const int kSinais[2] = {SIGTERM, SIGINT};

void anotaSinal(int sinal)
{
    if (g_recebidos.fetch_add(1) > 0)
        ::_exit(128 + sinal);   // the first was not enough: the user insists
    const int erro = errno;
    const unsigned char numero = static_cast<unsigned char>(sinal);
    [[maybe_unused]] const ssize_t escrito = ::write(g_canal[1], &numero, 1);
    errno = erro;
}

void anotaIgnoradosAoIniciar()
{
    [[maybe_unused]] static const bool anotados = [] {
        for (int i = 0; i < 2; ++i) {
            struct sigaction atual {};
            ::sigaction(kSinais[i], nullptr, &atual);
            g_ignorados[i] = atual.sa_handler == SIG_IGN;
        }
        return true;
    }();
}

// The handler is put in place afresh: nothing an earlier handling left unread counts.
void esqueceSinaisAnteriores()
{
    unsigned char lidos[16];
    while (::read(g_canal[0], lidos, sizeof lidos) > 0) {
    }
    g_recebidos = 0;
}

} // namespace

void retemSinaisDeTermino()
{
    anotaIgnoradosAoIniciar();
    // a forked copy of this program that does not run another one must not write into our channel
    [[maybe_unused]] static const int filhos = ::pthread_atfork(nullptr, nullptr, liberaSinaisDeTermino);
    if (g_canal[0] < 0 && ::pipe2(g_canal, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_canal[0] = g_canal[1] = -1;
        liberaSinaisDeTermino();   // without the channel the signals keep their default action
        return;
    }
    struct sigaction acao {};
    acao.sa_handler = anotaSinal;
    acao.sa_flags = SA_RESTART;
    sigemptyset(&acao.sa_mask);
    bool novo = false;
    for (int i = 0; i < 2; ++i) {
        struct sigaction atual {};
        ::sigaction(kSinais[i], nullptr, &atual);
        novo = novo || (!g_ignorados[i] && atual.sa_handler != anotaSinal);
    }
    if (!novo)
        return;
    esqueceSinaisAnteriores();
    for (int i = 0; i < 2; ++i)
        if (!g_ignorados[i])
            ::sigaction(kSinais[i], &acao, nullptr);
    data::fb::setStopChannel(g_canal[0]);
}

int canalDeTermino()
{
    return g_canal[0];
}

bool sinalDeTerminoRecebido()
{
    return g_recebidos > 0;
}

void liberaSinaisDeTermino()
{
    data::fb::setStopChannel(-1);
    for (int i = 0; i < 2; ++i)
        std::signal(kSinais[i], g_ignorados[i] ? SIG_IGN : SIG_DFL);
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    ::pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
}

} // namespace zumar
