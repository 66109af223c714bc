#pragma once

#include <QString>

namespace zumar::data {
class DataSet;
}

namespace zumar::siap {

// A value in the court's notation for the type letter ("D", "V", "VR", "S", "I"; any case).
// `anoLeiaute` is the engine's layout year (2023 for the years before 2024): "VR" is served
// from 2025 on; before that, like any unknown letter, it gives the empty text.
// Throws Error when a "D" value is no date, or a "V"/"VR" value no number, in FormatSettings.
QString formataCampo(const QString& tipo, int tamanho, const QString& valor, int anoLeiaute);

QString removeZerosEsquerda(const QString& digitos);
QString removeAcentos(const QString& texto);

// The four-character unit code of an entity, from the engine's data set over
// TABEMPRESA (EMPRESA, CODAUDESP); "0000" when the entity has no row.
QString codigoUnidadeCorte(data::DataSet& cdsUA, const QString& entidade);

} // namespace zumar::siap
