#include "core/stop_signals.h"

#include <pthread.h>

namespace zumar {

sigset_t sinaisDeTermino()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    return sinais;
}

void liberaSinaisDeTermino()
{
    const sigset_t sinais = sinaisDeTermino();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    ::pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
}

} // namespace zumar
