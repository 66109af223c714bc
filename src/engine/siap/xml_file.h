#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace zumar::layouts {
class RecordTable;
struct Field;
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

// A package file written record by record, as the rows are read: the envelope when it opens,
// each record straight into the output buffer, "</SIAP>" when it is concluded. Until then the
// file does not exist: a writer that is dropped unconcluded (cancel, error) leaves no trace and
// the older file of that name stays.
class ArquivoXml {
public:
    ArquivoXml(const QString& pasta, const QString& arquivo, const std::vector<layouts::Field>& campos,
               const Envelope& envelope);
    ~ArquivoXml();
    ArquivoXml(const ArquivoXml&) = delete;
    ArquivoXml& operator=(const ArquivoXml&) = delete;

    // One record, its values in field order. After a failed write the rest is ignored.
    void acrescenta(const std::vector<QString>& valores);
    // Puts the complete file in place; on failure answers false and leaves the system's reason
    // in `motivo` when given (the run tells all its failures in one message).
    bool conclui(QString* motivo = nullptr);

private:
    struct Estado;
    std::unique_ptr<Estado> m;
};

// Writes `tabela` as the package file `pasta`/`arquivo`: Windows-1252, CRLF after every line,
// no BOM, values escaped for XML. The file replaces an older one only when complete; on failure
// the older file stays, the answer is false and the reason goes to `motivo` when given.
bool gravaXML(const QString& pasta, const QString& arquivo, const layouts::RecordTable& tabela,
              const Envelope& envelope, QString* motivo = nullptr);

} // namespace zumar::siap
