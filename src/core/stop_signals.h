#pragma once

#include <csignal>

namespace zumar {

// SIGTERM and SIGINT: the program holds them back and reads them on its own thread.
sigset_t sinaisDeTermino();

// Default action and no longer held: the next signal ends the process at once. For a process
// this program starts, which must take both signals as usual.
void liberaSinaisDeTermino();

} // namespace zumar
