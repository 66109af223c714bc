#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace zumar::params {

// Paints the entity grid in its own colours (alternating rows, missing codes in red, the
// current cell in orange) and edits the court code in a line edit that takes only a sign
// and digits, as an integer field does.
class EntidadeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QColor corFundo(int linha, bool codigoVazio, bool destacada);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace zumar::params
