// Record layouts of the files of group COMPRAS: element name and size (Int: integer), with the layout
// years a table or field exists in (every year when none is given).
#include "engine/layouts/entries.h"

namespace zumar::layouts {

namespace {

// Each field's mask is tested against the bit of the layout year, so two entries may share an
// element name only while their masks don't overlap. Objeto in Licitacao has only(2026) = 8 and
// upTo(2025) = 7: for 2025, bit 4, the second entry stays and a text of 1500 characters is cut to
// 1024, while 2026 keeps it whole. Were both kept, setField by name would fill just the later one.
// Convenio starts with NumeroConvenio from 2024 on, but the three convenio tables after it keep
// TermoConvenio in every year, so from then on a writer needs both names.
const TableEntry kTabelas[] = {
    {"Licitacao", {{"NumeroLicitacao", 16}, {"CNPJ", 14}, {"NumeroProcesso", 32}, {"Modalidade", 2},
        {"CriterioTipoJulgamento", 1}, {"NaturezaObjeto", 2}, {"Agrupamento", 1}, {"JustificativaGrupoLote", 255},
        {"RegistroPreco", 1}, {"PossuiParticipantes", 1}, {"Objeto", 4096, only(2026)}, {"Objeto", 1024, upTo(2025)},
        {"RegimeExecucacaoObra", 1}, {"NaturezaObra", 1}, {"ValorPrevisto", 20}, {"ValorMaximo", 20}, {"Garantia", 1},
        {"PercentualValorGarantia", 20}, {"TipoGarantia", 1}, {"InicioVigenciaGarantia", 10},
        {"FimVigenciaGarantia", 10}, {"CodigoPrograma", 16}, {"OrcamentoProprio", 1}, {"VeiculoPublicacaoEdital", 1},
        {"DataPublicacaoEdital", 10}, {"Deserta", 1, from(2025)}, {"Fracassada", 1, from(2025)}}},
    {"AgenteContratacao", {{"NumeroLicitacao", 16}, {"Nome", 255}, {"CPF", 11}, {"Matricula", 16},
        {"AtoDesignacao", 16}, {"DataPublicacaoAtoDesignacao", 10}, {"VeiculoPublicacaoAtoDesignacao", 1},
        {"DataInicioDesignacao", 10}, {"papel", 1}}},
    {"ContratacaoDireta", {{"NumeroContratacao", 16}, {"CNPJ", 14}, {"NumeroProcesso", 32}, {"Enquadramento", 1},
        {"ReferenciaLegal", 3}, {"NaturezaObjeto", 1}, {"Objeto", 1024}, {"ValorPrevisto", 20},
        {"CodigoPrograma", 16}, {"OrcamentoProprio", 1}, {"VeiculoPublicacao", 1}, {"DataPublicacao", 10},
        {"DocumentoJuridico", 1024}}},
    {"ItemLicitacao", {{"NumeroLicitacao", 16}, {"NumeroContratacao", 16}, {"NumeroItem", 10}, {"Descricao", 1024},
        {"UnidadeMedida", 255}, {"Quantidade", 10}, {"ValorUnitarioEstimado", 20}}},
    {"GrupoLicitacao", {{"NumeroLicitacao", 16}, {"NumeroLote", 10}, {"Descricao", 1024}}},
    {"GrupoLicitacaoItem", {{"NumeroLicitacao", 16}, {"NumeroLote", 10}, {"NumeroItem", 10}, {"Descricao", 1024},
        {"UnidadeMedida", 255}, {"QuantidadeEstimada", 10}, {"ValorUnitarioEstimado", 20}}},
    {"OrgaoParticipante", {{"CNPJ", 14}, {"NumeroLicitacao", 16}}},
    {"OrgaoParticipanteItem", {{"NumeroLicitacao", 16}, {"NumeroItem", 10}, {"CNPJOrgaoParticipante", 14},
        {"Quantidade", 10}}},
    {"AdesaoRegistroDePrecos", {{"NumeroLicitacao", 16}, {"Ano", 4}, {"Enquadramento", 1}, {"Modalidade", 1},
        {"FormaPregao", 1}, {"Esfera", 1}, {"Poder", 1}, {"CodigoIBGE", 6}, {"NomeOrgaoGerenciador", 255},
        {"CNPJOrgaoGereciador", 14}}},
    {"AdjudicacaoLicitacao", {{"NumeroLicitacao", 16}, {"DataAdjudicacao", 10}, {"DataHomologacao", 10},
        {"DataPublicacaoResultado", 10}, {"VeiculoPublicacaoResultado", 1}, {"HomologacaoParcial", 1},
        {"DataAnulacao", 10}, {"MotivoAnulacao", 1024}, {"DataPublicacaoAnulacao", 10},
        {"VeiculoPublicacaoAnulacao", 1}, {"DataRevogacao", 10}, {"MotivoRevogacao", 1000},
        {"DataPublicacaoRevogacao", 10}, {"VeiculoPublicacaoRevogacao", 1}, {"DataVigencia", 10}, {"Fracassada", 1},
        {"Deserta", 1, from(2025)}}},
    {"ProponenteLicitacao", {{"NumeroLicitacao", 16}, {"NumeroContratacao", 16}, {"Codigo", 14}, {"Nome", 255}}},
    {"ProponenteLicitacaoItem", {{"NumeroLicitacao", 16}, {"NumeroContratacao", 16}, {"CodigoItem", 10},
        {"CodigoParticipante", 14}, {"MarcaDoItem", 255}, {"CodigoBarras", 32}, {"DataHomologacao", 10, upTo(2024)},
        {"Quantidade", 10}, {"ValorUnitario", 20}}},
    {"ItemAdjudicado", {{"NumeroLicitacao", 16}, {"NumeroContratacao", 16}, {"CodigoItem", 10}, {"Adjudicado", 1},
        {"VencedorItem", 14}}},
    {"GrupoAdjudicado", {{"NumeroLicitacao", 16}, {"NumeroLote", 16}, {"DescricaoLote", 255}, {"Adjudicado", 1},
        {"Vencedor", 14}}},
    {"AtaRegistroDePreco", {{"NumeroLicitacao", 16}, {"NumeroAta", 16}, {"Valor", 20}, {"Descricao", 1024},
        {"CodigoBeneficiario", 14}, {"NomeBeneficiario", 255}, {"InicioVigencia", 10}, {"FimVigencia", 10},
        {"DataPublicacaoAta", 10}, {"VeiculoPublicacaoAta", 1}, {"LinkPublicacao", 1024}}},
    {"AlteracaoAtaRegistroDePreco", {{"NumeroLicitacao", 16}, {"TipoAditivo", 1},
        {"JustificativaOutroTipoAditivo", 1024}, {"FimVigencia", 10}, {"TipoAlteracaoValor", 1},
        {"DataPublicacao", 10}, {"VeiculoPublicacaoRevogacao", 1}, {"LinkPublicacao", 1024},
        {"NumeroAta", 16, from(2025)}}},
    {"Contrato", {{"NumeroLicitacao", 16}, {"NumeroContratacao", 16}, {"NumeroContrato", 16}, {"Valor", 20},
        {"PagamentoAntecipado", 1}, {"BaseLegalPagamentoAntecipado", 255}, {"Descricao", 1024},
        {"TipoJuridicoContratado", 1}, {"CodigoContratado", 14}, {"NomeContratado", 255}, {"InicioVigencia", 10},
        {"FimVigencia", 10}, {"Tipo", 2}, {"TipoProcessoContratacao", 1}, {"ReferenciaLegalDispensa", 3},
        {"NaturezaObjeto", 1}, {"NumeroAtaRegistroPreco", 16}, {"Garantia", 1}, {"TipoGarantia", 1},
        {"InicioVigenciaGarantia", 10}, {"FimVigenciaGarantia", 10}}},
    {"AditivoContrato", {{"NumeroContrato", 16}, {"NumeroAditivo", 16}, {"TipoAditivo", 1},
        {"DataInicioVigencia", 10}, {"DataFimVigencia", 10}, {"JustificativaOutroTipoAditivo", 1024},
        {"TipoAlteracaoValor", 1}, {"AditivoReforma", 1}, {"DataPublicacao", 10}, {"VeiculoPublicacao", 1}}},
    {"ItemAditivo", {{"NumeroContrato", 16}, {"NumeroAditivo", 16}, {"CodigoLote", 10}, {"NumeroItem", 10},
        {"Descricao", 1024}, {"UnidadeMedida", 100}, {"QuantidadeInicial", 10}, {"ValorUnitarioInicial", 20},
        {"QuantidadeNova", 10}, {"ValorUnitarioNovo", 20}}},
    {"MetasExecucaoContrato", {{"NumeroContrato", 16}, {"NumeroMeta", 10}, {"CodigoPrograma", 16},
        {"NomePrograma", 255}, {"Descricao", 1024}, {"DataInicio", 10}, {"DataFim", 10}, {"QtdMeta", 10},
        {"UndFornecimento", 32}, {"Valor", 20}}},
    {"EtapaCronogramaFisico", {{"NumeroContrato", 16}, {"NumeroMeta", 10}, {"NumeroEtapa", 10}, {"Descricao", 1024},
        {"DataInicio", 10}, {"DataFim", 10}, {"QtdEtapa", 10}, {"UndFornecimento", 255}, {"Valor", 20}}},
    {"CronogramaDesembolso", {{"NumeroContrato", 16}, {"NumeroEtapa", 10}, {"NumeroParcela", 10},
        {"MesDesembolso", 2}, {"AnoDesembolso", 4}, {"Responsavel", 1}, {"Valor", 20}}},
    {"Convenio", {{"NumeroConvenio", 16, from(2024)}, {"TermoConvenio", 16, before(2024)}, {"Ano", 4},
        {"Modalidade", 1}, {"DataCelebracao", 10}, {"DataInicioVigencia", 10}, {"DataFimVigencia", 10},
        {"DataAssinatura", 10}, {"DataPublicacao", 10}, {"AtoPublicacao", 10}, {"VeiculoPublicacao", 1},
        {"CNPJConcedente", 14}, {"NomeConvenente", 255}, {"CNPJConvenente", 14}, {"Objeto", 1024},
        {"ValorGlobal", 20}, {"ValorRepasse", 20}, {"ValorContrapartida", 20},
        {"AplicadoInvestimento", 1, from(2024)}, {"ValorRendimentoMensal", 20, from(2024)}}},
    {"SituacaoConvenio", {{"TermoConvenio", 16}, {"Ano", 4}, {"Data", 10}, {"Situacao", 1}, {"Descricao", 1024}}},
    {"AditivoConvenio", {{"TermoConvenio", 16}, {"Ano", 4}, {"Tipo", 1}, {"TermoAditivo", 10}, {"Data", 10},
        {"DataFimVigencia", 10}, {"DataPublicacao", 10}, {"AtoPublicacao", 10}, {"VeiculoPublicacao", 1},
        {"ValorGlobal", 20}, {"ValorRepasse", 20}, {"ValorContrapartida", 20}, {"Objeto", 1024}}},
    {"CancelamentoConvenio", {{"TermoConvenio", 16}, {"Ano", 4}, {"Data", 10}, {"Motivo", 1024}}},
};

} // namespace

// Layout's constructor walks this list after the RGF tables and before those of OBRAS, copying
// names and sizes into RecordTables of its own, so a run leaves these entries unchanged. List
// order becomes the order of Layout::tables(), and field order the order of the values in a row.
// Table names have to stay unique across all groups, case aside: m_byName keeps one position per
// lower-case name, so a second Contrato would hide the first from table() while both stayed in
// tables(). No entry here limits a whole table, so the layout years differ in fields alone.
std::span<const TableEntry> tabelasCompras()
{
    // The span takes its length from the array type, so a table added above needs no count
    // updated. It owns nothing, but kTabelas and its field lists last as long as the program,
    // which keeps the span valid after the call. No size in this group is Int, so quantities,
    // dates and amounts are stored as text: setField does not check their form and cuts what
    // exceeds the size. A Quantidade of 12 characters would lose its last two without an error.
    // Index fields compare as text as well, where 10 comes before 9.
    return kTabelas;
}

} // namespace zumar::layouts
