#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

namespace zumar::params {

// Paints a grid in the screen's own colours instead of the style's (the current cell
// included) and edits a cell in a plain line edit no longer than its field.
class GradeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The background of a cell; `destacada` when it is selected or the current one.
    using Cor = std::function<QColor(const QModelIndex& index, bool destacada)>;

    GradeDelegate(Cor cor, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Cor m_cor;
};

// The alternating rows of the parameter grids; the first row is record number 1, an odd one.
QColor corLinha(int linha, const QColor& impar, const QColor& par);
// The colours of a list grid: alternating greys, the current row in amber.
QColor corLista(const QModelIndex& index, bool destacada);

} // namespace zumar::params
