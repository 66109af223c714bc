#pragma once

#include "core/data/connection.h"

#include <QString>

namespace zumar::bench {

// A large city hall on top of the demo municipality's fiscal year 2026 (entity 1, database 1):
// at scale 1, 100,000 commitments of the first quarter with their settlements, payments and
// withholdings, 20,000 carried-over commitments, 500,000 journal entries of the year, 5,000
// allocations with their changes, 2,000 tenders, 2,000 contracts, 200 agreements, 50,000 assets
// with their movements and 2,000 vehicles; every count grows with the scale. The same seed
// makes the same rows.
void preencheMunicipio(data::Connection& conexao, int escala, quint32 semente);

// The SQL that preencheMunicipio runs, in order: it names the generated database's contents.
QStringList comandosDoMunicipio(int escala, quint32 semente);

} // namespace zumar::bench
