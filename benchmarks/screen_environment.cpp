#include "screen_environment.h"

#include "core/dm.h"
#include "core/startup.h"
#include "engine/log/report_preview.h"
#include "support/installed_program.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace zumar::bench {

namespace {

struct Instalado {
    test::InstalledProgram programa{QStringLiteral("2026")};
    QTemporaryDir pastaSaida;
    AmbienteTela ambiente;

    explicit Instalado(const std::function<void(data::Connection&)>& dados)
    {
        iniciaModulos({QStringLiteral("zumar")});
        errorlog::PreviewSeam::instala([](QPrinter&, const errorlog::PreviewSeam::Pintor&) {});
        dados(DM->Conexao);
        ambiente.saida = pastaSaida.path() + u'/';
        ambiente.tela = new engine::TFrmGerador;
        ambiente.tela->show();
        ambiente.tela->findChild<QLineEdit*>(QStringLiteral("EdtLocal"))->setText(ambiente.saida);
    }

    ~Instalado()
    {
        delete ambiente.tela;
        errorlog::PreviewSeam::instala({});
        finalizaModulos();
    }
};

std::unique_ptr<Instalado>& instalado()
{
    static std::unique_ptr<Instalado> unico;
    return unico;
}

} // namespace

void AmbienteTela::escolhe(const char* combo, int indice) const
{
    auto* caixa = tela->findChild<QComboBox*>(QLatin1String(combo));
    caixa->setCurrentIndex(indice);
    emit caixa->activated(indice);
}

void AmbienteTela::marcaArquivos(const std::function<bool(const QString&)>& marcada) const
{
    for (QCheckBox* caixa : tela->findChildren<QCheckBox*>())
        if (caixa->objectName().startsWith(u"chk"_qs) && !caixa->objectName().startsWith(u"chkModulo"_qs))
            caixa->setChecked(marcada(caixa->objectName()));
}

AmbienteTela& ambienteTela(const std::function<void(data::Connection&)>& dados)
{
    if (!instalado())
        instalado() = std::make_unique<Instalado>(dados);
    return instalado()->ambiente;
}

int rodaBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    instalado().reset();
    return 0;
}

} // namespace zumar::bench
