#pragma once

#include "engine/writers/record_writer.h"

// Filling the records of the budget structure, initial and in execution.
namespace zumar::engine::orcamento {

// The layout table of an initial-budget record: from 2025 its name carries "Inicial".
QString registroInicial(const char* registro, int anoLayout);
// Fills the record from the map.
PreencheRegistro preenche(std::span<const Campo> campos, int anoLayout);
// Fills the record from the map and its act: type 1, the law number (LEI), its publication
// date (DTPUBL) and vehicle 5, whatever the query holds.
PreencheRegistro preencheComAto(std::span<const Campo> campos, int anoLayout);

} // namespace zumar::engine::orcamento
