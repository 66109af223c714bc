/*
 * Turns a termination signal into an orderly exit on the event loop: the constructor holds the
 * signals and watches their channel, and the first one to arrive runs encerra, which closes modal
 * boxes, then the child screens, then ends the loop. Without a channel there is no notifier and
 * encerra is not connected.
 */
#include "app/termination.h"

#include "core/stop_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <unistd.h>

namespace zumar::app {

EncerramentoPorSinal::EncerramentoPorSinal(std::function<void()> fechaTelas) : m_fechaTelas(std::move(fechaTelas))
{
    retemSinaisDeTermino();
    if (canalDeTermino() < 0)
        return;
    m_aviso = new QSocketNotifier(canalDeTermino(), QSocketNotifier::Read, this);
    connect(m_aviso, &QSocketNotifier::activated, this, &EncerramentoPorSinal::encerra);
}

EncerramentoPorSinal::~EncerramentoPorSinal()
{
    delete m_aviso;
    liberaSinaisDeTermino();
}

bool EncerramentoPorSinal::recebido() const
{
    // The flag keeps the answer true after encerra has emptied the channel.
    return m_recebido || sinalDeTerminoRecebido();
}

void EncerramentoPorSinal::encerra()
{
    unsigned char lidos[16];
    while (::read(canalDeTermino(), lidos, sizeof lidos) > 0) {
    }
    m_aviso->setEnabled(false);
    liberaSinaisDeTermino();
    m_recebido = true;
    // A box waiting for an answer would hold the start, whose loop exit() does not reach.
    for (QWidget* modal = QApplication::activeModalWidget(); modal; modal = QApplication::activeModalWidget()) {
        // close() can be refused; if the same box is still the active one, the loop gives up
        // instead of spinning forever.
        modal->close();
        if (QApplication::activeModalWidget() == modal)
            break;
    }
    if (m_fechaTelas)
        m_fechaTelas();
    QCoreApplication::exit(0);
}

} // namespace zumar::app
