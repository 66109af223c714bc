// Shows the management-unit screen over an accounting database and saves a picture of it,
// to look at the rendering on a real display server (xvfb-run):
// zumar_params_screenshot KRDO.FDB [file.png]
#include "core/dm.h"
#include "params/management_units_form.h"
#include "params/management_units_model.h"

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTest>

using namespace zumar;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QStringLiteral(ZUMAR_SCREENSHOT_DIR "/management_units.png");
    TDM dm;
    dm.Conexao.setBeforeConnect({});
    dm.Conexao.parameters().database = QString::fromLocal8Bit(argv[1]);
    dm.Conexao.parameters().user = QStringLiteral("SYSDBA");

    params::TFTolveEntidade tela;
    tela.FormShow();
    tela.resize(620, 240);
    tela.show();
    if (!QTest::qWaitForWindowExposed(&tela))
        return 1;
    tela.DBGrid1->setFocus();
    tela.DBGrid1->setCurrentIndex(tela.DBGrid1->model()->index(0, params::EntidadesModel::CodAudesp));

    QDir().mkpath(QFileInfo(file).absolutePath());
    return tela.grab().save(file) ? 0 : 1;
}
