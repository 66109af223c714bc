/*
 * Shows a fixed-size, centred wait window and keeps the application's wait cursor in step with its
 * visibility. Showing pushes an override cursor and hiding pops it, so the two must stay paired on
 * Qt's cursor stack. The dynamic property "tag" is read at each show and decides whether the
 * progress bar may appear.
 */
#include "app/wait_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace zumar::app {

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAguardeVista"));
    setFixedSize(400, 100);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, QColor(192, 220, 192));
    setPalette(fundo);

    lblCaption = new QLabel(QStringLiteral("Aguarde..."), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setAlignment(Qt::AlignCenter);
    QFont negrito = lblCaption->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 4);
    lblCaption->setFont(negrito);
    Lmens1 = new QLabel(QStringLiteral("..."), this);
    Lmens1->setObjectName(QStringLiteral("Lmens1"));
    Lmens1->setAlignment(Qt::AlignCenter);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCaption, 1);
    layout->addWidget(Lmens1);
    layout->addWidget(Progress);

    // Centres on the area left free by panels and docks; without a screen the position is left to
    // the platform.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

TfrmAguardeVista::~TfrmAguardeVista()
{
    // When the base destructor hides a window that is still visible, this class's hideEvent no
    // longer runs, so the cursor pushed in showEvent is popped here.
    if (isVisible())
        QApplication::restoreOverrideCursor();
}

void TfrmAguardeVista::showEvent(QShowEvent* event)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // With tag 99 the bar appears if its maximum is above 1, so the caller sets tag and maximum
    // before showing; the caption is reset too. With another tag or none, the caption stays as the
    // caller left it.
    if (property("tag").toInt() == 99) {
        Progress->setVisible(Progress->maximum() > 1);
        lblCaption->setText(QStringLiteral("Aguarde..."));
    } else {
        Progress->hide();
    }
    QWidget::showEvent(event);
}

void TfrmAguardeVista::hideEvent(QHideEvent* event)
{
    QApplication::restoreOverrideCursor();
    QWidget::hideEvent(event);
}

void TfrmAguardeVista::keyPressEvent(QKeyEvent* event)
{
    event->accept();   // the wait is not to be interrupted
}

} // namespace zumar::app
