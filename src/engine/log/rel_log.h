#pragma once

class QPagedPaintDevice;

namespace zumar::data {
class DataSet;
}

namespace zumar::errorlog {

// The engines' copy wraps problem and correction within two lines; the main data module's
// copy prints each on a single line, cut at the page edge.
enum class Detalhe { DuasLinhas, UmaLinha };

// The error-log report over a log data set (ARQUIVO, TIPOERRO, PROBLEMA, CORRECAO): A4
// portrait, a new page per file, the file's rows grouped by kind, each group kept on one
// page when it fits on one. It reads the rows when it prints, so it follows the data set it
// was given, which must outlive it.
class RelLog {
public:
    RelLog(const data::DataSet& log, Detalhe detalhe) : m_log(log), m_detalhe(detalhe) {}

    void imprime() const;   // opens the preview through PreviewSeam

private:
    void desenha(QPagedPaintDevice& dispositivo) const;

    const data::DataSet& m_log;
    Detalhe m_detalhe;
};

// The engines' report of their log.
void imprimeLog(const data::DataSet& log);

} // namespace zumar::errorlog
