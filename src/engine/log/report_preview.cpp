#include "engine/log/report_preview.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace zumar::errorlog {

namespace {

PreviewSeam::Handler& handlerInstalado()
{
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
    dialogo.setWindowState(Qt::WindowMaximized);
    dialogo.exec();
}

} // namespace

void PreviewSeam::mostra(QPrinter& impressora, const Pintor& pinta)
{
    if (handlerInstalado())
        handlerInstalado()(impressora, pinta);
    else
        mostraDialogo(impressora, pinta);
}

void PreviewSeam::instala(Handler handler)
{
    handlerInstalado() = std::move(handler);
}

} // namespace zumar::errorlog
