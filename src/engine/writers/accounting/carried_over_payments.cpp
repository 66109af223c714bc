/*
 * Builds the month's four files on carried-over commitments for one entity: payments, payment
 * annulments, withholdings and withholding annulments. Each method takes the layout year, picks
 * the SQL column fragments valid for it, adds the entity, month and sign filters, and passes the
 * query to geraRegistros with a callback that fills a record from each row. A column table and its
 * field table work as a pair: the second name in a field must be an alias the query selects, under
 * a year mask that the column covers too. The sign of the amount splits the rows, positive for
 * payments and withholdings, negative for their annulments.
 */
#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/writers/accounting/carried_over.h"
#include "engine/writers/accounting/commitment_rules.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::before;
using layouts::from;
using layouts::only;

// Aliases throughout: a the payment split (RATEIO_PAGAMENTO), b its commitment (DESPES), c the
// commitment's allocation (DESDIS).

// The account of a payment or a payment annulment (layouts before 2024).
const QString kContaPagamento = u"CASE WHEN c.RPROC = 'S' THEN '632200000' ELSE '631400000' END"_qs;

// Grouped columns of the payment query; the splits of one group are summed.
const TrechoSql kColunasPagamento[] = {
    {chaves::numeroPagamento(u"a.ordpgseq"_qs, u"b"_qs) + u" as Numero"_qs},
    {chaves::numeroEmpenho(u"b"_qs) + u" as NumeroEmpenho"_qs},
    // The split's own NEMPG, with the settlement number of its sub-commitment when it has one.
    {chaves::numeroLiquidacaoRestos(u"b"_qs, u"COALESCE(dessub.numliq, a.numsub)"_qs, u"a"_qs)
     + u" as NumeroLiquidacaoRestosPagar"_qs, only(2026)},
    {u"b.codlo_ant as CodigoUnidadeOrcamentaria"_qs, before(2024)},
    {u"a.dtlan as Data"_qs},
    {u"b.ANO_RESTO"_qs},
    {restos::tipo() + u" as Tipo"_qs},
    {kContaPagamento + u" as ContaContabil"_qs, before(2024)},
};

// NumeroEmpenho fills two fields, since the carried-over balance is identified by its commitment's
// number. Valor has no entry in kColunasPagamento: geraPagamentoRestosPagar appends it as the sum.
const Campo kPagamento[] = {
    {"Numero", "Numero"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"NumeroRestosPagar", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"Tipo", "Tipo"},
    {"Ano", "ANO_RESTO"},
    {"ContaContabil", "ContaContabil", Formato::Lido, 0, before(2024)},
    {"Data", "Data", Formato::Data, 10},
    {"Valor", "Valor", Formato::Valor, 20},
    {"NumeroLiquidacaoRestosPagar", "NumeroLiquidacaoRestosPagar", Formato::Lido, 0, only(2026)},
};

const TrechoSql kColunasAnulacaoPagamento[] = {
    {regras::numeroAnulacaoPagamento(u"b.TPEM_RESTO"_qs) + u" as Numero"_qs},
    {regras::pagamentoAnulado(u"b.TPEM_RESTO"_qs) + u" as NumeroPagamentoRestosPagar"_qs},
    {u"b.nempg as NumeroEmpenho"_qs},
    {u"c.codlo as CodigoUnidadeOrcamentaria"_qs, before(2024)},
    {restos::tipo() + u" as Tipo"_qs},
    {u"b.ANO_RESTO"_qs},
    {kContaPagamento + u" as ContaContabil"_qs, before(2024)},
    {u"a.dtlan as Data"_qs},
    {u"B.PRODU as JustificativaAnulacao"_qs, only(2026)},
    {regras::valorPagamentoOriginal(u"b.TPEM_RESTO"_qs) + u" as ValorPagamentoOriginal"_qs},
    {u"cast((a.valor * -1) as numeric(14,2)) as valor"_qs},
};

// Outer columns, written with the aliases of kColunasAnulacaoPagamento, so an alias renamed or
// masked there must change here too. With a payment of 500.00, a split annulling 500.00 gives 2
// and one annulling 200.00 gives 1. When no original amount is found the comparison with NULL is
// not true, and the result is 1. As AnulacaoParcial is itself a grouping column, rows that differ
// in it stay apart.
const TrechoSql kGrupoAnulacaoPagamento[] = {
    {u"Numero"_qs},
    {u"NumeroPagamentoRestosPagar"_qs},
    {u"NumeroEmpenho"_qs},
    {u"CodigoUnidadeOrcamentaria"_qs, before(2024)},
    {u"Tipo"_qs},
    {u"ANO_RESTO"_qs},
    {u"ContaContabil"_qs, before(2024)},
    {u"Data"_qs},
    // Each split against the whole paid total, before the grouping.
    {u"case when ValorPagamentoOriginal = valor then 2 else 1 end as AnulacaoParcial"_qs},
    {u"JustificativaAnulacao"_qs, only(2026)},
};

// AnulacaoParcial comes ready from the query here, whereas for withholding annulments the callback
// works it out.
const Campo kAnulacaoPagamento[] = {
    {"Numero", "Numero"},
    {"NumeroPagamentoRestosPagar", "NumeroPagamentoRestosPagar"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"Tipo", "Tipo"},
    {"Ano", "ANO_RESTO"},
    {"ContaContabil", "ContaContabil", Formato::Lido, 0, before(2024)},
    {"AnulacaoParcial", "AnulacaoParcial"},
    {"Data", "Data", Formato::Data, 10},
    {"Valor", "Valor", Formato::Valor, 20},
    {"JustificativaAnulacao", "JustificativaAnulacao", Formato::Texto, 4096, only(2026)},
};

// From 2024 the revenue account must belong to the database's client (z); in 2024 alone a
// commitment of an earlier year names no settlement.
const TrechoSql kColunasRetencao[] = {
    {chaves::numeroRetencao(u"b"_qs, u"a.numsub"_qs, u"dc.FICHA"_qs) + u" as Numero"_qs},
    {u"b.ANO_RESTO"_qs},
    {chaves::numeroEmpenho(u"b"_qs) + u" as NumeroEmpenho"_qs},
    {chaves::numeroPagamento(u"a.ordpgseq"_qs, u"b"_qs) + u" as NumeroDocumento"_qs},
    {chaves::numeroLiquidacaoRestos(u"b"_qs, u"a.numsub"_qs) + u" as NumeroLiquidacaoRestosPagar"_qs, layouts::kEveryYear & ~only(2024)},
    {u"case when EXTRACT(YEAR FROM b.datae) < z.mexer then '' else "_qs
     + chaves::numeroLiquidacaoRestos(u"b"_qs, u"a.numsub"_qs) + u" end as NumeroLiquidacaoRestosPagar"_qs, only(2024)},
    {u"rd.COD_TCE as tipo"_qs},
    {u"a.dtlan as DataRetencao"_qs},
    {restos::tipo() + u" as TipoRestoAPagar"_qs},
    {u"b.codlo_ant as CodigoUnidadeOrcamentaria"_qs, before(2024)},
};

// Numero is the withholding and NumeroEmpenho the commitment, as in the current year's files.
const Campo kRetencao[] = {
    {"Numero", "Numero"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"NumeroRestosPagar", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"NumeroLiquidacaoRestosPagar", "NumeroLiquidacaoRestosPagar"},
    {"NumeroPagamentoRestosPagar", "NumeroDocumento"},
    {"DataRetencao", "DataRetencao", Formato::Data, 10, from(2024)},
    {"DataPagamento", "DataRetencao", Formato::Data, 10, before(2024)},
    {"AnoEmissao", "ANO_RESTO"},
    {"TipoRestoAPagar", "TipoRestoAPagar"},
    {"Tipo", "tipo"},
    {"OrigemRetencao", "2", Formato::Constante, 0, from(2024)},
    {"OrdemBancaria", "2", Formato::Constante, 0, before(2024)},
    {"Valor", "Valor", Formato::Valor, 20},
};

// ds the annulling sub-commitment, which names the annulled one (dsa) in NUMSUBA.
const TrechoSql kColunasAnulacaoRetencao[] = {
    {chaves::numeroRetencao(u"b"_qs, u"ds.numsuba"_qs, u"dc.FICHA"_qs) + u" as Numero"_qs},
    {chaves::numeroEmpenho(u"b"_qs) + u" as NumeroEmpenho"_qs},
    {u"b.codlo_ant as CodigoUnidadeOrcamentaria"_qs, before(2024)},
    {chaves::numeroLiquidacaoRestos(u"b"_qs, u"dsa.numliq"_qs) + u" as NumeroLiquidacaoRestosPagar"_qs},
    {chaves::numeroPagamento(u"a.ordpgseq"_qs, u"b"_qs) + u" as NumeroPagamentoRestosPagar"_qs},
    {u"a.dtlan as DataAnulacao"_qs},
    {u"B.PRODU as JustificativaAnulacao"_qs, only(2026)},
    {u"a.pkemp"_qs},
    {u"ds.numsuba"_qs},
};

// NumeroRetencaoRestosPagar names the withholding it annuls, by that withholding's Numero.
const Campo kAnulacaoRetencao[] = {
    {"Numero", "Numero"},
    {"NumeroRetencaoRestosPagar", "Numero"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"NumeroRestosPagar", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"NumeroLiquidacaoRestosPagar", "NumeroLiquidacaoRestosPagar"},
    {"NumeroPagamentoRestosPagar", "NumeroPagamentoRestosPagar"},
    {"DataAnulacao", "DataAnulacao", Formato::Data, 10},
    {"Valor", "Valor", Formato::Valor, 20},
    {"JustificativaAnulacao", "JustificativaAnulacao", Formato::Texto, 4096, only(2026)},
};

} // namespace

// Splits that agree in every selected column become one record: two of 100.00 and 50.00 give a
// Valor of 150.00. The left join to DESSUB keeps splits without a sub-commitment row, whose
// settlement number then falls back to a.numsub. The grouping takes the number of columns selected
// for the year, five in 2024 and six in 2026, so the sum must stay after them. The final order is
// by position, NumeroEmpenho then Numero, which therefore have to remain the first two columns.
void MotorGerador::geraPagamentoRestosPagar()
{
    // Read once and captured by value, so the query and the field table are cut for the same
    // layout year.
    const int ano = anoLayout();
    const QStringList colunas = trechosDoAno(kColunasPagamento, ano);
    const QString sql = u"select "_qs + colunas.join(u", "_qs) + u", cast(sum(a.valor) as numeric(14,2)) as Valor"_qs
        + regras::fontePagamento(regras::JuncaoDotacao::Livre)
        + u" left join DESSUB dessub on dessub.pkemp = a.pkemp and dessub.numsub = a.numsub and dessub.db = a.db"
          " where "_qs + restos::selecao(numeroSql(Entidade))
        + u" and cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = "_qs + numeroSql(MesRef) + u' '
        + agrupaPelas(colunas.size()) + u"order by 2,1"_qs;
    geraRegistros(*this, u"PagamentoRestosPagar"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kPagamento, linha, ano);
    });
}

// The mirror of geraPagamentoRestosPagar: the same entity and month, but splits below zero after
// rounding to cents, so a split that rounds to 0.00 is in neither file.
void MotorGerador::geraAnulacaoPagamentoRestosPagar()
{
    const int ano = anoLayout();
    // The filter applies to single splits, inside the query, and the grouping follows on the rows
    // it lets through. Livre leaves the join order to Firebird, which suits a filter that keeps
    // few allocations.
    const QString sql = regras::consultaAnulacaoPagamento(
        trechosDoAno(kColunasAnulacaoPagamento, ano),
        restos::selecao(numeroSql(Entidade))
            + u" and cast(a.valor as numeric(14,2)) < 0 and extract(month from a.dtlan) = "_qs + numeroSql(MesRef),
        trechosDoAno(kGrupoAnulacaoPagamento, ano), regras::JuncaoDotacao::Livre);
    geraRegistros(*this, u"AnulacaoPagamentoRestosPagar"_qs, sql,
                  [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, kAnulacaoPagamento, linha, ano);
                  });
}

// The sign tested is that of the withholding (dc.valor), not of the payment split, while the month
// is that of the split's date.
void MotorGerador::geraRetencaoRestosPagar()
{
    const int ano = anoLayout();
    // The join to CADCLI is more than a filter: the 2024 column reads z.mexer and the query would
    // fail without it. With z.mexer at 2024, a commitment dated 2022 gets an empty settlement
    // number and one dated 2024 gets its own. Positions 2,3,1 sort by ANO_RESTO, NumeroEmpenho and
    // Numero, so a column added at the head of kColunasRetencao would change the order.
    const QString sql = regras::consultaRetencao(
        trechosDoAno(kColunasRetencao, ano), ano >= 2024 ? u" inner join CADCLI z on z.db = rd.db"_qs : QString(),
        restos::selecao(numeroSql(Entidade))
            + u" and cast(dc.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = "_qs + numeroSql(MesRef))
        + u"ORDER BY 2,3,1"_qs;
    geraRegistros(*this, u"RetencaoRestosPagar"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        // The same date, a.dtlan, goes out as DataPagamento before 2024 and as DataRetencao from
        // 2024.
        preencheCampos(tabela, kRetencao, linha, ano);
    });
}

// Numero is built from the annulled sub-commitment (ds.numsuba), not from the annulling one, so it
// matches the number under which geraRetencaoRestosPagar wrote the withholding.
void MotorGerador::geraAnulacaoRetencaoRestosPagar()
{
    const int ano = anoLayout();
    // a.pkemp and ds.numsuba must stay last in the column table, as consultaAnulacaoRetencao
    // requires; they feed no field.
    const QString sql = regras::consultaAnulacaoRetencao(
        trechosDoAno(kColunasAnulacaoRetencao, ano),
        restos::selecao(numeroSql(Entidade))
            + u" and cast(dc.valor as numeric(14,2)) < 0 and extract(month from a.dtlan) = "_qs + numeroSql(MesRef))
        + u" ORDER BY 2,1"_qs;
    // The shared callback fills the table and also sets AnulacaoParcial, which is why
    // kAnulacaoRetencao has no such entry. It compares Valor with ValorRetido: 80.00 annulled of
    // 80.00 withheld gives "2".
    geraRegistros(*this, u"AnulacaoRetencaoRestosPagar"_qs, sql,
                  regras::preencheAnulacaoRetencao(kAnulacaoRetencao, ano));
}

} // namespace zumar::engine
