/*
 * Places items in rows from left to right and reports the height they need. Both heightForWidth
 * and setGeometry go through dispoe, so the height announced and the placement made follow the
 * same wrapping rule. The layout owns the items in m_itens.
 */
#include "engine/flow_layout.h"

#include <QWidget>

namespace zumar::engine {

FlowLayout::FlowLayout(QWidget* parent, int espacoHorizontal, int espacoVertical)
    : QLayout(parent), m_espacoH(espacoHorizontal), m_espacoV(espacoVertical)
{
}

FlowLayout::~FlowLayout()
{
    // takeAt answers null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_itens.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // The caller owns the item taken; an index out of range gives null.
    return index >= 0 && index < m_itens.size() ? m_itens.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int largura) const
{
    return dispoe(QRect(0, 0, largura, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize tamanho;
    for (const QLayoutItem* item : m_itens)
        if (!item->isEmpty())
            tamanho = tamanho.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return tamanho + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    dispoe(rect, true);
}

int FlowLayout::dispoe(const QRect& rect, bool aplica) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int alturaLinha = 0;
    for (QLayoutItem* item : m_itens) {
        if (item->isEmpty())
            continue;
        const QSize tamanho = item->sizeHint();
        // With 100 pixels and spacing 10, a 60 wide item followed by one of 30 fits exactly, while
        // 31 wraps. The first item of a row never wraps.
        if (x > area.x() && x + tamanho.width() > area.right() + 1) {
            x = area.x();
            y += alturaLinha + m_espacoV;
            alturaLinha = 0;
        }
        if (aplica)
            item->setGeometry(QRect(QPoint(x, y), tamanho));
        x += tamanho.width() + m_espacoH;
        alturaLinha = std::max(alturaLinha, tamanho.height());
    }
    return y + alturaLinha - rect.y() + contentsMargins().bottom();
}

} // namespace zumar::engine
