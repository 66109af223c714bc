/*
 * Builds the widgets the parameter screens share and gives them common placement, browsing and Esc
 * behaviour. Widgets are created with the screen as parent, which then owns and deletes them.
 */
#include "params/screen_parts.h"

#include "core/helpers.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

namespace zumar::params {

QLabel* painelTitulo(QWidget* pai, const QString& texto)
{
    auto* painel = new QLabel(texto, pai);
    painel->setObjectName(QStringLiteral("PnTitulo"));
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Raised);
    painel->setMinimumHeight(32);
    QFont fonte = painel->font();
    fonte.setBold(true);
    painel->setFont(fonte);
    return painel;
}

void centraSobre(QWidget* janela, const QWidget* referencia)
{
    QRect area;
    if (referencia)
        area = referencia->frameGeometry();
    else if (const QScreen* tela = janela->screen())
        area = tela->availableGeometry();
    // With neither reference nor screen the window stays put. On a 1920x1080 area centred at
    // 959,539, a 760x460 window has its centre at 379,229 and moves to 580,310.
    if (area.isValid())
        janela->move(area.center() - janela->rect().center());
}

QString tituloComVersao()
{
    return QStringLiteral("ZUM/AR (Vrs. ") + versaoExe() + u')';
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Buttons inside a QDialog are auto-default unless told otherwise, and Enter would press them.
    b->setAutoDefault(false);
    return b;
}

QTableView* novaGrade(QWidget* pai)
{
    auto* grade = new QTableView(pai);
    grade->setObjectName(QStringLiteral("DBGrid1"));
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->hide();
    grade->verticalHeader()->setDefaultSectionSize(22);
    return grade;
}

void gradeConsulta(QTableView* grade)
{
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

bool escCancelaOuSai(const QKeyEvent* tecla, QPushButton* cancelar, QPushButton* sair)
{
    if (tecla->key() != Qt::Key_Escape || tecla->modifiers() != Qt::NoModifier)
        return false;
    // The enabled Cancel button is what marks editing. Esc counts as handled even when both
    // buttons are disabled, so the dialog doesn't close on it.
    if (cancelar->isEnabled())
        cancelar->click();
    else if (sair->isEnabled())
        sair->click();
    return true;
}

} // namespace zumar::params
