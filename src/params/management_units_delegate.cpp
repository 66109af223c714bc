/*
 * Colours the entity grid cell by cell: paint finds out whether the cell is highlighted and
 * whether it is a blank code, corFundo turns those two facts and the row into a background, and
 * the style draws the cell without its own highlight.
 */
#include "params/management_units_delegate.h"

#include "params/grid_delegate.h"
#include "params/management_units_model.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace zumar::params {

QColor EntidadeDelegate::corFundo(int linha, bool codigoVazio, bool destacada)
{
    // Tested first, so a blank code stays red when highlighted, only stronger: (255, 0, 0) instead
    // of (255, 128, 128).
    if (destacada)
        return codigoVazio ? QColor(255, 0, 0) : QColor(255, 182, 108);
    if (codigoVazio)
        return QColor(255, 128, 128);
    return corLinha(linha, QColor(218, 218, 197), QColor(249, 249, 247));
}

void EntidadeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opcao(option);
    initStyleOption(&opcao, index);
    const bool destacada = opcao.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    // Only the code column can count as missing; a blank name keeps its row colour.
    const bool codigoVazio = index.column() == EntidadesModel::CodAudesp && opcao.text.trimmed().isEmpty();
    opcao.backgroundBrush = corFundo(index.row(), codigoVazio, destacada);
    opcao.palette.setColor(QPalette::Text, Qt::black);
    opcao.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);   // our colours, not the style's highlight
    const QStyle* estilo = opcao.widget ? opcao.widget->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &opcao, painter, opcao.widget);
}

QWidget* EntidadeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("edCodigoCARDUG"));
    editor->setFrame(false);
    // The pattern also matches an empty text, so the cell can be left blank. The editor owns the
    // validator.
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*")), editor));
    return editor;
}

} // namespace zumar::params
