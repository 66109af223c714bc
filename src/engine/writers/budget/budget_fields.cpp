/*
 * Names the initial-budget records and builds the callbacks that copy a query row into a record,
 * with or without its act.
 */
#include "engine/writers/budget/budget_fields.h"

namespace zumar::engine::orcamento {

namespace {

const Campo kAto[] = {
    {"TipoAto", "1", Formato::Constante},
    {"NumeroAto", "LEI"},
    {"DataPublicacaoAto", "DTPUBL", Formato::Data, 10},
    {"VeiculoPublicacaoAto", "5", Formato::Constante},
};

} // namespace

QString registroInicial(const char* registro, int anoLayout)
{
    return QLatin1String(registro) + (anoLayout >= 2025 ? u"Inicial"_qs : QString());
}

PreencheRegistro preenche(std::span<const Campo> campos, int anoLayout)
{
    return [campos, anoLayout](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, campos, linha, anoLayout);
    };
}

PreencheRegistro preencheComAto(std::span<const Campo> campos, int anoLayout)
{
    // The lambda copies the span, not the fields behind it, so the array must outlive the
    // callback; the act's fields follow the record's own.
    return [campos, anoLayout](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, campos, linha, anoLayout);
        preencheCampos(tabela, kAto, linha, anoLayout);
    };
}

} // namespace zumar::engine::orcamento
