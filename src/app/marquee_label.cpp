/*
 * Scrolls a text leftwards in an endless loop: the timer started in the constructor advances an
 * offset and asks for a repaint, and paintEvent turns that offset into the drawing position.
 */
#include "app/marquee_label.h"

#include <QPainter>

namespace zumar::app {

MarqueeLabel::MarqueeLabel(const QString& texto, int atrasoMs, QWidget* parent) : QLabel(parent), m_texto(texto)
{
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(fontMetrics().horizontalAdvance(texto) / 2);
    setAccessibleName(texto);
    connect(&m_relogio, &QTimer::timeout, this, [this] {
        const int volta = width() + fontMetrics().horizontalAdvance(m_texto);
        m_deslocamento = volta > 0 ? (m_deslocamento + 1) % volta : 0;
        update();
    });
    m_relogio.start(atrasoMs);
}

void MarqueeLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter p(this);
    // starts at the left edge, leaves on the left and comes back in from the right
    const int largura = fontMetrics().horizontalAdvance(m_texto);
    // With a pane 200 wide and a text of 100, offset 100 puts the text just past the left edge,
    // and 101 gives -101 + 300 = 199, just inside the right one.
    int x = -m_deslocamento;
    if (x < -largura)
        x += width() + largura;
    p.drawText(QRect(x, 0, fontMetrics().horizontalAdvance(m_texto) + 4, height()), Qt::AlignVCenter, m_texto);
}

} // namespace zumar::app
