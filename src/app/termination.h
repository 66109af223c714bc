#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zumar::app {

// SIGTERM and SIGINT end the program in order: `fechaTelas` closes the child screens (a run on
// the stack is cancelled and its screen closes once it has returned), modal boxes close and the
// message loop ends, so the caller frees the screens and closes the databases. The signals are
// read from their channel (retemSinaisDeTermino) on the user-interface thread.
class EncerramentoPorSinal : public QObject {
public:
    explicit EncerramentoPorSinal(std::function<void()> fechaTelas);
    ~EncerramentoPorSinal() override;

    // A signal arrived, read or not yet; before the message loop has started, the caller does
    // not start it.
    bool recebido() const;

private:
    void encerra();

    std::function<void()> m_fechaTelas;
    QSocketNotifier* m_aviso = nullptr;
    bool m_recebido = false;
};

} // namespace zumar::app
