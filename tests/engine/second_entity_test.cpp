// A second entity copied into the demo databases, one run per fiscal year: the demo city hall's
// March package is written byte for byte as before the copy (the demo's chamber holds DB 2: the
// copy goes to DB 3).
#include "generator_fixture.h"

#include "core/dm.h"
#include "core/startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>

using namespace zumar;
using namespace zumar::test;

namespace {

constexpr int kMarco = 2;

// Every file of the folder, by its path inside it.
QMap<QString, QByteArray> arquivosDe(const QString& pasta)
{
    QMap<QString, QByteArray> todos;
    for (QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString caminho = it.next();
        todos.insert(caminho.mid(pasta.size()), conteudo(caminho));
    }
    return todos;
}

class DemoSecondEntity : public PackageFiles, public ::testing::WithParamInterface<int> {
protected:
    // The demo's databases of `ano` in place of the templates, then the screen on the city hall.
    void instalaDemo(int ano)
    {
        m_ano = ano;
        m_program = std::make_unique<InstalledProgram>(QString::number(ano));
        const QString demo = QStringLiteral(ZUMAR_DEMO_DIR "/KRDO_8/");
        for (const auto& [de, para] : {std::pair{demo + u"ARQ%1/KRDO%1.FDB"_qs.arg(ano), m_program->accountingDatabase()},
                                       std::pair{demo + u"TABDEF/TCE_PCASP.FDB"_qs, m_program->eventsDatabase()}}) {
            QFile::remove(para);
            ASSERT_TRUE(QFile::copy(de, para)) << de.toStdString();
            QFile::setPermissions(para, QFile::ReadOwner | QFile::WriteOwner);
        }
        iniciaModulos({u"zumar"_qs});
        ASSERT_NE(DM, nullptr);
        abreTela();
        escolheMes(kMarco);
        const int prefeitura = combo("CbEnt")->findText(u"PREFEITURA"_qs, Qt::MatchContains);
        ASSERT_GE(prefeitura, 0);
        escolheEntidade(prefeitura);
        for (QCheckBox* caixa : m_tela->findChildren<QCheckBox*>())
            if (caixa->objectName().startsWith(u"chkModulo"_qs))
                caixa->setChecked(true);
    }

    // The month's package written into `pasta`.
    QMap<QString, QByteArray> gera(const QString& pasta)
    {
        QDir().mkpath(pasta);
        m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->setText(pasta + u'/');
        m_messages.clear();
        m_tela->motor()->botaoGerarArquivos();
        return arquivosDe(pasta);
    }
};

TEST_P(DemoSecondEntity, TheCityHallsPackageIsWrittenAsBefore)
{
    instalaDemo(GetParam());
    const QMap<QString, QByteArray> antes = gera(m_saida.path() + u"/antes"_qs);
    const QStringList mensagensAntes = m_messages.texts();
    ASSERT_FALSE(antes.isEmpty());

    copiaSegundaEntidade(DM->Conexao);
    const QMap<QString, QByteArray> depois = gera(m_saida.path() + u"/depois"_qs);
    EXPECT_EQ(m_messages.texts(), mensagensAntes);
    EXPECT_EQ(depois.keys(), antes.keys());
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        if (!kArquivosDeTodasAsEntidades.contains(it.key().section(u'/', -1)))
            EXPECT_TRUE(mesmosBytes(depois.value(it.key()), it.value())) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Years, DemoSecondEntity, ::testing::Values(2023, 2024, 2025, 2026));

} // namespace
