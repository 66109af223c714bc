#pragma once

#include "core/data/database_error.h"

namespace zumar::data {

// The cause of a Firebird failure in Portuguese, read from its codes (the operating system's
// error first, then the gds codes in the order of the status vector); empty when no code is
// known. The one table behind every cause the program tells: a run's, a backup's, a restore's.
QString causaPorCodigo(const std::vector<long>& codigos, long erroDoSistema);
QString causaPorCodigo(const DatabaseError& erro);

// The operating system's errors the table knows.
std::vector<long> errosDoSistemaConhecidos();

} // namespace zumar::data
