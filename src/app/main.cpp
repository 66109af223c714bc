#include "app/main_window.h"
#include "core/application.h"
#include "core/portuguese_texts.h"
#include "core/startup.h"
#include "telemetry/facade.h"

// Start: Portuguese texts, the data modules, the main window (which runs the session
// hand-off); a termination asked for on the way ends the program before the message loop.
int main(int argc, char** argv)
{
    zumar::Aplicacao app(argc, argv);
    zumar::instalaTextosPortugues();
    zumar::iniciaModulos(QCoreApplication::arguments());
    int status = 1;
    {
        zumar::app::TFrmPrincipalZUMAR principal;
        principal.FormCreate();
        principal.showMaximized();
        if (!zumar::terminoSolicitado())
            status = app.exec();
    }
    zumar::telemetry::liberaAnalytics();
    zumar::finalizaModulos();
    return status;
}
