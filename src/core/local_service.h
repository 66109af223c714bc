#pragma once

#include "core/data/database_error.h"

#include <QStringList>
#include <functional>

namespace zumar {

// A backup or restore of the embedded engine that did not end well, with the engine's codes
// when the tool could report them.
class FalhaServicoLocal : public data::DatabaseError {
public:
    enum class Fim {
        Erro,       // the engine reported an error; the message is its text
        Anormal,    // the process ended abnormally (the engine aborted); the message is what it wrote
        Parado,     // stopped by SIGTERM or SIGINT, or because this program was asked to stop
    };
    FalhaServicoLocal(const QString& message, Fim fim, std::vector<long> codes = {}, long systemError = 0)
        : DatabaseError(message, std::move(codes), systemError), m_fim(fim) {}
    Fim fim() const { return m_fim; }

private:
    Fim m_fim;
};

// Runs a backup or restore of the embedded engine in a process of its own ("zumar-servico",
// beside the program), so that an engine that aborts (a full disk) ends that process and not
// the program. `acao`: "backup" database file, or "restore" file database page-size; the
// engine is this program's client library, attached as `usuario` (the embedded engine needs no
// password). Each progress line goes to `linha`; a failure throws FalhaServicoLocal. The wait
// ends when the event loops of the calling thread are told to end (the program was asked to
// stop): the tool is then stopped too.
void executaServicoLocal(const QString& usuario, const QStringList& acao, const std::function<void(const QString&)>& linha);

// Where the tool is, for programs that do not run beside it (the tests).
void setFerramentaServicoLocal(const QString& caminho);

// How the tool reports an engine error on its standard error: this line first, with the gds
// codes and the system's error number, then the engine's text.
QByteArray linhaDeCodigos(const data::DatabaseError& erro);

} // namespace zumar
