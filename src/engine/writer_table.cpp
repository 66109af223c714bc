/*
 * Holds the run plan as data: one static list of member-function pointers per group, and a table
 * that pairs each list with the group's name. An entry may carry a condition on the layout year;
 * one without it is listed for no particular year. The lists only name the writers, and calling
 * them and checking the years is left to the user of the table. A position in a list is a position
 * in the run, so moving an entry changes the order of the files.
 */
#include "engine/engine.h"

#include <vector>

namespace zumar::engine {

// The writers of each group in run order, with the layout years they run in. Groups run in
// this order and each gets its folder even while it has no writer.
std::span<const GrupoEscritores> MotorGerador::gruposEscritores()
{
    using M = MotorGerador;
    using layouts::before;
    using layouts::from;
    using layouts::only;
    // No entry here has a year condition. geraDotacao is also listed in kContabil for the layouts
    // before 2024, so in those years the same writer stands in two groups; a change to it affects
    // both.
    static const std::vector<Escritor> kOrcamento{
        // budget laws and revenue forecast
        {&M::geraProjetoLeisOrcamentarias},
        {&M::geraLeisOrcamentarias},
        {&M::geraPrevisaoReceita},
        // budget structure
        {&M::geraUnidadeOrcamentaria},
        {&M::geraPrograma},
        {&M::geraAcao},
        {&M::geraPlanoInterno},
        {&M::geraDotacao},
        {&M::geraFonteRecursoProprio},
    };
    // The group that varies with the year. Layout 2023 takes geraModificacaoPrograma and
    // geraDotacao and none of the execution copies. 2024 drops those two and takes six copies;
    // 2025 takes five, as geraFonteRecursoProprioExecucao is for 2024 alone. 2026 keeps the five
    // and adds four writers at the end, of which geraLimiteCreditoAdicional is limited to that
    // year while the other three go on.
    static const std::vector<Escritor> kContabil{
        {&M::geraFornecedor},
        {&M::geraListaFornecedor},
        {&M::geraModificacaoPrograma, before(2024)},
        {&M::geraMatrizSaldosContabeis},
        // budget structure: the execution copies
        {&M::geraDotacao, before(2024)},
        {&M::geraUnidadeOrcamentariaExecucao, from(2024)},
        {&M::geraProgramaExecucao, from(2024)},
        {&M::geraAcaoExecucao, from(2024)},
        {&M::geraPlanoInternoExecucao, from(2024)},
        {&M::geraDotacaoExecucao, from(2024)},
        {&M::geraFonteRecursoProprioExecucao, only(2024)},
        // additional credits and allocation reductions
        {&M::geraCreditoAdicional},
        {&M::geraAnulacaoDotacao},
        {&M::geraEmpenho},
        {&M::geraReforcoEmpenho},
        {&M::geraAnulacaoEmpenho},
        {&M::geraLiquidacaoEmpenho},
        {&M::geraAnulacaoLiquidacaoEmpenho},
        {&M::geraPagamentoEmpenho},
        {&M::geraAnulacaoPagamentoEmpenho},
        {&M::geraRetencaoEmpenho},
        {&M::geraAnulacaoRetencaoEmpenho},
        // carried-over commitments
        {&M::geraRestosPagar},
        {&M::geraAnulacaoRestosPagar},
        {&M::geraLiquidacaoRestosPagar},
        {&M::geraAnulacaoLiquidacaoRestosPagar},
        {&M::geraPagamentoRestosPagar},
        {&M::geraAnulacaoPagamentoRestosPagar},
        {&M::geraRetencaoRestosPagar},
        {&M::geraAnulacaoRetencaoRestosPagar},
        // assets
        {&M::geraBemPatrimonial},
        {&M::geraVeiculoEquipamento},
        {&M::geraLocalizacaoImovel},
        {&M::geraMovimentacaoBem},
        // 2026: duodécimo transfers
        {&M::geraRepasseDuodecimo, from(2026)},
        {&M::geraRecebimentoDuodecimo, from(2026)},
        // 2026: additional-credit limit
        {&M::geraLimiteCreditoAdicional, only(2026)},
        // 2026: account judgements
        {&M::geraJulgamentoContas, from(2026)},
    };
    // Several names differ only by a suffix, such as geraReceitaCorrenteLiquidaRREO and
    // geraReceitaCorrenteLiquida, or geraRestosAPagarRREO and geraRestosAPagarPorPoder. They are
    // separate writers, so neither of a pair is a duplicate entry to drop.
    static const std::vector<Escritor> kRreo{
        // RREO
        {&M::geraReceitasBalancoOrcamentario},
        {&M::geraDespesasBalancoOrcamentario},
        {&M::geraDespesaPorFuncao},
        {&M::geraReceitaCorrenteLiquidaRREO},
        {&M::geraReceitasPrevidenciarias},
        {&M::geraDespesasPrevidenciarias},
        {&M::geraReceitasPrimarias},
        {&M::geraDespesasPrimarias},
        {&M::geraRestosAPagarRREO},
        {&M::geraImpactoContratacoesParceriaPublicoPrivada},
        {&M::geraDespesasParceriaPublicoPrivada},
        {&M::geraDemonstrativoSimplificadoBalancoOrcamentario},
        {&M::geraReceitaCorrenteLiquida},
        {&M::geraReceitaDespesaRPPSSimplificado},
        {&M::geraResultadoPrimarioNominal},
        {&M::geraRestosAPagarPorPoder},
        {&M::geraDespesasComEnsino},
        {&M::geraOperacoesCreditoDespesasCapital},
        {&M::geraProjecaoAtuarial},
        {&M::geraReceitaAlienacaoAplicacaoRecursos},
        {&M::geraDespesasComSaude},
        {&M::geraDespesasContinuadasPPP},
    };
    // Kept apart from kRreo so that these writers run under their own group, after all of that
    // one.
    static const std::vector<Escritor> kRgf{
        // RGF
        {&M::geraDespesaComPessoalDetalhada},
        {&M::geraCumprimentoLimiteLegalDespesaPessoal},
        {&M::geraTrajetoriaRetornoLimiteDespesaTotalPessoal},
        {&M::geraDemonstrativoDividaConsolidadaLiquida},
        {&M::geraGarantiasConcedidasEContragarantiasRecebidas},
        {&M::geraOperacoesDeCredito},
        {&M::geraApuracaoCumprimentoLimitesOperacaoDeCredito},
    };
    // Main records come before their details: geraLicitacao before its items and lots,
    // geraContrato before geraAditivoContrato, and that before geraItemAditivo. A new detail
    // writer fits after the one it details.
    static const std::vector<Escritor> kCompras{
        // tenders, direct contracting, agents, items and lots, participants, joining
        {&M::geraLicitacao},
        {&M::geraAgenteContratacao},
        {&M::geraContratacaoDireta},
        {&M::geraItemLicitacao},
        {&M::geraGrupoLicitacao},
        {&M::geraGrupoLicitacaoItem},
        {&M::geraOrgaoParticipante},
        {&M::geraOrgaoParticipanteItem},
        {&M::geraAdesaoRegistroDePrecos},
        // adjudication and bidders
        {&M::geraAdjudicacaoLicitacao},
        {&M::geraProponenteLicitacao},
        {&M::geraProponenteLicitacaoItem},
        {&M::geraItemAdjudicado},
        {&M::geraGrupoAdjudicado},
        // price-registration records
        {&M::geraAtaRegistroDePreco},
        {&M::geraAlteracaoAtaRegistroDePreco},
        // contracts, amendments and agreements
        {&M::geraContrato},
        {&M::geraAditivoContrato},
        {&M::geraItemAditivo},
        {&M::geraMetasExecucaoContrato},
        {&M::geraEtapaCronogramaFisico},
        {&M::geraCronogramaDesembolso},
        {&M::geraConvenio},
        {&M::geraSituacaoConvenio},
        {&M::geraAditivoConvenio},
        {&M::geraCancelamentoConvenio},
    };
    // The last group to run, with geraObra ahead of the writers that follow up on the works.
    static const std::vector<Escritor> kObras{
        {&M::geraObra},
        {&M::geraOrdemServico},
        {&M::geraCadastroNacionalObras},
        {&M::geraAcompanhamento},
        {&M::geraMedicao},
        {&M::geraDocumentoResponsabilidadeTecnica},
        {&M::geraAutorizacaoLicencaAmbiental},
    };
    // The order of this table is the order of the groups. A list defined above but not entered
    // here would not be run through it.
    static const GrupoEscritores kGrupos[] = {
        {"ORÇAMENTO", kOrcamento},
        {"CONTÁBIL", kContabil},
        {"RREO", kRreo},
        {"RGF", kRgf},
        {"COMPRAS", kCompras},
        {"OBRAS", kObras},
    };
    // The span returned only points at kGrupos, so the array has to be static to outlive the call;
    // it is built once, on the first call.
    return kGrupos;
}

} // namespace zumar::engine
