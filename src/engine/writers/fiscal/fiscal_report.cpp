#include "engine/writers/fiscal/fiscal_report.h"

#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"
#include "engine/writers/fiscal/report_codes.h"

#include <QStringList>
#include <vector>

namespace zumar::engine {

namespace {

using fiscal::RelatorioFiscal;

// Firebird's isc_arith_except and isc_convert_error: a line number too long for the text the
// query casts it to.
constexpr long kErroAritmetico = 335544321;
constexpr long kErroConversao = 335544334;

const RelatorioFiscal& relatorioDoAno(const char* registro, int anoLayout)
{
    for (const auto lista : {fiscal::relatoriosRreo(), fiscal::relatoriosRgf()})
        for (const RelatorioFiscal& r : lista)
            if (qstrcmp(r.registro, registro) == 0 && (r.anos & layouts::only(anoLayout)))
                return r;
    throw Error(u"O relatório fiscal "_qs + QLatin1String(registro) + u" não existe no leiaute "_qs
                + QString::number(anoLayout) + u'.');
}

// Every amount of the record zero, then the line's amount and percentage in its own elements.
void preencheEsparsa(layouts::RecordTable& tabela, const RelatorioFiscal& r, const data::DataSet& linha, int anoLayout)
{
    const QString zero = u"0.00"_qs;
    for (const layouts::Field& campo : tabela.fields())
        if (campo.name != u"CodigoLRF")
            tabela.setField(campo.name, zero);
    const QString codigo = linha.text(u"CODIGO"_qs);
    for (const fiscal::LinhaEsparsa& l : r.esparsa) {
        if (codigo != QLatin1String(l.codigo))
            continue;
        tabela.setField(QLatin1String(l.valor), siap::formataCampo(u"V"_qs, 2, linha.text(u"VALOR"_qs), anoLayout));
        if (l.percentual)
            tabela.setField(QLatin1String(l.percentual),
                            siap::formataCampo(u"V"_qs, 2, linha.text(QLatin1String(r.percentual)), anoLayout));
    }
}

// SELECT the code, the columns read as they are and the amounts FROM the report table WHERE the filter.
QString consulta(const RelatorioFiscal& r)
{
    if (r.sql)
        return QString::fromUtf8(r.sql);
    QStringList colunas;
    if (r.prefixo) {
        colunas << u"'%1'||RIGHT('%2'||CAST(%3 AS VARCHAR(%4)),%4) CODIGO"_qs.arg(
            QLatin1String(r.prefixo), QString(r.digitos, u'0'), QLatin1String(r.linha), QString::number(r.digitos));
    }
    if (r.lidas)
        colunas << QString::fromUtf8(r.lidas);
    for (const fiscal::Montante& m : r.montantes)
        colunas << QString::fromUtf8(r.leitura).arg(QLatin1String(m.coluna), QLatin1String(m.apelido));
    return u"SELECT "_qs + colunas.join(u",\n "_qs) + u"\nFROM "_qs + QLatin1String(r.anexo) + u" R\nWHERE "_qs
        + QString::fromUtf8(r.filtro);
}

// The elements a row fills directly: the query's code, those read as they are, and the amounts,
// unless the sparse lines place them.
std::vector<Campo> camposDoRegistro(const RelatorioFiscal& r)
{
    std::vector<Campo> campos;
    if (r.prefixo)
        campos.push_back({"CodigoLRF", "CODIGO"});
    campos.insert(campos.end(), r.campos.begin(), r.campos.end());
    if (r.esparsa.empty())
        for (const fiscal::Montante& m : r.montantes)
            campos.push_back({m.elemento, m.apelido, m.formato, m.tamanho});
    return campos;
}

} // namespace

// "E", or "L" for an entity whose TIPO is 2; read apart from the screen's entity list.
QString MotorGerador::tipoEntidadeRgf()
{
    const data::DataSet empresa = Conexao()->query(u"select * from tabempresa where empresa = "_qs + numeroSql(Entidade));
    return !empresa.isEmpty() && empresa.text(u"TIPO"_qs) == u"2" ? u"L"_qs : u"E"_qs;
}

void MotorGerador::geraRelatorioFiscal(const char* registro)
{
    const int ano = anoLayout();
    const RelatorioFiscal& r = relatorioDoAno(registro, ano);
    const QString arquivo = QLatin1String(r.registro) + u".xml"_qs;
    QString sql = consulta(r).replace(u"{periodo}"_qs, r.periodo(MesRef));
    if (sql.contains(u"{ano}"))
        sql.replace(u"{ano}"_qs, numeroSql(Ano));
    if (sql.contains(u"{tipo}"))
        sql.replace(u"{tipo}"_qs, tipoEntidadeRgf());
    const QString ultimoMovimento = UltMov.date().toString(u"yyyy-MM-dd"_qs);

    const std::vector<Campo> campos = camposDoRegistro(r);
    const auto preenche = [&r, &campos, ano, ultimoMovimento](layouts::RecordTable& tabela,
                                                              const data::DataSet& linha) {
        if (!r.esparsa.empty())
            preencheEsparsa(tabela, r, linha, ano);
        preencheCampos(tabela, campos, linha, ano);
        if (r.codigo)
            tabela.setField(u"CodigoLRF"_qs, r.codigo(linha));
        if (r.dataUltimoMovimento)
            tabela.setField(u"DataUltimoMovimento"_qs, ultimoMovimento);
    };
    OpcoesArquivo opcoes;
    if (r.codigo)
        opcoes.aceita = [&r](const data::DataSet& linha) { return !r.codigo(linha).isEmpty(); };
    try {
        geraRegistros(*this, QLatin1String(r.registro), sql, preenche, opcoes);
    } catch (const fiscal::CodigoForaDaFaixa& e) {
        throw Error(arquivo + u": "_qs + e.message());
    } catch (const data::DatabaseError& e) {
        if (!e.hasCode(kErroAritmetico) && !e.hasCode(kErroConversao))
            throw;
        throw Error(arquivo + u": a tabela "_qs + QLatin1String(r.anexo)
                    + u" tem um número de linha que não cabe no código LRF.\r"_qs + e.message());
    }
}

// RREO
void MotorGerador::geraReceitasBalancoOrcamentario() { geraRelatorioFiscal("ReceitasBalancoOrcamentario"); }
void MotorGerador::geraDespesasBalancoOrcamentario() { geraRelatorioFiscal("DespesasBalancoOrcamentario"); }
void MotorGerador::geraDespesaPorFuncao() { geraRelatorioFiscal("DespesaPorFuncao"); }
void MotorGerador::geraReceitaCorrenteLiquidaRREO() { geraRelatorioFiscal("ReceitaCorrenteLiquidaRREO"); }
void MotorGerador::geraReceitasPrevidenciarias() { geraRelatorioFiscal("ReceitasPrevidenciarias"); }
void MotorGerador::geraDespesasPrevidenciarias() { geraRelatorioFiscal("DespesasPrevidenciarias"); }
void MotorGerador::geraReceitasPrimarias() { geraRelatorioFiscal("ReceitasPrimarias"); }
void MotorGerador::geraDespesasPrimarias() { geraRelatorioFiscal("DespesasPrimarias"); }
void MotorGerador::geraRestosAPagarRREO() { geraRelatorioFiscal("RestosAPagarRREO"); }
void MotorGerador::geraImpactoContratacoesParceriaPublicoPrivada()
{
    geraRelatorioFiscal("ImpactoContratacoesParceriaPublicoPrivada");
}
void MotorGerador::geraDespesasParceriaPublicoPrivada() { geraRelatorioFiscal("DespesasParceriaPublicoPrivada"); }
void MotorGerador::geraDemonstrativoSimplificadoBalancoOrcamentario()
{
    geraRelatorioFiscal("DemonstrativoSimplificadoBalancoOrcamentario");
}
void MotorGerador::geraReceitaCorrenteLiquida() { geraRelatorioFiscal("ReceitaCorrenteLiquida"); }
void MotorGerador::geraReceitaDespesaRPPSSimplificado() { geraRelatorioFiscal("ReceitaDespesaRPPSSimplificado"); }
void MotorGerador::geraResultadoPrimarioNominal() { geraRelatorioFiscal("ResultadoPrimarioNominal"); }
void MotorGerador::geraRestosAPagarPorPoder() { geraRelatorioFiscal("RestosAPagarPorPoder"); }
void MotorGerador::geraDespesasComEnsino() { geraRelatorioFiscal("DespesasComEnsino"); }
void MotorGerador::geraOperacoesCreditoDespesasCapital() { geraRelatorioFiscal("OperacoesCreditoDespesasCapital"); }
void MotorGerador::geraProjecaoAtuarial() { geraRelatorioFiscal("ProjecaoAtuarial"); }
void MotorGerador::geraReceitaAlienacaoAplicacaoRecursos() { geraRelatorioFiscal("ReceitaAlienacaoAplicacaoRecursos"); }
void MotorGerador::geraDespesasComSaude() { geraRelatorioFiscal("DespesasComSaude"); }
void MotorGerador::geraDespesasContinuadasPPP() { geraRelatorioFiscal("DespesasContinuadasPPP"); }

// RGF
void MotorGerador::geraDespesaComPessoalDetalhada() { geraRelatorioFiscal("DespesaComPessoalDetalhada"); }
void MotorGerador::geraCumprimentoLimiteLegalDespesaPessoal()
{
    geraRelatorioFiscal("CumprimentoLimiteLegalDespesaPessoal");
}
void MotorGerador::geraTrajetoriaRetornoLimiteDespesaTotalPessoal()
{
    geraRelatorioFiscal("TrajetoriaRetornoLimiteDespesaTotalPessoal");
}
void MotorGerador::geraDemonstrativoDividaConsolidadaLiquida()
{
    geraRelatorioFiscal("DemonstrativoDividaConsolidadaLiquida");
}
void MotorGerador::geraGarantiasConcedidasEContragarantiasRecebidas()
{
    geraRelatorioFiscal("GarantiasConcedidasEContragarantiasRecebidas");
}
void MotorGerador::geraOperacoesDeCredito() { geraRelatorioFiscal("OperacoesDeCredito"); }
void MotorGerador::geraApuracaoCumprimentoLimitesOperacaoDeCredito()
{
    geraRelatorioFiscal("ApuracaoCumprimentoLimitesOperacaoDeCredito");
}

} // namespace zumar::engine
