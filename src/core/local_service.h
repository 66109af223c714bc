#pragma once

#include "core/data/error.h"

#include <QStringList>
#include <functional>

namespace zumar {

// A backup or restore of the embedded engine that did not end well. `interrompido`: the
// process ended abnormally (the engine aborted); the message is what it wrote.
class FalhaServicoLocal : public Error {
public:
    FalhaServicoLocal(const QString& message, bool interrompido) : Error(message), m_interrompido(interrompido) {}
    bool interrompido() const { return m_interrompido; }

private:
    bool m_interrompido;
};

// Runs a backup or restore of the embedded engine in a process of its own ("zumar-servico",
// beside the program), so that an engine that aborts (a full disk) ends that process and not
// the program. `acao`: "backup" database file, or "restore" file database page-size; the
// engine is this program's client library, attached as `usuario` (the embedded engine needs no
// password). Each progress line goes to `linha`; a failure throws FalhaServicoLocal.
void executaServicoLocal(const QString& usuario, const QStringList& acao, const std::function<void(const QString&)>& linha);

// Where the tool is, for programs that do not run beside it (the tests).
void setFerramentaServicoLocal(const QString& caminho);

} // namespace zumar
