/*
 * Draws and edits the cells of the parameter grids. The model's data fills a copy of the style
 * option, the caller's colour function gives its background, and the widget's style draws it with
 * the highlight states taken out. Editing asks the model for the field's size to limit what can be
 * typed. The free functions supply row colours, and corLista fits the Cor type, so it can be
 * handed to the constructor as it is.
 */
#include "params/grid_delegate.h"

#include "params/data_set_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

namespace zumar::params {

GradeDelegate::GradeDelegate(Cor cor, QObject* parent) : QStyledItemDelegate(parent), m_cor(std::move(cor)) {}

void GradeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opcao(option);
    initStyleOption(&opcao, index);
    // A grid of whole rows highlights its current row whole, also when a click on its empty
    // area has cleared the selection.
    const auto* vista = qobject_cast<const QAbstractItemView*>(opcao.widget);
    const bool linhaAtual = vista && vista->selectionBehavior() == QAbstractItemView::SelectRows
        && vista->currentIndex().isValid() && vista->currentIndex().row() == index.row();
    // Read before the same two state flags are cleared further down.
    const bool destacada = linhaAtual || opcao.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    opcao.backgroundBrush = m_cor(index, destacada);
    opcao.palette.setColor(QPalette::Text, Qt::black);
    opcao.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);   // our colours, not the style's highlight
    const QStyle* estilo = opcao.widget ? opcao.widget->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &opcao, painter, opcao.widget);
}

QWidget* GradeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // A size of 0, or no value for the role, keeps the line edit's default limit.
    if (const int tamanho = index.data(DataSetModel::TamanhoRole).toInt(); tamanho > 0)
        editor->setMaxLength(tamanho);
    return editor;
}

QColor corLinha(int linha, const QColor& impar, const QColor& par)
{
    // Rows 0 and 2 take impar, row 1 takes par.
    return linha % 2 == 0 ? impar : par;
}

QColor corLista(const QModelIndex& index, bool destacada)
{
    return destacada ? QColor(247, 222, 156) : corLinha(index.row(), QColor(239, 239, 230), QColor(247, 247, 239));
}

} // namespace zumar::params
