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
// The wait is a nested event loop: user input waits, but timers, queued calls and a window's
// close request from the desktop are delivered while the caller is on the stack. The first
// screen that calls it must not let itself be closed or freed meanwhile (ignore its close
// request until the call returns), as the generator screen does with a run.
void executaServicoLocal(const QString& usuario, const QStringList& acao, const std::function<void(const QString&)>& linha);

// A backup or restore through a server, run on a thread of its own and waited for as
// executaServicoLocal waits (the same warning holds): `servico` runs it, handing `linhas` and
// `parar` to its ServiceManager; the lines reach `linha` on the calling thread. The program's
// stop ends the wait, and the worker's within a second, and throws FalhaServicoLocal(Parado);
// the service's own errors are thrown here as they were.
using ServicoNoServidor = std::function<void(const std::function<void(const QString&)>& linhas, const std::function<bool()>& parar)>;
void executaServicoNoServidor(const ServicoNoServidor& servico, const std::function<void(const QString&)>& linha);

// Where the tool is, for programs that do not run beside it (the tests).
void setFerramentaServicoLocal(const QString& caminho);

// How the tool reports an engine error on its standard error: this line first, with the gds
// codes and the system's error number, then the engine's text.
QByteArray linhaDeCodigos(const data::DatabaseError& erro);

} // namespace zumar
