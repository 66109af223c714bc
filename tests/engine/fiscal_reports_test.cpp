// The RREO and RGF files written by runs through the real screen over a small fixture of report
// tables, for the city hall (entity 7, whose TIPO 2 makes it read the "L" lines of the RGF).
#include "generator_fixture.h"

#include "core/dm.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QFile>
#include <QTreeWidget>

using namespace zumar;
using namespace zumar::engine;
using namespace zumar::test;

namespace {

constexpr int kAutarquia = 0;   // entity 3, first by name
constexpr int kPrefeitura = 4;
constexpr int kAbril = 3;
constexpr int kEncerramento = 12;

const QStringList kRreo = {
    u"ReceitasBalancoOrcamentario.xml"_qs, u"DespesasBalancoOrcamentario.xml"_qs, u"DespesaPorFuncao.xml"_qs,
    u"ReceitaCorrenteLiquidaRREO.xml"_qs, u"ReceitasPrevidenciarias.xml"_qs, u"DespesasPrevidenciarias.xml"_qs,
    u"ReceitasPrimarias.xml"_qs, u"DespesasPrimarias.xml"_qs, u"RestosAPagarRREO.xml"_qs,
    u"ImpactoContratacoesParceriaPublicoPrivada.xml"_qs, u"DespesasParceriaPublicoPrivada.xml"_qs,
    u"DemonstrativoSimplificadoBalancoOrcamentario.xml"_qs, u"ReceitaCorrenteLiquida.xml"_qs,
    u"ReceitaDespesaRPPSSimplificado.xml"_qs, u"ResultadoPrimarioNominal.xml"_qs, u"RestosAPagarPorPoder.xml"_qs,
    u"DespesasComEnsino.xml"_qs, u"OperacoesCreditoDespesasCapital.xml"_qs, u"ProjecaoAtuarial.xml"_qs,
    u"ReceitaAlienacaoAplicacaoRecursos.xml"_qs, u"DespesasComSaude.xml"_qs, u"DespesasContinuadasPPP.xml"_qs};
const QStringList kRgf = {
    u"DespesaComPessoalDetalhada.xml"_qs, u"CumprimentoLimiteLegalDespesaPessoal.xml"_qs,
    u"TrajetoriaRetornoLimiteDespesaTotalPessoal.xml"_qs, u"DemonstrativoDividaConsolidadaLiquida.xml"_qs,
    u"GarantiasConcedidasEContragarantiasRecebidas.xml"_qs, u"OperacoesDeCredito.xml"_qs,
    u"ApuracaoCumprimentoLimitesOperacaoDeCredito.xml"_qs};
// Their records differ before the 2025 layout.
const QStringList kRgfPorAno = {u"CumprimentoLimiteLegalDespesaPessoal.xml"_qs,
                                u"ApuracaoCumprimentoLimitesOperacaoDeCredito.xml"_qs};

// April is bimester 2 and four-month period 1; the closing package reads bimester 6, period 3 and
// month 12. @ANO@ is the fiscal year, @ANT@ the year before. Comments name what rows show.
const char* const kFixture[] = {
    // Budget balance: revenue line 1 (101003) with a negative balance, line 7 (101009) without
    // amounts; expense line 7 (101010); a line not flagged, one of null flag, one of bimester 3.
    "insert into ANEXO_RREO_01 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, DOT_INICIAL, DOT_ATUAL, PERIODO, PERC1,"
    " ACUMULADA, PERC2, AREALIZAR) values (1, 2, 'S', 'RECEITA', 1000, 1200.5, 150.25, 12.51, 300, 24.99, -50.75)",
    "insert into ANEXO_RREO_01 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (7, 2, 'S', 'RECEITA')",
    "insert into ANEXO_RREO_01 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, DOT_INICIAL, DOT_ATUAL, DEMP_BIM,"
    " DEMP_ACUMULADA, SALDO_EMP, DLIQ_BIM, DLIQ_ACUMULADA, DLIQ_SALDO, RP_NAO_PROCESSADO)"
    " values (7, 2, 'S', 'DESPESA', 500, 600, 100, 250.5, 349.5, 80, 200, 400, 12.34)",
    "insert into ANEXO_RREO_01 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, DOT_INICIAL) values (2, 2, 'N', 'RECEITA', 1)",
    "insert into ANEXO_RREO_01 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, DOT_INICIAL) values (3, 2, null, 'RECEITA', 1)",
    "insert into ANEXO_RREO_01 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, DOT_INICIAL) values (4, 3, 'S', 'RECEITA', 1)",
    "insert into ANEXO_RREO_01 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, DOT_INICIAL) values (1, 6, 'S', 'DESPESA', 66)",
    "insert into ANEXO_RREO_01 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, DOT_INICIAL) values (2, 2, 'N', 'DESPESA', 1)",

    // Expense by function: levels 100, 200, 300; function 99; functions 01, 28 (sub-function 950
    // becomes 999), 10 with 997 and 900; a sub-function without function (empty code). Out: a
    // function with empty or null sub-function, level 2 with second level 1.
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, DOT_INICIAL) values (2, 'S', 1, 0, 0, 100)",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, DOT_INICIAL) values (2, 'S', 2, 0, 0, 200)",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, DOT_INICIAL) values (2, 'S', 3, 0, 0, 300)",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO, DOT_INICIAL, DEMP_PERC,"
    " DLIQ_PERC, RP_NAO_PROCESSADO) values (2, 'S', 1, 1, 0, '99', '999', 9, 45.5, 30.25, 1.5)",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO, DOT_INICIAL, DOT_ATUAL,"
    " DEMP_BIM, DEMP_ACUMULADA, SALDO_EMP, DLIQ_BIM, DLIQ_ACUMULADA, DLIQ_SALDO)"
    " values (2, 'S', 1, 1, 0, '01', '122', 10, 11, 12, 13, 14, 15, 16, 17)",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO) values (2, 'S', 1, 1, 0, '28', '950')",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO) values (2, 'S', 1, 1, 0, '10', '997')",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO) values (2, 'S', 1, 1, 0, '10', '900')",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO) values (2, 'S', 1, 1, 0, null, '301')",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO) values (2, 'S', 1, 1, 0, '04', '')",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO) values (2, 'S', 1, 1, 0, '04', null)",
    // No function and an empty sub-function: out.
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO) values (2, 'S', 1, 1, 0, null, '')",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3) values (2, 'S', 2, 1, 0)",
    // Another bimester and a line not flagged, both out.
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO, DOT_INICIAL) values (3, 'S', 1, 1, 0, '12', '361', 3)",
    "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO, DOT_INICIAL) values (2, 'N', 1, 1, 0, '12', '365', 4)",

    // Current net revenue of April: lines 1 and 33. Out: line 34, FILTRO 'MES' or null, the year
    // before, March. Month 12 for the closing package.
    "insert into ANEXO_RREO_03 (CODIGO, MES, ANO, FILTRO, LAYOUT_STN, MES1, MES2, MES3, MES4, MES5, MES6, MES7, MES8, MES9,"
    " MES10, MES11, MES12, TOTAL, DOT_ATUAL) values (1, 4, @ANO@, 'RCL', 'S', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5, 78.5, 1000)",
    "insert into ANEXO_RREO_03 (CODIGO, MES, ANO, FILTRO, LAYOUT_STN) values (33, 4, @ANO@, 'RCL', 'S')",
    "insert into ANEXO_RREO_03 (CODIGO, MES, ANO, FILTRO, LAYOUT_STN, TOTAL) values (34, 4, @ANO@, 'RCL', 'S', 1)",
    "insert into ANEXO_RREO_03 (CODIGO, MES, ANO, FILTRO, LAYOUT_STN, TOTAL) values (2, 4, @ANO@, 'MES', 'S', 1)",
    "insert into ANEXO_RREO_03 (CODIGO, MES, ANO, FILTRO, LAYOUT_STN, TOTAL) values (3, 4, @ANO@, null, 'S', 1)",
    "insert into ANEXO_RREO_03 (CODIGO, MES, ANO, FILTRO, LAYOUT_STN, TOTAL) values (4, 4, @ANT@, 'RCL', 'S', 1)",
    "insert into ANEXO_RREO_03 (CODIGO, MES, ANO, FILTRO, LAYOUT_STN, TOTAL) values (5, 3, @ANO@, 'RCL', 'S', 1)",
    "insert into ANEXO_RREO_03 (CODIGO, MES, ANO, FILTRO, LAYOUT_STN, TOTAL) values (7, 4, @ANO@, 'RCL', 'N', 1)",
    "insert into ANEXO_RREO_03 (CODIGO, MES, ANO, FILTRO, LAYOUT_STN, TOTAL) values (6, 12, @ANO@, 'RCL', 'S', 1212)",

    // Pension scheme revenue: line 6 of each plan (104014, 104077); line 22 with and without
    // "TOTAL"; line 18 "Demais" moved in plan F only; line 30 keeps its number.
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO, DESCRICAO, DOT_ATUAL, ACUMULADA)"
    " values (6, 2, 'S', 'RECEITA', 'P', 'Patronal', 100, 40)",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO, DESCRICAO, DOT_ATUAL)"
    " values (6, 2, 'S', 'RECEITA', 'F', 'Patronal', 200)",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO, DESCRICAO)"
    " values (22, 2, 'S', 'RECEITA', 'P', 'TOTAL DAS RECEITAS')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO, DESCRICAO)"
    " values (22, 2, 'S', 'RECEITA', 'F', 'Outras receitas')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO, DESCRICAO)"
    " values (18, 2, 'S', 'RECEITA', 'F', 'Demais receitas')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO, DESCRICAO)"
    " values (18, 2, 'S', 'RECEITA', 'P', 'Demais receitas')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (30, 2, 'S', 'RECEITA', 'P')",
    // Neither moved: "TOTAL" and "Demais" on line 30 of plan F; line 18 of plan F without "Demais".
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO, DESCRICAO)"
    " values (30, 2, 'S', 'RECEITA', 'F', 'Demais do TOTAL')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO, DESCRICAO)"
    " values (18, 2, 'S', 'RECEITA', 'F', 'Outras receitas')",
    // Out of both files: bimester 3, lines not flagged.
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (6, 3, 'S', 'RECEITA', 'P')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (7, 2, 'N', 'RECEITA', 'P')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (4, 3, 'S', 'DESPESA', 'P')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (5, 2, 'N', 'DESPESA', 'P')",
    // Pension scheme expense: paid below settled; DESP_ADM of plan F: 1 and 7 read, 2 not; a
    // section neither file reads.
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO, DOT_ATUAL, DEMP_ACUMULADA,"
    " DLIQ_ACUMULADA, DPAG_ACUMULADA, RP_NAO_PROCESSADO) values (1, 2, 'S', 'DESPESA', 'P', 500, 100, 80, 60, 5)",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (1, 2, 'S', 'DESPESA', 'F')",
    // Line 2 of plan F outside DESP_ADM: read.
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (2, 2, 'S', 'DESPESA', 'F')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (9, 2, 'S', 'DESPESA', 'P')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (1, 2, 'S', 'DESP_ADM', 'F')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (2, 2, 'S', 'DESP_ADM', 'F')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (7, 2, 'S', 'DESP_ADM', 'F')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (3, 2, 'S', 'REC_ADM', 'P')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (1, 2, 'S', 'DIREITO_RPPS', 'P')",
    // The other sections the expense file leaves out; DESP_ADM 3 of plan F out, 2 of plan P read.
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (1, 2, 'S', 'DIREITO_ADM', 'P')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (1, 2, 'S', 'REC_PREV_TES', 'P')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (1, 2, 'S', 'DESP_PREV_TES', 'P')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (3, 2, 'S', 'DESP_ADM', 'F')",
    "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (2, 2, 'S', 'DESP_ADM', 'P')",

    // Primary result: revenue line 1 (106004); expense bands 1, 40, 44, 56; line 57 and line 83 out;
    // adjustment lines 78 and 79; goal line 100; a section the mapper does not name.
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, DOT_ATUAL, PERIODO) values (1, 2, 'S', 'RECEITA', 900, 300.1)",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, DOT_ATUAL, DEMP_ACUMULADA, DLIQ_ACUMULADA,"
    " DPAG_ACUMULADA, RP_PROCESSADO_PAGO, RP_NAO_PROCESSADO_LIQUIDADO, RP_NAO_PROCESSADO_PAGOS)"
    " values (1, 2, 'S', 'DESPESA', 700, 400, 300, 200, 10, 20, 15)",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (40, 2, 'S', 'DESPESA')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (44, 2, 'S', 'DESPESA')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (56, 2, 'S', 'DESPESA')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (57, 2, 'S', 'DESPESA')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (83, 2, 'S', 'META_PRIMARIA')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (78, 2, 'S', 'AJUSTE_METODOLOGICO')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (79, 2, 'S', 'AJUSTE_METODOLOGICO')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (100, 2, 'S', 'META_PRIMARIA')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (5, 2, 'S', 'OUTRA')",
    // Out of both files: bimester 3, lines not flagged.
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (2, 3, 'S', 'RECEITA')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (3, 2, 'N', 'RECEITA')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (41, 3, 'S', 'DESPESA')",
    "insert into ANEXO_RREO_06 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (42, 2, 'N', 'DESPESA')",

    // Carried-over commitments: level 100 of organ 02; level 110 of organs 02 (two rows summed)
    // and 03; level 2 of several organs summed into one 107011; level 120 without organ or
    // amounts; level 130 without a code. Out: organs 99, 123 and 7, third level 1 (of
    // level 1 and of level 2), bimester 3.
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_ANOS_ANTERIORES, RESTOS_PROC_PAGOS,"
    " RESTOS_SALDO_TOTAL) values (2, 1, 0, 0, '02', 100, 40, 60)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_NPROC_LIQUIDADOS, RESTOS_SALDO_TOTAL)"
    " values (2, 1, 1, 0, '02', 10, 1)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_NPROC_LIQUIDADOS, RESTOS_SALDO_TOTAL)"
    " values (2, 1, 1, 0, '02', 5, 2)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_NPROC_LIQUIDADOS) values (2, 1, 1, 0, '03', 7)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_CANCELADOS) values (2, 2, 1, 0, '04', 1)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_CANCELADOS) values (2, 2, 2, 0, '05', 2)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_CANCELADOS) values (2, 2, 0, 0, null, 4)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO) values (2, 1, 2, 0, null)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_PAGOS) values (2, 1, 3, 0, '02', 9)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_PAGOS) values (2, 1, 1, 0, '99', 9)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_PAGOS) values (2, 1, 1, 0, '123', 9)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_PAGOS) values (2, 1, 1, 0, '7', 9)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_PAGOS) values (2, 1, 1, 1, '02', 9)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_CANCELADOS) values (2, 2, 1, 1, '04', 8)",
    "insert into ANEXO_RREO_07 (BIMESTRE, NIVEL_1, NIVEL_2, NIVEL_3, ORGAO, RESTOS_PROC_PAGOS) values (3, 1, 0, 0, '02', 9)",

    // Partnerships: impact lines 1 and 8 (10803, 10810); expense line 1 (10804); another section
    // and another bimester of either section out.
    "insert into ANEXO_RREO_13 (CODIGO, BIMESTRE, TIPO_RELATORIO, SALDO, PERIODO, ACUMULADA) values (1, 2, 'IMPACTOS_PPP', 1000, 100, 200)",
    "insert into ANEXO_RREO_13 (CODIGO, BIMESTRE, TIPO_RELATORIO) values (8, 2, 'IMPACTOS_PPP')",
    "insert into ANEXO_RREO_13 (CODIGO, BIMESTRE, TIPO_RELATORIO, DOT_EXERCICIO_ANT, DOT_EXERCICIO_CORRENTE, VALOR_ANO_1,"
    " VALOR_ANO_9) values (1, 2, 'DESPESA_PPP', 10, 20, 1, 9)",
    "insert into ANEXO_RREO_13 (CODIGO, BIMESTRE, TIPO_RELATORIO, SALDO) values (2, 2, 'OUTRA', 1)",
    "insert into ANEXO_RREO_13 (CODIGO, BIMESTRE, TIPO_RELATORIO, SALDO) values (2, 3, 'IMPACTOS_PPP', 1)",
    "insert into ANEXO_RREO_13 (CODIGO, BIMESTRE, TIPO_RELATORIO, DOT_EXERCICIO_ANT) values (1, 3, 'DESPESA_PPP', 7)",

    // Simplified statement. Budget balance: lines 1 to 16 of any section but 9. Nominal result
    // lines 29 to 31; line 44 of RESTOS out; one line per other section; a line not flagged.
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (1, 2, 'S', 'RECEITA', 100)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (8, 2, 'S', 'DESPESA', 80)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (9, 2, 'S', 'DESPESA', 90)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (10, 2, 'S', 'DESPESA', 10)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (15, 2, 'S', 'DESPESA_SUB', 15)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (17, 2, 'S', 'DESPESA', 17)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (3, 2, 'S', 'RCL', 3000)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (20, 2, 'S', 'PREVI', 20)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1, VALOR_2, VALOR_3)"
    " values (29, 2, 'S', 'NOMINAL', 1000, 800, 80)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1, VALOR_2, VALOR_3)"
    " values (30, 2, 'S', 'NOMINAL', -200, -150, 75)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (31, 2, 'S', 'NOMINAL')",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1, VALOR_2, VALOR_3, VALOR_4)"
    " values (40, 2, 'S', 'RESTOS', 1, 2, 3, 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (44, 2, 'S', 'RESTOS', 44)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1, VALOR_2, VALOR_3)"
    " values (40, 2, 'S', 'ENSINO', 1000, 25, 27.5)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (41, 2, 'N', 'ENSINO', 1)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1, VALOR_2) values (50, 2, 'S', 'CAPITAL', 500, 50)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1, VALOR_2, VALOR_3, VALOR_4)"
    " values (50, 2, 'S', 'PROJECAO', 10, 20, 30, 123456789.01)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1, VALOR_2) values (50, 2, 'S', 'ALIENACAO', 70, 7)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1, VALOR_2, VALOR_3)"
    " values (50, 2, 'S', 'DESPESA_SAUDE', 1000, 25, 27.5)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1, VALOR_2, VALOR_3)"
    " values (60, 2, 'S', 'PPP', 1, 2, 3)",
    // Each section once of bimester 3 and once not flagged: all out.
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (1, 3, 'S', 'RECEITA', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (2, 2, 'N', 'RECEITA', 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (4, 3, 'S', 'RCL', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (5, 2, 'N', 'RCL', 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (21, 3, 'S', 'PREVI', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (22, 2, 'N', 'PREVI', 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (32, 3, 'S', 'NOMINAL', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (33, 2, 'N', 'NOMINAL', 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (41, 3, 'S', 'RESTOS', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (42, 2, 'N', 'RESTOS', 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (42, 3, 'S', 'ENSINO', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (51, 3, 'S', 'CAPITAL', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (52, 2, 'N', 'CAPITAL', 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (51, 3, 'S', 'PROJECAO', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (52, 2, 'N', 'PROJECAO', 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (51, 3, 'S', 'ALIENACAO', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (52, 2, 'N', 'ALIENACAO', 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (51, 3, 'S', 'DESPESA_SAUDE', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (52, 2, 'N', 'DESPESA_SAUDE', 4)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (61, 3, 'S', 'PPP', 3)",
    "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, VALOR_1) values (62, 2, 'N', 'PPP', 4)",

    // Personnel expense, "L" lines of April: detail lines 1 and 16; limit lines 17, 21, 22, 23 and
    // a line 25 of section RCL. Out: the "E" line, March.
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, MES1, MES2, MES3, MES4, MES5, MES6, MES7, MES8,"
    " MES9, MES10, MES11, MES12, TOTAL, RNPROC) values (1, '04', 'L', 'DTP', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 78, 0.5)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO) values (16, '04', 'L', null)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, VALOR) values (17, '04', 'L', 'RCL', 1000000)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, VALOR, PERC1) values (21, '04', 'L', 'DTP', 480000, 48.01)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, VALOR, PERC1) values (22, '04', 'L', 'RCL', 123.5, 47.83)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, VALOR, PERC1) values (23, '04', 'L', 'RCL', 100, 47.2)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, VALOR, PERC1) values (25, '04', 'L', 'RCL', 5, 5)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, MES12) values (2, '04', 'E', 'DTP', 99)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, MES12) values (3, '03', 'L', 'DTP', 33)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, MES12) values (4, '12', 'L', 'DTP', 1212)",
    // Limit lines of section RCL of March and of the "E" lines: out in every layout.
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, VALOR, PERC1) values (20, '03', 'L', 'RCL', 7, 7)",
    "insert into ANEXO_RGF_01 (CODIGO, MES, TIPO_ENTIDADE, TIPO_RELATORIO, VALOR, PERC1) values (24, '04', 'E', 'RCL', 8, 8)",

    // Trajectory: period 1 with its percentages, and with blanks around them and a sign, as the
    // database reads numbers in text. Out: "E", the year before. Period 3 for the closing package.
    "insert into ANEXO_RGF_01_TRAJETORIA (ANO, QUAD, ENTIDADE, DTP_M, DTP_E, EXED) values (@ANO@, 1, 'L', '54,00%', '57,25%', '3,25%')",
    "insert into ANEXO_RGF_01_TRAJETORIA (ANO, QUAD, ENTIDADE, DTP_M, DTP_E, EXED) values (@ANO@, 1, 'L', ' 54,00%', '54,00 %', '-0,50%')",
    "insert into ANEXO_RGF_01_TRAJETORIA (ANO, QUAD, ENTIDADE, DTP_M, DTP_E, EXED) values (@ANO@, 1, 'E', '1,00%', '1,00%', '1,00%')",
    "insert into ANEXO_RGF_01_TRAJETORIA (ANO, QUAD, ENTIDADE, DTP_M, DTP_E, EXED) values (@ANT@, 1, 'L', '2,00%', '2,00%', '2,00%')",
    "insert into ANEXO_RGF_01_TRAJETORIA (ANO, QUAD, ENTIDADE, DTP_M, DTP_E, EXED) values (@ANO@, 3, 'L', '60,00%', '61,5%', '1,5%')",

    // Debt: lines 1, 32, 33 (202036), 41; line 42 and period 2 out. Guarantees: 17, 18 (203021), 60;
    // period 2 out.
    "insert into ANEXO_RGF_02 (CODIGO, QUADRIMESTRE, SALDO_ANTERIOR, QUAD_1, QUAD_2, QUAD_3) values (1, 1, 1000, 900, null, null)",
    "insert into ANEXO_RGF_02 (CODIGO, QUADRIMESTRE) values (32, 1)",
    "insert into ANEXO_RGF_02 (CODIGO, QUADRIMESTRE) values (33, 1)",
    "insert into ANEXO_RGF_02 (CODIGO, QUADRIMESTRE) values (41, 1)",
    "insert into ANEXO_RGF_02 (CODIGO, QUADRIMESTRE) values (42, 1)",
    "insert into ANEXO_RGF_02 (CODIGO, QUADRIMESTRE) values (2, 2)",
    "insert into ANEXO_RGF_03 (CODIGO, QUADRIMESTRE, SALDO_ANTERIOR, QUAD_1) values (17, 1, 50, 45.5)",
    "insert into ANEXO_RGF_03 (CODIGO, QUADRIMESTRE) values (18, 1)",
    "insert into ANEXO_RGF_03 (CODIGO, QUADRIMESTRE) values (60, 1)",
    "insert into ANEXO_RGF_03 (CODIGO, QUADRIMESTRE, SALDO_ANTERIOR) values (17, 2, 77)",

    // Credit operations: lines 1 and 17; limit lines 18, 21, 22, 30; line 32 and period 2 (of a
    // line of each file) out.
    "insert into ANEXO_RGF_04 (CODIGO, QUADRIMESTRE, NO_QUAD, ATE_QUAD) values (1, 1, 10, 20)",
    "insert into ANEXO_RGF_04 (CODIGO, QUADRIMESTRE) values (17, 1)",
    "insert into ANEXO_RGF_04 (CODIGO, QUADRIMESTRE, VALOR) values (18, 1, 5000)",
    "insert into ANEXO_RGF_04 (CODIGO, QUADRIMESTRE, VALOR, PERC_RCL) values (21, 1, 100, 2.5)",
    "insert into ANEXO_RGF_04 (CODIGO, QUADRIMESTRE, VALOR, PERC_RCL) values (22, 1, 150.5, 15.6)",
    "insert into ANEXO_RGF_04 (CODIGO, QUADRIMESTRE, VALOR, PERC_RCL) values (30, 1, 30, 3)",
    "insert into ANEXO_RGF_04 (CODIGO, QUADRIMESTRE, VALOR) values (32, 1, 32)",
    "insert into ANEXO_RGF_04 (CODIGO, QUADRIMESTRE, NO_QUAD, ATE_QUAD) values (1, 2, 11, 22)",
    "insert into ANEXO_RGF_04 (CODIGO, QUADRIMESTRE, VALOR, PERC_RCL) values (22, 2, 1, 1)",
};

class FiscalReports : public PackageFiles {
protected:
    // A run of `mes` for the city hall with the RREO and RGF boxes alone ticked, over `linhas`.
    void prepara(int ano, int mes, std::span<const char* const> linhas = kFixture)
    {
        m_mes = mes;
        instalaCom(ano, linhas);
        DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '1234', TIPO = 2 where EMPRESA = 7"_qs);
        abreTela();
        escolheMes(mes);
        escolheEntidade(kPrefeitura);
        for (const char* modulo : {"chkModulo_I", "chkModulo_II", "chkModulo_III", "chkModulo_IV", "chkModulo_VI",
                                   "chkModulo_VII"})
            box(modulo)->setChecked(false);
        box("chkModulo_III")->setChecked(true);
        box("chkModulo_IV")->setChecked(true);
        saidaTemporaria();
        m_messages.clear();
    }

    bool gera() { return m_tela->motor()->botaoGerarArquivos(); }
    QString pasta() const
    {
        const QString mes = m_mes == kEncerramento ? u"ENCERRAMENTO"_qs
                                                   : u"MES"_qs + QString::number(m_mes + 1).rightJustified(2, u'0');
        return m_saida.path() + u'/' + mes + QString::number(m_ano) + u'/';
    }
    QString arquivo(const QString& nome) const { return pasta() + (kRgf.contains(nome) ? u"RGF/"_qs : u"RREO/"_qs) + nome; }
    QStringList valoresDe(const char* nome, const char* elemento) const
    {
        return valores(arquivo(QLatin1String(nome)), QLatin1String(elemento));
    }
    QString golden(int ano, const QString& nome) const
    {
        return QStringLiteral(ZUMAR_GOLDEN_DIR) + u'/' + QString::number(ano) + u'/' + nome;
    }

    int m_mes = 0;
};

struct GoldenCase {
    int ano;
    QStringList arquivos;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.ano; }

class FiscalGoldens : public FiscalReports, public ::testing::WithParamInterface<GoldenCase> {
protected:
    void confereComEsperados(bool segundaEntidade)
    {
        const GoldenCase& c = GetParam();
        prepara(c.ano, kAbril);
        if (segundaEntidade)
            copiaOutrasEntidades(DM->Conexao);
        ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
        EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
        EXPECT_FALSE(m_tela->motor()->CdsLog.active() && m_tela->motor()->CdsLog.recordCount() > 0);
        for (const QString& nome : c.arquivos) {
            EXPECT_EQ(status(nome), u"Arquivo Gerado com Sucesso"_qs) << nome.toStdString();
            EXPECT_TRUE(bateComEsperado(conteudo(arquivo(nome)), golden(c.ano, nome))) << nome.toStdString();
        }
    }
};

// Files the same in every layout year have one expected set (2025's); the two whose records
// change in 2025 have one for 2024 and one for 2023, the layout before 2024. ZUMAR_UPDATE_GOLDEN=1 writes the expected files from
// this run: read them before trusting them.
TEST_P(FiscalGoldens, FilesMatchTheExpectedBytes)
{
    confereComEsperados(false);
}

// The fixture copied into three other entities (same codes, other values; one keeps the
// commitment keys, one has lower keys) changes no file.
TEST_P(FiscalGoldens, ASecondEntityChangesNoFile)
{
    confereComEsperados(true);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FiscalGoldens, ::testing::Values(GoldenCase{2025, kRreo + kRgf},
                                                                   GoldenCase{2024, kRgfPorAno},
                                                                   GoldenCase{2023, kRgfPorAno}));

// The closing package reads bimester 6, month 12 and four-month period 3, and dates its records
// with the last day of the year; its envelope carries the month 13.
TEST_F(FiscalReports, TheClosingPackageReadsTheLastPeriods)
{
    prepara(2025, kEncerramento);
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(conteudo(arquivo(u"DespesasBalancoOrcamentario.xml"_qs)).contains("<Mes>13</Mes>"));
    EXPECT_EQ(valoresDe("DespesasBalancoOrcamentario.xml", "CodigoLRF"), QStringList{u"101004"_qs});
    EXPECT_EQ(valoresDe("DespesasBalancoOrcamentario.xml", "DataUltimoMovimento"), QStringList{u"2025-12-31"_qs});
    EXPECT_EQ(valoresDe("ReceitaCorrenteLiquidaRREO.xml", "Total"), QStringList{u"1212.00"_qs});
    EXPECT_EQ(valoresDe("DespesaComPessoalDetalhada.xml", "DespesaMesReferencia"), QStringList{u"1212.00"_qs});
    EXPECT_EQ(valoresDe("DespesaComPessoalDetalhada.xml", "DataUltimoMovimento"), QStringList{u"2025-12-31"_qs});
    // A period 3 adjusts first in period 3 and then in period 1 of the next year.
    const char* trajetoria = "TrajetoriaRetornoLimiteDespesaTotalPessoal.xml";
    EXPECT_EQ(valoresDe(trajetoria, "PeriodoExcedente"), QStringList{u"3"_qs});
    EXPECT_EQ(valoresDe(trajetoria, "PercentualAtingido"), QStringList{u"61.50"_qs});
    EXPECT_EQ(valoresDe(trajetoria, "ExercicioAjuste"), QStringList{u"2025"_qs});
    EXPECT_EQ(valoresDe(trajetoria, "PeriodoAjuste"), QStringList{u"3"_qs});
    EXPECT_EQ(valoresDe(trajetoria, "ExercicioSegundoAjuste"), QStringList{u"2026"_qs});
    EXPECT_EQ(valoresDe(trajetoria, "PeriodoSegundoAjuste"), QStringList{u"1"_qs});
    EXPECT_EQ(status(u"OperacoesDeCredito.xml"_qs), u"Arquivo sem Registros"_qs);
}

struct TipoCase {
    const char* nome;
    const char* tipo;   // TABEMPRESA.TIPO of the run's entity, as SQL
    QStringList detalhe;
    QStringList limite;
    bool autarquia = false;   // the run is for entity 3, and entity 7 (the table's first row) has TIPO 1
};

void PrintTo(const TipoCase& c, std::ostream* os) { *os << c.nome; }

class EntityType : public FiscalReports, public ::testing::WithParamInterface<TipoCase> {};

// Only TIPO 2 reads the "L" lines; the letter is read for the run's entity on each file.
TEST_P(EntityType, PicksTheLinesOfTheEntityKind)
{
    const TipoCase& c = GetParam();
    prepara(2026, kAbril);
    if (c.autarquia) {
        DM->Conexao.execute(u"update TABEMPRESA set TIPO = 1 where EMPRESA = 7"_qs);
        DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '5678', TIPO = "_qs + QLatin1String(c.tipo)
                            + u" where EMPRESA = 3"_qs);
        escolheEntidade(kAutarquia);
    } else {
        DM->Conexao.execute(u"update TABEMPRESA set TIPO = "_qs + QLatin1String(c.tipo) + u" where EMPRESA = 7"_qs);
    }
    const QStringList nossos = {u"chkDespesaComPessoalDetalhada"_qs, u"chkTrajetoriaRetornoLimiteDespesaTotalPessoal"_qs};
    for (const char* grupo : {"grpModulo_III", "grpModulo_IV"})
        for (QCheckBox* caixa : m_tela->findChild<QWidget*>(QLatin1String(grupo))->findChildren<QCheckBox*>())
            caixa->setChecked(nossos.contains(caixa->objectName()));
    ASSERT_TRUE(gera());
    EXPECT_EQ(valoresDe("DespesaComPessoalDetalhada.xml", "CodigoLRF"), c.detalhe);
    EXPECT_EQ(valoresDe("TrajetoriaRetornoLimiteDespesaTotalPessoal.xml", "LimiteMaximo"), c.limite);
    EXPECT_EQ(m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs)->topLevelItemCount(), 3);   // and "JulgamentoContas.xml"
}

INSTANTIATE_TEST_SUITE_P(Kinds, EntityType, ::testing::Values(
    TipoCase{"Two", "2", {u"201003"_qs, u"201018"_qs}, {u"54.00"_qs, u"54.00"_qs}},
    TipoCase{"One", "1", {u"201004"_qs}, {u"1.00"_qs}},
    TipoCase{"Three", "3", {u"201004"_qs}, {u"1.00"_qs}},
    TipoCase{"Null", "null", {u"201004"_qs}, {u"1.00"_qs}},
    TipoCase{"TwoOfAnotherEntity", "2", {u"201003"_qs, u"201018"_qs}, {u"54.00"_qs, u"54.00"_qs}, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// A stored percentage that holds no number (empty, null, without "%", "%" alone) is written
// empty with the elements it reaches, never 0.00, and logged; the others of the row stay.
TEST_F(FiscalReports, ATrajectoryPercentageThatIsNoNumberIsWrittenEmptyAndLogged)
{
    const char* const linhas[] = {
        "insert into ANEXO_RGF_01_TRAJETORIA (ANO, QUAD, ENTIDADE, DTP_M, DTP_E, EXED) values (2026, 1, 'L', '54,00', null, '1,5%')",
        "insert into ANEXO_RGF_01_TRAJETORIA (ANO, QUAD, ENTIDADE, DTP_M, DTP_E, EXED) values (2026, 1, 'L', '50%', '', '%')"};
    prepara(2026, kAbril, linhas);
    ASSERT_TRUE(gera());
    const char* trajetoria = "TrajetoriaRetornoLimiteDespesaTotalPessoal.xml";
    EXPECT_EQ(valoresDe(trajetoria, "LimiteMaximo"), (QStringList{QString(), u"50.00"_qs}));
    EXPECT_EQ(valoresDe(trajetoria, "PercentualAtingido"), (QStringList{QString(), QString()}));
    EXPECT_EQ(valoresDe(trajetoria, "PercentualExcedente"), (QStringList{u"1.50"_qs, QString()}));
    EXPECT_EQ(valoresDe(trajetoria, "RedutorResidual"), (QStringList{u"1.50"_qs, QString()}));
    EXPECT_EQ(valoresDe(trajetoria, "LimiteMaximoAjuste"), (QStringList{QString(), QString()}));
    EXPECT_EQ(valoresDe(trajetoria, "ExercicioAjuste"), (QStringList{u"2026"_qs, u"2026"_qs}));
    const QString correcao = u"Corrija a linha da tabela ANEXO_RGF_01_TRAJETORIA e gere o arquivo novamente!"_qs;
    const QString arquivo = QLatin1String(trajetoria);
    EXPECT_EQ(linhasDoLog(),
              (QList<QStringList>{
                  {arquivo, u"Impeditivo"_qs,
                   u"A tabela ANEXO_RGF_01_TRAJETORIA tem percentual que não é número no quadrimestre 1 de 2026: "
                   "DTP_M \"54,00\", DTP_E \"\"."_qs, correcao},
                  {arquivo, u"Impeditivo"_qs,
                   u"A tabela ANEXO_RGF_01_TRAJETORIA tem percentual que não é número no quadrimestre 1 de 2026: "
                   "DTP_E \"\", EXED \"%\"."_qs, correcao}}));
    EXPECT_EQ(status(arquivo), u"Arquivo com Erros Impeditivos"_qs);
}

struct EstouroCase {
    const char* nome;
    const char* linha;
    const char* arquivo;
    const char* codigo;     // as the record keeps it
    const char* problema;   // the log's blocking problem
};

void PrintTo(const EstouroCase& c, std::ostream* os) { *os << c.nome; }

class StoredValues : public FiscalReports, public ::testing::WithParamInterface<EstouroCase> {};

// A stored value the query reads as a number never ends the run: a line number whose code does
// not fit gives the code cut to the record's six characters, a function or sub-function that is
// no number gives no code (the sub-function as stored); the value is logged as a blocking problem
// naming the report table and line, and every other file is still written.
TEST_P(StoredValues, AreLoggedAndTheRunGoesOn)
{
    const EstouroCase& c = GetParam();
    const char* const linhas[] = {
        "insert into ANEXO_RREO_13 (CODIGO, BIMESTRE, TIPO_RELATORIO) values (1, 2, 'IMPACTOS_PPP')", c.linha};
    prepara(2025, kAbril, linhas);
    EXPECT_TRUE(gera());
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    EXPECT_EQ(linhasDoLog(), (QList<QStringList>{{QString::fromLatin1(c.arquivo), u"Impeditivo"_qs, QString::fromUtf8(c.problema),
                                                  u"Corrija a linha da tabela "_qs + QString::fromUtf8(c.problema).section(u' ', 2, 2)
                                                      + u" e gere o arquivo novamente!"_qs}}));
    EXPECT_EQ(valoresDe(c.arquivo, "CodigoLRF"), QStringList{QString::fromLatin1(c.codigo)});
    EXPECT_EQ(status(QLatin1String(c.arquivo)), u"Arquivo com Erros Impeditivos"_qs);
    for (const QString& nome : kRreo + kRgf)
        EXPECT_TRUE(QFile::exists(arquivo(nome))) << nome.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Codes, StoredValues, ::testing::Values(
    EstouroCase{"InTheQuery", "insert into ANEXO_RREO_01 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (998, 2, 'S', 'RECEITA')",
                "ReceitasBalancoOrcamentario.xml", "101100",
                "A tabela ANEXO_RREO_01 tem uma linha cujo código LRF foi cortado: o número de linha 1000 não cabe no código "
                "LRF de prefixo 101 (3 dígitos)."},
    EstouroCase{"TwoDigitPrefix", "insert into ANEXO_RREO_14 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO) values (88, 2, 'S', 'PPP')",
                "DespesasContinuadasPPP.xml", "114100",
                "A tabela ANEXO_RREO_14 tem uma linha cujo código LRF foi cortado: o número de linha 100 não cabe no código "
                "LRF de prefixo 114 (2 dígitos)."},
    EstouroCase{"InTheMapper", "insert into ANEXO_RREO_04 (CODIGO, BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, TIPO_PLANO) values (1000, 2, 'S', 'RECEITA', 'P')",
                "ReceitasPrevidenciarias.xml", "104100",
                "A tabela ANEXO_RREO_04 tem uma linha cujo código LRF foi cortado: o número de linha 1000 não cabe no código "
                "LRF de prefixo 104 (3 dígitos)."},
    EstouroCase{"FunctionNoNumber", "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO) values (2, 'S', 1, 1, 0, '1A', '122')",
                "DespesaPorFuncao.xml", "",
                "A tabela ANEXO_RREO_02 tem uma função ou subfunção que não é número na linha da função \"1A\", subfunção \"122\"."},
    EstouroCase{"SubfunctionNoNumber", "insert into ANEXO_RREO_02 (BIMESTRE, LAYOUT_STN, NIVEL_1, NIVEL_2, NIVEL_3, FUNCAO, SUBFUNCAO) values (2, 'S', 1, 1, 0, '04', '9X2')",
                "DespesaPorFuncao.xml", "102007",
                "A tabela ANEXO_RREO_02 tem uma função ou subfunção que não é número na linha da função \"04\", subfunção \"9X2\"."}),
    [](const auto& info) { return std::string(info.param.nome); });

class EmptyReports : public FiscalReports, public ::testing::WithParamInterface<int> {};

// Report tables without lines: every query runs and each of the 29 files carries the envelope alone.
TEST_P(EmptyReports, GiveTheEnvelopeAloneInEveryFile)
{
    prepara(GetParam(), kAbril, {});
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
    const QByteArray envelope = "<?xml version=\"1.0\" ?>\r\n<SIAP>\r\n<Codigo>1234</Codigo>\r\n<Exercicio>"
        + QByteArray::number(GetParam()) + "</Exercicio>\r\n<Mes>04</Mes>\r\n</SIAP>\r\n";
    for (const QString& nome : kRreo + kRgf) {
        EXPECT_EQ(conteudo(arquivo(nome)), envelope) << nome.toStdString();
        EXPECT_EQ(status(nome), u"Arquivo sem Registros"_qs) << nome.toStdString();
    }
    // from 2026 "JulgamentoContas.xml", which has no box, is listed too
    EXPECT_EQ(m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs)->topLevelItemCount(), GetParam() >= 2026 ? 30 : 29);
}

INSTANTIATE_TEST_SUITE_P(Layouts, EmptyReports, ::testing::Values(2023, 2024, 2025, 2026));

} // namespace
