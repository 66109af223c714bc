#pragma once

namespace zumar {

// SIGTERM and SIGINT back to their default action and no longer blocked: the next signal ends
// the process at once. For a process this program starts, which must take both as usual, and
// for the program itself once it has begun to end.
void liberaSinaisDeTermino();

} // namespace zumar
