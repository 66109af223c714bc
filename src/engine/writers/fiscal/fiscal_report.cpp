/*
 * Writes the fiscal report files, each from one table entry that says what to read and where to
 * put it. The entry is chosen by record name and layout year, and its query is built and given the
 * run's period, year and entity type. Each row then goes through a callback that computes the
 * code, fills the elements and logs problems. The query and the filling meet only in the column
 * aliases, so the two must change together. The public methods at the end just pass a record name.
 */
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

// The year matters because a record name may have several entries:
// CumprimentoLimiteLegalDespesaPessoal has one from 2025 and a sparse one before it. The first
// match wins, and the reference points into the report tables.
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
void preencheEsparsa(layouts::RecordTable& tabela, const RelatorioFiscal& r, const data::DataSet& linha,
                     const QString& codigo, int anoLayout)
{
    // Zeros must come first, since the matching line below overwrites its own elements. CodigoLRF
    // is no amount and is set later by the caller.
    const QString zero = u"0.00"_qs;
    for (const layouts::Field& campo : tabela.fields())
        if (campo.name != u"CodigoLRF")
            tabela.setField(campo.name, zero);
    for (const fiscal::LinhaEsparsa& l : r.esparsa) {
        if (codigo != QLatin1String(l.codigo))
            continue;
        // The alias VALOR is fixed here, so a report with sparse lines must read an amount under
        // that name.
        tabela.setField(QLatin1String(l.valor), siap::formataCampo(u"V"_qs, 2, linha.text(u"VALOR"_qs), anoLayout));
        // Only some lines have a percentage: 201024 fills two elements, 201020 just one.
        if (l.percentual)
            tabela.setField(QLatin1String(l.percentual),
                            siap::formataCampo(u"V"_qs, 2, linha.text(QLatin1String(r.percentual)), anoLayout));
    }
}

// SELECT the line number, the columns read as they are and the amounts FROM the report table
// WHERE the filter. The code is made of the line number by the writer, so that a number too long
// for it is cut and logged instead of making the database refuse the query.
QString consulta(const RelatorioFiscal& r)
{
    // A whole query ignores the entry's prefix, columns, amounts and filter, but its placeholders
    // are still replaced by the caller.
    if (r.sql)
        return QString::fromUtf8(r.sql);
    QStringList colunas;
    // leCodigo reads LINHA_LRF under the same condition, a prefix being set.
    if (r.prefixo)
        colunas << QLatin1String(r.linha) + u" LINHA_LRF"_qs;
    if (r.lidas)
        colunas << QString::fromUtf8(r.lidas);
    // With the default reading, column TOTAL becomes "coalesce(R.TOTAL,0) TOTAL", so a null amount
    // arrives as 0.
    for (const fiscal::Montante& m : r.montantes)
        colunas << QString::fromUtf8(r.leitura).arg(QLatin1String(m.coluna), QLatin1String(m.apelido));
    // WHERE is written unconditionally, so an entry without its own query needs a filter.
    return u"SELECT "_qs + colunas.join(u",\n "_qs) + u"\nFROM "_qs + QLatin1String(r.anexo) + u" R\nWHERE "_qs
        + QString::fromUtf8(r.filtro);
}

// The elements a row fills directly: those read as they are, and the amounts, unless the sparse
// lines place them.
std::vector<Campo> camposDoRegistro(const RelatorioFiscal& r)
{
    std::vector<Campo> campos(r.campos.begin(), r.campos.end());
    // The source is the alias, not the table column, because the query has already renamed it.
    if (r.esparsa.empty())
        for (const fiscal::Montante& m : r.montantes)
            campos.push_back({m.elemento, m.apelido, m.formato, m.tamanho});
    return campos;
}

// The row's CodigoLRF: the prefix and the line number filled with zeros to its digits (no line
// number, no code), or the code of the report's own rule. A number that does not fit gives the
// code cut to the record's six characters and the problem to log.
struct CodigoLido {
    QString codigo;
    QString problema;
};

CodigoLido leCodigo(const RelatorioFiscal& r, const data::DataSet& linha)
{
    try {
        if (r.codigo)
            return {r.codigo(linha), {}};
        const QString numero = r.prefixo ? linha.text(u"LINHA_LRF"_qs) : QString();
        if (numero.isEmpty())
            return {};
        return {fiscal::codigoLRF(r.prefixo, numero.toLongLong(), r.digitos), {}};
    } catch (const fiscal::CodigoForaDaFaixa& e) {
        return {e.codigo(), u"A tabela "_qs + QLatin1String(r.anexo) + u" tem uma linha cujo código LRF foi cortado: "_qs
                                + e.message()};
    }
}

} // namespace

// "E", or "L" for an entity whose TIPO is 2; read apart from the screen's entity list.
QString MotorGerador::tipoEntidadeRgf()
{
    // An entity with no row here counts as "E".
    const data::DataSet empresa = Conexao()->query(u"select * from tabempresa where empresa = "_qs + numeroSql(Entidade));
    return !empresa.isEmpty() && empresa.text(u"TIPO"_qs) == u"2" ? u"L"_qs : u"E"_qs;
}

void MotorGerador::geraRelatorioFiscal(const char* registro)
{
    const int ano = anoLayout();
    const RelatorioFiscal& r = relatorioDoAno(registro, ano);
    // The period is inserted bare, so quotes belong to the filter: month "05" gives R.MES = '05'
    // or R.QUADRIMESTRE = 2.
    QString sql = consulta(r).replace(u"{periodo}"_qs, r.periodo(MesRef));
    if (sql.contains(u"{ano}"))
        sql.replace(u"{ano}"_qs, numeroSql(Ano));
    // Checked first because finding the entity type costs a query of its own.
    if (sql.contains(u"{tipo}"))
        sql.replace(u"{tipo}"_qs, tipoEntidadeRgf());
    const QString ultimoMovimento = UltMov.date().toString(u"yyyy-MM-dd"_qs);

    const std::vector<Campo> campos = camposDoRegistro(r);
    const QString correcao = u"Corrija a linha da tabela "_qs + QLatin1String(r.anexo) + u" e gere o arquivo novamente!"_qs;
    // The callback refers to this function's locals, so it must not outlive the call.
    const auto preenche = [this, &r, &campos, &correcao, ano, ultimoMovimento](layouts::RecordTable& tabela,
                                                                               const data::DataSet& linha) {
        const CodigoLido codigo = leCodigo(r, linha);
        // This must precede preencheCampos, since its zeros would wipe elements already filled,
        // and it needs the code to find its line.
        if (!r.esparsa.empty())
            preencheEsparsa(tabela, r, linha, codigo.codigo, ano);
        preencheCampos(tabela, campos, linha, ano);
        // Without a rule or prefix the code comes from the fields just filled, as the constant
        // 201001 of the trajectory does; setting it here would blank it.
        if (r.codigo || r.prefixo)
            tabela.setField(u"CodigoLRF"_qs, codigo.codigo);
        // The check runs after the fields are filled because it may empty some of them. A problem
        // is logged and the row goes on being filled.
        for (const QString& problema : {codigo.problema, r.confere ? r.confere(linha, tabela) : QString()})
            if (!problema.isEmpty())
                gravaErro(u"E"_qs, problema, correcao);
        if (r.dataUltimoMovimento)
            tabela.setField(u"DataUltimoMovimento"_qs, ultimoMovimento);
    };
    OpcoesArquivo opcoes;
    // Only a report with its own code rule drops rows. A cut code is not empty, so its row stays,
    // and its problem is logged by the callback above, not here.
    if (r.codigo)
        opcoes.aceita = [&r](const data::DataSet& linha) { return !leCodigo(r, linha).codigo.isEmpty(); };
    geraRegistros(*this, QLatin1String(r.registro), sql, preenche, opcoes);
}

// RREO
void MotorGerador::geraReceitasBalancoOrcamentario() { geraRelatorioFiscal("ReceitasBalancoOrcamentario"); }
// The name must equal the entry's record exactly, case included; a mismatch shows only at run
// time, as the error from relatorioDoAno.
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
