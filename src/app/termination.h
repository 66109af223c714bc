#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zumar::app {

// Holds SIGTERM and SIGINT back in the calling thread and in every thread it starts later; a
// program it starts (fork) gets both back. Called first in main, before Qt and the Firebird
// client start threads of their own: a signal then never runs a handler in the middle of the
// engine's work, it only waits to be read.
void retemSinaisDeTermino();

// SIGTERM and SIGINT end the program in order: `fechaTelas` closes the child screens (a run on
// the stack is cancelled and its screen closes once it has returned), modal boxes close and the
// message loop ends, so the caller frees the screens and closes the databases. The held-back
// signals are read from a signalfd on the user-interface thread. A second signal ends at once.
class EncerramentoPorSinal : public QObject {
public:
    explicit EncerramentoPorSinal(std::function<void()> fechaTelas);
    ~EncerramentoPorSinal() override;

    // A signal arrived; before the message loop has started, the caller does not start it.
    bool recebido() const { return m_recebido; }

private:
    void encerra();

    std::function<void()> m_fechaTelas;
    QSocketNotifier* m_aviso = nullptr;
    int m_canal = -1;
    bool m_recebido = false;
};

} // namespace zumar::app
