#include "app/main_window.h"
#include "app/termination.h"
#include "controls/xp_style.h"
#include "core/application.h"
#include "core/portuguese_texts.h"
#include "core/startup.h"
#include "telemetry/facade.h"

// Start: the XP look, Portuguese texts, the data modules, the main window (which runs the session
// hand-off). A database that cannot be opened has told the user why: the program ends there,
// without the hand-off and the main window's own connection failures piling up behind it.
// SIGTERM and SIGINT close the screens and end the loop, from the first start-up box on; the
// databases close below.
int main(int argc, char** argv)
{
    zumar::app::retemSinaisDeTermino();
    zumar::Aplicacao app(argc, argv);
    zumar::app::TFrmPrincipalZUMAR* janela = nullptr;
    const zumar::app::EncerramentoPorSinal sinais([&janela] {
        if (janela)
            janela->fechaFilha();
    });
    zumar::controls::instalaEvXPStyle1();
    zumar::instalaTextosPortugues();
    zumar::iniciaModulos(QCoreApplication::arguments());
    if (zumar::terminoSolicitado() || sinais.recebido()) {
        zumar::finalizaModulos();
        return zumar::terminoSolicitado() ? 1 : 0;
    }
    int status = 1;
    {
        zumar::app::TFrmPrincipalZUMAR principal;
        janela = &principal;
        principal.FormCreate();
        principal.showMaximized();
        if (sinais.recebido())
            status = 0;
        else if (!zumar::terminoSolicitado())
            status = app.exec();
        janela = nullptr;
    }
    zumar::telemetry::liberaAnalytics();
    zumar::finalizaModulos();
    return status;
}
