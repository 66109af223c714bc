// Which box governs which package file in each layout year, and the progress total.
#include "generator_fixture.h"

#include "core/dm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace zumar;
using zumar::test::GeneratorScreen;

namespace {

struct BoxCase {
    int ano;
    const char* grupo;
    const char* arquivo;
    const char* caixa;   // null: the file has no box and is always written
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.ano << ' ' << c.arquivo; }

class FileBoxes : public GeneratorScreen, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(FileBoxes, FollowTheBoxOfTheYear)
{
    const BoxCase& c = GetParam();
    abre(c.ano);
    const QString grupo = QString::fromUtf8(c.grupo);
    const QString arquivo = QLatin1String(c.arquivo);
    box("chkMarcarTodos")->setChecked(true);
    for (const char* oculta : {"ckRepasseDuoDecimo", "ckRecebimentoDuoDecimo", "ckLimiteCreditoAdicional", "ckConjugarContas"})
        box(oculta)->setChecked(true);
    ASSERT_TRUE(m_tela->motor()->arquivoMarcado(grupo, arquivo));
    if (!c.caixa) {
        box("chkMarcarTodos")->setChecked(false);
        for (QCheckBox* b : m_tela->findChildren<QCheckBox*>())
            b->setChecked(false);
        EXPECT_TRUE(m_tela->motor()->arquivoMarcado(grupo, arquivo));
        return;
    }
    box(c.caixa)->setChecked(false);
    EXPECT_FALSE(m_tela->motor()->arquivoMarcado(grupo, arquivo));
}

INSTANTIATE_TEST_SUITE_P(Years, FileBoxes, ::testing::Values(
    BoxCase{2026, "COMPRAS", "Licitacao.xml", "chkLicitacao"},
    BoxCase{2023, "CONTÁBIL", "CreditoSuplementar.xml", "chkcreditosuplementar"},
    BoxCase{2024, "CONTÁBIL", "CreditoAdicional.xml", "chkcreditosuplementar"},
    BoxCase{2023, "COMPRAS", "Convenio.xml", "chkConvenio"},
    BoxCase{2024, "COMPRAS", "Convenios.xml", "chkConvenio"},
    BoxCase{2023, "OBRAS", "AutorizacaoLicencaAmbiental.xml", "chkLicencaAmbiental"},
    BoxCase{2023, "ORÇAMENTO", "Dotacao.xml", "chkDotacao"},
    BoxCase{2023, "CONTÁBIL", "Dotacao.xml", "chkDotacaoModuloII"},
    BoxCase{2024, "ORÇAMENTO", "FonteRecursoProprio.xml", "chkFonteRecursoProprio"},
    BoxCase{2024, "CONTÁBIL", "FonteRecursoProprio.xml", "chkFonteRecursoProprioModuloII"},
    BoxCase{2025, "CONTÁBIL", "Programa.xml", "chkProgramaModuloII"},
    BoxCase{2025, "ORÇAMENTO", "DotacaoInicial.xml", "chkDotacao"},
    BoxCase{2024, "ORÇAMENTO", "DotacaoInicial.xml", nullptr},
    BoxCase{2026, "CONTÁBIL", "RepasseDuodecimo.xml", "ckRepasseDuoDecimo"},
    BoxCase{2026, "CONTÁBIL", "JulgamentoContas.xml", nullptr},
    BoxCase{2025, "CONTÁBIL", "RepasseDuodecimo.xml", nullptr},
    BoxCase{2026, "Exigibilidade", "RelExigibilidades.xml", nullptr},
    BoxCase{2026, "CONTÁBIL", "Empenho.XML", nullptr}));

class OverallBar : public GeneratorScreen, public ::testing::WithParamInterface<int> {};

// Every box ticked, hidden ones and those whose file no writer of the year produces among them:
// the bar ends at 100 % (it stopped at 18-29 % while such boxes counted), and its total is the
// number of files listed.
TEST_P(OverallBar, EndsFullAfterARunOfEveryBox)
{
    QTemporaryDir saida;
    instala(GetParam());
    DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7"_qs);
    abreTela();
    escolheMes(2);
    escolheEntidade(4);
    box("chkMarcarTodos")->setChecked(true);
    m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->setText(saida.path() + u'/');
    ASSERT_TRUE(m_tela->motor()->botaoGerarArquivos());
    const auto* barra = m_tela->findChild<QProgressBar*>(u"p3"_qs);
    EXPECT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->maximum(), m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs)->topLevelItemCount());
    EXPECT_EQ(barra->value(), barra->maximum());

    // every name and status whole in its column, as the view draws it ("AnulacaoLiquidacaoRestosPagar.xml"
    // and then "ApuracaoCumprimentoLimitesOperacaoDeCredito.xml", measured without its status disc,
    // were cut), and every name in a tooltip
    const auto* lista = m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        EXPECT_EQ(lista->topLevelItem(i)->toolTip(0), lista->topLevelItem(i)->text(0));
    EXPECT_TRUE(test::colunasInteiras(*lista));
}

INSTANTIATE_TEST_SUITE_P(Years, OverallBar, ::testing::Values(2023, 2024, 2025, 2026));

} // namespace
