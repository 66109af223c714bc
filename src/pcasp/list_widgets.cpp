/*
 * Fills the lists that complement and filter operations work on, and reads ticked rows back as
 * ordinals. A target arrives as an AlvoLista variant; each function takes out the alternative it
 * serves, tests the pointer and the widget's real class, and does nothing for the rest. The
 * pick-list column delegate belongs to the same path: filling a grid replaces the delegate's
 * pickList, and the next editor it creates offers the new texts.
 */
#include "pcasp/list_widgets.h"

#include "pcasp/complement_rules.h"

#include <QAbstractItemView>
#include <QListWidget>

namespace zumar::pcasp {

QWidget* ColunaPickList::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The view hands in the parent and owns the editor through it. The texts are copied now, so a
    // later change to pickList does not reach an editor already open.
    auto* combo = new QComboBox(parent);
    combo->addItems(pickList);
    return combo;
}

void ColunaPickList::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // A cell text that is not among the choices gives findText -1, which leaves the combo with
    // nothing selected.
    combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
}

void ColunaPickList::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

namespace {

ColunaPickList* colunaDoComplemento(QAbstractItemView* grade, bool tambemDescricao)
{
    if (!grade->model())
        return nullptr;
    // The first matching column wins, so with both fields present the one further left receives
    // the list.
    for (int c = 0; c < grade->model()->columnCount(); ++c) {
        auto* coluna = qobject_cast<ColunaPickList*>(grade->itemDelegateForColumn(c));
        if (!coluna)
            continue;
        const QString campo = coluna->campo().toUpper();
        if (campo == u"COMPFR_STN" || (tambemDescricao && campo == u"DESC_COMPFR_STN"))
            return coluna;
    }
    return nullptr;
}

void preencheWidget(QObject* alvo, const Complementos& lista, bool regrasCompletas)
{
    // ComboValores is itself a QComboBox, so it has to be tested first; otherwise the plain branch
    // would take it and drop the codes.
    if (auto* combo = qobject_cast<ComboValores*>(alvo)) {
        combo->clear();
        for (qsizetype i = 0; i < lista.textos.size(); ++i)
            combo->addItem(lista.textos[i], lista.valores[i]);
    } else if (auto* simples = qobject_cast<QComboBox*>(alvo)) {
        if (!regrasCompletas) {
            simples->clear();
            simples->addItems(lista.textos);
        }
    } else if (auto* grade = qobject_cast<QAbstractItemView*>(alvo)) {
        if (ColunaPickList* coluna = colunaDoComplemento(grade, regrasCompletas))
            coluna->pickList = lista.textos;
    }
}

} // namespace

void preencheComplementos(const AlvoLista& alvo, const Complementos& lista, bool regrasCompletas)
{
    // The variant may hold a null pointer of the right kind, so the kind and the pointer are
    // tested separately.
    if (QObject* const* widget = std::get_if<QObject*>(&alvo)) {
        if (*widget)
            preencheWidget(*widget, lista, regrasCompletas);
    } else if (QStringList* const* codigos = std::get_if<QStringList*>(&alvo)) {
        if (*codigos && regrasCompletas)
            **codigos = lista.valores;
    }
}

namespace {

QListWidget* checklist(const AlvoLista& lista)
{
    QObject* const* widget = std::get_if<QObject*>(&lista);
    return widget ? qobject_cast<QListWidget*>(*widget) : nullptr;
}

} // namespace

void preencheChecklist(const AlvoLista& lista, const QStringList& legendas)
{
    QListWidget* caixas = checklist(lista);
    if (!caixas)
        return;
    caixas->clear();
    for (const QString& legenda : legendas) {
        if (legenda.isEmpty())
            continue;
        // Passing the list to the constructor appends the item and gives the list its ownership.
        auto* item = new QListWidgetItem(legenda, caixas);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QList<int> ordinaisMarcados(const AlvoLista& lista, bool aceitaOrdinais)
{
    QList<int> ordinais;
    if (QListWidget* caixas = checklist(lista)) {
        for (int i = 0; i < caixas->count(); ++i)
            if (caixas->item(i)->checkState() == Qt::Checked)
                ordinais << i;
    } else if (const QList<int>* const* lidos = std::get_if<const QList<int>*>(&lista); lidos && *lidos && aceitaOrdinais) {
        ordinais = **lidos;
    }
    return ordinais;
}

} // namespace zumar::pcasp
