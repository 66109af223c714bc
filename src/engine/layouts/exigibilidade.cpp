// Record layouts of the semester package: element name and size (Int: integer), with the layout
// years a table or field exists in (every year when none is given).
#include "engine/layouts/entries.h"

namespace zumar::layouts {

namespace {

const TableEntry kTabelas[] = {
    {"RelExigibilidades", {{"CodUndGestora", 14}, {"CodigoUA", 4}, {"Bimestre", 1}, {"Exercicio", 4},
        {"CodRecVinculado", 9}, {"CategoriaEconomica", 17}, {"TipoExigibilidade", 1}, {"CodCredor", 14},
        {"NumEmpenho", 13}, {"DataEmpenho", 10}, {"ValorEmpenho", 20}, {"NumLiquidacao", 13}, {"DataLiquidacao", 10},
        {"ValorLiquidacao", 20}, {"NumPagamento", 13}, {"DataPagamento", 10}, {"ValorPagamento", 20},
        {"JustificativaAlteracao", 1}, {"LocalPublicacao", 200}, {"DataPublicacao", 10}, {"Historico", 2000}}},
    {"InfoRemessa", {{"CodUndGestora", 14}, {"CodigoUA", 4}, {"Bimestre", Int}, {"Exercicio", 4}, {"DataInicio", 10},
        {"DataFim", 10}, {"DataGeracao", 10}, {"CpfRespGestao", 14}, {"NomeRespGestao", 40}, {"CpfRespContInt", 14},
        {"NomeRespContInt", 40}, {"CpfRespContabil", 14}, {"NomeRespContabil", 40}}},
};

} // namespace

std::span<const TableEntry> tabelasExigibilidade()
{
    return kTabelas;
}

} // namespace zumar::layouts
