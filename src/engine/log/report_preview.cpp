/*
 * Shows a print job in a maximised preview dialog, or passes it to an installed handler instead.
 * The paint callback is run whenever the dialog asks for pages. The dialog's zoom box is adapted
 * to decimal commas by rewriting its texts and applying typed factors to the preview widget
 * directly.
 */
#include "engine/log/report_preview.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace zumar::errorlog {

namespace {

PreviewSeam::Handler& handlerInstalado()
{
    // Built on first use, and empty until a handler is installed.
    static PreviewSeam::Handler handler;
    return handler;
}

void mostraDialogo(QPrinter& impressora, const PreviewSeam::Pintor& pinta)
{
    QPrintPreviewDialog dialogo(&impressora, QApplication::activeWindow());
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                     [&pinta](QPrinter* destino) { pinta(*destino); });
    if (auto* vista = dialogo.findChild<QPrintPreviewWidget*>()) {
        vista->setZoomMode(QPrintPreviewWidget::CustomZoom);
        vista->setZoomFactor(1.0);
    }
    zoomComVirgula(dialogo);
    dialogo.setWindowState(Qt::WindowMaximized);
    dialogo.exec();
}

QString comVirgula(QString texto)
{
    return texto.replace(u'.', u',');
}

} // namespace

void zoomComVirgula(QPrintPreviewDialog& dialogo)
{
    auto* zoom = dialogo.findChild<QComboBox*>();
    auto* vista = dialogo.findChild<QPrintPreviewWidget*>();
    // Relies on finding the dialog's inner widgets; without them the zoom box keeps its normal
    // behaviour.
    if (!zoom || !zoom->lineEdit() || !vista)
        return;
    for (int i = 0; i < zoom->count(); ++i)
        zoom->setItemText(i, comVirgula(zoom->itemText(i)));
    QLineEdit* texto = zoom->lineEdit();
    texto->setText(comVirgula(texto->text()));
    // the dialog rewrites the text with a point after each change of zoom
    QObject::connect(texto, &QLineEdit::textChanged, texto, [texto](const QString& atual) {
        // Setting the text fires this signal again; the second time there is no point left, so it
        // stops.
        if (atual.contains(u'.'))
            texto->setText(comVirgula(atual));
    });
    // the dialog ignores a factor with a comma: it is applied here
    const auto aplica = [texto, vista] {
        bool ok = false;
        const double fator = QLocale().toDouble(QString(texto->text()).remove(u'%').trimmed(), &ok);
        if (!ok || fator <= 0)
            return;
        vista->setZoomMode(QPrintPreviewWidget::CustomZoom);
        // Under a locale with decimal commas, "150,5%" gives 1.505; 5000 is held to 1000 and gives
        // 10.
        vista->setZoomFactor(std::clamp(fator, 1.0, 1000.0) / 100.0);
    };
    QObject::connect(texto, &QLineEdit::returnPressed, texto, aplica);
    QObject::connect(zoom, &QComboBox::textActivated, texto, aplica);
}

void PreviewSeam::mostra(QPrinter& impressora, const Pintor& pinta)
{
    if (handlerInstalado())
        handlerInstalado()(impressora, pinta);
    else
        mostraDialogo(impressora, pinta);
}

// Installing an empty handler brings the dialog back.
void PreviewSeam::instala(Handler handler)
{
    handlerInstalado() = std::move(handler);
}

} // namespace zumar::errorlog
