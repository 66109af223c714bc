// The RREO files in run order: record, report table, query, period, elements.
#include "core/data/data_set.h"
#include "engine/writers/fiscal/fiscal_report.h"
#include "engine/writers/fiscal/report_codes.h"

namespace zumar::engine::fiscal {

namespace {

constexpr Campo valor(const char* elemento, const char* coluna)
{
    return {elemento, coluna, Formato::Valor, 2};
}

constexpr Campo kCodigo{"CodigoLRF", "CODIGO"};

// Budget balance statement (ANEXO_RREO_01).
const Campo kReceitasBalanco[] = {
    kCodigo,
    valor("PrevisaoInicial", "INICIAL"),
    valor("PrevisaoAtualizada", "ATUAL"),
    valor("ReceitaRealizadaNoBimestre", "RECEITA_BIM"),
    valor("PercentualReceitaRealizadaNoBimestre", "PERC_BIM"),
    valor("ReceitaRealizadaAteBimestre", "RECEITA_ANO"),
    valor("PercentualReceitaRealizadaAteBimestre", "PERC_ANO"),
    valor("Saldo", "SALDO"),
};

const char* const kSqlReceitasBalanco = R"(SELECT '101'||RIGHT('000'||CAST(R.CODIGO+2 AS VARCHAR(3)),3) CODIGO,
 coalesce(R.DOT_INICIAL,0) INICIAL, coalesce(R.DOT_ATUAL,0) ATUAL,
 coalesce(R.PERIODO,0) RECEITA_BIM, coalesce(R.PERC1,0) PERC_BIM,
 coalesce(R.ACUMULADA,0) RECEITA_ANO, coalesce(R.PERC2,0) PERC_ANO,
 coalesce(R.AREALIZAR,0) SALDO
FROM ANEXO_RREO_01 R
WHERE R.BIMESTRE = {periodo} AND R.LAYOUT_STN = 'S' AND TIPO_RELATORIO = 'RECEITA')";

const Campo kDespesasBalanco[] = {
    kCodigo,
    valor("DotacaoInicial", "INICIAL"),
    valor("DotacaoAtualizada", "ATUAL"),
    valor("DespesaEmpenhadaNoBimestre", "EMPENHO_BIM"),
    valor("DespesaEmpenhadaAteBimestre", "EMPENHO_ANO"),
    valor("SaldoDespesaEmpenhada", "saldo_emp"),
    valor("DespesaLiquidadaNoBimestre", "LIQUIDADO_BIM"),
    valor("DespesaLiquidadaAteBimestre", "LIQUIDADO_ANO"),
    valor("SaldoDespesaLiquidada", "SALDO_LIQ"),
    valor("RestosAPagarNaoProcessados", "rp_nao_processado"),
};

const char* const kSqlDespesasBalanco = R"(SELECT '101'||RIGHT('000'||CAST(R.CODIGO+3 AS VARCHAR(3)),3) CODIGO,
 coalesce(R.DOT_INICIAL,0) INICIAL, coalesce(R.DOT_ATUAL,0) ATUAL,
 coalesce(R.DEMP_BIM,0) EMPENHO_BIM, coalesce(R.DEMP_ACUMULADA,0) EMPENHO_ANO, coalesce(R.SALDO_EMP,0) saldo_emp,
 coalesce(R.DLIQ_BIM,0) LIQUIDADO_BIM, coalesce(R.DLIQ_ACUMULADA,0) LIQUIDADO_ANO, coalesce(R.DLIQ_SALDO,0) SALDO_LIQ,
 coalesce(R.RP_NAO_PROCESSADO,0) rp_nao_processado
FROM ANEXO_RREO_01 R
WHERE R.BIMESTRE = {periodo} AND R.LAYOUT_STN = 'S' AND TIPO_RELATORIO = 'DESPESA')";

// Expense by function (ANEXO_RREO_02): the levels 100, 200 and 300 and the function 99 get line
// numbers of their own; sub-functions from 900 but 997 are written 999.
const Campo kDespesaPorFuncao[] = {
    kCodigo,
    {"FuncaoSubfuncao", "FUNCAOSUB"},
    valor("DotacaoInicial", "INICIAL"),
    valor("DotacaoAtualizada", "ATUAL"),
    valor("DespesaEmpenhadaNoBimestre", "EMPENHO_BIM"),
    valor("DespesaEmpenhadaAteBimestre", "EMPENHO_ANO"),
    valor("PercentualDespesaEmpenhadaAteBimestre", "PERC_EMP"),
    valor("SaldoDespesaEmpenhada", "saldo_emp"),
    valor("DespesaLiquidadaNoBimestre", "LIQUIDADO_BIM"),
    valor("DespesaLiquidadaAteBimestre", "LIQUIDADO_ANO"),
    valor("PercentualDespesaLiquidadaAteBimestre", "PERC_LIQ"),
    valor("SaldoDespesaLiquidada", "SALDO_LIQ"),
    valor("RestosAPagarNaoProcessados", "rp_nao_processado"),
};

const char* const kSqlDespesaPorFuncao = R"(SELECT '102'||RIGHT('000'||CAST(CASE
   WHEN NIVEL_1||NIVEL_2||NIVEL_3='100' THEN 0
   WHEN NIVEL_1||NIVEL_2||NIVEL_3='200' THEN 30
   WHEN NIVEL_1||NIVEL_2||NIVEL_3='300' THEN 31
   WHEN FUNCAO='99' THEN 29
   ELSE CAST(R.FUNCAO AS integer) END+3 AS VARCHAR(3)),3) CODIGO,
 R.FUNCAO||CASE WHEN R.SUBFUNCAO >= 900 AND R.SUBFUNCAO <> 997 THEN 999 ELSE R.SUBFUNCAO END FUNCAOSUB,
 coalesce(R.DOT_INICIAL,0) INICIAL, coalesce(R.DOT_ATUAL,0) ATUAL,
 coalesce(R.DEMP_BIM,0) EMPENHO_BIM, coalesce(R.DEMP_ACUMULADA,0) EMPENHO_ANO, coalesce(R.DEMP_PERC,0) PERC_EMP,
 coalesce(R.SALDO_EMP,0) saldo_emp,
 coalesce(R.DLIQ_BIM,0) LIQUIDADO_BIM, coalesce(R.DLIQ_ACUMULADA,0) LIQUIDADO_ANO, coalesce(R.DLIQ_PERC,0) PERC_LIQ,
 coalesce(R.DLIQ_SALDO,0) SALDO_LIQ, coalesce(R.RP_NAO_PROCESSADO,0) rp_nao_processado
FROM ANEXO_RREO_02 R
WHERE R.BIMESTRE = {periodo} AND LAYOUT_STN = 'S'
 AND ((FUNCAO IS NULL AND SUBFUNCAO IS NULL) OR SUBFUNCAO <> '')
 AND (NIVEL_1 <> 2 OR (NIVEL_1 = 2 AND NIVEL_2 = 0)))";

// Current net revenue (ANEXO_RREO_03), by month and fiscal year: the result names each month by
// its distance from the reference month.
const Campo kReceitaCorrenteLiquidaRREO[] = {
    kCodigo,
    valor("ValorMR11", "MES11"),
    valor("ValorMR10", "MES10"),
    valor("ValorMR09", "MES9"),
    valor("ValorMR08", "MES8"),
    valor("ValorMR07", "MES7"),
    valor("ValorMR06", "MES6"),
    valor("ValorMR05", "MES5"),
    valor("ValorMR04", "MES4"),
    valor("ValorMR03", "MES3"),
    valor("ValorMR02", "MES2"),
    valor("ValorMR01", "MES1"),
    valor("ValorMR", "MES0"),
    valor("Total", "total"),
    valor("PrevisaoAtualizada", "ATUAL"),
};

const char* const kSqlReceitaCorrenteLiquidaRREO = R"(SELECT '103'||RIGHT('000'||CAST(R.CODIGO+2 AS VARCHAR(3)),3) CODIGO,
 coalesce(R.MES1,0) MES11, coalesce(R.MES2,0) MES10, coalesce(R.MES3,0) MES9, coalesce(R.MES4,0) MES8,
 coalesce(R.MES5,0) MES7, coalesce(R.MES6,0) MES6, coalesce(R.MES7,0) MES5, coalesce(R.MES8,0) MES4,
 coalesce(R.MES9,0) MES3, coalesce(R.MES10,0) MES2, coalesce(R.MES11,0) MES1, coalesce(R.MES12,0) MES0,
 coalesce(R.TOTAL,0) total, coalesce(R.DOT_ATUAL,0) ATUAL
FROM ANEXO_RREO_03 R
WHERE R.MES = {periodo} AND FILTRO <> 'MES' AND ANO = {ano} AND LAYOUT_STN = 'S' and codigo <=33 )";

// Social-security scheme (ANEXO_RREO_04): codes by plan type and section.
QString codigoReceitasPrevidenciarias(const data::DataSet& linha)
{
    return codigoLRFReceitasPrevidenciarias(linha.asInteger(u"codigo"_qs), linha.text(u"tipo_plano"_qs));
}

QString codigoDespesasPrevidenciarias(const data::DataSet& linha)
{
    return codigoLRFDespesasPrevidenciarias(linha.asInteger(u"codigo"_qs), linha.text(u"tipo_plano"_qs),
                                            linha.text(u"tipo_relatorio"_qs));
}

const Campo kReceitasPrevidenciarias[] = {
    valor("PrevisaoAtualizada", "ATUAL"),
    valor("ReceitaRealizadaAteBimestre", "RECEITA"),
};

const char* const kSqlReceitasPrevidenciarias = R"(SELECT CASE
   WHEN R.CODIGO=22 AND R.DESCRICAO LIKE '%TOTAL%' THEN 23
   WHEN R.CODIGO=18 AND R.DESCRICAO LIKE '%Demais%' AND R.TIPO_PLANO ='F' THEN 17
   ELSE R.CODIGO END CODIGO,
 R.TIPO_PLANO, coalesce(R.DOT_ATUAL,0) ATUAL, coalesce(R.ACUMULADA,0) RECEITA
FROM ANEXO_RREO_04 R
WHERE R.BIMESTRE = {periodo} AND TIPO_RELATORIO = 'RECEITA' AND LAYOUT_STN = 'S')";

const Campo kDespesasPrevidenciarias[] = {
    valor("DotacaoAtualizada", "ATUAL"),
    valor("DespesaEmpenhadaAteBimestre", "EMPENHADO"),
    valor("DespesaLiquidadaAteBimestre", "LIQUIDADO"),
    valor("DespesaPagaAteBimestre", "PAGO"),
    valor("RestosAPagarNaoProcessados", "rp_nao_processado"),
};

const char* const kSqlDespesasPrevidenciarias = R"(SELECT R.CODIGO, R.TIPO_RELATORIO, R.TIPO_PLANO,
 coalesce(R.DOT_ATUAL,0) ATUAL, coalesce(R.DEMP_ACUMULADA,0) EMPENHADO, coalesce(R.DLIQ_ACUMULADA,0) LIQUIDADO,
 coalesce(R.DPAG_ACUMULADA,0) PAGO, coalesce(R.RP_NAO_PROCESSADO,0) rp_nao_processado
FROM ANEXO_RREO_04 R
WHERE R.BIMESTRE = {periodo}
 AND R.TIPO_RELATORIO NOT IN ('RECEITA','DIREITO_RPPS','DIREITO_ADM','REC_PREV_TES','DESP_PREV_TES')
 AND LAYOUT_STN = 'S' AND NOT (R.CODIGO IN (2,3) AND R.TIPO_RELATORIO='DESP_ADM' AND R.TIPO_PLANO='F'))";

// Primary result (ANEXO_RREO_06).
const Campo kReceitasPrimarias[] = {
    kCodigo,
    valor("ReceitaAtualizada", "ATUAL"),
    valor("ReceitaRealizadaAteBimestre", "RECEITA"),
};

const char* const kSqlReceitasPrimarias = R"(SELECT '106'||RIGHT('000'||CAST(R.CODIGO+3 AS VARCHAR(3)),3) CODIGO,
 coalesce(R.DOT_ATUAL,0) ATUAL, coalesce(R.PERIODO,0) RECEITA
FROM ANEXO_RREO_06 R
WHERE R.BIMESTRE = {periodo} AND TIPO_RELATORIO = 'RECEITA' AND LAYOUT_STN = 'S')";

QString codigoDespesasPrimarias(const data::DataSet& linha)
{
    return codigoLRFDespesasPrimarias(linha.asInteger(u"codigo"_qs), linha.text(u"tipo_relatorio"_qs));
}

const Campo kDespesasPrimarias[] = {
    valor("DotacaoAtualizada", "ATUAL"),
    valor("DespesaEmpenhada", "EMPENHADO"),
    valor("DespesaLiquidada", "LIQUIDADO"),
    valor("DespesaPaga", "PAGO"),
    valor("RestosAPagarProcessadosPagos", "rp_processado_pago"),
    valor("RestosAPagarNaoProcessadosLiquidados", "rp_nao_processado_liquidado"),
    valor("RestosAPagarNaoProcessadosPagos", "rp_nao_processado_pagos"),
};

const char* const kSqlDespesasPrimarias = R"(SELECT R.CODIGO, R.TIPO_RELATORIO,
 coalesce(R.DOT_ATUAL,0) ATUAL, coalesce(R.DEMP_ACUMULADA,0) EMPENHADO, coalesce(R.DLIQ_ACUMULADA,0) LIQUIDADO,
 coalesce(R.DPAG_ACUMULADA,0) PAGO, coalesce(R.RP_PROCESSADO_PAGO,0) rp_processado_pago,
 coalesce(R.RP_NAO_PROCESSADO_LIQUIDADO,0) rp_nao_processado_liquidado,
 coalesce(R.RP_NAO_PROCESSADO_PAGOS,0) rp_nao_processado_pagos
FROM ANEXO_RREO_06 R
WHERE R.CODIGO NOT IN (83) AND R.BIMESTRE = {periodo} AND TIPO_RELATORIO <> 'RECEITA' AND LAYOUT_STN = 'S'
 AND (IIF(((R.TIPO_RELATORIO = 'DESPESA' AND R.CODIGO <= 56) OR (R.TIPO_RELATORIO <> 'DESPESA')), R.CODIGO, 0)) > 0)";

// Carried-over commitments (ANEXO_RREO_07), summed per level code and organ.
QString codigoRestosAPagarRREO(const data::DataSet& linha)
{
    return codigoLRFRestosAPagarRREO(linha.text(u"codigo"_qs));
}

const Campo kRestosAPagarRREO[] = {
    valor("ProcessadoInscritoExerciciosAnteriores", "RP_PR_ANOS_ANTERIORES"),
    valor("ProcessadoInscritoFinalExercicioAnterior", "RP_PR_ANO_ANTERIOR"),
    valor("ProcessadoPago", "RP_PR_PAGO"),
    valor("ProcessadoCancelado", "RP_PR_CANCELADO"),
    valor("ProcessadoSaldo", "RP_PR_SALDO"),
    valor("NaoProcessadoInscritoExerciciosAnteriores", "RP_NP_ANOS_ANTERIORES"),
    valor("NaoProcessadoInscritoFinalExercicioAnterior", "RP_NP_ANO_ANTERIOR"),
    valor("NaoProcessadoLiquidado", "RP_NP_LIQUIDADO"),
    valor("NaoProcessadoPago", "RP_NP_PAGO"),
    valor("NaoProcessadoCancelado", "RP_NP_CANCELADO"),
    valor("NaoProcessadoSaldo", "RP_NP_SALDO"),
    valor("SaldoTotal", "RP_SALDO"),
};

const char* const kSqlRestosAPagarRREO = R"(SELECT CASE WHEN R.NIVEL_1 = 2 THEN '200' ELSE R.NIVEL_1||R.NIVEL_2||R.NIVEL_3 END CODIGO,
 CASE WHEN R.NIVEL_1 = 2 THEN NULL ELSE R.ORGAO END ORGAO,
 sum(R.RESTOS_PROC_ANOS_ANTERIORES) RP_PR_ANOS_ANTERIORES, sum(R.RESTOS_PROC_ANO_ANTERIOR) RP_PR_ANO_ANTERIOR,
 sum(R.RESTOS_PROC_PAGOS) RP_PR_PAGO, sum(R.RESTOS_PROC_CANCELADOS) RP_PR_CANCELADO,
 sum(R.RESTOS_PROC_SALDO) RP_PR_SALDO,
 sum(R.RESTOS_NPROC_ANOS_ANTERIORES) RP_NP_ANOS_ANTERIORES, sum(R.RESTOS_NPROC_ANO_ANTERIOR) RP_NP_ANO_ANTERIOR,
 sum(R.RESTOS_NPROC_LIQUIDADOS) RP_NP_LIQUIDADO, sum(R.RESTOS_NPROC_PAGOS) RP_NP_PAGO,
 sum(R.RESTOS_NPROC_CANCELADOS) RP_NP_CANCELADO, sum(R.RESTOS_NPROC_SALDO) RP_NP_SALDO,
 sum(R.RESTOS_SALDO_TOTAL) RP_SALDO
FROM ANEXO_RREO_07 R
WHERE R.BIMESTRE = {periodo} AND (R.ORGAO IS NULL OR CHAR_LENGTH(R.ORGAO) = 2 AND R.ORGAO <> '99') AND NIVEL_3 = 0
GROUP BY 1,2)";

// Public-private partnerships (ANEXO_RREO_13): the prefix 108 takes two-digit line numbers.
const Campo kImpactoPPP[] = {
    kCodigo,
    valor("SaldoTotalFinalDoExercicio", "saldo"),
    valor("RegistrosEfetuadosNoBimestre", "periodo"),
    valor("RegistrosEfetuadosAteBimestre", "acumulada"),
};

const char* const kSqlImpactoPPP = R"(SELECT '108'||RIGHT('00'||CAST(R.CODIGO+2 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.SALDO,0) saldo, coalesce(R.PERIODO,0) periodo, coalesce(R.ACUMULADA,0) acumulada
FROM ANEXO_RREO_13 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'IMPACTOS_PPP')";

const Campo kDespesasPPP[] = {
    kCodigo,
    valor("DespesaExercicioAnterior", "ANOA"),
    valor("DespesasExercicioCorrente", "ANO"),
    valor("DespesasExercicioCorrente1", "ANO1"),
    valor("DespesasExercicioCorrente2", "ANO2"),
    valor("DespesasExercicioCorrente3", "ANO3"),
    valor("DespesasExercicioCorrente4", "ANO4"),
    valor("DespesasExercicioCorrente5", "ANO5"),
    valor("DespesasExercicioCorrente6", "ANO6"),
    valor("DespesasExercicioCorrente7", "ANO7"),
    valor("DespesasExercicioCorrente8", "ANO8"),
    valor("DespesasExercicioCorrente9", "ANO9"),
};

const char* const kSqlDespesasPPP = R"(SELECT '108'||RIGHT('00'||CAST(R.CODIGO+3 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.DOT_EXERCICIO_ANT,0) ANOA, coalesce(R.DOT_EXERCICIO_CORRENTE,0) ANO,
 coalesce(R.VALOR_ANO_1,0) ANO1, coalesce(R.VALOR_ANO_2,0) ANO2, coalesce(R.VALOR_ANO_3,0) ANO3,
 coalesce(R.VALOR_ANO_4,0) ANO4, coalesce(R.VALOR_ANO_5,0) ANO5, coalesce(R.VALOR_ANO_6,0) ANO6,
 coalesce(R.VALOR_ANO_7,0) ANO7, coalesce(R.VALOR_ANO_8,0) ANO8, coalesce(R.VALOR_ANO_9,0) ANO9
FROM ANEXO_RREO_13 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'DESPESA_PPP')";

// Simplified statement (ANEXO_RREO_14), one section per file; the prefix 114 takes two-digit
// line numbers.
QString codigoDemonstrativoSimplificado(const data::DataSet& linha)
{
    return codigoLRFDemonstrativoSimplificado(linha.asInteger(u"codigo"_qs), linha.text(u"tipo_relatorio"_qs));
}

const Campo kSoValor[] = {valor("Valor", "VALOR")};
const Campo kCodigoEValor[] = {kCodigo, valor("Valor", "VALOR")};

const char* const kSqlDemonstrativoSimplificado = R"(SELECT R.CODIGO, R.TIPO_RELATORIO, coalesce(R.VALOR_1,0) VALOR
FROM ANEXO_RREO_14 R
WHERE (R.CODIGO BETWEEN 1 AND 16 AND R.CODIGO NOT IN (9)) AND R.BIMESTRE = {periodo} AND R.LAYOUT_STN = 'S')";

const char* const kSqlReceitaCorrenteLiquida = R"(SELECT '114'||RIGHT('00'||CAST(R.CODIGO+3 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_1,0) VALOR
FROM ANEXO_RREO_14 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'RCL' AND R.LAYOUT_STN = 'S')";

const char* const kSqlRPPSSimplificado = R"(SELECT '114'||RIGHT('00'||CAST(R.CODIGO+3 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_1,0) VALOR
FROM ANEXO_RREO_14 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'PREVI' AND R.LAYOUT_STN = 'S')";

const Campo kResultadoPrimarioNominal[] = {
    kCodigo,
    valor("MetaFiscalLDO", "META"),
    valor("ResultadoApurado", "RESULTADO"),
    valor("PercentualEmRelacaoAMeta", "PERCENTUAL"),
};

const char* const kSqlResultadoPrimarioNominal = R"(SELECT '114'||RIGHT('00'||CAST(IIF(R.CODIGO=30,R.CODIGO+6,R.CODIGO+4) AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_1,0) META, coalesce(R.VALOR_2,0) RESULTADO, coalesce(R.VALOR_3,0) PERCENTUAL
FROM ANEXO_RREO_14 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'NOMINAL' AND R.LAYOUT_STN = 'S')";

const Campo kRestosAPagarPorPoder[] = {
    kCodigo,
    valor("Inscricao", "INSCRICAO"),
    valor("Cancelamento", "CANCELAMENTO"),
    valor("Pagamento", "PAGAMENTO"),
    valor("Saldo", "SALDO"),
};

const char* const kSqlRestosAPagarPorPoder = R"(SELECT '114'||RIGHT('00'||CAST(R.CODIGO+6 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_1,0) INSCRICAO, coalesce(R.VALOR_2,0) CANCELAMENTO, coalesce(R.VALOR_3,0) PAGAMENTO,
 coalesce(R.VALOR_4,0) SALDO
FROM ANEXO_RREO_14 R
WHERE R.CODIGO NOT IN (44) AND R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'RESTOS' AND R.LAYOUT_STN = 'S')";

const Campo kDespesasComEnsino[] = {
    kCodigo,
    valor("ValorApurado", "VALOR"),
    valor("PercentualMinimoAplicar", "MINIMO"),
    valor("PercentualAplicadoBimestre", "APLICADO"),
};

const char* const kSqlDespesasComEnsino = R"(SELECT '114'||RIGHT('00'||CAST(R.CODIGO+6 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_1,0) VALOR, coalesce(R.VALOR_2,0) MINIMO, coalesce(R.VALOR_3,0) APLICADO
FROM ANEXO_RREO_14 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'ENSINO' AND R.LAYOUT_STN = 'S')";

const Campo kOperacoesCreditoDespesasCapital[] = {
    kCodigo,
    valor("ValorApurado", "VALOR"),
    valor("SaldoNaoRealizado", "SALDO"),
};

const char* const kSqlOperacoesCreditoDespesasCapital = R"(SELECT '114'||RIGHT('00'||CAST(R.CODIGO+7 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_1,0) VALOR, coalesce(R.VALOR_2,0) SALDO
FROM ANEXO_RREO_14 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'CAPITAL' AND R.LAYOUT_STN = 'S')";

const Campo kProjecaoAtuarial[] = {
    kCodigo,
    valor("ValorExercicio", "VALOR"),
    valor("Valor10Exercicio", "VALOR10"),
    valor("Valor20Exercicio", "VALOR20"),
    valor("Valor35Exercicio", "VALOR35"),
};

const char* const kSqlProjecaoAtuarial = R"(SELECT '114'||RIGHT('00'||CAST(R.CODIGO+8 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_1,0) VALOR, coalesce(R.VALOR_2,0) VALOR10, coalesce(R.VALOR_3,0) VALOR20,
 coalesce(R.VALOR_4,0) VALOR35
FROM ANEXO_RREO_14 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'PROJECAO' AND R.LAYOUT_STN = 'S')";

const Campo kReceitaAlienacao[] = {
    kCodigo,
    valor("ValorApurado", "VALOR"),
    valor("SaldoARealizar", "SALDO"),
};

const char* const kSqlReceitaAlienacao = R"(SELECT '114'||RIGHT('00'||CAST(R.CODIGO+9 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_1,0) VALOR, coalesce(R.VALOR_2,0) SALDO
FROM ANEXO_RREO_14 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'ALIENACAO' AND R.LAYOUT_STN = 'S')";

const Campo kDespesasComSaude[] = {
    kCodigo,
    valor("ValorApurado", "VALOR"),
    valor("PercentualMinimoExercicio", "MINIMO"),
    valor("PercentualAplicado", "APLICADO"),
};

const char* const kSqlDespesasComSaude = R"(SELECT '114'||RIGHT('00'||CAST(R.CODIGO+10 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_1,0) VALOR, coalesce(R.VALOR_2,0) MINIMO, coalesce(R.VALOR_3,0) APLICADO
FROM ANEXO_RREO_14 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'DESPESA_SAUDE' AND R.LAYOUT_STN = 'S')";

// The partnership file takes its amount from the fourth amount column.
const char* const kSqlDespesasContinuadasPPP = R"(SELECT '114'||RIGHT('00'||CAST(R.CODIGO+12 AS VARCHAR(2)),2) CODIGO,
 coalesce(R.VALOR_4,0) VALOR
FROM ANEXO_RREO_14 R
WHERE R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'PPP' AND R.LAYOUT_STN = 'S')";

const RelatorioFiscal kRelatorios[] = {
    {.registro = "ReceitasBalancoOrcamentario", .anexo = "ANEXO_RREO_01", .sql = kSqlReceitasBalanco,
     .periodo = bimestreDoMes, .campos = kReceitasBalanco, .dataUltimoMovimento = true},
    {.registro = "DespesasBalancoOrcamentario", .anexo = "ANEXO_RREO_01", .sql = kSqlDespesasBalanco,
     .periodo = bimestreDoMes, .campos = kDespesasBalanco, .dataUltimoMovimento = true},
    {.registro = "DespesaPorFuncao", .anexo = "ANEXO_RREO_02", .sql = kSqlDespesaPorFuncao,
     .periodo = bimestreDoMes, .campos = kDespesaPorFuncao, .dataUltimoMovimento = true},
    {.registro = "ReceitaCorrenteLiquidaRREO", .anexo = "ANEXO_RREO_03", .sql = kSqlReceitaCorrenteLiquidaRREO,
     .periodo = mesNumero, .campos = kReceitaCorrenteLiquidaRREO, .dataUltimoMovimento = true},
    {.registro = "ReceitasPrevidenciarias", .anexo = "ANEXO_RREO_04", .sql = kSqlReceitasPrevidenciarias,
     .periodo = bimestreDoMes, .campos = kReceitasPrevidenciarias, .codigo = codigoReceitasPrevidenciarias,
     .dataUltimoMovimento = true},
    {.registro = "DespesasPrevidenciarias", .anexo = "ANEXO_RREO_04", .sql = kSqlDespesasPrevidenciarias,
     .periodo = bimestreDoMes, .campos = kDespesasPrevidenciarias, .codigo = codigoDespesasPrevidenciarias,
     .dataUltimoMovimento = true},
    {.registro = "ReceitasPrimarias", .anexo = "ANEXO_RREO_06", .sql = kSqlReceitasPrimarias,
     .periodo = bimestreDoMes, .campos = kReceitasPrimarias, .dataUltimoMovimento = true},
    {.registro = "DespesasPrimarias", .anexo = "ANEXO_RREO_06", .sql = kSqlDespesasPrimarias,
     .periodo = bimestreDoMes, .campos = kDespesasPrimarias, .codigo = codigoDespesasPrimarias,
     .dataUltimoMovimento = true},
    {.registro = "RestosAPagarRREO", .anexo = "ANEXO_RREO_07", .sql = kSqlRestosAPagarRREO,
     .periodo = bimestreDoMes, .campos = kRestosAPagarRREO, .codigo = codigoRestosAPagarRREO},
    {.registro = "ImpactoContratacoesParceriaPublicoPrivada", .anexo = "ANEXO_RREO_13", .sql = kSqlImpactoPPP,
     .periodo = bimestreDoMes, .campos = kImpactoPPP},
    {.registro = "DespesasParceriaPublicoPrivada", .anexo = "ANEXO_RREO_13", .sql = kSqlDespesasPPP,
     .periodo = bimestreDoMes, .campos = kDespesasPPP},
    {.registro = "DemonstrativoSimplificadoBalancoOrcamentario", .anexo = "ANEXO_RREO_14",
     .sql = kSqlDemonstrativoSimplificado, .periodo = bimestreDoMes, .campos = kSoValor,
     .codigo = codigoDemonstrativoSimplificado},
    {.registro = "ReceitaCorrenteLiquida", .anexo = "ANEXO_RREO_14", .sql = kSqlReceitaCorrenteLiquida,
     .periodo = bimestreDoMes, .campos = kCodigoEValor},
    {.registro = "ReceitaDespesaRPPSSimplificado", .anexo = "ANEXO_RREO_14", .sql = kSqlRPPSSimplificado,
     .periodo = bimestreDoMes, .campos = kCodigoEValor},
    {.registro = "ResultadoPrimarioNominal", .anexo = "ANEXO_RREO_14", .sql = kSqlResultadoPrimarioNominal,
     .periodo = bimestreDoMes, .campos = kResultadoPrimarioNominal},
    {.registro = "RestosAPagarPorPoder", .anexo = "ANEXO_RREO_14", .sql = kSqlRestosAPagarPorPoder,
     .periodo = bimestreDoMes, .campos = kRestosAPagarPorPoder},
    {.registro = "DespesasComEnsino", .anexo = "ANEXO_RREO_14", .sql = kSqlDespesasComEnsino,
     .periodo = bimestreDoMes, .campos = kDespesasComEnsino},
    {.registro = "OperacoesCreditoDespesasCapital", .anexo = "ANEXO_RREO_14",
     .sql = kSqlOperacoesCreditoDespesasCapital, .periodo = bimestreDoMes, .campos = kOperacoesCreditoDespesasCapital},
    {.registro = "ProjecaoAtuarial", .anexo = "ANEXO_RREO_14", .sql = kSqlProjecaoAtuarial,
     .periodo = bimestreDoMes, .campos = kProjecaoAtuarial},
    {.registro = "ReceitaAlienacaoAplicacaoRecursos", .anexo = "ANEXO_RREO_14", .sql = kSqlReceitaAlienacao,
     .periodo = bimestreDoMes, .campos = kReceitaAlienacao},
    {.registro = "DespesasComSaude", .anexo = "ANEXO_RREO_14", .sql = kSqlDespesasComSaude,
     .periodo = bimestreDoMes, .campos = kDespesasComSaude},
    {.registro = "DespesasContinuadasPPP", .anexo = "ANEXO_RREO_14", .sql = kSqlDespesasContinuadasPPP,
     .periodo = bimestreDoMes, .campos = kCodigoEValor},
};

} // namespace

std::span<const RelatorioFiscal> relatoriosRreo()
{
    return kRelatorios;
}

} // namespace zumar::engine::fiscal
