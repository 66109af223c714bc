// Writes a picture of the main window with the generator screen open, on the demo databases
// of the program folder given: main_window_screenshot PROGRAM_FOLDER OUT.png
#include "controls/xp_style.h"
#include "app/main_window.h"
#include "core/application.h"
#include "core/data/design_flags.h"
#include "core/installation.h"
#include "core/portuguese_texts.h"
#include "core/startup.h"

#include <QPixmap>

int main(int argc, char** argv)
{
    zumar::Aplicacao app(argc, argv);
    zumar::controls::instalaEvXPStyle1();
    if (argc < 3)
        return 2;
    zumar::instalaTextosPortugues();
    zumar::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    zumar::iniciaModulos({QStringLiteral("zumar"), QStringLiteral("krdo"), QStringLiteral("design")});
    int status = 1;
    {
        zumar::app::TFrmPrincipalZUMAR principal;
        if (principal.FormCreate()) {
            principal.resize(1280, 900);
            principal.show();
            principal.SpeedButton3Click();
            app.processEvents();
            status = principal.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
        }
    }
    zumar::finalizaModulos();
    return status;
}
