// The RGF files in run order: record, report table, period, code, amounts (element, column of
// the report table, query alias), filter, layout years.
#include "core/data/data_set.h"
#include "engine/layouts/record_table.h"
#include "engine/writers/fiscal/fiscal_report.h"
#include "engine/writers/fiscal/report_codes.h"

#include <QByteArray>

namespace zumar::engine::fiscal {

namespace {

using layouts::before;
using layouts::from;

// Personnel expense (ANEXO_RGF_01), by month and entity-type letter: DespesaMesReferencia N is
// the month N months before the reference month, column MES(12 - N).
const Montante kDespesaComPessoalDetalhada[] = {
    {"DespesaMesReferencia11", "MES1", "MES1"},
    {"DespesaMesReferencia10", "MES2", "MES2"},
    {"DespesaMesReferencia9", "MES3", "MES3"},
    {"DespesaMesReferencia8", "MES4", "MES4"},
    {"DespesaMesReferencia7", "MES5", "MES5"},
    {"DespesaMesReferencia6", "MES6", "MES6"},
    {"DespesaMesReferencia5", "MES7", "MES7"},
    {"DespesaMesReferencia4", "MES8", "MES8"},
    {"DespesaMesReferencia3", "MES9", "MES9"},
    {"DespesaMesReferencia2", "MES10", "MES10"},
    {"DespesaMesReferencia1", "MES11", "MES11"},
    {"DespesaMesReferencia", "MES12", "MES12"},
    {"ValorTotal", "TOTAL", "TOTAL"},
    {"RestosAPagarNaoProcessados", "RNPROC", "RNPROC"},
};

// The limits: from 2025 one record per line of section RCL with its rounded percentage; before,
// one sparse record per line 17 to 24, its amount and percentage in the line's own elements.
const Montante kLimiteSobreRcl[] = {
    {"Valor", "VALOR", "VALOR"},
    {"PercentualSobreRCL", "PERC1", "PERC1", Formato::ValorArredondado, 1},
};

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
// decimal comma and a trailing "%", read as the database reads a number in text (blanks around
// it, a sign, a comma or a point, then "%" with or without blanks before it); any other text is
// no value instead of making the database refuse the cast, and the writer logs it. The
// adjustment years and periods go through the money format and the element's width keeps their
// digits ("2.00" is stored "2").
QByteArray percentual(const char* coluna)
{
    const QByteArray c = "trim(" + QByteArray(coluna) + ")";
    return "CASE WHEN " + c + " SIMILAR TO '[-+]?([0-9]{1,12}([,.][0-9]*)?|[,.][0-9]+) *\\%' ESCAPE '\\' THEN CAST(replace(substring("
        + c + " FROM 1 FOR char_length(" + c + ")-1),',','.') AS numeric(14,2)) END";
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
        + " PercentualAtingidoSegAjuste,\n r.ENTIDADE, r.DTP_M, r.DTP_E, r.EXED\nFROM ANEXO_RGF_01_TRAJETORIA r\n"
        + "WHERE r.ano = (SELECT mexer FROM cadcli) AND r.ENTIDADE = '{tipo}' AND r.quad = {periodo}";
}

// The elements each stored percentage reaches, the first being the one that reads it alone: a
// text that holds no number leaves them empty (never 0.00) and is logged.
struct PercentualGuardado {
    const char* coluna;
    std::initializer_list<const char*> elementos;
};

const PercentualGuardado kPercentuaisTrajetoria[] = {
    {"DTP_M", {"LimiteMaximo", "LimiteMaximoAjuste", "PercentualAtingidoAjuste", "LimiteMaximoSegundoAjuste",
               "PercentualAtingidoSegundoAjuste"}},
    {"DTP_E", {"PercentualAtingido"}},
    {"EXED", {"PercentualExcedente", "RedutorMinimoExcedente", "RedutorResidual", "LimiteMaximoAjuste",
              "PercentualAtingidoAjuste", "LimiteMaximoSegundoAjuste", "PercentualAtingidoSegundoAjuste"}},
};

QString conferePercentuais(const data::DataSet& linha, layouts::RecordTable& tabela)
{
    QStringList problemas;
    for (const PercentualGuardado& p : kPercentuaisTrajetoria) {
        if (!linha.value(QLatin1String(*p.elementos.begin())).isNull())
            continue;
        for (const char* elemento : p.elementos)
            tabela.setField(QLatin1String(elemento), QString());
        problemas << u"%1 \"%2\""_qs.arg(QLatin1String(p.coluna), linha.text(QLatin1String(p.coluna)));
    }
    if (problemas.isEmpty())
        return {};
    return u"A tabela ANEXO_RGF_01_TRAJETORIA tem percentual que não é número no quadrimestre %1 de %2: %3."_qs.arg(
        linha.text(u"PeriodoExcedente"_qs), linha.text(u"ExercicioDeDescumprimento"_qs), problemas.join(u", "_qs));
}

const QByteArray kSqlTrajetoria = sqlTrajetoria();

// Its amounts are formatted with size 20, read under the element's name (one alias is shorter).
constexpr Campo valor20(const char* elemento, const char* coluna)
{
    return {elemento, coluna, Formato::Valor, 20};
}

const Campo kTrajetoria[] = {
    {"CodigoLRF", "201001", Formato::Constante},
    {"ExercicioDeDescumprimento", "ExercicioDeDescumprimento"},
    {"PeriodoExcedente", "PeriodoExcedente"},
    valor20("LimiteMaximo", "LimiteMaximo"),
    valor20("PercentualAtingido", "PercentualAtingido"),
    valor20("PercentualExcedente", "PercentualExcedente"),
    valor20("ExercicioAjuste", "ExercicioAjuste"),
    valor20("PeriodoAjuste", "PeriodoAjuste"),
    valor20("RedutorMinimoExcedente", "RedutorMinimoExcedente"),
    valor20("LimiteMaximoAjuste", "LimiteMaximoAjuste"),
    valor20("PercentualAtingidoAjuste", "PercentualAtingidoAjuste"),
    valor20("ExercicioSegundoAjuste", "ExercicioSegundoAjuste"),
    valor20("PeriodoSegundoAjuste", "PeriodoSegundoAjuste"),
    valor20("RedutorResidual", "RedutorResidual"),
    valor20("LimiteMaximoSegundoAjuste", "LimiteMaximoSegundoAjuste"),
    valor20("PercentualAtingidoSegundoAjuste", "PercentualAtingidoSegAjuste"),
};

// The debt, guarantee and credit-operation queries spell their amounts this way.
const char* const kLeituraMaiuscula = "COALESCE (R.%1,0) %2";

// Debt and guarantees (ANEXO_RGF_02, ANEXO_RGF_03) by four-month period: each skips one code.
const Montante kSaldosQuadrimestrais[] = {
    {"SaldoExercicioAnterior", "SALDO_ANTERIOR", "SALDO_ANTERIOR"},
    {"SaldoPrimeiroQuadrimestre", "QUAD_1", "QUAD_1"},
    {"SaldoSegundoQuadrimestre", "QUAD_2", "QUAD_2"},
    {"SaldoTerceiroQuadrimestre", "QUAD_3", "QUAD_3"},
};

// Credit operations (ANEXO_RGF_04): lines 1 to 17, then the limit lines.
const Montante kOperacoesDeCredito[] = {
    {"ValorNoPeriodo", "NO_QUAD", "NO_QUAD"},
    {"ValorAtePeriodo", "ATE_QUAD", "ATE_QUAD"},
};

const Montante kLimiteOperacaoSobreRcl[] = {
    {"Valor", "VALOR", "VALOR"},
    {"PercentualSobreRCL", "PERC_RCL", "PERC_RCL", Formato::ValorArredondado, 1},
};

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
    {.registro = "DespesaComPessoalDetalhada", .anexo = "ANEXO_RGF_01", .periodo = mesDoisDigitos, .prefixo = "201",
     .linha = "R.CODIGO+2", .montantes = kDespesaComPessoalDetalhada,
     .filtro = "R.MES = '{periodo}' AND R.TIPO_ENTIDADE = '{tipo}' AND R.CODIGO BETWEEN 1 AND 16",
     .dataUltimoMovimento = true},
    {.registro = "CumprimentoLimiteLegalDespesaPessoal", .anexo = "ANEXO_RGF_01", .periodo = mesDoisDigitos,
     .prefixo = "201", .linha = "R.CODIGO+3", .montantes = kLimiteSobreRcl,
     .filtro = "R.MES = '{periodo}' AND R.TIPO_ENTIDADE = '{tipo}' AND R.TIPO_RELATORIO = 'RCL'", .anos = from(2025)},
    {.registro = "CumprimentoLimiteLegalDespesaPessoal", .anexo = "ANEXO_RGF_01", .periodo = mesDoisDigitos,
     .prefixo = "201", .linha = "R.CODIGO+3", .montantes = kLimiteSobreRcl,
     .filtro = "R.MES = '{periodo}' AND R.TIPO_ENTIDADE = '{tipo}' AND R.CODIGO BETWEEN 17 AND 24",
     .esparsa = kLinhasLimitePessoal, .percentual = "PERC1", .anos = before(2025)},
    {.registro = "TrajetoriaRetornoLimiteDespesaTotalPessoal", .anexo = "ANEXO_RGF_01_TRAJETORIA",
     .periodo = quadrimestreDoMes, .campos = kTrajetoria, .confere = conferePercentuais, .sql = kSqlTrajetoria.constData()},
    {.registro = "DemonstrativoDividaConsolidadaLiquida", .anexo = "ANEXO_RGF_02", .periodo = quadrimestreDoMes,
     .prefixo = "202", .linha = "IIF(R.CODIGO<33,R.CODIGO+2,R.CODIGO+3)", .montantes = kSaldosQuadrimestrais,
     .filtro = "R.QUADRIMESTRE = {periodo} AND R.CODIGO <42", .leitura = kLeituraMaiuscula},
    {.registro = "GarantiasConcedidasEContragarantiasRecebidas", .anexo = "ANEXO_RGF_03", .periodo = quadrimestreDoMes,
     .prefixo = "203", .linha = "IIF(R.CODIGO<18,R.CODIGO+2,R.CODIGO+3)", .montantes = kSaldosQuadrimestrais,
     .filtro = "R.QUADRIMESTRE = {periodo}", .leitura = kLeituraMaiuscula},
    {.registro = "OperacoesDeCredito", .anexo = "ANEXO_RGF_04", .periodo = quadrimestreDoMes, .prefixo = "204",
     .linha = "R.CODIGO+1", .montantes = kOperacoesDeCredito,
     .filtro = "R.QUADRIMESTRE = {periodo} AND R.CODIGO BETWEEN 1 AND 17", .leitura = kLeituraMaiuscula},
    {.registro = "ApuracaoCumprimentoLimitesOperacaoDeCredito", .anexo = "ANEXO_RGF_04", .periodo = quadrimestreDoMes,
     .prefixo = "204", .linha = "R.CODIGO+2", .montantes = kLimiteOperacaoSobreRcl,
     .filtro = "R.QUADRIMESTRE = {periodo} AND R.CODIGO = 22", .anos = from(2025)},
    {.registro = "ApuracaoCumprimentoLimitesOperacaoDeCredito", .anexo = "ANEXO_RGF_04", .periodo = quadrimestreDoMes,
     .prefixo = "204", .linha = "R.CODIGO+2", .montantes = kLimiteOperacaoSobreRcl,
     .filtro = "R.QUADRIMESTRE = {periodo} AND R.CODIGO BETWEEN 18 AND 31", .esparsa = kLinhasLimiteOperacao,
     .percentual = "PERC_RCL", .anos = before(2025)},
};

} // namespace

std::span<const RelatorioFiscal> relatoriosRgf()
{
    return kRelatorios;
}

} // namespace zumar::engine::fiscal
