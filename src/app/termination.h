#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zumar::app {

// SIGTERM and SIGINT from now on only write their number into a channel, where they wait to
// be read; no thread blocks them, so every program this one starts, however it is started,
// takes both as usual (a caught signal is back to its default action in the new program).
// Called first in main: the data layer keeps this choice when the Firebird client would put
// handlers of its own in its place.
void retemSinaisDeTermino();

// SIGTERM and SIGINT end the program in order: `fechaTelas` closes the child screens (a run on
// the stack is cancelled and its screen closes once it has returned), modal boxes close and the
// message loop ends, so the caller frees the screens and closes the databases. The signals are
// read from their channel on the user-interface thread. A second signal ends at once.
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
    bool m_recebido = false;
};

} // namespace zumar::app
