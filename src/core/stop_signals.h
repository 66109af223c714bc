#pragma once

namespace zumar {

// SIGTERM and SIGINT from now on: the first is written into a channel that the program reads on
// its user-interface thread, and that an attach waiting for its server gives up on; a second one
// ends the process at once, from the handler, whatever the program is doing. No thread blocks
// them, so every program this one starts takes both as usual. A signal the program was started
// with ignored stays ignored, as a background job's SIGINT. Called first in main.
void retemSinaisDeTermino();

// The read end of that channel; -1 while the signals are not caught.
int canalDeTermino();

// A stop signal arrived since the handler was put in place, whether read yet or not.
bool sinalDeTerminoRecebido();

// SIGTERM and SIGINT back to the action the program was started with (the default, or an
// inherited ignore): the next signal ends the process at once. For a process this program
// starts, and for the program itself once it has begun to end.
void liberaSinaisDeTermino();

} // namespace zumar
