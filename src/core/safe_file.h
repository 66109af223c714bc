#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace zumar {

// Writes a file so that it appears complete or not at all: the bytes go to a temporary file
// beside it, every write and the flush to disk are checked, and only then is it renamed over
// the final name, so the previous file stays until its replacement is complete. A file-size
// limit makes a failed write with its reason instead of killing the program.
class GravacaoSegura {
public:
    explicit GravacaoSegura(QString caminho);
    ~GravacaoSegura();   // a file not concluded leaves no temporary file behind
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;

    bool abre();
    bool grava(const QByteArray& bytes);
    bool conclui();

    // Why the last step failed, in Portuguese, naming the file and the system's reason.
    const QString& erro() const { return m_erro; }
    // The system's reason alone, for a message that names the files itself.
    const QString& motivo() const { return m_motivo; }

private:
    bool falha(const char* acao, int codigo);
    void descarta();

    QString m_caminho;
    QByteArray m_temporario;   // encoded name of the temporary file while it exists
    int m_fd = -1;
    QString m_erro;
    QString m_motivo;
};

// The whole of `conteudo` as the file `caminho`, through GravacaoSegura. On failure answers
// false and leaves the reason in `erro` when given.
bool gravaArquivoSeguro(const QString& caminho, const QByteArray& conteudo, QString* erro = nullptr);

// Removes what a killed writer left in `pasta`: temporary files of GravacaoSegura. Only for a
// folder that no other writer is using (one held with TravaPasta).
void removeTemporariosAbandonados(const QString& pasta);

// The system's reason for an errno value, in Portuguese.
QString motivoDoSistema(int codigo);

// Test seam: the call through which every write goes (null restores the system's write), so a
// test can make the disk fill up at a chosen byte.
using FuncaoEscrita = ssize_t (*)(int, const void*, size_t);
void defineFuncaoEscrita(FuncaoEscrita funcao);

} // namespace zumar
