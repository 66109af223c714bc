// Shows one parameter screen over an accounting database and saves a picture of it, to look at
// the rendering on a real display server (xvfb-run):
// zumar_params_screenshot KRDO.FDB unidades|retencao|julgamento|votacao [file.png]
// ("votacao": the account-judgement screen changing a judgement, with the vote list open)
#include "controls/xp_style.h"
#include "core/dm.h"
#include "params/data_edits.h"
#include "params/judgement_form.h"
#include "params/management_units_form.h"
#include "params/management_units_model.h"
#include "params/retention_form.h"
#include "support/open_list.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace zumar;

namespace {

std::unique_ptr<QWidget> abreTela(const QString& nome)
{
    if (nome == u"unidades") {
        auto tela = std::make_unique<params::TFTolveEntidade>();
        tela->FormShow();
        tela->resize(620, 240);
        tela->DBGrid1->setCurrentIndex(tela->DBGrid1->model()->index(0, params::EntidadesModel::CodAudesp));
        return tela;
    }
    if (nome == u"retencao") {
        auto tela = std::make_unique<params::Tfrmretencao>();
        tela->FormShow();
        return tela;
    }
    if (nome == u"julgamento" || nome == u"votacao") {
        auto tela = std::make_unique<params::TfrmJulgamento_Contas>();
        tela->FormShow();
        return tela;
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    controls::instalaEvXPStyle1();
    if (argc < 3)
        return 2;
    const QString nome = QString::fromLocal8Bit(argv[2]);
    TDM dm;
    dm.Conexao.setBeforeConnect({});
    dm.Conexao.parameters().database = QString::fromLocal8Bit(argv[1]);
    dm.Conexao.parameters().user = QStringLiteral("SYSDBA");

    const std::unique_ptr<QWidget> tela = abreTela(nome);
    if (!tela)
        return 2;
    tela->show();
    if (!QTest::qWaitForWindowExposed(tela.get()))
        return 1;
    const QString arquivo = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                     : QStringLiteral(ZUMAR_SCREENSHOT_DIR "/") + nome + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    if (nome == u"votacao") {
        // the list opens while a judgement is being changed, as the user meets it
        auto* julgamento = static_cast<params::TfrmJulgamento_Contas*>(tela.get());
        QTest::mouseClick(julgamento->BtnAlterar, Qt::LeftButton);
        QTest::mouseClick(julgamento->CbResultVotacao, Qt::LeftButton);
        QTest::qWait(200);
        return test::comListaAberta(*tela, *julgamento->CbResultVotacao).save(arquivo) ? 0 : 1;
    }
    return tela->grab().save(arquivo) ? 0 : 1;
}
