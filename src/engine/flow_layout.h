#pragma once

#include <QLayout>
#include <QList>

namespace zumar::engine {

// Lays its widgets out left to right, wrapping to a new line at the right edge, so that
// check boxes with captions of very different lengths pack tightly. Hidden widgets take no room.
class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, int espacoHorizontal, int espacoVertical);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_itens.size()); }
    QLayoutItem* itemAt(int index) const override { return m_itens.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& rect) override;

private:
    int dispoe(const QRect& rect, bool aplica) const;   // answers the height used

    QList<QLayoutItem*> m_itens;
    int m_espacoH;
    int m_espacoV;
};

} // namespace zumar::engine
