#include "app/main_window.h"
#include "app/termination.h"
#include "controls/xp_style.h"
#include "core/app_exception.h"
#include "core/application.h"
#include "core/data/firebird_client.h"
#include "core/pool_threads.h"
#include "core/portuguese_texts.h"
#include "core/startup.h"
#include "core/stop_signals.h"
#include "telemetry/facade.h"

#include <QThreadPool>
#include <cstdio>
#include <unistd.h>

// Start: the XP look, Portuguese texts, the data modules, the main window (which runs the session
// hand-off). A database that cannot be opened has told the user why: the program ends there,
// without the hand-off and the main window's own connection failures piling up behind it.
// SIGTERM and SIGINT close the screens and end the loop, from the first start-up box on; the
// databases close below. What escapes the start (memory that ran out, above all) is told once
// and ends the program the same way.
int main(int argc, char** argv)
{
    zumar::retemSinaisDeTermino();
    zumar::Aplicacao app(argc, argv);
    zumar::app::TFrmPrincipalZUMAR* janela = nullptr;
    const zumar::app::EncerramentoPorSinal sinais([&janela] {
        if (janela)
            janela->fechaFilha();
    });
    int status = 1;
    try {
        zumar::mantemLinhas(*QThreadPool::globalInstance());   // while memory is there: painting needs them
        zumar::controls::instalaEvXPStyle1();
        zumar::instalaTextosPortugues();
        zumar::iniciaModulos(QCoreApplication::arguments());
        if (zumar::terminoSolicitado() || sinais.recebido()) {
            status = zumar::terminoSolicitado() ? 1 : 0;
        } else {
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
    } catch (const std::exception& e) {
        janela = nullptr;
        zumar::AppException(e);
    }
    zumar::telemetry::liberaAnalytics();
    zumar::finalizaModulos();
    // the client library's exit handler would wait for the attach; Qt's, for the thread that never started
    if (zumar::data::fb::abandonedAttachRunning() || zumar::poolComLinhaPerdida()) {
        std::fflush(nullptr);
        ::_exit(status);
    }
    return status;
}
