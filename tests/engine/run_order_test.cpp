// The files of a full run, group by group in run order, for every layout year: what the court
// receives depends on every writer being called, in its group and its years.
#include "generator_fixture.h"

#include "core/dm.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace zumar;
using namespace zumar::engine;
using layouts::before;
using layouts::from;
using layouts::only;
using layouts::upTo;

namespace {

// One expected row of the file list: the group, the file name and the years in which the row
// applies. The same file name may appear under two groups, or twice in one group for different
// years, so the name alone does not identify a row.
struct ArquivoEsperado {
    const char* grupo;
    const char* arquivo;
    // A set of years, tested below with a bitwise and. Rows that give only two values take this
    // default and are expected in each layout year; a new file that starts later must name its
    // years or the earlier runs fail.
    layouts::Years anos = layouts::kEveryYear;
};

// Each writer family keeps its lines under its own comment.
const ArquivoEsperado kOrdem[] = {
    // ORÇAMENTO: budget laws and revenue forecast
    {"ORÇAMENTO", "ProjetoLeisOrcamentarias.xml"},
    {"ORÇAMENTO", "LeisOrcamentarias.xml"},
    {"ORÇAMENTO", "PrevisaoReceita.xml"},
    // ORÇAMENTO: budget structure
    {"ORÇAMENTO", "UnidadeOrcamentaria.xml", upTo(2024)},
    {"ORÇAMENTO", "UnidadeOrcamentariaInicial.xml", from(2025)},
    {"ORÇAMENTO", "Programa.xml", upTo(2024)},
    {"ORÇAMENTO", "ProgramaInicial.xml", from(2025)},
    {"ORÇAMENTO", "Acao.xml", upTo(2024)},
    {"ORÇAMENTO", "AcaoInicial.xml", from(2025)},
    {"ORÇAMENTO", "PlanoInterno.xml", upTo(2024)},
    {"ORÇAMENTO", "PlanoInternoInicial.xml", from(2025)},
    {"ORÇAMENTO", "Dotacao.xml", upTo(2024)},
    {"ORÇAMENTO", "DotacaoInicial.xml", from(2025)},
    {"ORÇAMENTO", "FonteRecursoProprio.xml"},
    {"CONTÁBIL", "Fornecedor.xml"},
    {"CONTÁBIL", "ListaFornecedor.xml"},
    {"CONTÁBIL", "ModificacaoPrograma.xml", before(2024)},
    {"CONTÁBIL", "MatrizSaldosContabeis.xml"},
    // CONTÁBIL: budget structure, the execution copies
    {"CONTÁBIL", "Dotacao.xml", before(2024)},
    {"CONTÁBIL", "UnidadeOrcamentaria.xml", from(2024)},
    {"CONTÁBIL", "Programa.xml", from(2024)},
    {"CONTÁBIL", "Acao.xml", from(2024)},
    {"CONTÁBIL", "PlanoInterno.xml", from(2024)},
    {"CONTÁBIL", "Dotacao.xml", from(2024)},
    {"CONTÁBIL", "FonteRecursoProprio.xml", only(2024)},
    // CONTÁBIL: additional credits and allocation reductions
    {"CONTÁBIL", "CreditoSuplementar.xml", before(2024)},
    {"CONTÁBIL", "CreditoAdicional.xml", from(2024)},
    {"CONTÁBIL", "AnulacaoDotacao.xml"},
    {"CONTÁBIL", "Empenho.xml"},
    {"CONTÁBIL", "ReforcoEmpenho.xml"},
    {"CONTÁBIL", "AnulacaoEmpenho.xml"},
    {"CONTÁBIL", "LiquidacaoEmpenho.xml"},
    {"CONTÁBIL", "AnulacaoLiquidacaoEmpenho.xml"},
    {"CONTÁBIL", "PagamentoEmpenho.xml"},
    {"CONTÁBIL", "AnulacaoPagamentoEmpenho.xml"},
    {"CONTÁBIL", "RetencaoEmpenho.xml"},
    {"CONTÁBIL", "AnulacaoRetencaoEmpenho.xml"},
    // CONTÁBIL: carried-over commitments
    {"CONTÁBIL", "RestosPagar.xml"},
    {"CONTÁBIL", "AnulacaoRestosPagar.xml"},
    {"CONTÁBIL", "LiquidacaoRestosPagar.xml"},
    {"CONTÁBIL", "AnulacaoLiquidacaoRestosPagar.xml"},
    {"CONTÁBIL", "PagamentoRestosPagar.xml"},
    {"CONTÁBIL", "AnulacaoPagamentoRestosPagar.xml"},
    {"CONTÁBIL", "RetencaoRestosPagar.xml"},
    {"CONTÁBIL", "AnulacaoRetencaoRestosPagar.xml"},
    // CONTÁBIL: assets
    {"CONTÁBIL", "BemPatrimonial.xml"},
    {"CONTÁBIL", "VeiculoEquipamento.xml"},
    {"CONTÁBIL", "LocalizacaoImovel.xml"},
    {"CONTÁBIL", "MovimentacaoBem.xml"},
    // CONTÁBIL 2026: duodécimo transfers
    {"CONTÁBIL", "RepasseDuodecimo.xml", from(2026)},
    {"CONTÁBIL", "RecebimentoDuodecimo.xml", from(2026)},
    // CONTÁBIL 2026: additional-credit limit
    {"CONTÁBIL", "LimiteCreditoAdicional.xml", only(2026)},
    // CONTÁBIL 2026: account judgements
    {"CONTÁBIL", "JulgamentoContas.xml", from(2026)},
    // RREO
    {"RREO", "ReceitasBalancoOrcamentario.xml"},
    {"RREO", "DespesasBalancoOrcamentario.xml"},
    {"RREO", "DespesaPorFuncao.xml"},
    {"RREO", "ReceitaCorrenteLiquidaRREO.xml"},
    {"RREO", "ReceitasPrevidenciarias.xml"},
    {"RREO", "DespesasPrevidenciarias.xml"},
    {"RREO", "ReceitasPrimarias.xml"},
    {"RREO", "DespesasPrimarias.xml"},
    {"RREO", "RestosAPagarRREO.xml"},
    {"RREO", "ImpactoContratacoesParceriaPublicoPrivada.xml"},
    {"RREO", "DespesasParceriaPublicoPrivada.xml"},
    {"RREO", "DemonstrativoSimplificadoBalancoOrcamentario.xml"},
    {"RREO", "ReceitaCorrenteLiquida.xml"},
    {"RREO", "ReceitaDespesaRPPSSimplificado.xml"},
    {"RREO", "ResultadoPrimarioNominal.xml"},
    {"RREO", "RestosAPagarPorPoder.xml"},
    {"RREO", "DespesasComEnsino.xml"},
    {"RREO", "OperacoesCreditoDespesasCapital.xml"},
    {"RREO", "ProjecaoAtuarial.xml"},
    {"RREO", "ReceitaAlienacaoAplicacaoRecursos.xml"},
    {"RREO", "DespesasComSaude.xml"},
    {"RREO", "DespesasContinuadasPPP.xml"},
    // RGF
    {"RGF", "DespesaComPessoalDetalhada.xml"},
    {"RGF", "CumprimentoLimiteLegalDespesaPessoal.xml"},
    {"RGF", "TrajetoriaRetornoLimiteDespesaTotalPessoal.xml"},
    {"RGF", "DemonstrativoDividaConsolidadaLiquida.xml"},
    {"RGF", "GarantiasConcedidasEContragarantiasRecebidas.xml"},
    {"RGF", "OperacoesDeCredito.xml"},
    {"RGF", "ApuracaoCumprimentoLimitesOperacaoDeCredito.xml"},
    // COMPRAS: tenders, direct contracting, agents, items and lots, participants, joining
    {"COMPRAS", "Licitacao.xml"},
    {"COMPRAS", "AgenteContratacao.xml"},
    {"COMPRAS", "ContratacaoDireta.xml"},
    {"COMPRAS", "ItemLicitacao.xml"},
    {"COMPRAS", "GrupoLicitacao.xml"},
    {"COMPRAS", "GrupoLicitacaoItem.xml"},
    {"COMPRAS", "OrgaoParticipante.xml"},
    {"COMPRAS", "OrgaoParticipanteItem.xml"},
    {"COMPRAS", "AdesaoRegistroDePrecos.xml"},
    // COMPRAS: adjudication and bidders
    {"COMPRAS", "AdjudicacaoLicitacao.xml"},
    {"COMPRAS", "ProponenteLicitacao.xml"},
    {"COMPRAS", "ProponenteLicitacaoItem.xml"},
    {"COMPRAS", "ItemAdjudicado.xml"},
    {"COMPRAS", "GrupoAdjudicado.xml"},
    // COMPRAS: price-registration records
    {"COMPRAS", "AtaRegistroDePreco.xml"},
    {"COMPRAS", "AlteracaoAtaRegistroDePreco.xml"},
    // COMPRAS: contracts, amendments and agreements
    {"COMPRAS", "Contrato.xml"},
    {"COMPRAS", "AditivoContrato.xml"},
    {"COMPRAS", "ItemAditivo.xml"},
    {"COMPRAS", "MetasExecucaoContrato.xml"},
    {"COMPRAS", "EtapaCronogramaFisico.xml"},
    {"COMPRAS", "CronogramaDesembolso.xml"},
    {"COMPRAS", "Convenio.xml", before(2024)},
    {"COMPRAS", "Convenios.xml", from(2024)},
    {"COMPRAS", "SituacaoConvenio.xml"},
    {"COMPRAS", "AditivoConvenio.xml"},
    {"COMPRAS", "CancelamentoConvenio.xml"},
    {"OBRAS", "Obra.xml"},
    {"OBRAS", "OrdemServico.xml"},
    {"OBRAS", "CadastroNacionalObras.xml"},
    {"OBRAS", "Acompanhamento.xml"},
    {"OBRAS", "Medicao.xml"},
    {"OBRAS", "DocumentoResponsabilidadeTecnica.xml"},
    {"OBRAS", "AutorizacaoLicencaAmbiental.xml"},
};

// Keeps the rows of kOrdem whose years include `ano`, in table order and without sorting, because
// the position is part of what is tested. For 2025 the row of Programa.xml under ORÇAMENTO (upTo
// 2024) drops out and ProgramaInicial.xml (from 2025) takes its place.
QStringList esperados(int ano)
{
    // Each line is "group/file", the same form the test builds from the screen's list. The
    // literals are decoded as UTF-8 because ORÇAMENTO and CONTÁBIL hold letters outside ASCII;
    // read as Latin-1 they would match no row.
    QStringList linhas;
    for (const ArquivoEsperado& e : kOrdem)
        if (e.anos & only(ano))
            linhas << QString::fromUtf8(e.grupo) + u'/' + QString::fromUtf8(e.arquivo);
    return linhas;
}

// The parameter comes through WithParamInterface because GeneratorScreen already brings the test
// fixture base; TestWithParam would add a second one.
class RunOrder : public test::GeneratorScreen, public ::testing::WithParamInterface<int> {};

// Every box ticked, on a database without accounting rows: every writer runs its query. The
// entity is a chamber, the only kind whose account-judgement box can be ticked.
TEST_P(RunOrder, EveryGroupWritesItsFilesInOrder)
{
    const int ano = GetParam();
    // Declared before the run so that the folder outlives everything written into it; it is
    // deleted with its contents when the test ends.
    QTemporaryDir saida;
    instala(ano);
    // Runs after instala, which provides the database, and before the screen opens, so the code is
    // already stored whenever the screen or the engine reads the entity.
    DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 123456"_qs);
    abreTela();
    // Months are chosen by a position that starts at 0, so 2 is March.
    escolheMes(2);
    // Also a position in the list, not an entity code: a change in the installed entities or in
    // their order could select another one here.
    escolheEntidade(2);
    // Six boxes for the six groups of kOrdem; the numbering has no V in this list. The names must
    // match the widgets' object names exactly. A box left out would leave its group's files out of
    // the run and show up as missing lines in the comparison.
    for (const char* modulo : {"chkModulo_I", "chkModulo_II", "chkModulo_III", "chkModulo_IV", "chkModulo_VI", "chkModulo_VII"})
        box(modulo)->setChecked(true);
    box("ckConjugarContas")->setChecked(true);   // the month was chosen before the chamber
    // QTemporaryDir::path() has no separator at its end, so one is added to give the field a
    // complete folder path.
    m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->setText(saida.path() + u'/');
    // Stops here on a refused run. Going on would compare an empty or partial list and bury the
    // real cause under a long difference.
    ASSERT_TRUE(m_tela->motor()->botaoGerarArquivos());

    // The order is read from the list on the screen, not from the folder: files on disk carry no
    // record of the order in which they were written.
    const auto* lista = m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs);
    QStringList linhas;
    // Takes the top-level rows as they stand. The group goes in front because a file name can
    // repeat: in 2024 Dotacao.xml is expected under both ORÇAMENTO and CONTÁBIL.
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        linhas << lista->topLevelItem(i)->text(ColTipo) + u'/' + lista->topLevelItem(i)->text(ColArquivo);
    // Comparing the whole lists catches a file that is missing, added, repeated, out of place or
    // in the wrong group. A new writer therefore needs its row in kOrdem at the exact point where
    // it runs.
    EXPECT_EQ(linhas, esperados(ano));
}

// Each year has a different expected list. 2023 still has CreditoSuplementar.xml and Convenio.xml;
// 2024 alone has FonteRecursoProprio.xml under CONTÁBIL; 2025 brings the files ending in Inicial;
// 2026 adds four files at the end of CONTÁBIL. A new layout year has to be added here as well as
// in the table, or its rows are not exercised.
INSTANTIATE_TEST_SUITE_P(Years, RunOrder, ::testing::Values(2023, 2024, 2025, 2026));

} // namespace
