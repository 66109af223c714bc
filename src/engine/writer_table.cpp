#include "engine/engine.h"

namespace zumar::engine {

// The writers of each group in run order, with the layout years they run in. Groups run in
// this order and each gets its folder even while it has no writer.
std::span<const GrupoEscritores> MotorGerador::gruposEscritores()
{
    using M = MotorGerador;
    static const Escritor kContabil[] = {
        {&M::geraFornecedor},
        {&M::geraListaFornecedor},
        {&M::geraModificacaoPrograma, layouts::before(2024)},
        {&M::geraMatrizSaldosContabeis},
        {&M::geraEmpenho},
        {&M::geraReforcoEmpenho},
        {&M::geraAnulacaoEmpenho},
        {&M::geraLiquidacaoEmpenho},
        {&M::geraAnulacaoLiquidacaoEmpenho},
        {&M::geraPagamentoEmpenho},
        {&M::geraAnulacaoPagamentoEmpenho},
        {&M::geraRetencaoEmpenho},
        {&M::geraAnulacaoRetencaoEmpenho},
    };
    static const Escritor kCompras[] = {
        {&M::geraAlteracaoAtaRegistroDePreco},
    };
    static const Escritor kObras[] = {
        {&M::geraObra},
        {&M::geraOrdemServico},
        {&M::geraCadastroNacionalObras},
        {&M::geraAcompanhamento},
        {&M::geraMedicao},
        {&M::geraDocumentoResponsabilidadeTecnica},
        {&M::geraAutorizacaoLicencaAmbiental},
    };
    static const GrupoEscritores kGrupos[] = {
        {"ORÇAMENTO", {}},
        {"CONTÁBIL", kContabil},
        {"RREO", {}},
        {"RGF", {}},
        {"COMPRAS", kCompras},
        {"OBRAS", kObras},
    };
    return kGrupos;
}

} // namespace zumar::engine
