#include "app/main_window.h"
#include "core/application.h"
#include "core/portuguese_texts.h"
#include "core/startup.h"
#include "telemetry/facade.h"

// Start: Portuguese texts, the data modules, the main window (which runs the session
// hand-off). A database that cannot be opened has told the user why: the program ends there,
// without the hand-off and the main window's own connection failures piling up behind it.
int main(int argc, char** argv)
{
    zumar::Aplicacao app(argc, argv);
    zumar::instalaTextosPortugues();
    zumar::iniciaModulos(QCoreApplication::arguments());
    if (zumar::terminoSolicitado()) {
        zumar::finalizaModulos();
        return 1;
    }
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
