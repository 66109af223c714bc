#pragma once

#include "pcasp/list_target.h"

#include <QComboBox>
#include <QStyledItemDelegate>

namespace zumar::pcasp {

struct Complementos;

// A combo whose items each carry a code beside the text shown.
class ComboValores : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    QString valorAtual() const { return currentData().toString(); }
};

// A grid column of a field with a fixed list of choices: the cell is edited in a combo of them.
// Set on the column with QAbstractItemView::setItemDelegateForColumn.
class ColunaPickList : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ColunaPickList(const QString& campo, QObject* parent = nullptr) : QStyledItemDelegate(parent), m_campo(campo) {}

    const QString& campo() const { return m_campo; }
    QStringList pickList;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QString m_campo;
};

// Fills a complement target: the full rules fill a combo with codes, a grid column of either
// complement field and a string list (codes); the picker fills any combo (a plain one with texts
// only) and the grid's code column. Other targets are left alone.
void preencheComplementos(const AlvoLista& alvo, const Complementos& lista, bool regrasCompletas);

// The check list of a filter is a QListWidget: one unticked box per non-empty caption, in
// ordinal order, so that a row is its item's ordinal.
void preencheChecklist(const AlvoLista& lista, const QStringList& legendas);
// The ordinals ticked in a check list or, where accepted, held in a list of ordinals.
QList<int> ordinaisMarcados(const AlvoLista& lista, bool aceitaOrdinais);

} // namespace zumar::pcasp
