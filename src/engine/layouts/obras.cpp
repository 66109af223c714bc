// Record layouts of the files of group OBRAS: element name and size (Int: integer), with the layout
// years a table or field exists in (every year when none is given).
#include "engine/layouts/entries.h"

namespace zumar::layouts {

namespace {

// Some elements give way to others in 2024: Acompanhamento has ValorExecutado under before(2024) =
// 1 and Justificativa under from(2024) = 14, so a layout holds one of them, in the same place.
// RegistroCREA likewise becomes RegistroCREACAU in DocumentoResponsabilidadeTecnica, while Obra
// keeps RegistroCREA in every year. NumeroProcesso keeps 32 characters except in
// AutorizacaoLicencaAmbiental, where it is cut to 16.
const TableEntry kTabelas[] = {
    {"Obra", {{"NumeroLicitacao", 16}, {"NumeroContratacaoDireta", 16}, {"NumeroContrato", 16},
        {"NumeroProcesso", 32}, {"AnoLicitacao", 4}, {"ObjetoContrato", 1024}, {"RegimeExecucacaoObra", 1},
        {"DataInicioPrevista", 10}, {"DataFimPrevista", 10}, {"PrazoExecucao", 4}, {"TipoObra", 2},
        {"TipoServico", 2}, {"SetorBeneficiado", 2}, {"NaturezaObra", 1}, {"CodigoExecutor", 14}, {"Endereco", 255},
        {"Cep", 8}, {"Latitude", 20}, {"Longitude", 20}, {"RegistroCREA", 10}, {"CPF", 11},
        {"CodigoQualificacao", 2}}},
    {"OrdemServico", {{"NumeroContrato", 16}, {"NumeroOS", 16}, {"Descricao", 1024}, {"DataEmissao", 10},
        {"DataInicio", 10}, {"CPFResponsavel", 11}, {"NumeroProcesso", 32, from(2025)}}},
    {"CadastroNacionalObras", {{"NumeroContrato", 16}, {"NumeroCNO", 10}, {"DataCadastramento", 10},
        {"NumeroProcesso", 32, from(2025)}}},
    {"Acompanhamento", {{"NumeroContrato", 16}, {"NumeroParcela", 10}, {"Data", 10}, {"MesReferencia", 2},
        {"DescricaoServico", 1024}, {"Situacao", 1}, {"Justificativa", 20, from(2024)},
        {"ValorExecutado", 20, before(2024)}, {"CPFResponsavel", 11}, {"NumeroProcesso", 32, from(2025)}}},
    {"Medicao", {{"NumeroContrato", 16}, {"NumeroCNO", 10}, {"Data", 10}, {"CPFResponsavel", 11},
        {"PercentualMedicao", 20}, {"ValorMedicao", 20}, {"NumeroProcesso", 32, from(2025)}}},
    {"DocumentoResponsabilidadeTecnica", {{"NumeroContrato", 16}, {"NumeroDocumento", 10}, {"Data", 10},
        {"RegistroCREACAU", 10, from(2024)}, {"RegistroCREA", 10, before(2024)}, {"CPF", 11}, {"Nome", 255},
        {"CodigoQualificacao", 2}, {"Etapa", 1}, {"TipoVinculo", 1}, {"NumeroProcesso", 32, from(2025)}}},
    {"AutorizacaoLicencaAmbiental", {{"NumeroContrato", 16, from(2024)}, {"NumeroProcesso", 16}, {"Tipo", 1},
        {"DataEmissao", 10, from(2024)}, {"DataVencimento", 10, from(2024)}, {"Empreendimento", 255},
        {"Endereco", 255}, {"Interessado", 255}, {"CompensacaoAmbiental", 1}, {"TipoOrgaoLicenciador", 1, from(2024)},
        {"ValorCompensacao", 20}, {"TipoCompensacao", 255}, {"Localizacao", 255, from(2024)},
        {"Latitude", 255, from(2024)}, {"Longitude", 255, from(2024)}}},
};

} // namespace

// Field positions hold for one layout year only. AutorizacaoLicencaAmbiental has 8 fields in 2023
// and 15 from 2024, and NumeroProcesso moves from position 0 to 1 because NumeroContrato comes in
// before it. A position passed to setField must therefore come from fieldIndex on the table of the
// same Layout.
std::span<const TableEntry> tabelasObras()
{
    return kTabelas;
}

} // namespace zumar::layouts
