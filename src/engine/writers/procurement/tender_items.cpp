/*
 * Writes the items of concluded processes and, for those judged by global price, their lots and
 * the items under the lots. The item query covers tenders and direct contractings together and
 * puts the process key in one of two columns by modality. The two lot queries are unions: one half
 * invents a single lot for processes without lots, the other reads the stored lots. geraRegistros
 * runs the queries and calls a lambda per row, which fills the record from a field map.
 */
#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/procurement/processes.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::upTo;

// The item columns; aliases cp (cadprolic), est (cadest), u (CADUNIMEDIDA).
const QString kColunasItem =
    u"cp.CADPRO as NumeroItem, est.DISC1 as Descricao, u.DESCRICAO as UnidadeMedida"_qs;
// A product missing from cadest drops the item, while an unknown unit only leaves UnidadeMedida
// null.
const QString kDeItens =
    u" inner join cadest est on est.CADPRO = cp.CADPRO and est.DB = cp.DB"
    " left join CADUNIMEDIDA u on u.SIGLA = est.UNID1 and u.DB = est.DB"_qs;

// Tenders judged by global price, whatever their modality.
const QString kGlobal = u"upper(l.discr7) LIKE '%GLOBAL%'"_qs;
// Keeps the two halves of the lot unions apart: a process with a row in CADLOTELIC can only come
// from the half that reads those rows, so UNION ALL cannot give it an invented lot as well.
const QString kSemLotes = u"NOT EXISTS (SELECT 0 FROM CADLOTELIC c WHERE c.NUMLIC=l.NUMLIC and c.DB = l.DB)"_qs;

// ValorUnitarioEstimado is not mapped here because it is written for price registrations alone;
// geraItemLicitacao sets it by hand.
const Campo kItemLicitacao[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroContratacao", "NumeroContratacao"},
    {"NumeroItem", "NumeroItem", Formato::Digitos},
    {"Descricao", "Descricao", Formato::Texto, 1024},
    {"UnidadeMedida", "UnidadeMedida", Formato::Texto, 255},
    {"Quantidade", "Quantidade", Formato::Valor, 20},
};

const Campo kGrupoLicitacao[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroLote", "NumeroLote"},
    {"Descricao", "Descricao", Formato::Texto, 1024},
};

// 2026 keeps the product's description and unit out of the lot items.
const Campo kGrupoLicitacaoItem[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroLote", "NumeroLote"},
    {"NumeroItem", "NumeroItem", Formato::Digitos},
    {"Descricao", "Descricao", Formato::Texto, 1024, upTo(2025)},
    {"UnidadeMedida", "UnidadeMedida", Formato::Texto, 255, upTo(2025)},
    {"QuantidadeEstimada", "QuantidadeEstimada", Formato::Valor, 20},
    {"ValorUnitarioEstimado", "ValorUnitarioEstimado", Formato::Valor, 20},
};

// Refers to no alias but l, so the lot queries can use it without joining MODLIC. The trailing
// space lets UNION or ORDER BY follow directly.
QString populacao(const MotorGerador& motor)
{
    return compras::kConcluida + u" and "_qs + compras::ateOFimDoMes(motor);
}

} // namespace

// Items of every concluded process: a tender's under its tender number, a direct contracting's
// under its contracting number.
void MotorGerador::geraItemLicitacao()
{
    const int ano = anoLayout();
    // The same key expression feeds both CASE columns. A modality beginning DISP fills
    // NumeroContratacao and leaves NumeroLicitacao null; one beginning with neither DISP nor INEX
    // does the reverse.
    const QString chave = chaves::numeroProcessoCompra(u"l"_qs);
    // Items of one process by their row's key, so reruns list them alike.
    const QString sql = u"select l.EMPRESA, l.NUMLIC, CASE WHEN "_qs + compras::kNaoDireta + u" THEN "_qs + chave
        + u" END as NumeroLicitacao, CASE WHEN "_qs + compras::kDireta + u" THEN "_qs + chave
        + u" END as NumeroContratacao, "_qs + kColunasItem
        + u", cp.QUAN1 as Quantidade, l.REGISTROPRECO, cp.VAMED1 as ValorUnitarioEstimado"
          " from cadprolic cp"
          " inner join cadest est on est.CADPRO = cp.CADPRO and est.DB = cp.DB"
          " inner join CADLIC l on l.NUMLIC = cp.NUMLIC and l.DB = cp.DB"
          " inner join MODLIC m on m.CODMOD = l.codmod and m.DB = l.DB"
          " left join CADUNIMEDIDA u on u.SIGLA = est.UNID1 and u.DB = est.DB"
          " where "_qs + populacao(*this) + u"ORDER BY 1,2, cp.PK_CADPROLIC"_qs;

    geraRegistros(*this, u"ItemLicitacao"_qs, sql, [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        // A missing description or unit is logged as an error, but the record is still filled and
        // posted.
        const QString produto = u"Produto: "_qs + linha.text(u"NumeroItem"_qs);
        if (linha.text(u"Descricao"_qs).isEmpty())
            gravaErro(u"E"_qs, produto + u" sem descrição!"_qs, u"Informe descrição do produto"_qs);
        if (linha.text(u"UnidadeMedida"_qs).isEmpty())
            gravaErro(u"E"_qs, produto + u" sem unidade de medida!"_qs, u"Informe a unidade de medida do produto"_qs);
        preencheCampos(tabela, kItemLicitacao, linha, ano);
        // The element is left unset for other processes. As the value is formatted outside
        // preencheCampos, a refused amount is not collected with the record's other refusals: the
        // exception leaves geraRegistros and the file is dropped.
        if (linha.text(u"REGISTROPRECO"_qs) == u"S")
            tabela.setField(u"ValorUnitarioEstimado"_qs, siap::formataCampo(u"V"_qs, 20,
                                                                            linha.text(u"ValorUnitarioEstimado"_qs), ano));
    });
}

// A global-price tender without lots of its own is one lot, "00000001".
void MotorGerador::geraGrupoLicitacao()
{
    const int ano = anoLayout();
    const QString chave = chaves::numeroProcessoCompra(u"l"_qs);
    // Both halves must list the same columns in the same order, since ordinal 4 sorts the joined
    // result by lot number. A process with lots 1 and 2 gives two rows from the second half; one
    // without lots gives one row from the first.
    const QString sql = u"select l.EMPRESA, l.NUMLIC, "_qs + chave
        + u" as NumeroLicitacao, '00000001' AS NumeroLote, 'Lote Único' AS Descricao"
          " from CADLIC l where "_qs + kGlobal + u" and "_qs + kSemLotes + u" and "_qs + populacao(*this)
        + u"UNION all select l.EMPRESA, l.NUMLIC, "_qs + chave
        + u" as NumeroLicitacao, lt.LOTELIC AS NumeroLote, lt.DESCR AS Descricao"
          " from CADLIC l inner join CADLOTELIC lt on lt.NUMLIC = l.numlic and lt.DB = l.DB where "_qs + kGlobal + u" and "_qs
        + populacao(*this) + u"ORDER BY 1,2,4"_qs;

    geraRegistros(*this, u"GrupoLicitacao"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kGrupoLicitacao, linha, ano);
    });
}

// Every item of a tender under every lot of the tender: the lots are not tied to items.
void MotorGerador::geraGrupoLicitacaoItem()
{
    const int ano = anoLayout();
    // The placeholder takes the lot number, a literal in one half and lt.LOTELIC in the other, so
    // the column lists cannot drift apart. PK_CADPROLIC is selected last so that ordinal 10 can
    // sort the union by item row; it is not written to the record.
    const QString colunas = u"select l.EMPRESA, l.NUMLIC, "_qs + chaves::numeroProcessoCompra(u"l"_qs)
        + u" as NumeroLicitacao, %1 AS NumeroLote, "_qs + kColunasItem
        + u", cp.QUAN1 as QuantidadeEstimada, cp.VAMED1 as ValorUnitarioEstimado, cp.PK_CADPROLIC"
          " from CADLIC l"_qs;
    // The second half joins lots and items through the process alone, so 2 lots and 3 items give 6
    // rows. Inserting a column before the lot or the key means changing ordinals 4 and 10.
    const QString sql = colunas.arg(u"'00000001'"_qs) + u" inner join cadprolic cp on cp.NUMLIC = l.NUMLIC and cp.DB = l.DB"_qs
        + kDeItens + u" where "_qs + kGlobal + u" and "_qs + kSemLotes + u" and "_qs + populacao(*this)
        + u"UNION ALL "_qs + colunas.arg(u"lt.LOTELIC"_qs) + u" inner join CADLOTELIC lt on lt.NUMLIC = l.numlic and lt.DB = l.DB"
          " inner join cadprolic cp on cp.NUMLIC = l.NUMLIC and cp.DB = l.DB"_qs
        + kDeItens + u" where "_qs + kGlobal + u" and "_qs + populacao(*this) + u"ORDER BY 1,2,4,10"_qs;

    geraRegistros(*this, u"GrupoLicitacaoItem"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        // The query returns description and unit in all years; the map decides by the layout year
        // whether they are written.
        preencheCampos(tabela, kGrupoLicitacaoItem, linha, ano);
    });
}

} // namespace zumar::engine
