// The RREO files in run order: record, report table, period, code, amounts (element, column of
// the report table, query alias), filter.
#include "core/data/data_set.h"
#include "engine/writers/fiscal/fiscal_report.h"
#include "engine/writers/fiscal/report_codes.h"

namespace zumar::engine::fiscal {

namespace {

// Budget balance statement (ANEXO_RREO_01).
const Montante kReceitasBalanco[] = {
    {"PrevisaoInicial", "DOT_INICIAL", "INICIAL"},
    {"PrevisaoAtualizada", "DOT_ATUAL", "ATUAL"},
    {"ReceitaRealizadaNoBimestre", "PERIODO", "RECEITA_BIM"},
    {"PercentualReceitaRealizadaNoBimestre", "PERC1", "PERC_BIM"},
    {"ReceitaRealizadaAteBimestre", "ACUMULADA", "RECEITA_ANO"},
    {"PercentualReceitaRealizadaAteBimestre", "PERC2", "PERC_ANO"},
    {"Saldo", "AREALIZAR", "SALDO"},
};

// Revenue and expense rows share ANEXO_RREO_01 and are told apart by TIPO_RELATORIO in the filter.
// DOT_INICIAL and DOT_ATUAL therefore serve both lists, while committed and settled amounts have
// expense columns of their own.
const Montante kDespesasBalanco[] = {
    {"DotacaoInicial", "DOT_INICIAL", "INICIAL"},
    {"DotacaoAtualizada", "DOT_ATUAL", "ATUAL"},
    {"DespesaEmpenhadaNoBimestre", "DEMP_BIM", "EMPENHO_BIM"},
    {"DespesaEmpenhadaAteBimestre", "DEMP_ACUMULADA", "EMPENHO_ANO"},
    {"SaldoDespesaEmpenhada", "SALDO_EMP", "saldo_emp"},
    {"DespesaLiquidadaNoBimestre", "DLIQ_BIM", "LIQUIDADO_BIM"},
    {"DespesaLiquidadaAteBimestre", "DLIQ_ACUMULADA", "LIQUIDADO_ANO"},
    {"SaldoDespesaLiquidada", "DLIQ_SALDO", "SALDO_LIQ"},
    {"RestosAPagarNaoProcessados", "RP_NAO_PROCESSADO", "rp_nao_processado"},
};

// Expense by function (ANEXO_RREO_02): the levels 100, 200 and 300 and the function 99 get line
// numbers of their own; sub-functions from 900 but 997 are written 999. A function or
// sub-function that is no number is read as none (no code, the sub-function as stored) and logged.
const QByteArray kLinhaPorFuncao = (uR"(CASE
   WHEN NIVEL_1||NIVEL_2||NIVEL_3='100' THEN 0
   WHEN NIVEL_1||NIVEL_2||NIVEL_3='200' THEN 30
   WHEN NIVEL_1||NIVEL_2||NIVEL_3='300' THEN 31
   WHEN FUNCAO='99' THEN 29
   ELSE )"_qs + inteiroDoTexto(u"R.FUNCAO"_qs) + u" END+3"_qs).toLatin1();

// Held once because the CASE below compares it twice. It must stay above kLidasPorFuncao: the
// objects of one source file are initialised from top to bottom, so a later definition would be
// used before it exists.
const QString kSubfuncao = inteiroDoTexto(u"R.SUBFUNCAO"_qs);
// Joins function and sub-function into one code: function 10 gives 10301 with sub-function 301,
// 10999 with 903 and 10997 with 997. A null function makes the whole FUNCAOSUB null, as SQL
// concatenation does. The two source columns are selected again by themselves because
// confereFuncao reads them by name.
const QByteArray kLidasPorFuncao = (u"R.FUNCAO||CASE WHEN "_qs + kSubfuncao + u" >= 900 AND "_qs + kSubfuncao
                                    + u" <> 997 THEN 999 ELSE R.SUBFUNCAO END FUNCAOSUB,\n R.FUNCAO, R.SUBFUNCAO"_qs)
                                       .toLatin1();

// Reached through the confere member of the DespesaPorFuncao entry. An empty result means there is
// nothing to report; otherwise the text names the row. The record table is left unnamed because
// the check looks at the row only and changes no field.
QString confereFuncao(const data::DataSet& linha, layouts::RecordTable&)
{
    // Blanks around the value are dropped first, so "10 " is tested, and shown in the message, as
    // "10".
    const QString funcao = linha.text(u"FUNCAO"_qs).trimmed();
    const QString subfuncao = linha.text(u"SUBFUNCAO"_qs).trimmed();
    // Both values must pass: function 10 with sub-function 3A1 is enough for a message.
    if (soDigitos(funcao) && soDigitos(subfuncao))
        return {};
    // The two-argument arg fills both places in one pass, so a stored function that happens to
    // contain %2 is printed as it is and not replaced by the sub-function.
    return u"A tabela ANEXO_RREO_02 tem uma função ou subfunção que não é número na linha da função \"%1\", subfunção \"%2\"."_qs
        .arg(funcao, subfuncao);
}

// FUNCAOSUB is the alias built in kLidasPorFuncao, not a column of the table; a new name there has
// to be repeated here.
const Campo kFuncaoSubfuncao[] = {{"FuncaoSubfuncao", "FUNCAOSUB"}};

// Has the columns of kDespesasBalanco plus two percentages. These are read from the report table
// as stored, not worked out from the amounts beside them.
const Montante kDespesaPorFuncao[] = {
    {"DotacaoInicial", "DOT_INICIAL", "INICIAL"},
    {"DotacaoAtualizada", "DOT_ATUAL", "ATUAL"},
    {"DespesaEmpenhadaNoBimestre", "DEMP_BIM", "EMPENHO_BIM"},
    {"DespesaEmpenhadaAteBimestre", "DEMP_ACUMULADA", "EMPENHO_ANO"},
    {"PercentualDespesaEmpenhadaAteBimestre", "DEMP_PERC", "PERC_EMP"},
    {"SaldoDespesaEmpenhada", "SALDO_EMP", "saldo_emp"},
    {"DespesaLiquidadaNoBimestre", "DLIQ_BIM", "LIQUIDADO_BIM"},
    {"DespesaLiquidadaAteBimestre", "DLIQ_ACUMULADA", "LIQUIDADO_ANO"},
    {"PercentualDespesaLiquidadaAteBimestre", "DLIQ_PERC", "PERC_LIQ"},
    {"SaldoDespesaLiquidada", "DLIQ_SALDO", "SALDO_LIQ"},
    {"RestosAPagarNaoProcessados", "RP_NAO_PROCESSADO", "rp_nao_processado"},
};

// Current net revenue (ANEXO_RREO_03), by month and fiscal year: the result names each month by
// its distance from the reference month.
const Montante kReceitaCorrenteLiquidaRREO[] = {
    {"ValorMR11", "MES1", "MES11"},
    {"ValorMR10", "MES2", "MES10"},
    {"ValorMR09", "MES3", "MES9"},
    {"ValorMR08", "MES4", "MES8"},
    {"ValorMR07", "MES5", "MES7"},
    {"ValorMR06", "MES6", "MES6"},
    {"ValorMR05", "MES7", "MES5"},
    {"ValorMR04", "MES8", "MES4"},
    {"ValorMR03", "MES9", "MES3"},
    {"ValorMR02", "MES10", "MES2"},
    {"ValorMR01", "MES11", "MES1"},
    {"ValorMR", "MES12", "MES0"},
    {"Total", "TOTAL", "total"},
    {"PrevisaoAtualizada", "DOT_ATUAL", "ATUAL"},
};

// Social-security scheme (ANEXO_RREO_04): codes by plan type and section.
QString codigoReceitasPrevidenciarias(const data::DataSet& linha)
{
    // Reads the CODIGO already renumbered by kLinhaReceitasPrevidenciarias, so a total row stored
    // as 22 arrives here as 23. The plan type goes along because the line number alone does not
    // settle the code.
    return codigoLRFReceitasPrevidenciarias(linha.asInteger(u"codigo"_qs), linha.text(u"tipo_plano"_qs));
}

// Takes the place of a prefix and line expression in the DespesasPrevidenciarias entry. The three
// columns read here are the ones that entry selects in lidas, so the two must change together.
QString codigoDespesasPrevidenciarias(const data::DataSet& linha)
{
    // The section is needed as a third key because the filter excludes some TIPO_RELATORIO values
    // instead of naming one, so rows of several sections can arrive in one query.
    return codigoLRFDespesasPrevidenciarias(linha.asInteger(u"codigo"_qs), linha.text(u"tipo_plano"_qs),
                                            linha.text(u"tipo_relatorio"_qs));
}

// Renumbers two kinds of row by their description before the code is looked up. Of the rows with
// CODIGO 22, those with TOTAL in the description become 23 and the rest keep 22. A row 18 with
// Demais becomes 17 in plan F, but stays 18 in another plan. A null description matches neither
// LIKE and falls to the ELSE. The result must keep the alias CODIGO, the name
// codigoReceitasPrevidenciarias reads. Since the match is on stored wording, a change in the
// descriptions changes the codes.
const char* const kLinhaReceitasPrevidenciarias = R"(CASE
   WHEN R.CODIGO=22 AND R.DESCRICAO LIKE '%TOTAL%' THEN 23
   WHEN R.CODIGO=18 AND R.DESCRICAO LIKE '%Demais%' AND R.TIPO_PLANO ='F' THEN 17
   ELSE R.CODIGO END CODIGO,
 R.TIPO_PLANO)";

// Only the updated forecast and the accumulated revenue are wanted here; the amount of the
// two-month period alone is not read.
const Montante kReceitasPrevidenciarias[] = {
    {"PrevisaoAtualizada", "DOT_ATUAL", "ATUAL"},
    {"ReceitaRealizadaAteBimestre", "ACUMULADA", "RECEITA"},
};

// Committed, settled and paid amounts all come from accumulated columns, so the three can be
// compared within one row.
const Montante kDespesasPrevidenciarias[] = {
    {"DotacaoAtualizada", "DOT_ATUAL", "ATUAL"},
    {"DespesaEmpenhadaAteBimestre", "DEMP_ACUMULADA", "EMPENHADO"},
    {"DespesaLiquidadaAteBimestre", "DLIQ_ACUMULADA", "LIQUIDADO"},
    {"DespesaPagaAteBimestre", "DPAG_ACUMULADA", "PAGO"},
    {"RestosAPagarNaoProcessados", "RP_NAO_PROCESSADO", "rp_nao_processado"},
};

// Primary result (ANEXO_RREO_06).
const Montante kReceitasPrimarias[] = {
    {"ReceitaAtualizada", "DOT_ATUAL", "ATUAL"},
    {"ReceitaRealizadaAteBimestre", "PERIODO", "RECEITA"},
};

// Used by the DespesasPrimarias entry in place of a prefix and line expression; both columns it
// reads are selected there in lidas, as stored.
QString codigoDespesasPrimarias(const data::DataSet& linha)
{
    // The filter admits codes 1 to 56 for DESPESA and, for the other sections except RECEITA,
    // positive codes other than 83. The section therefore goes along with the number: a DESPESA
    // row with code 60 never gets here, while one of another section can.
    return codigoLRFDespesasPrimarias(linha.asInteger(u"codigo"_qs), linha.text(u"tipo_relatorio"_qs));
}

// Carried-over commitments are split in three here: processed and paid, unprocessed and settled,
// unprocessed and paid. Each part has a column of its own, unlike the single RP_NAO_PROCESSADO of
// the other expense lists.
const Montante kDespesasPrimarias[] = {
    {"DotacaoAtualizada", "DOT_ATUAL", "ATUAL"},
    {"DespesaEmpenhada", "DEMP_ACUMULADA", "EMPENHADO"},
    {"DespesaLiquidada", "DLIQ_ACUMULADA", "LIQUIDADO"},
    {"DespesaPaga", "DPAG_ACUMULADA", "PAGO"},
    {"RestosAPagarProcessadosPagos", "RP_PROCESSADO_PAGO", "rp_processado_pago"},
    {"RestosAPagarNaoProcessadosLiquidados", "RP_NAO_PROCESSADO_LIQUIDADO", "rp_nao_processado_liquidado"},
    {"RestosAPagarNaoProcessadosPagos", "RP_NAO_PROCESSADO_PAGOS", "rp_nao_processado_pagos"},
};

// Carried-over commitments (ANEXO_RREO_07), summed per level code and organ.
QString codigoRestosAPagarRREO(const data::DataSet& linha)
{
    // Read as text because the code is three levels written side by side, such as 1, 1 and 0
    // giving "110", and not a line number. Rows whose first level is 2 arrive as "200".
    return codigoLRFRestosAPagarRREO(linha.text(u"codigo"_qs));
}

// Each column goes through the entry's leitura pattern, so RESTOS_PROC_PAGOS is selected as
// sum(R.RESTOS_PROC_PAGOS) RP_PR_PAGO. The sum is needed because the rows with first level 2 are
// folded into one code with a null organ. The balances are sums of the stored balances, not
// recalculated from the other columns. A column added here must make sense when summed, which a
// percentage would not.
const Montante kRestosAPagarRREO[] = {
    {"ProcessadoInscritoExerciciosAnteriores", "RESTOS_PROC_ANOS_ANTERIORES", "RP_PR_ANOS_ANTERIORES"},
    {"ProcessadoInscritoFinalExercicioAnterior", "RESTOS_PROC_ANO_ANTERIOR", "RP_PR_ANO_ANTERIOR"},
    {"ProcessadoPago", "RESTOS_PROC_PAGOS", "RP_PR_PAGO"},
    {"ProcessadoCancelado", "RESTOS_PROC_CANCELADOS", "RP_PR_CANCELADO"},
    {"ProcessadoSaldo", "RESTOS_PROC_SALDO", "RP_PR_SALDO"},
    {"NaoProcessadoInscritoExerciciosAnteriores", "RESTOS_NPROC_ANOS_ANTERIORES", "RP_NP_ANOS_ANTERIORES"},
    {"NaoProcessadoInscritoFinalExercicioAnterior", "RESTOS_NPROC_ANO_ANTERIOR", "RP_NP_ANO_ANTERIOR"},
    {"NaoProcessadoLiquidado", "RESTOS_NPROC_LIQUIDADOS", "RP_NP_LIQUIDADO"},
    {"NaoProcessadoPago", "RESTOS_NPROC_PAGOS", "RP_NP_PAGO"},
    {"NaoProcessadoCancelado", "RESTOS_NPROC_CANCELADOS", "RP_NP_CANCELADO"},
    {"NaoProcessadoSaldo", "RESTOS_NPROC_SALDO", "RP_NP_SALDO"},
    {"SaldoTotal", "RESTOS_SALDO_TOTAL", "RP_SALDO"},
};

// Public-private partnerships (ANEXO_RREO_13): the prefix 108 takes two-digit line numbers.
const Montante kImpactoPPP[] = {
    {"SaldoTotalFinalDoExercicio", "SALDO", "saldo"},
    {"RegistrosEfetuadosNoBimestre", "PERIODO", "periodo"},
    {"RegistrosEfetuadosAteBimestre", "ACUMULADA", "acumulada"},
};

// The previous year, the current year and nine numbered years. The digit is the same in element,
// column and alias, so VALOR_ANO_3 goes to DespesasExercicioCorrente3 whatever the reporting year
// is.
const Montante kDespesasPPP[] = {
    {"DespesaExercicioAnterior", "DOT_EXERCICIO_ANT", "ANOA"},
    {"DespesasExercicioCorrente", "DOT_EXERCICIO_CORRENTE", "ANO"},
    {"DespesasExercicioCorrente1", "VALOR_ANO_1", "ANO1"},
    {"DespesasExercicioCorrente2", "VALOR_ANO_2", "ANO2"},
    {"DespesasExercicioCorrente3", "VALOR_ANO_3", "ANO3"},
    {"DespesasExercicioCorrente4", "VALOR_ANO_4", "ANO4"},
    {"DespesasExercicioCorrente5", "VALOR_ANO_5", "ANO5"},
    {"DespesasExercicioCorrente6", "VALOR_ANO_6", "ANO6"},
    {"DespesasExercicioCorrente7", "VALOR_ANO_7", "ANO7"},
    {"DespesasExercicioCorrente8", "VALOR_ANO_8", "ANO8"},
    {"DespesasExercicioCorrente9", "VALOR_ANO_9", "ANO9"},
};

// Simplified statement (ANEXO_RREO_14), one section per file; the prefix 114 takes two-digit
// line numbers. Most files read the first amount columns in order.
QString codigoDemonstrativoSimplificado(const data::DataSet& linha)
{
    // Needed by the budget balance section alone: its filter picks codes 1 to 16 except 9 without
    // fixing TIPO_RELATORIO, so the section has to come from the row. The other entries on
    // ANEXO_RREO_14 name one section each and make do with the prefix 114 and an offset.
    return codigoLRFDemonstrativoSimplificado(linha.asInteger(u"codigo"_qs), linha.text(u"tipo_relatorio"_qs));
}

// Shared by three entries on ANEXO_RREO_14 that report a single amount; a change here reaches all
// three.
const Montante kValor[] = {{"Valor", "VALOR_1", "VALOR"}};

// The partnership file takes its amount from the fourth amount column.
const Montante kValorDaQuartaColuna[] = {{"Valor", "VALOR_4", "VALOR"}};

// VALOR_1 to VALOR_4 have no fixed meaning: the section in TIPO_RELATORIO decides what a row keeps
// in them. In the NOMINAL rows the first three are target, result and percentage, so this list
// belongs with that filter.
const Montante kResultadoPrimarioNominal[] = {
    {"MetaFiscalLDO", "VALOR_1", "META"},
    {"ResultadoApurado", "VALOR_2", "RESULTADO"},
    {"PercentualEmRelacaoAMeta", "VALOR_3", "PERCENTUAL"},
};

// In the RESTOS rows the fourth column is the balance, whereas in the PPP rows it is the one
// amount read.
const Montante kRestosAPagarPorPoder[] = {
    {"Inscricao", "VALOR_1", "INSCRICAO"},
    {"Cancelamento", "VALOR_2", "CANCELAMENTO"},
    {"Pagamento", "VALOR_3", "PAGAMENTO"},
    {"Saldo", "VALOR_4", "SALDO"},
};

// In the ENSINO rows the first column is an amount and the next two are percentages, the minimum
// before the applied one.
const Montante kDespesasComEnsino[] = {
    {"ValorApurado", "VALOR_1", "VALOR"},
    {"PercentualMinimoAplicar", "VALOR_2", "MINIMO"},
    {"PercentualAplicadoBimestre", "VALOR_3", "APLICADO"},
};

// The CAPITAL rows give two amounts; VALOR_3 and VALOR_4 are not read for them.
const Montante kOperacoesCreditoDespesasCapital[] = {
    {"ValorApurado", "VALOR_1", "VALOR"},
    {"SaldoNaoRealizado", "VALOR_2", "SALDO"},
};

// The columns are separate points in time, not parts of a total: the year itself, then the figures
// for 10, 20 and 35.
const Montante kProjecaoAtuarial[] = {
    {"ValorExercicio", "VALOR_1", "VALOR"},
    {"Valor10Exercicio", "VALOR_2", "VALOR10"},
    {"Valor20Exercicio", "VALOR_3", "VALOR20"},
    {"Valor35Exercicio", "VALOR_4", "VALOR35"},
};

// Reads the same two columns under the same aliases as kOperacoesCreditoDespesasCapital, but the
// balance goes to another element, so one list cannot stand in for the other.
const Montante kReceitaAlienacao[] = {
    {"ValorApurado", "VALOR_1", "VALOR"},
    {"SaldoARealizar", "VALOR_2", "SALDO"},
};

// Differs from kDespesasComEnsino only in the names of the percentage elements, which have to fit
// this record.
const Montante kDespesasComSaude[] = {
    {"ValorApurado", "VALOR_1", "VALOR"},
    {"PercentualMinimoExercicio", "VALOR_2", "MINIMO"},
    {"PercentualAplicado", "VALOR_3", "APLICADO"},
};

const RelatorioFiscal kRelatorios[] = {
    {.registro = "ReceitasBalancoOrcamentario", .anexo = "ANEXO_RREO_01", .periodo = bimestreDoMes,
     .prefixo = "101", .linha = "R.CODIGO+2", .montantes = kReceitasBalanco,
     .filtro = "R.BIMESTRE = {periodo} AND R.LAYOUT_STN = 'S' AND TIPO_RELATORIO = 'RECEITA'",
     .dataUltimoMovimento = true},
    {.registro = "DespesasBalancoOrcamentario", .anexo = "ANEXO_RREO_01", .periodo = bimestreDoMes,
     .prefixo = "101", .linha = "R.CODIGO+3", .montantes = kDespesasBalanco,
     .filtro = "R.BIMESTRE = {periodo} AND R.LAYOUT_STN = 'S' AND TIPO_RELATORIO = 'DESPESA'",
     .dataUltimoMovimento = true},
    {.registro = "DespesaPorFuncao", .anexo = "ANEXO_RREO_02", .periodo = bimestreDoMes, .prefixo = "102",
     .linha = kLinhaPorFuncao.constData(),
     .lidas = kLidasPorFuncao.constData(),
     .montantes = kDespesaPorFuncao,
     .filtro = "R.BIMESTRE = {periodo} AND LAYOUT_STN = 'S'\n"
               " AND ((FUNCAO IS NULL AND SUBFUNCAO IS NULL) OR SUBFUNCAO <> '')\n"
               " AND (NIVEL_1 <> 2 OR (NIVEL_1 = 2 AND NIVEL_2 = 0))",
     .campos = kFuncaoSubfuncao, .confere = confereFuncao, .dataUltimoMovimento = true},
    {.registro = "ReceitaCorrenteLiquidaRREO", .anexo = "ANEXO_RREO_03", .periodo = mesNumero, .prefixo = "103",
     .linha = "R.CODIGO+2", .montantes = kReceitaCorrenteLiquidaRREO,
     .filtro = "R.MES = {periodo} AND FILTRO <> 'MES' AND ANO = {ano} AND LAYOUT_STN = 'S' and codigo <=33 ",
     .dataUltimoMovimento = true},
    {.registro = "ReceitasPrevidenciarias", .anexo = "ANEXO_RREO_04", .periodo = bimestreDoMes,
     .lidas = kLinhaReceitasPrevidenciarias, .montantes = kReceitasPrevidenciarias,
     .filtro = "R.BIMESTRE = {periodo} AND TIPO_RELATORIO = 'RECEITA' AND LAYOUT_STN = 'S'",
     .codigo = codigoReceitasPrevidenciarias, .dataUltimoMovimento = true},
    {.registro = "DespesasPrevidenciarias", .anexo = "ANEXO_RREO_04", .periodo = bimestreDoMes,
     .lidas = "R.CODIGO, R.TIPO_RELATORIO, R.TIPO_PLANO", .montantes = kDespesasPrevidenciarias,
     .filtro = "R.BIMESTRE = {periodo}\n"
               " AND R.TIPO_RELATORIO NOT IN ('RECEITA','DIREITO_RPPS','DIREITO_ADM','REC_PREV_TES','DESP_PREV_TES')\n"
               " AND LAYOUT_STN = 'S' AND NOT (R.CODIGO IN (2,3) AND R.TIPO_RELATORIO='DESP_ADM' AND R.TIPO_PLANO='F')",
     .codigo = codigoDespesasPrevidenciarias, .dataUltimoMovimento = true},
    {.registro = "ReceitasPrimarias", .anexo = "ANEXO_RREO_06", .periodo = bimestreDoMes, .prefixo = "106",
     .linha = "R.CODIGO+3", .montantes = kReceitasPrimarias,
     .filtro = "R.BIMESTRE = {periodo} AND TIPO_RELATORIO = 'RECEITA' AND LAYOUT_STN = 'S'",
     .dataUltimoMovimento = true},
    {.registro = "DespesasPrimarias", .anexo = "ANEXO_RREO_06", .periodo = bimestreDoMes,
     .lidas = "R.CODIGO, R.TIPO_RELATORIO", .montantes = kDespesasPrimarias,
     .filtro = "R.CODIGO NOT IN (83) AND R.BIMESTRE = {periodo} AND TIPO_RELATORIO <> 'RECEITA' AND LAYOUT_STN = 'S'\n"
               " AND (IIF(((R.TIPO_RELATORIO = 'DESPESA' AND R.CODIGO <= 56) OR (R.TIPO_RELATORIO <> 'DESPESA')),"
               " R.CODIGO, 0)) > 0",
     .codigo = codigoDespesasPrimarias, .dataUltimoMovimento = true},
    {.registro = "RestosAPagarRREO", .anexo = "ANEXO_RREO_07", .periodo = bimestreDoMes,
     .lidas = "CASE WHEN R.NIVEL_1 = 2 THEN '200' ELSE R.NIVEL_1||R.NIVEL_2||R.NIVEL_3 END CODIGO,\n"
              " CASE WHEN R.NIVEL_1 = 2 THEN NULL ELSE R.ORGAO END ORGAO",
     .montantes = kRestosAPagarRREO,
     .filtro = "R.BIMESTRE = {periodo} AND (R.ORGAO IS NULL OR CHAR_LENGTH(R.ORGAO) = 2 AND R.ORGAO <> '99')"
               " AND NIVEL_3 = 0\nGROUP BY 1,2",
     .leitura = "sum(R.%1) %2", .codigo = codigoRestosAPagarRREO},
    {.registro = "ImpactoContratacoesParceriaPublicoPrivada", .anexo = "ANEXO_RREO_13", .periodo = bimestreDoMes,
     .prefixo = "108", .linha = "R.CODIGO+2", .digitos = 2, .montantes = kImpactoPPP,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'IMPACTOS_PPP'"},
    {.registro = "DespesasParceriaPublicoPrivada", .anexo = "ANEXO_RREO_13", .periodo = bimestreDoMes,
     .prefixo = "108", .linha = "R.CODIGO+3", .digitos = 2, .montantes = kDespesasPPP,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'DESPESA_PPP'"},
    {.registro = "DemonstrativoSimplificadoBalancoOrcamentario", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes,
     .lidas = "R.CODIGO, R.TIPO_RELATORIO", .montantes = kValor,
     .filtro = "(R.CODIGO BETWEEN 1 AND 16 AND R.CODIGO NOT IN (9)) AND R.BIMESTRE = {periodo}"
               " AND R.LAYOUT_STN = 'S'",
     .codigo = codigoDemonstrativoSimplificado},
    {.registro = "ReceitaCorrenteLiquida", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes, .prefixo = "114",
     .linha = "R.CODIGO+3", .digitos = 2, .montantes = kValor,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'RCL' AND R.LAYOUT_STN = 'S'"},
    {.registro = "ReceitaDespesaRPPSSimplificado", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes,
     .prefixo = "114", .linha = "R.CODIGO+3", .digitos = 2, .montantes = kValor,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'PREVI' AND R.LAYOUT_STN = 'S'"},
    {.registro = "ResultadoPrimarioNominal", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes, .prefixo = "114",
     .linha = "IIF(R.CODIGO=30,R.CODIGO+6,R.CODIGO+4)", .digitos = 2, .montantes = kResultadoPrimarioNominal,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'NOMINAL' AND R.LAYOUT_STN = 'S'"},
    {.registro = "RestosAPagarPorPoder", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes, .prefixo = "114",
     .linha = "R.CODIGO+6", .digitos = 2, .montantes = kRestosAPagarPorPoder,
     .filtro = "R.CODIGO NOT IN (44) AND R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'RESTOS'"
               " AND R.LAYOUT_STN = 'S'"},
    {.registro = "DespesasComEnsino", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes, .prefixo = "114",
     .linha = "R.CODIGO+6", .digitos = 2, .montantes = kDespesasComEnsino,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'ENSINO' AND R.LAYOUT_STN = 'S'"},
    {.registro = "OperacoesCreditoDespesasCapital", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes,
     .prefixo = "114", .linha = "R.CODIGO+7", .digitos = 2, .montantes = kOperacoesCreditoDespesasCapital,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'CAPITAL' AND R.LAYOUT_STN = 'S'"},
    {.registro = "ProjecaoAtuarial", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes, .prefixo = "114",
     .linha = "R.CODIGO+8", .digitos = 2, .montantes = kProjecaoAtuarial,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'PROJECAO' AND R.LAYOUT_STN = 'S'"},
    {.registro = "ReceitaAlienacaoAplicacaoRecursos", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes,
     .prefixo = "114", .linha = "R.CODIGO+9", .digitos = 2, .montantes = kReceitaAlienacao,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'ALIENACAO' AND R.LAYOUT_STN = 'S'"},
    {.registro = "DespesasComSaude", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes, .prefixo = "114",
     .linha = "R.CODIGO+10", .digitos = 2, .montantes = kDespesasComSaude,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'DESPESA_SAUDE' AND R.LAYOUT_STN = 'S'"},
    {.registro = "DespesasContinuadasPPP", .anexo = "ANEXO_RREO_14", .periodo = bimestreDoMes, .prefixo = "114",
     .linha = "R.CODIGO+12", .digitos = 2, .montantes = kValorDaQuartaColuna,
     .filtro = "R.BIMESTRE = {periodo} AND R.TIPO_RELATORIO = 'PPP' AND R.LAYOUT_STN = 'S'"},
};

} // namespace

// The span points at the array itself, which lives as long as the program, so callers may keep it.
// The array is filled during static initialisation, as one entry takes pointers from QByteArray
// buffers; code that runs before that must not call this.
std::span<const RelatorioFiscal> relatoriosRreo()
{
    // The length comes from the array, so an added entry is picked up with no count to update.
    return kRelatorios;
}

} // namespace zumar::engine::fiscal
