// Record layouts of the files of group RGF: element name and size (Int: integer), with the layout
// years a table or field exists in (every year when none is given).
#include "engine/layouts/entries.h"

namespace zumar::layouts {

namespace {

// CumprimentoLimiteLegalDespesaPessoal and ApuracaoCumprimentoLimitesOperacaoDeCredito keep their
// names but change their form in 2025. Up to 2024 they have 13 and 16 fields, with an element for
// each amount and percentage; from 2025 both have just CodigoLRF, Valor and PercentualSobreRCL.
// The masks upTo(2024) = 3 and from(2025) = 12 share no bit, so the two forms never mix in one
// layout. In DespesaComPessoalDetalhada the month columns run from suffix 11 down to 1 and end
// with the one without a suffix, and a row holds its values in that order.
const TableEntry kTabelas[] = {
    {"DespesaComPessoalDetalhada", {{"CodigoLRF", 6}, {"DataUltimoMovimento", 10}, {"DespesaMesReferencia11", 20},
        {"DespesaMesReferencia10", 20}, {"DespesaMesReferencia9", 20}, {"DespesaMesReferencia8", 20},
        {"DespesaMesReferencia7", 20}, {"DespesaMesReferencia6", 20}, {"DespesaMesReferencia5", 20},
        {"DespesaMesReferencia4", 20}, {"DespesaMesReferencia3", 20}, {"DespesaMesReferencia2", 20},
        {"DespesaMesReferencia1", 20}, {"DespesaMesReferencia", 20}, {"ValorTotal", 20},
        {"RestosAPagarNaoProcessados", 20}}},
    {"CumprimentoLimiteLegalDespesaPessoal", {{"CodigoLRF", 6}, {"Valor", 20, from(2025)},
        {"PercentualSobreRCL", 20, from(2025)}, {"ReceitaCorrenteLiquida", 20, upTo(2024)},
        {"TransferenciasEmendasIndividuais", 20, upTo(2024)}, {"TransferenciasEmendasDeBancada", 20, upTo(2024)},
        {"ReceitaCorrenteLiquidaAjustada", 20, upTo(2024)}, {"DespesaTotalPessoal", 20, upTo(2024)},
        {"PercentualDespesaTotalPessoal", 20, upTo(2024)}, {"ValorLimiteMaximo", 20, upTo(2024)},
        {"PercentualLimiteMaximo", 20, upTo(2024)}, {"ValorLimitePrudencial", 20, upTo(2024)},
        {"PercentualLimitePrudencial", 20, upTo(2024)}, {"ValorLimiteDeAlerta", 20, upTo(2024)},
        {"PercentualLimiteDeAlerta", 20, upTo(2024)}}},
    {"TrajetoriaRetornoLimiteDespesaTotalPessoal", {{"CodigoLRF", 6}, {"ExercicioDeDescumprimento", 4},
        {"PeriodoExcedente", 1}, {"LimiteMaximo", 20}, {"PercentualAtingido", 20}, {"PercentualExcedente", 20},
        {"ExercicioAjuste", 4}, {"PeriodoAjuste", 1}, {"RedutorMinimoExcedente", 20}, {"LimiteMaximoAjuste", 20},
        {"PercentualAtingidoAjuste", 20}, {"ExercicioSegundoAjuste", 4}, {"PeriodoSegundoAjuste", 1},
        {"RedutorResidual", 20}, {"LimiteMaximoSegundoAjuste", 20}, {"PercentualAtingidoSegundoAjuste", 20}}},
    {"DemonstrativoDividaConsolidadaLiquida", {{"CodigoLRF", 6}, {"SaldoExercicioAnterior", 20},
        {"SaldoPrimeiroQuadrimestre", 20}, {"SaldoSegundoQuadrimestre", 20}, {"SaldoTerceiroQuadrimestre", 20}}},
    {"GarantiasConcedidasEContragarantiasRecebidas", {{"CodigoLRF", 6}, {"SaldoExercicioAnterior", 20},
        {"SaldoPrimeiroQuadrimestre", 20}, {"SaldoSegundoQuadrimestre", 20}, {"SaldoTerceiroQuadrimestre", 20}}},
    {"OperacoesDeCredito", {{"CodigoLRF", 6}, {"ValorNoPeriodo", 20}, {"ValorAtePeriodo", 20}}},
    {"ApuracaoCumprimentoLimitesOperacaoDeCredito", {{"CodigoLRF", 6}, {"Valor", 20, from(2025)},
        {"PercentualSobreRCL", 20, from(2025)}, {"ReceitaCorrenteLiquida", 20, upTo(2024)},
        {"TransferenciasEmendasIndividuais", 20, upTo(2024)}, {"ReceitaCorrenteLiquidaAjustada", 20, upTo(2024)},
        {"OperacoesVedadas", 20, upTo(2024)}, {"PercentualOperacoesVedadas", 20, upTo(2024)},
        {"TotalParaApuracaoDoLimite", 20, upTo(2024)}, {"PercentualTotalParaApuracaoDoLimite", 20, upTo(2024)},
        {"LimiteGeral", 20, upTo(2024)}, {"PercentualLimiteGeral", 20, upTo(2024)}, {"LimiteAlerta", 20, upTo(2024)},
        {"PercentualLimiteAlerta", 20, upTo(2024)}, {"OperacoesPorAntecipacao", 20, upTo(2024)},
        {"PercentualOperacoesPorAntecipacao", 20, upTo(2024)}, {"LimiteAlertaAntecipacao", 20, upTo(2024)},
        {"PercentualLimiteAlertaAntecipacao", 20, upTo(2024)}}},
};

} // namespace

// Since the tables exist in every layout year, hasTable can't tell the two forms apart. A writer
// has to go by Layout::ano() or by fieldIndex, which gives -1 for a field the year lacks; setField
// by name throws for it, for example for LimiteGeral in 2025.
std::span<const TableEntry> tabelasRgf()
{
    // CodigoLRF comes first in each of these tables and keeps 6 characters; a longer code is cut
    // without an error, so two codes that differ only after the sixth would read the same.
    return kTabelas;
}

} // namespace zumar::layouts
