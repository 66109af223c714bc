#include "core/stop_signals.h"

#include <csignal>
#include <pthread.h>

namespace zumar {

void liberaSinaisDeTermino()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    ::pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
}

} // namespace zumar
