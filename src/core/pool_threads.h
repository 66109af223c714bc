#pragma once

class QThreadPool;

namespace zumar {

// Starts every thread of `pool` now and keeps them for the life of the process, so that work
// handed to it later (Qt's painter scales large images through the global pool) never has to create
// one: in Qt a pool thread that cannot be created keeps its task queued for ever, and the caller
// waits on it for ever. Throws std::bad_alloc when a thread cannot start; that pool can then never
// be waited for, and poolComLinhaPerdida() says the process must end without destroying it.
// Called on the interface thread only.
void mantemLinhas(QThreadPool& pool);
bool poolComLinhaPerdida();

} // namespace zumar
