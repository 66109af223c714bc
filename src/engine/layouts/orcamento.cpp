// Record layouts of the files of group ORÇAMENTO: element name and size (Int: integer), with the layout
// years a table or field exists in (every year when none is given).
#include "engine/layouts/entries.h"

namespace zumar::layouts {

namespace {

// ValorDespesaFixada stands twice in ProjetoLeisOrcamentarias because its place changes, not its
// size: in 2025 ValorReceitaPrevista is at position 13 and ValorDespesaFixada at 14, and in 2026
// they are swapped. Five tables are replaced as a whole by one ending in Inicial. For 2024, bit 2,
// upTo(2024) = 3 keeps Acao and from(2025) = 12 drops AcaoInicial; for 2025, bit 4, it is the
// reverse. Inside the newer tables, only(2025) and only(2026) split the references again, so
// AcaoInicial still names CodigoPrograma in 2025 and takes CodigoProgramaInicial in 2026.
const TableEntry kTabelas[] = {
    {"ProjetoLeisOrcamentarias", {{"Exercicio", 4}, {"DataEnvioPPPA", 10}, {"DataEnvioPLDO", 10},
        {"DataEnvioPLOA", 10}, {"DataPublicacaoLDO", 10}, {"ArtigoPLOASuplementacao", 255}, {"NumeroPLOA", 16},
        {"DataPublicacaoPLOA", 10}, {"VeiculoPublicacaoPLOA", 1}, {"LimiteSuplementacao", 20},
        {"LimiteOperacoesCredito", 20}, {"LimiteMinimoEducacao", 20}, {"LimiteMaximoPessoal", 20},
        {"ValorDespesaFixada", 20, only(2026)}, {"ValorReceitaPrevista", 20},
        {"ValorPrevisaoRepasseDuodecimo", 20, only(2026)}, {"ReceitaPrimariaPrevista", 20, only(2026)},
        {"DespesaPrimariaPrevista", 20, only(2026)}, {"ResultadoPrimarioPrevisto", 20, only(2026)},
        {"ResultadoNominalPrevisto", 20, only(2026)}, {"DividaPublicaConsolidadaPrevista", 20, only(2026)},
        {"DividaConsolidadaLiquida", 20, only(2026)}, {"ValorDespesaFixada", 20, upTo(2025)}}},
    {"LeisOrcamentarias", {{"NumeroPPA", 16}, {"DataPublicacaoPPA", 10}, {"VeiculoPublicacaoPPA", 1},
        {"NumeroLDO", 16}, {"DataPublicacaoLDO", 10}, {"VeiculoPublicacaoLDO", 1}, {"NumeroLOA", 16},
        {"DataPublicacaoLOA", 10}, {"VeiculoPublicacaoLOA", 1}, {"NumeroAtoDetalhamentoDespesa", 16},
        {"DataPublicacaoDetalhamentoDespesa", 10}, {"VeiculoPublicacaoDetalhamentoDespesa", 1},
        {"ArtigoLoaSuplementacao", 255}, {"LimiteSuplementacao", 20}, {"LimiteOperacoesCredito", 20},
        {"LimiteMinimoEducacao", 20}, {"LimiteMaximoPessoal", 20}, {"ValorReceitaPrevista", 20},
        {"ValorDespesaFixada", 20}, {"ValorPrevisaoRepasseDuodecimo", 20, only(2026)},
        {"ReceitaPrimariaPrevista", 20, only(2026)}, {"DespesaPrimariaPrevista", 20, only(2026)},
        {"ResultadoPrimarioPrevisto", 20, only(2026)}, {"ResultadoNominalPrevisto", 20, only(2026)},
        {"DividaPublicaConsolidadaPrevista", 20, only(2026)}, {"DividaConsolidadaLiquida", 20, only(2026)}}},
    {"PrevisaoReceita", {{"Exercicio", 4}, {"NaturezaReceita", 8}, {"ContaContabil", 9, upTo(2024)}, {"Valor", 20}}},
    {"UnidadeOrcamentaria", {{"Codigo", 10}, {"Descricao", 255}}, upTo(2024)},
    {"UnidadeOrcamentariaInicial", {{"Codigo", 10}, {"Descricao", 255}}, from(2025)},
    {"Programa", {{"Codigo", 16}, {"Descricao", 255}, {"Objetivo", 255}, {"Finalistico", 1},
        {"Valor", 20}}, upTo(2024)},
    {"ProgramaInicial", {{"Codigo", 16}, {"Descricao", 255}, {"Objetivo", 255}, {"Finalistico", 1},
        {"Valor", 20}}, from(2025)},
    {"Acao", {{"Numero", 16}, {"Descricao", 255}, {"Tipo", 1}, {"CodigoUnidadeGestora", 10},
        {"CodigoUnidadeOrcamentaria", 10}, {"CodigoFuncao", 2}, {"CodigoSubfuncao", 3},
        {"CodigoPrograma", 10}}, upTo(2024)},
    {"AcaoInicial", {{"Numero", 16}, {"Descricao", 255}, {"Tipo", 1}, {"CodigoUnidadeGestora", 10},
        {"CodigoUnidadeOrcamentariaInicial", 10, only(2026)}, {"CodigoUnidadeOrcamentaria", 10, only(2025)},
        {"CodigoFuncao", 2}, {"CodigoSubfuncao", 3}, {"CodigoProgramaInicial", 10, only(2026)},
        {"CodigoPrograma", 10, only(2025)}}, from(2025)},
    {"PlanoInterno", {{"Numero", 16}, {"NumeroAcao", 255}, {"Descricao", 255}}, upTo(2024)},
    {"PlanoInternoInicial", {{"Numero", 16}, {"NumeroAcaoInicial", 255, only(2026)}, {"NumeroAcao", 255, only(2025)},
        {"Descricao", 255}}, from(2025)},
    {"Dotacao", {{"NumeroAcao", 16}, {"NumeroPlanoInterno", 16}, {"CodigoUnidadeGestora", 10},
        {"CodigoUnidadeOrcamentaria", 10}, {"ContaContabil", 9}, {"CodigoFonteRecursoProprio", 16},
        {"Valor", 20}}, upTo(2024)},
    {"DotacaoInicial", {{"NumeroAcaoInicial", 16, only(2026)}, {"NumeroPlanoInternoInicial", 16, only(2026)},
        {"NumeroAcao", 16, only(2025)}, {"NumeroPlanoInterno", 16, only(2025)}, {"CodigoUnidadeGestora", 10},
        {"CodigoUnidadeOrcamentariaInicial", 10, only(2026)}, {"CodigoUnidadeOrcamentaria", 10, only(2025)},
        {"CodigoFonteRecurso", 11}, {"Valor", 20}}, from(2025)},
    {"FonteRecursoProprio", {{"CodigoPrincipal", 16}, {"Nomenclatura", 255}, {"Especificacao", 1024},
        {"CodigoSTN", 16}, {"CodigoExecucaoOrcamentaria", 16, from(2024)}}},
};

} // namespace

// The 14 entries give 9 tables in each layout year, since the two of a replaced pair never exist
// together. Asking for Dotacao in 2025 or DotacaoInicial in 2024 makes Layout::table throw, so
// code that serves several years has to choose the name by year or ask hasTable first. If the
// masks of a pair left a gap, that year would have neither table.
std::span<const TableEntry> tabelasOrcamento()
{
    // Layout reads this group first, so ProjetoLeisOrcamentarias is at position 0 of its tables in
    // every year. A fiscal year after 2026 is clamped to 2026, so the entries marked only(2026)
    // apply to 2027 as well.
    return kTabelas;
}

} // namespace zumar::layouts
