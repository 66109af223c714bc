#pragma once

#include "core/dm.h"   // defineCamposLog

#include <QString>

namespace zumar::data {
class DataSet;
}

namespace zumar::errorlog {


// "LOG_ZUMAR.XML" in the program's folder. Despite the name it is our binary log file.
QString getCaminhoLogXML();

// Writes every row of `log` to `caminho`: a header (magic, format version, body size,
// checksum), the columns (name, kind, size) and the rows. Only text columns; a text longer
// than its column is cut. The file appears only when complete. Throws zumar::Error.
void gravaLog(const data::DataSet& log, const QString& caminho);

// Loads `caminho` into `destino`, whose fields must be the file's columns. The whole file is
// checked before `destino` is touched: a missing, damaged or foreign file throws zumar::Error
// and leaves `destino` as it was. On success `destino` is open on its first row.
void carregaLog(data::DataSet& destino, const QString& caminho);

// End of a run that was not cancelled: the old log file goes, and the log is saved again
// when it has been opened (a problem was logged since the engine was created). A log that
// cannot be saved throws, and no older log file stays behind in its place.
void armazenaLog(const data::DataSet& log);

} // namespace zumar::errorlog
