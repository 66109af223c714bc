// The RGF files in run order: record, report table, query, period, elements, layout years.
#include "engine/writers/fiscal/fiscal_report.h"
#include "engine/writers/fiscal/report_codes.h"

#include <QByteArray>

namespace zumar::engine::fiscal {

namespace {

using layouts::before;
using layouts::from;

constexpr Campo valor(const char* elemento, const char* coluna, int tamanho = 2)
{
    return {elemento, coluna, Formato::Valor, tamanho};
}

constexpr Campo kCodigo{"CodigoLRF", "CODIGO"};

// Personnel expense (ANEXO_RGF_01), by month and entity-type letter: DespesaMesReferencia N is
// the month N months before the reference month, column MES(12 - N).
const Campo kDespesaComPessoalDetalhada[] = {
    kCodigo,
    valor("DespesaMesReferencia11", "MES1"),
    valor("DespesaMesReferencia10", "MES2"),
    valor("DespesaMesReferencia9", "MES3"),
    valor("DespesaMesReferencia8", "MES4"),
    valor("DespesaMesReferencia7", "MES5"),
    valor("DespesaMesReferencia6", "MES6"),
    valor("DespesaMesReferencia5", "MES7"),
    valor("DespesaMesReferencia4", "MES8"),
    valor("DespesaMesReferencia3", "MES9"),
    valor("DespesaMesReferencia2", "MES10"),
    valor("DespesaMesReferencia1", "MES11"),
    valor("DespesaMesReferencia", "MES12"),
    valor("ValorTotal", "TOTAL"),
    valor("RestosAPagarNaoProcessados", "RNPROC"),
};

const char* const kSqlDespesaComPessoalDetalhada = R"(SELECT '201'||RIGHT('000'||CAST(R.CODIGO+2 AS VARCHAR(3)),3) CODIGO,
 coalesce(R.MES1,0) MES1, coalesce(R.MES2,0) MES2, coalesce(R.MES3,0) MES3, coalesce(R.MES4,0) MES4,
 coalesce(R.MES5,0) MES5, coalesce(R.MES6,0) MES6, coalesce(R.MES7,0) MES7, coalesce(R.MES8,0) MES8,
 coalesce(R.MES9,0) MES9, coalesce(R.MES10,0) MES10, coalesce(R.MES11,0) MES11, coalesce(R.MES12,0) MES12,
 coalesce(R.TOTAL,0) TOTAL, coalesce(R.RNPROC,0) RNPROC
FROM ANEXO_RGF_01 R
WHERE R.MES = '{periodo}' AND R.TIPO_ENTIDADE = '{tipo}' AND R.CODIGO BETWEEN 1 AND 16)";

// The limits: from 2025 one record per line of section RCL with its rounded percentage; before,
// one sparse record per line 17 to 24.
const Campo kLimiteSobreRcl[] = {
    kCodigo,
    valor("Valor", "VALOR"),
    {"PercentualSobreRCL", "PERC1", Formato::ValorArredondado, 1},
};

const char* const kSqlCumprimentoLimiteRcl = R"(SELECT '201'||RIGHT('000'||CAST(R.CODIGO+3 AS VARCHAR(3)),3) CODIGO,
 coalesce(R.VALOR,0) VALOR, coalesce(R.PERC1,0) PERC1
FROM ANEXO_RGF_01 R
WHERE R.MES = '{periodo}' AND R.TIPO_ENTIDADE = '{tipo}' AND R.TIPO_RELATORIO = 'RCL')";

const char* const kSqlCumprimentoLimiteLinhas = R"(SELECT '201'||RIGHT('000'||CAST(R.CODIGO+3 AS VARCHAR(3)),3) CODIGO,
 coalesce(R.VALOR,0) VALOR, coalesce(R.PERC1,0) PERC1
FROM ANEXO_RGF_01 R
WHERE R.MES = '{periodo}' AND R.TIPO_ENTIDADE = '{tipo}' AND R.CODIGO BETWEEN 17 AND 24)";

const Campo kSoCodigo[] = {kCodigo};

const LinhaEsparsa kLinhasLimitePessoal[] = {
    {"201020", "ReceitaCorrenteLiquida"},
    {"201021", "TransferenciasEmendasIndividuais"},
    {"201022", "TransferenciasEmendasDeBancada"},
    {"201023", "ReceitaCorrenteLiquidaAjustada"},
    {"201024", "DespesaTotalPessoal", "PercentualDespesaTotalPessoal"},
    {"201025", "ValorLimiteMaximo", "PercentualLimiteMaximo"},
    {"201026", "ValorLimitePrudencial", "PercentualLimitePrudencial"},
    {"201027", "ValorLimiteDeAlerta", "PercentualLimiteDeAlerta"},
};

// The trajectory back to the limit (ANEXO_RGF_01_TRAJETORIA). Its percentages are texts with a
// decimal comma and a trailing "%"; a text of another shape (empty, null, without "%") reads as
// no value instead of making the database refuse the cast. The adjustment years and periods go
// through the money format and the element's width keeps their digits ("2.00" is stored "2").
QByteArray percentual(const char* coluna)
{
    const QByteArray c(coluna);
    return "CASE WHEN " + c + " SIMILAR TO '[0-9]{1,12}([,.][0-9]+)?\\%' ESCAPE '\\' THEN CAST(replace(substring(" + c
        + " FROM 1 FOR char_length(" + c + ")-1),',','.') AS numeric(14,2)) END";
}

QByteArray sqlTrajetoria()
{
    const QByteArray limite = percentual("r.DTP_M");
    const QByteArray excedente = percentual("r.EXED");
    const QByteArray ajustado = "(" + limite + ") - (" + excedente + ")";
    return "SELECT r.ANO ExercicioDeDescumprimento, r.quad PeriodoExcedente,\n " + limite + " LimiteMaximo,\n "
        + percentual("r.DTP_E") + " PercentualAtingido,\n " + excedente + " PercentualExcedente,\n"
        + " r.ANO ExercicioAjuste, r.quad PeriodoAjuste,\n " + excedente + " RedutorMinimoExcedente,\n "
        + ajustado + " LimiteMaximoAjuste,\n " + ajustado + " PercentualAtingidoAjuste,\n"
        + " CASE WHEN (r.quad +1) = 4 THEN r.ANO +1 ELSE r.ANO END ExercicioSegundoAjuste,\n"
        + " CASE WHEN (r.quad +1) = 4 THEN 1 ELSE (r.quad +1) END PeriodoSegundoAjuste,\n " + excedente
        + " RedutorResidual,\n " + ajustado + " LimiteMaximoSegundoAjuste,\n " + ajustado
        + " PercentualAtingidoSegAjuste,\n r.ENTIDADE\nFROM ANEXO_RGF_01_TRAJETORIA r\n"
        + "WHERE r.ano = (SELECT mexer FROM cadcli) AND r.ENTIDADE = '{tipo}' AND r.quad = {periodo}";
}

const QByteArray kSqlTrajetoria = sqlTrajetoria();

const Campo kTrajetoria[] = {
    {"CodigoLRF", "201001", Formato::Constante},
    {"ExercicioDeDescumprimento", "ExercicioDeDescumprimento"},
    {"PeriodoExcedente", "PeriodoExcedente"},
    valor("LimiteMaximo", "LimiteMaximo", 20),
    valor("PercentualAtingido", "PercentualAtingido", 20),
    valor("PercentualExcedente", "PercentualExcedente", 20),
    valor("ExercicioAjuste", "ExercicioAjuste", 20),
    valor("PeriodoAjuste", "PeriodoAjuste", 20),
    valor("RedutorMinimoExcedente", "RedutorMinimoExcedente", 20),
    valor("LimiteMaximoAjuste", "LimiteMaximoAjuste", 20),
    valor("PercentualAtingidoAjuste", "PercentualAtingidoAjuste", 20),
    valor("ExercicioSegundoAjuste", "ExercicioSegundoAjuste", 20),
    valor("PeriodoSegundoAjuste", "PeriodoSegundoAjuste", 20),
    valor("RedutorResidual", "RedutorResidual", 20),
    valor("LimiteMaximoSegundoAjuste", "LimiteMaximoSegundoAjuste", 20),
    valor("PercentualAtingidoSegundoAjuste", "PercentualAtingidoSegAjuste", 20),
};

// Debt and guarantees (ANEXO_RGF_02, ANEXO_RGF_03) by four-month period: each skips one code.
const Campo kSaldosQuadrimestrais[] = {
    kCodigo,
    valor("SaldoExercicioAnterior", "SALDO_ANTERIOR"),
    valor("SaldoPrimeiroQuadrimestre", "QUAD_1"),
    valor("SaldoSegundoQuadrimestre", "QUAD_2"),
    valor("SaldoTerceiroQuadrimestre", "QUAD_3"),
};

const char* const kSqlDividaConsolidada = R"(SELECT '202'||RIGHT('000'||CAST(IIF(R.CODIGO<33,R.CODIGO+2,R.CODIGO+3) AS VARCHAR(3)),3) CODIGO,
 COALESCE (R.SALDO_ANTERIOR,0) SALDO_ANTERIOR, COALESCE (R.QUAD_1,0) QUAD_1, COALESCE (R.QUAD_2,0) QUAD_2,
 COALESCE (R.QUAD_3,0) QUAD_3
FROM ANEXO_RGF_02 R
WHERE R.QUADRIMESTRE = {periodo} AND R.CODIGO <42)";

const char* const kSqlGarantias = R"(SELECT '203'||RIGHT('000'||CAST(IIF(R.CODIGO<18,R.CODIGO+2,R.CODIGO+3) AS VARCHAR(3)),3) CODIGO,
 COALESCE (R.SALDO_ANTERIOR,0) SALDO_ANTERIOR, COALESCE (R.QUAD_1,0) QUAD_1, COALESCE (R.QUAD_2,0) QUAD_2,
 COALESCE (R.QUAD_3,0) QUAD_3
FROM ANEXO_RGF_03 R
WHERE R.QUADRIMESTRE = {periodo})";

// Credit operations (ANEXO_RGF_04): lines 1 to 17, then the limit lines.
const Campo kOperacoesDeCredito[] = {
    kCodigo,
    valor("ValorNoPeriodo", "NO_QUAD"),
    valor("ValorAtePeriodo", "ATE_QUAD"),
};

const char* const kSqlOperacoesDeCredito = R"(SELECT '204'||RIGHT('000'||CAST(R.CODIGO+1 AS VARCHAR(3)),3) CODIGO,
 COALESCE (R.NO_QUAD,0) NO_QUAD, COALESCE (R.ATE_QUAD,0) ATE_QUAD
FROM ANEXO_RGF_04 R
WHERE R.QUADRIMESTRE = {periodo} AND R.CODIGO BETWEEN 1 AND 17)";

const Campo kLimiteOperacaoSobreRcl[] = {
    kCodigo,
    valor("Valor", "VALOR"),
    {"PercentualSobreRCL", "PERC_RCL", Formato::ValorArredondado, 1},
};

const char* const kSqlApuracaoLinha22 = R"(SELECT '204'||RIGHT('000'||CAST(R.CODIGO+2 AS VARCHAR(3)),3) CODIGO,
 coalesce(R.VALOR,0) VALOR, coalesce(R.PERC_RCL,0) PERC_RCL
FROM ANEXO_RGF_04 R
WHERE R.QUADRIMESTRE = {periodo} AND R.CODIGO = 22)";

const char* const kSqlApuracaoLinhas = R"(SELECT '204'||RIGHT('000'||CAST(R.CODIGO+2 AS VARCHAR(3)),3) CODIGO,
 coalesce(R.VALOR,0) VALOR, coalesce(R.PERC_RCL,0) PERC_RCL
FROM ANEXO_RGF_04 R
WHERE R.QUADRIMESTRE = {periodo} AND R.CODIGO BETWEEN 18 AND 31)";

// Lines 27 to 31 are read and carry zeros only.
const LinhaEsparsa kLinhasLimiteOperacao[] = {
    {"204020", "ReceitaCorrenteLiquida"},
    {"204021", "TransferenciasEmendasIndividuais"},
    {"204022", "ReceitaCorrenteLiquidaAjustada"},
    {"204023", "OperacoesVedadas", "PercentualOperacoesVedadas"},
    {"204024", "TotalParaApuracaoDoLimite", "PercentualTotalParaApuracaoDoLimite"},
    {"204025", "LimiteGeral", "PercentualLimiteGeral"},
    {"204026", "LimiteAlerta", "PercentualLimiteAlerta"},
    {"204027", "OperacoesPorAntecipacao", "PercentualOperacoesPorAntecipacao"},
    {"204028", "LimiteAlertaAntecipacao", "PercentualLimiteAlertaAntecipacao"},
};

const RelatorioFiscal kRelatorios[] = {
    {.registro = "DespesaComPessoalDetalhada", .anexo = "ANEXO_RGF_01", .sql = kSqlDespesaComPessoalDetalhada,
     .periodo = mesDoisDigitos, .campos = kDespesaComPessoalDetalhada, .dataUltimoMovimento = true},
    {.registro = "CumprimentoLimiteLegalDespesaPessoal", .anexo = "ANEXO_RGF_01", .sql = kSqlCumprimentoLimiteRcl,
     .periodo = mesDoisDigitos, .campos = kLimiteSobreRcl, .anos = from(2025)},
    {.registro = "CumprimentoLimiteLegalDespesaPessoal", .anexo = "ANEXO_RGF_01", .sql = kSqlCumprimentoLimiteLinhas,
     .periodo = mesDoisDigitos, .campos = kSoCodigo, .esparsa = kLinhasLimitePessoal, .percentual = "PERC1",
     .anos = before(2025)},
    {.registro = "TrajetoriaRetornoLimiteDespesaTotalPessoal", .anexo = "ANEXO_RGF_01_TRAJETORIA",
     .sql = kSqlTrajetoria.constData(), .periodo = quadrimestreDoMes, .campos = kTrajetoria},
    {.registro = "DemonstrativoDividaConsolidadaLiquida", .anexo = "ANEXO_RGF_02", .sql = kSqlDividaConsolidada,
     .periodo = quadrimestreDoMes, .campos = kSaldosQuadrimestrais},
    {.registro = "GarantiasConcedidasEContragarantiasRecebidas", .anexo = "ANEXO_RGF_03", .sql = kSqlGarantias,
     .periodo = quadrimestreDoMes, .campos = kSaldosQuadrimestrais},
    {.registro = "OperacoesDeCredito", .anexo = "ANEXO_RGF_04", .sql = kSqlOperacoesDeCredito,
     .periodo = quadrimestreDoMes, .campos = kOperacoesDeCredito},
    {.registro = "ApuracaoCumprimentoLimitesOperacaoDeCredito", .anexo = "ANEXO_RGF_04", .sql = kSqlApuracaoLinha22,
     .periodo = quadrimestreDoMes, .campos = kLimiteOperacaoSobreRcl, .anos = from(2025)},
    {.registro = "ApuracaoCumprimentoLimitesOperacaoDeCredito", .anexo = "ANEXO_RGF_04", .sql = kSqlApuracaoLinhas,
     .periodo = quadrimestreDoMes, .campos = kSoCodigo, .esparsa = kLinhasLimiteOperacao, .percentual = "PERC_RCL",
     .anos = before(2025)},
};

} // namespace

std::span<const RelatorioFiscal> relatoriosRgf()
{
    return kRelatorios;
}

} // namespace zumar::engine::fiscal
