#pragma once

#include <QString>

namespace zumar::layouts {
class RecordTable;
}

namespace zumar::engine {

// Saves a record table as a plain XML dump (its fields, then its rows) for a developer to
// inspect; false when the file could not be written. The file appears only when complete.
bool salvaTabela(const layouts::RecordTable& tabela, const QString& caminho);

} // namespace zumar::engine
