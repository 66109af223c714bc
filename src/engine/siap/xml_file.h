#pragma once

#include <QString>

namespace zumar::layouts {
class RecordTable;
}

namespace zumar::siap {

// The values of the file's envelope, as the engine holds them for the run.
struct Envelope {
    QString codigo;      // the entity's code in the court's register of management units
    QString exercicio;   // fiscal year
    QString mes;         // "01" to "12", or "13" for the closing package
};

// The record element of a file: its name with every ".xml", then every ".XML", removed.
QString nomeRegistro(const QString& arquivo);

// Writes `tabela` as the package file `pasta`/`arquivo`: Windows-1252, CRLF after every line,
// no BOM, values escaped for XML. The file replaces an older one only when complete; on failure
// the older file stays, the warning with the reason is shown through mensagemOk and the answer
// is false.
bool gravaXML(const QString& pasta, const QString& arquivo, const layouts::RecordTable& tabela,
              const Envelope& envelope);

} // namespace zumar::siap
