#pragma once

#include <QString>

class QDate;

namespace zumar {
struct Decimal;
}
namespace zumar::data {
class DataSet;
}

namespace zumar::siap {

// A value in the court's notation for the type letter ("D", "V", "VR", "S", "I"; any case).
// `anoLeiaute` is the engine's layout year (2023 for the years before 2024): "VR" is served
// from 2025 on; before that, like any unknown letter, it gives the empty text.
// Throws Error when a "D" value is no date, or a "V"/"VR" value no number, in FormatSettings.
QString formataCampo(const QString& tipo, int tamanho, const QString& valor, int anoLeiaute);

// "D" and "V" of a value read typed from the database, with the result formataCampo gives for
// its text (the data sets' rendering) but without the round trip through text.
QString formataData(const QDate& data);
QString formataValor(const Decimal& numero, int tamanho);

// A value's line breaks (CR, LF or CRLF) as the package file writes them: one blank each.
bool temQuebraDeLinha(const QString& valor);
QString semQuebrasDeLinha(const QString& valor);

QString removeZerosEsquerda(const QString& digitos);
QString removeAcentos(const QString& texto);

// The four-character unit code of an entity, from the engine's data set over
// TABEMPRESA (EMPRESA, CODAUDESP); "0000" when the entity has no row.
QString codigoUnidadeCorte(data::DataSet& cdsUA, const QString& entidade);

} // namespace zumar::siap
