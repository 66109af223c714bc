// Not a test: opens the generator screen on an installed stand-in database and saves it, on
// the "Seleção de Arquivos" page, as a PNG; with a second file, also the generation page with
// the entity list open. Run under xvfb-run: generator_screenshot OUT.png [LIST.png]
#include "controls/xp_style.h"
#include "core/dm.h"
#include "core/startup.h"
#include "engine/generator_screen.h"
#include "support/installed_program.h"

#include "support/open_list.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zumar::controls::instalaEvXPStyle1();
    if (argc < 2) {
        qWarning("usage: generator_screenshot OUT.png");
        return 2;
    }
    zumar::test::InstalledProgram programa(QStringLiteral("2026"));
    zumar::iniciaModulos({QStringLiteral("zumar")});
    zumar::DM->Conexao.execute(QStringLiteral("insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME) "
                                              "values (1, 1, 1, 'PREFEITURA MUNICIPAL DE SÃO JOÃO')"));
    zumar::DM->Conexao.execute(QStringLiteral("insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME) "
                                              "values (2, 1, 2, 'CÂMARA MUNICIPAL DE SÃO JOÃO')"));
    int resultado = 1;
    {
        zumar::engine::TFrmGerador tela;
        tela.setAttribute(Qt::WA_DeleteOnClose, false);
        tela.resize(1002, 803);
        tela.show();
        tela.findChild<QTabWidget*>(QStringLiteral("pgGeracao"))->setCurrentIndex(1);
        QTest::qWait(200);
        resultado = tela.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        if (resultado == 0 && argc > 2) {
            tela.findChild<QTabWidget*>(QStringLiteral("pgGeracao"))->setCurrentIndex(0);
            auto* entidades = tela.findChild<QComboBox*>(QStringLiteral("CbEnt"));
            entidades->showPopup();
            QTest::qWait(200);
            resultado = zumar::test::comListaAberta(tela, *entidades).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
        }
    }
    zumar::finalizaModulos();
    return resultado;
}
