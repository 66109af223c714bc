#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/writers/accounting/commitment_rules.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::before;
using layouts::from;
using layouts::only;

// Aliases throughout: a the payment split (RATEIO_PAGAMENTO), b its commitment (DESPES),
// c the commitment's allocation (DESDIS), t the allocation's entity (TABEMPRESA).

// The text of a key cast to the width it always has: Firebird sorts a text at its declared width,
// which the concatenations make two or three times as wide.
QString naLargura(const QString& chave, int largura)
{
    return u"cast("_qs + chave + u" as varchar("_qs + QString::number(largura) + u"))"_qs;
}

// Grouped columns of the payment query, in order; the splits of one group are summed.
const TrechoSql kColunasPagamento[] = {
    {naLargura(chaves::numeroPagamento(u"a.ordpgseq"_qs, u"b"_qs), 16) + u" as Numero"_qs},
    {naLargura(chaves::numeroEmpenho(u"b"_qs), 13) + u" as NumeroEmpenho"_qs},
    {u"c.codlo as CodigoUnidadeOrcamentaria"_qs},
    {u"a.dtlan as Data"_qs},
    // The description's row: the payment order, or the commitment for a split without one. The
    // text itself is read by key after the sort (see geraPagamentoEmpenho).
    {u"CASE WHEN a.ordpg <> 0 THEN d.pk_ordpag END as CHAVE_ORDEM"_qs},
    {u"CASE WHEN a.ordpg <> 0 THEN NULL ELSE b.pk_despes END as CHAVE_EMPENHO"_qs},
    {naLargura(chaves::numeroLiquidacao(u"b"_qs, u"a.numsub"_qs), 12) + u" as NumeroLiquidacaoEmpenho"_qs, only(2025)},
    {naLargura(chaves::numeroLiquidacao(u"b"_qs, u"COALESCE(dessub.numliq, a.numsub)"_qs), 12)
         + u" as NumeroLiquidacaoEmpenho"_qs,
     from(2026)},
    {u"t.codaudesp as CodigoUnidadeGestora"_qs, from(2026)},
};

const Campo kPagamento[] = {
    {"Numero", "Numero"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"ContaContabil", "622920104", Formato::Constante, 0, before(2024)},
    {"Data", "Data", Formato::Data, 10},
    {"Valor", "Valor", Formato::Valor, 20},
    {"Descricao", "Descricao", Formato::Texto, 255},
    {"NumeroLiquidacaoEmpenho", "NumeroLiquidacaoEmpenho", Formato::Lido, 0, from(2025)},
    {"CodigoUnidadeGestora", "CodigoUnidadeGestora", Formato::Lido, 0, from(2026)},
};

// Columns of the annulment splits; the outer select groups the first seven (eight in 2026).
const TrechoSql kColunasAnulacaoPagamento[] = {
    {regras::numeroAnulacaoPagamento(u"b.tpem"_qs) + u" as Numero"_qs},
    {regras::pagamentoAnulado(u"b.tpem"_qs) + u" as NumeroPagamentoEmpenho"_qs},
    {chaves::numeroEmpenho(u"b"_qs) + u" as NumeroEmpenho"_qs},
    {u"c.codlo as CodigoUnidadeOrcamentaria"_qs},
    {u"a.dtlan as Data"_qs},
    {u"B.PRODU as JustificativaAnulacao"_qs, from(2026)},
    {regras::valorPagamentoOriginal(u"b.tpem"_qs) + u" as ValorPagamentoOriginal"_qs},
    {u"cast((a.valor * -1) as numeric(14,2)) as valor"_qs},
};

const TrechoSql kGrupoAnulacaoPagamento[] = {
    {u"Numero"_qs},
    {u"NumeroPagamentoEmpenho"_qs},
    {u"NumeroEmpenho"_qs},
    {u"CodigoUnidadeOrcamentaria"_qs},
    {u"Data"_qs},
    // Each split against the whole paid total, before the grouping.
    {u"case when ValorPagamentoOriginal = valor then 2 else 1 end as AnulacaoParcial"_qs},
    {u"JustificativaAnulacao"_qs, from(2026)},
};

const Campo kAnulacaoPagamento[] = {
    {"Numero", "Numero"},
    {"NumeroPagamentoEmpenho", "NumeroPagamentoEmpenho"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"ContaContabil", "622920104", Formato::Constante, 0, before(2024)},
    {"Data", "Data", Formato::Data, 10},
    {"AnulacaoParcial", "AnulacaoParcial"},
    {"Valor", "Valor", Formato::Valor, 20},
    {"JustificativaAnulacao", "JustificativaAnulacao", Formato::Texto, 4096, from(2026)},
};

const TrechoSql kColunasRetencao[] = {
    {chaves::numeroRetencao(u"b"_qs, u"a.numsub"_qs, u"dc.FICHA"_qs) + u" as Numero"_qs},
    {chaves::numeroEmpenho(u"b"_qs) + u" as NumeroEmpenho"_qs},
    {u"c.codlo as CodigoUnidadeOrcamentaria"_qs},
    {chaves::numeroPagamento(u"a.ordpgseq"_qs, u"b"_qs) + u" as NumeroDocumento"_qs},
    {u"rd.COD_TCE as tipo"_qs},
    {u"a.dtlan as data"_qs, from(2024)},
    {u"t.codaudesp as CodigoUnidadeGestora"_qs, from(2026)},
};

const Campo kRetencao[] = {
    {"Numero", "Numero"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"NumeroDocumento", "NumeroDocumento"},
    {"DataRetencao", "data", Formato::Data, 10, from(2024)},
    {"Tipo", "tipo"},
    {"OrigemRetencao", "2", Formato::Constante, 0, from(2024)},
    {"OrdemBancaria", "2", Formato::Constante, 0, before(2024)},
    {"Valor", "Valor", Formato::Valor, 20},
    {"CodigoUnidadeGestora", "CodigoUnidadeGestora", Formato::Lido, 0, from(2026)},
};

// ds the annulling sub-commitment, which names the annulled one in NUMSUBA.
const TrechoSql kColunasAnulacaoRetencao[] = {
    {chaves::numeroRetencao(u"b"_qs, u"ds.numsuba"_qs, u"dc.FICHA"_qs) + u" as NumeroRetencaoEmpenho"_qs},
    {chaves::numeroEmpenho(u"b"_qs) + u" as NumeroEmpenho"_qs},
    {u"c.codlo as CodigoUnidadeOrcamentaria"_qs},
    {chaves::numeroLiquidacao(u"b"_qs, u"dsa.numliq"_qs) + u" as NumeroLiquidacaoEmpenho"_qs},
    {u"rd.COD_TCE as tipo"_qs},
    {u"a.dtlan as data"_qs, from(2024)},
    {u"a.pkemp"_qs},
    {u"ds.numsuba"_qs},
};

const Campo kAnulacaoRetencao[] = {
    {"NumeroRetencaoEmpenho", "NumeroRetencaoEmpenho"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"NumeroLiquidacaoEmpenho", "NumeroLiquidacaoEmpenho"},
    {"Data", "data", Formato::Data, 10, from(2024)},
    {"Valor", "Valor", Formato::Valor, 20},
};

// What the payment splits of a sub-commitment paid (0 when none), within the entity of row a.
QString totalPago(const QString& pkemp, const QString& numsub)
{
    return u"coalesce((select sum(r.valor) from rateio_pagamento r where r.pkemp = "_qs + pkemp + u" and r.numsub = "_qs
        + numsub + u" and r.db = a.db), 0)"_qs;
}

QString ordemQuePagou(const QString& pkemp, const QString& numsub)
{
    return u"(select max(x.ordpgseq) from ordpag x inner join subord y on y.fk_ordpag = x.pk_ordpag"
           " inner join dessub z on z.pk_dessub = y.fk_dessub where z.pkemp = "_qs + pkemp + u" and z.numsub = "_qs
        + numsub + u" and z.db = a.db)"_qs;
}

// `devolucao` for the return of an advance, `outros` for any other commitment.
QString seDevolucao(const QString& tpem, const QString& devolucao, const QString& outros)
{
    return u"CASE WHEN "_qs + tpem + u" = 'DA' THEN "_qs + devolucao + u" ELSE "_qs + outros + u" END"_qs;
}

QString retencoesAgrupadas(const QStringList& colunas, const QString& valor, const QString& juncoes,
                           const QString& filtro)
{
    return u"select "_qs + colunas.join(u", "_qs) + u", "_qs + valor + u" as Valor"_qs + regras::fonteRetencao()
        + juncoes + u" where "_qs + filtro + u' ' + agrupaPelas(colunas.size());
}

} // namespace

QString regras::juncaoDotacao(JuncaoDotacao juncao, const QString& despes, const QString& desdis)
{
    // "+ 0" leaves the foreign key's index out of the join, and with it the plan from DESDIS.
    const QString chave = despes + u".fk_desdis"_qs + (juncao == JuncaoDotacao::PelaChave ? u" + 0"_qs : QString());
    return u" inner join DESDIS "_qs + desdis + u" on "_qs + desdis + u".pk_desdis = "_qs + chave;
}

QString regras::fontePagamento(JuncaoDotacao juncao)
{
    return u" from RATEIO_PAGAMENTO a"
           " inner join DESPES b on b.pkemp = a.pkemp and b.db = a.db"_qs
        + juncaoDotacao(juncao);
}

QString regras::numeroAnulacaoPagamento(const QString& tpem)
{
    return seDevolucao(tpem, chaves::numeroPagamento(u"b.pkemp"_qs, u"b"_qs),
                       chaves::numeroPagamento(u"a.ordpgseq"_qs, u"b"_qs));
}

// h the advance whose return commitment is b, ha the advance's commitment; e the annulling
// sub-commitment, which names the annulled one in numsuba.
QString regras::pagamentoAnulado(const QString& tpem)
{
    return seDevolucao(tpem, chaves::numeroPagamento(ordemQuePagou(u"h.pkemp"_qs, u"h.numsub"_qs), u"ha"_qs),
                       chaves::numeroPagamento(ordemQuePagou(u"a.pkemp"_qs, u"e.numsuba"_qs), u"b"_qs));
}

QString regras::valorPagamentoOriginal(const QString& tpem)
{
    return seDevolucao(tpem, totalPago(u"h.pkemp"_qs, u"h.numsub"_qs), totalPago(u"a.pkemp"_qs, u"e.numsuba"_qs));
}

QString regras::consultaAnulacaoPagamento(const QStringList& colunas, const QString& filtro, const QStringList& grupo,
                                          JuncaoDotacao juncao)
{
    return u"with tabela as (select "_qs + colunas.join(u", "_qs) + fontePagamento(juncao)
        + u" left join DESSUB e on e.pkemp = a.pkemp and e.numsub = a.numsub and e.db = a.db"
          " left join ORDCRE f on f.ordcre = b.ordcre and f.db = b.db"
          " left join adiant_devolucao g on g.pk_adiant_devolucao = f.fk_adiant_devolucao"
          " left join adiantamento h on h.pk_adiantamento = g.fk_adiantamento"
          " left join DESPES ha on ha.pkemp = h.pkemp and ha.db = h.db"
          " where "_qs + filtro + u") select "_qs + grupo.join(u", "_qs) + u", sum(valor) as Valor from tabela "_qs
        + agrupaPelas(grupo.size()) + ordemDecidida({}, grupo.size());   // one group a row: its columns decide
}

QString regras::fonteRetencao()
{
    return u" from (select distinct pkemp, numsub, ordpg, ordpgseq, dtlan, db from RATEIO_PAGAMENTO) a"
           " inner join DESPES b on b.pkemp = a.pkemp and b.db = a.db"
           " inner join DESDIS c on c.pk_desdis = b.fk_desdis"
           " inner join ORDPAG d on d.ordpg = a.ordpg and d.db = a.db AND d.comp = 'S'"
           " inner join DESCSUB dc on dc.pkemp = a.pkemp AND dc.NUMSUB = a.numsub and dc.db = a.db"
           " inner join RECDIS rd on rd.ficha = dc.FICHA and rd.db = dc.db"_qs;
}

QString regras::consultaRetencao(const QStringList& colunas, const QString& juncoes, const QString& filtro)
{
    return retencoesAgrupadas(colunas, u"cast(sum(dc.valor) as numeric(14,2))"_qs, juncoes, filtro);
}

// The annulled amount is summed over the annulling withholdings alone, and the withheld total of
// the annulled sub-commitment is taken apart, so neither multiplies the other.
QString regras::consultaAnulacaoRetencao(const QStringList& colunas, const QString& filtro)
{
    return u"select r.*, (select cast(sum(dca.valor) as numeric(14,2)) from DESCSUB dca"
           " where dca.PKEMP = r.pkemp AND dca.NUMSUB = r.numsuba and dca.db = r.db) as ValorRetido from ("_qs
        + retencoesAgrupadas(colunas + QStringList{u"a.db"_qs}, u"cast(sum(dc.valor)*-1 as numeric(14,2))"_qs,
                             u" inner join DESSUB ds on ds.PKEMP = a.PKEMP AND ds.NUMSUB = a.NUMSUB and ds.db = a.db"
                             " inner join DESSUB dsa on dsa.PKEMP = a.PKEMP AND dsa.NUMSUB = ds.NUMSUBa and dsa.db = a.db"_qs,
                             filtro)
        + u") r"_qs;
}

PreencheRegistro regras::preencheAnulacaoRetencao(std::span<const Campo> campos, int anoLayout)
{
    return [campos, anoLayout](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, campos, linha, anoLayout);
        const bool inteira = linha.asDecimal(u"Valor"_qs).rounded(2, Decimal::Rounding::HalfAwayFromZero)
            == linha.asDecimal(u"ValorRetido"_qs).rounded(2, Decimal::Rounding::HalfAwayFromZero);
        tabela.setField(u"AnulacaoParcial"_qs, inteira ? u"2"_qs : u"1"_qs);
    };
}

void MotorGerador::geraPagamentoEmpenho()
{
    const int ano = anoLayout();
    const QStringList colunas = trechosDoAno(kColunasPagamento, ano);
    QString sql = u"select "_qs + colunas.join(u", "_qs) + u", cast(sum(a.valor) as numeric(14,2)) as Valor"_qs
        + regras::fontePagamento(regras::JuncaoDotacao::PelaChave)
        + u" inner join TABEMPRESA t on t.empresa = c.empresa"
          " left join ORDPAG d on d.ordpg = a.ordpg and d.db = a.db"
          " left join DESSUB dessub on dessub.pkemp = a.pkemp and dessub.numsub = a.numsub and dessub.db = a.db"_qs;
    // Personnel allocations (account 3211…) are paid from 2024 on whatever their EXTRA.
    sql += ano >= 2024 ? u" where (c.extra = 'N' OR c.BALCO like '3211%')"_qs : u" where c.extra = 'N'"_qs;
    sql += u" and cast(a.valor as numeric(14,2)) > 0 and c.empresa = "_qs + numeroSql(Entidade)
        + u" and extract(month from a.dtlan) = "_qs + numeroSql(MesRef);
    if (ano >= 2025)
        sql += u" and extract(YEAR from a.dtlan) = "_qs + numeroSql(Ano);
    // Grouped and sorted on these narrow columns alone: the sort carries every column its rows
    // read, and the descriptions (2,000 and 1,000 characters) made its files gigabytes large.
    // Rows of one payment number follow the other columns, so their order is the data's own.
    sql += u' ' + agrupaPelas(colunas.size()) + ordemDecidida({1}, colunas.size());
    // Firebird runs an outer join from its left side: the rows keep the order of the sort.
    sql = u"select k.*, coalesce(cast(substring(od.produ from 1 for 255) as varchar(255)),"
          " cast(substring(oe.produ from 1 for 255) as varchar(255))) as Descricao from ("_qs
        + sql
        + u") k left join ORDPAG od on od.pk_ordpag = k.CHAVE_ORDEM"
          " left join DESPES oe on oe.pk_despes = k.CHAVE_EMPENHO"_qs;
    geraRegistros(*this, u"PagamentoEmpenho"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kPagamento, linha, ano);
    });
}

void MotorGerador::geraAnulacaoPagamentoEmpenho()
{
    const int ano = anoLayout();
    const QString sql = regras::consultaAnulacaoPagamento(
        trechosDoAno(kColunasAnulacaoPagamento, ano),
        u"c.extra = 'N' and cast(a.valor as numeric(14,2)) < 0 and c.empresa = "_qs + numeroSql(Entidade)
            + u" and extract(month from a.dtlan) = "_qs + numeroSql(MesRef),
        trechosDoAno(kGrupoAnulacaoPagamento, ano), regras::JuncaoDotacao::PelaChave);
    geraRegistros(*this, u"AnulacaoPagamentoEmpenho"_qs, sql,
                  [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, kAnulacaoPagamento, linha, ano);
                  });
}

void MotorGerador::geraRetencaoEmpenho()
{
    const int ano = anoLayout();
    const QStringList colunas = trechosDoAno(kColunasRetencao, ano);
    const QString sql = regras::consultaRetencao(
        colunas,
        ano >= 2026 ? u" inner join TABEMPRESA t on t.empresa = c.empresa"_qs : QString(),
        u"c.extra = 'N' and cast(dc.valor as numeric(14,2)) > 0 and c.empresa = "_qs + numeroSql(Entidade)
            + u" and extract(month from a.dtlan) = "_qs + numeroSql(MesRef))
        + ordemDecidida({4}, colunas.size() + 1);
    geraRegistros(*this, u"RetencaoEmpenho"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kRetencao, linha, ano);
    });
}

void MotorGerador::geraAnulacaoRetencaoEmpenho()
{
    const int ano = anoLayout();
    const QStringList colunas = trechosDoAno(kColunasAnulacaoRetencao, ano);
    // r.* (the columns, DB and Valor), then ValorRetido.
    const QString sql = regras::consultaAnulacaoRetencao(
        colunas,
        u"c.extra = 'N' and cast(dc.valor as numeric(14,2)) < 0 and c.empresa = "_qs + numeroSql(Entidade)
            + u" and extract(month from a.dtlan) = "_qs + numeroSql(MesRef))
        + u' ' + ordemDecidida({1}, colunas.size() + 3);
    geraRegistros(*this, u"AnulacaoRetencaoEmpenho"_qs, sql, regras::preencheAnulacaoRetencao(kAnulacaoRetencao, ano));
}

} // namespace zumar::engine
