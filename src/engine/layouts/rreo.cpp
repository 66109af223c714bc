// Record layouts of the files of group RREO: element name and size (Int: integer), with the layout
// years a table or field exists in (every year when none is given).
#include "engine/layouts/entries.h"

namespace zumar::layouts {

namespace {

// Each entry pairs an element name with its fields in order, and each field gives its name and
// then its length. No entry in this array is marked as an integer or limited to certain years, so
// these layouts are the same in all years. CodigoLRF comes first in each table with length 6,
// DataUltimoMovimento has 10 and FuncaoSubfuncao 5; the rest, percentages included, have 20.
// DespesaPorFuncao, for example, is 6 + 5 + 10 and then eleven fields of 20. Keep a repeated field
// at the same length in each table that has it, and keep its exact spelling, since
// DespesaEmpenhada and DespesaEmpenhadaAteBimestre are different names.
const TableEntry kTabelas[] = {
    {"ReceitasBalancoOrcamentario", {{"CodigoLRF", 6}, {"DataUltimoMovimento", 10}, {"PrevisaoInicial", 20},
        {"PrevisaoAtualizada", 20}, {"ReceitaRealizadaNoBimestre", 20}, {"PercentualReceitaRealizadaNoBimestre", 20},
        {"ReceitaRealizadaAteBimestre", 20}, {"PercentualReceitaRealizadaAteBimestre", 20}, {"Saldo", 20}}},
    {"DespesasBalancoOrcamentario", {{"CodigoLRF", 6}, {"DataUltimoMovimento", 10}, {"DotacaoInicial", 20},
        {"DotacaoAtualizada", 20}, {"DespesaEmpenhadaNoBimestre", 20}, {"DespesaEmpenhadaAteBimestre", 20},
        {"SaldoDespesaEmpenhada", 20}, {"DespesaLiquidadaNoBimestre", 20}, {"DespesaLiquidadaAteBimestre", 20},
        {"SaldoDespesaLiquidada", 20}, {"RestosAPagarNaoProcessados", 20}}},
    {"DespesaPorFuncao", {{"CodigoLRF", 6}, {"FuncaoSubfuncao", 5}, {"DataUltimoMovimento", 10},
        {"DotacaoInicial", 20}, {"DotacaoAtualizada", 20}, {"DespesaEmpenhadaNoBimestre", 20},
        {"DespesaEmpenhadaAteBimestre", 20}, {"PercentualDespesaEmpenhadaAteBimestre", 20},
        {"SaldoDespesaEmpenhada", 20}, {"DespesaLiquidadaNoBimestre", 20}, {"DespesaLiquidadaAteBimestre", 20},
        {"PercentualDespesaLiquidadaAteBimestre", 20}, {"SaldoDespesaLiquidada", 20},
        {"RestosAPagarNaoProcessados", 20}}},
    {"ReceitaCorrenteLiquidaRREO", {{"CodigoLRF", 6}, {"DataUltimoMovimento", 10}, {"ValorMR11", 20},
        {"ValorMR10", 20}, {"ValorMR09", 20}, {"ValorMR08", 20}, {"ValorMR07", 20}, {"ValorMR06", 20},
        {"ValorMR05", 20}, {"ValorMR04", 20}, {"ValorMR03", 20}, {"ValorMR02", 20}, {"ValorMR01", 20},
        {"ValorMR", 20}, {"Total", 20}, {"PrevisaoAtualizada", 20}}},
    {"ReceitasPrevidenciarias", {{"CodigoLRF", 6}, {"DataUltimoMovimento", 10}, {"PrevisaoAtualizada", 20},
        {"ReceitaRealizadaAteBimestre", 20}}},
    {"DespesasPrevidenciarias", {{"CodigoLRF", 6}, {"DataUltimoMovimento", 10}, {"DotacaoAtualizada", 20},
        {"DespesaEmpenhadaAteBimestre", 20}, {"DespesaLiquidadaAteBimestre", 20}, {"DespesaPagaAteBimestre", 20},
        {"RestosAPagarNaoProcessados", 20}}},
    {"ReceitasPrimarias", {{"CodigoLRF", 6}, {"DataUltimoMovimento", 10}, {"ReceitaAtualizada", 20},
        {"ReceitaRealizadaAteBimestre", 20}}},
    {"DespesasPrimarias", {{"CodigoLRF", 6}, {"DataUltimoMovimento", 10}, {"DotacaoAtualizada", 20},
        {"DespesaEmpenhada", 20}, {"DespesaLiquidada", 20}, {"DespesaPaga", 20}, {"RestosAPagarProcessadosPagos", 20},
        {"RestosAPagarNaoProcessadosLiquidados", 20}, {"RestosAPagarNaoProcessadosPagos", 20}}},
    {"RestosAPagarRREO", {{"CodigoLRF", 6}, {"ProcessadoInscritoExerciciosAnteriores", 20},
        {"ProcessadoInscritoFinalExercicioAnterior", 20}, {"ProcessadoPago", 20}, {"ProcessadoCancelado", 20},
        {"ProcessadoSaldo", 20}, {"NaoProcessadoInscritoExerciciosAnteriores", 20},
        {"NaoProcessadoInscritoFinalExercicioAnterior", 20}, {"NaoProcessadoLiquidado", 20},
        {"NaoProcessadoPago", 20}, {"NaoProcessadoCancelado", 20}, {"NaoProcessadoSaldo", 20}, {"SaldoTotal", 20}}},
    {"ImpactoContratacoesParceriaPublicoPrivada", {{"CodigoLRF", 6}, {"SaldoTotalFinalDoExercicio", 20},
        {"RegistrosEfetuadosNoBimestre", 20}, {"RegistrosEfetuadosAteBimestre", 20}}},
    {"DespesasParceriaPublicoPrivada", {{"CodigoLRF", 6}, {"DespesaExercicioAnterior", 20},
        {"DespesasExercicioCorrente", 20}, {"DespesasExercicioCorrente1", 20}, {"DespesasExercicioCorrente2", 20},
        {"DespesasExercicioCorrente3", 20}, {"DespesasExercicioCorrente4", 20}, {"DespesasExercicioCorrente5", 20},
        {"DespesasExercicioCorrente6", 20}, {"DespesasExercicioCorrente7", 20}, {"DespesasExercicioCorrente8", 20},
        {"DespesasExercicioCorrente9", 20}}},
    {"DemonstrativoSimplificadoBalancoOrcamentario", {{"CodigoLRF", 6}, {"Valor", 20}}},
    {"ReceitaCorrenteLiquida", {{"CodigoLRF", 6}, {"Valor", 20}}},
    {"ReceitaDespesaRPPSSimplificado", {{"CodigoLRF", 6}, {"Valor", 20}}},
    {"ResultadoPrimarioNominal", {{"CodigoLRF", 6}, {"MetaFiscalLDO", 20}, {"ResultadoApurado", 20},
        {"PercentualEmRelacaoAMeta", 20}}},
    {"RestosAPagarPorPoder", {{"CodigoLRF", 6}, {"Inscricao", 20}, {"Cancelamento", 20}, {"Pagamento", 20},
        {"Saldo", 20}}},
    {"DespesasComEnsino", {{"CodigoLRF", 6}, {"ValorApurado", 20}, {"PercentualMinimoAplicar", 20},
        {"PercentualAplicadoBimestre", 20}}},
    {"OperacoesCreditoDespesasCapital", {{"CodigoLRF", 6}, {"ValorApurado", 20}, {"SaldoNaoRealizado", 20}}},
    // Valor35Exercicio is an amount like its siblings: a length of 1 would cut it to one character.
    {"ProjecaoAtuarial", {{"CodigoLRF", 6}, {"ValorExercicio", 20}, {"Valor10Exercicio", 20},
        {"Valor20Exercicio", 20}, {"Valor35Exercicio", 20}}},
    {"ReceitaAlienacaoAplicacaoRecursos", {{"CodigoLRF", 6}, {"ValorApurado", 20}, {"SaldoARealizar", 20}}},
    {"DespesasComSaude", {{"CodigoLRF", 6}, {"ValorApurado", 20}, {"PercentualMinimoExercicio", 20},
        {"PercentualAplicado", 20}}},
    {"DespesasContinuadasPPP", {{"CodigoLRF", 6}, {"Valor", 20}}},
};

} // namespace

// The array above is private to this source file, so this function is the way to reach it from
// elsewhere. It returns a view and copies nothing: the entries have static storage, so a caller
// may keep the span, and the const element type stops it from changing a layout through it. Tables
// come in the order they are declared. Near namesakes are separate tables:
// ReceitaCorrenteLiquidaRREO has monthly columns such as ValorMR11, while ReceitaCorrenteLiquida
// has just CodigoLRF and Valor, so a lookup by name has to compare the whole name.
std::span<const TableEntry> tabelasRreo()
{
    // The conversion from array to span takes the length from the array's type, so no count is
    // kept by hand. With the 22 tables above the span has 22 elements, and adding an entry to the
    // array makes it 23 with no change here. Replacing the array with a pointer would lose that
    // length.
    return kTabelas;
}

} // namespace zumar::layouts
