/*
 * Lists, as constant data, the check boxes for choosing files, grouped by module. Each module has
 * a table of boxes, kGrupos ties every table to its group's control names and titles, and
 * gruposDeCaixas hands out the whole as a read-only view. Nothing here creates a control or reads
 * a tick.
 */
#include "engine/file_boxes.h"

namespace zumar::engine {

namespace {

// Entries with one string give just the control's name. The order is not that of the writer
// declarations in MotorGerador: PrevisaoReceita stands before LeisOrcamentarias here and after it
// there.
const CaixaArquivo kModuloI[] = {
    {"chkProjetoLeisOrcamentarias"},
    {"chkPrevisaoReceita"},
    {"chkLeisOrcamentarias"},
    {"chkUnidadeOrcamentaria"},
    {"chkPrograma"},
    {"chkAcao"},
    {"chkPlanoInterno"},
    {"chkDotacao"},
    {"chkFonteRecursoProprio"},
};

// Six boxes repeat names of the first module, such as Dotacao and Programa. Their control names
// take the suffix ModuloII to stay distinct, and the second string gives the name without it. The
// last four start with "ck" instead of "chk" and carry a spaced text, so the second string cannot
// be worked out by cutting a fixed prefix.
const CaixaArquivo kModuloII[] = {
    {"chkFornecedor"},
    {"chkModificacaoPrograma"},
    {"chkListaFornecedor"},
    {"chkMatrizSaldosContabeis"},
    {"chkEmpenho"},
    {"chkReforcoEmpenho"},
    {"chkAnulacaoEmpenho"},
    {"chkLiquidacaoEmpenho"},
    {"chkPagamentoEmpenho"},
    {"chkRetencaoEmpenho"},
    {"chkAnulacaoRestosPagar"},
    {"chkLiquidacaoRestosPagar"},
    {"chkAnulacaoLiquidacaoRestosPagar"},
    {"chkPagamentoRestosPagar"},
    {"chkAnulacaoPagamentoRestosPagar"},
    {"chkRetencaoRestosPagar"},
    {"chkBemPatrimonial"},
    {"chkVeiculoEquipamento"},
    {"chkLocalizacaoImovel"},
    {"chkMovimentacaoBem"},
    {"chkAnulacaoDotacao"},
    {"chkcreditosuplementar", "CreditoSuplementar"},
    {"chkAnulacaoLiquidacaoEmpenho"},
    {"chkAnulacaoPagamentoEmpenho"},
    {"chkAnulacaoRetencaoEmpenho"},
    {"chkAnulacaoRetencaoRestosPagar"},
    {"chkDotacaoModuloII", "Dotacao"},
    {"chkRestosPagar"},
    {"chkProgramaModuloII", "Programa"},
    {"chkUnidadeOrcamentariaModuloII", "UnidadeOrcamentaria"},
    {"chkAcaoModuloII", "Acao"},
    {"chkPlanoInternoModuloII", "PlanoInterno"},
    {"chkFonteRecursoProprioModuloII", "FonteRecursoProprio"},
    {"ckRepasseDuoDecimo", "Repasse Duo Décimo"},
    {"ckRecebimentoDuoDecimo", "Recebimento Duo Décimo"},
    {"ckLimiteCreditoAdicional", "Limite de Crédito Adicional"},
    {"ckConjugarContas", "Conjulgar Contas"},
};

// After "chk", each name is that of a gera method of MotorGerador. ReceitaCorrenteLiquidaRREO and
// ReceitaCorrenteLiquida are separate files with a box each, not a duplicate.
const CaixaArquivo kModuloIII[] = {
    {"chkReceitasBalancoOrcamentario"},
    {"chkDespesaPorFuncao"},
    {"chkDespesasBalancoOrcamentario"},
    {"chkReceitaCorrenteLiquidaRREO"},
    {"chkReceitasPrevidenciarias"},
    {"chkDespesasPrevidenciarias"},
    {"chkReceitasPrimarias"},
    {"chkDespesasPrimarias"},
    {"chkRestosAPagarRREO"},
    {"chkImpactoContratacoesParceriaPublicoPrivada"},
    {"chkDespesasParceriaPublicoPrivada"},
    {"chkDemonstrativoSimplificadoBalancoOrcamentario"},
    {"chkReceitaCorrenteLiquida"},
    {"chkReceitaDespesaRPPSSimplificado"},
    {"chkResultadoPrimarioNominal"},
    {"chkRestosAPagarPorPoder"},
    {"chkDespesasComEnsino"},
    {"chkProjecaoAtuarial"},
    {"chkOperacoesCreditoDespesasCapital"},
    {"chkReceitaAlienacaoAplicacaoRecursos"},
    {"chkDespesasComSaude"},
    {"chkDespesasContinuadasPPP"},
};

// OperacoesDeCredito here and OperacoesCreditoDespesasCapital in the previous table belong to
// different writers, despite the similar names.
const CaixaArquivo kModuloIV[] = {
    {"chkDespesaComPessoalDetalhada"},
    {"chkTrajetoriaRetornoLimiteDespesaTotalPessoal"},
    {"chkCumprimentoLimiteLegalDespesaPessoal"},
    {"chkDemonstrativoDividaConsolidadaLiquida"},
    {"chkGarantiasConcedidasEContragarantiasRecebidas"},
    {"chkOperacoesDeCredito"},
    {"chkApuracaoCumprimentoLimitesOperacaoDeCredito"},
};

// Boxes of writers that produce records stand among boxes of files that carry the envelope alone,
// such as ItemAditivo and SituacaoConvenio; the table does not tell them apart.
const CaixaArquivo kModuloVI[] = {
    {"chkLicitacao"},
    {"chkContratacaoDireta"},
    {"chkAgenteContratacao"},
    {"chkItemLicitacao"},
    {"chkGrupoLicitacao"},
    {"chkGrupoLicitacaoItem"},
    {"chkOrgaoParticipante"},
    {"chkOrgaoParticipanteItem"},
    {"chkAdesaoRegistroDePrecos"},
    {"chkAdjudicacaoLicitacao"},
    {"chkProponenteLicitacao"},
    {"chkProponenteLicitacaoItem"},
    {"chkItemAdjudicado"},
    {"chkGrupoAdjudicado"},
    {"chkAtaRegistroDePreco"},
    {"chkAlteracaoAtaRegistroDePreco"},
    {"chkContrato"},
    {"chkAditivoContrato"},
    {"chkItemAditivo"},
    {"chkMetasExecucaoContrato"},
    {"chkEtapaCronogramaFisico"},
    {"chkCronogramaDesembolso"},
    {"chkConvenio"},
    {"chkSituacaoConvenio"},
    {"chkAditivoConvenio"},
    {"chkCancelamentoConvenio"},
};

// The last box is named LicencaAmbiental while its writer is geraAutorizacaoLicencaAmbiental, so a
// search by the writer's full name does not find it.
const CaixaArquivo kModuloVII[] = {
    {"chkObra"},
    {"chkCadastroNacionalObras"},
    {"chkOrdemServico"},
    {"chkAcompanhamento"},
    {"chkMedicao"},
    {"chkDocumentoResponsabilidadeTecnica"},
    {"chkLicencaAmbiental"},
};

// The numbering goes from IV to VI, so a module's number cannot be taken from its position: the
// fifth entry is Módulo VI.
const GrupoCaixas kGrupos[] = {
    {"grpModulo_I", "Módulo I - planejamento Orçamentário", "chkModulo_I", "Módulo I", kModuloI},
    {"grpModulo_II", "Módulo II - execução orçamentária, financeira, patrimonial e contábil", "chkModulo_II", "Módulo II", kModuloII},
    {"grpModulo_III", "Módulo III – relatório Resumido de Execução Orçamentária – RREO", "chkModulo_III", "Módulo III", kModuloIII},
    {"grpModulo_IV", "Módulo IV - relatório de Gestão Fiscal - RGF", "chkModulo_IV", "Módulo IV", kModuloIV},
    {"grpModulo_VI", "Módulo VI - licitações, dispensas, inexigibilidades, contratos, convênios e outros instrumentos congêneres", "chkModulo_VI", "Módulo VI", kModuloVI},
    {"grpModulo_VII", "Módulo VII - obras e serviços de engenharia", "chkModulo_VII", "Módulo VII", kModuloVII},
};

} // namespace

// The view points at static data, so it stays valid for the whole program and the caller frees
// nothing.
std::span<const GrupoCaixas> gruposDeCaixas()
{
    // The span takes its length from the array, so a new group needs no count changed here.
    return kGrupos;
}

} // namespace zumar::engine
