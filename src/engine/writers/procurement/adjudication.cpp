/*
 * Builds the records on tender results: the award itself, the bidders, their bids per item, the
 * items won and the lots won. Each method joins shared SQL fragments into one query and hands it
 * to geraRegistros with a function that fills a record from a row through a Campo table. The
 * fragments fit together in one order, joins before the where clause, and rely on the aliases l,
 * p, f, cp and li. The year from anoLayout decides which tender states the award and item files
 * take.
 */
#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/procurement/processes.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

// From 2025 the failed (6) and deserted (5) tenders are reported too, in these two files only.
QString situacoes(int ano)
{
    // For 2024 only state 3 passes. The text names the alias l, so the query must give it to
    // CADLIC.
    return ano >= 2025 ? u"l.comp in(3,5,6)"_qs : u"l.comp=3"_qs;
}

// Holds the whole where clause, so joins go before it and further conditions after it. Some
// callers append ORDER BY with no space, so the text from ateOFimDoMes has to end in a separator.
QString populacao(const MotorGerador& motor, const QString& situacao)
{
    // A tender without a homologation date is left out whatever its state.
    return u" where l.dthom IS NOT NULL and "_qs + situacao + u" and "_qs + compras::ateOFimDoMes(motor);
}

// The process's number under the tender or under the direct contracting, by its modality.
QString numerosDoProcesso()
{
    const QString chave = chaves::numeroProcessoCompra(u"l"_qs);
    // Neither CASE has an ELSE, so the number that does not apply is null. Both columns count in
    // the ORDER BY positions of the queries that use them.
    return u"CASE WHEN "_qs + compras::kNaoDireta + u" THEN "_qs + chave + u" END as NumeroLicitacao, CASE WHEN "_qs
        + compras::kDireta + u" THEN "_qs + chave + u" END as NumeroContratacao"_qs;
}

// Bidders with their creditor row; aliases p (PROLIC), f (DESFOR).
const QString kProponentes =
    u" from CADLIC l"
    " inner join MODLIC m on m.CODMOD =l.codmod and m.DB = l.DB"
    " inner join PROLIC p on p.NUMLIC = l.numlic and p.DB = l.DB"
    " inner join DESFOR f on f.CODIF =p.CODIF and f.DB = p.DB"_qs;
// Their bids on the process's items; aliases cp (CADPRO_PROPOSTA), li (cadprolic).
const QString kPropostas =
    u" inner join CADPRO_PROPOSTA cp on cp.NUMLIC =l.numlic AND cp.CODIF =p.codif and cp.DB = l.DB"
    " inner join cadprolic li on li.numlic = l.NUMLIC  AND li.item=cp.ITEM and li.DB = l.DB"_qs;
// Goes after a where clause, and what follows must bring its own space.
const QString kVencedora = u" and cp.STATUS ='C' AND cp.SUBEM =1"_qs;

// Constante makes the 6 the value itself, not a column name. DataVigencia and Deserta are not
// listed because they are set by condition after this table is applied.
const Campo kAdjudicacao[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"DataAdjudicacao", "DataAdjudicacao", Formato::Data, 10},
    {"DataHomologacao", "DataHomologacao", Formato::Data, 10},
    {"DataPublicacaoResultado", "DataPublicacaoResultado", Formato::Data, 10},
    {"VeiculoPublicacaoResultado", "6", Formato::Constante},
    {"HomologacaoParcial", "HomologacaoParcial"},
    {"Fracassada", "Fracassada"},
};

const Campo kProponente[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroContratacao", "NumeroContratacao"},
    {"Codigo", "INSMF", Formato::Digitos},
    {"Nome", "NOME", Formato::Texto, 255},
};

// CodigoItem is cadpro from the item row, not the item number that joins bid and item.
const Campo kProponenteItem[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroContratacao", "NumeroContratacao"},
    {"CodigoItem", "cadpro", Formato::Digitos},
    {"CodigoParticipante", "INSMF", Formato::Digitos},
    {"MarcaDoItem", "MarcaDoItem", Formato::Texto, 255},
    {"Quantidade", "Quantidade", Formato::Valor, 20},
    {"ValorUnitario", "ValorUnitario", Formato::Valor, 20},
};

// Adjudicado is read from the query because from 2025 it depends on the tender's state.
const Campo kItemAdjudicado[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroContratacao", "NumeroContratacao"},
    {"CodigoItem", "cadpro", Formato::Digitos},
    {"Adjudicado", "Adjudicado"},
    {"VencedorItem", "INSMF", Formato::Digitos},
};

const Campo kGrupoAdjudicado[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroLote", "NumeroLote"},
    {"DescricaoLote", "Descricao", Formato::Texto, 255},
    {"Adjudicado", "1", Formato::Constante},
    {"Vencedor", "INSMF", Formato::Digitos},
};

} // namespace

void MotorGerador::geraAdjudicacaoLicitacao()
{
    const int ano = anoLayout();
    // No join is made, so a CADLIC row gives one record. REGISTROPRECO, DataVigencia and comp are
    // selected for the function below, not for kAdjudicacao.
    const QString sql = u"select "_qs + chaves::numeroProcessoCompra(u"l"_qs)
        + u" as NumeroLicitacao, l.DTADJ as DataAdjudicacao, l.dthom as DataHomologacao,"
          " l.DTENC as DataPublicacaoResultado, 2 as HomologacaoParcial, l.REGISTROPRECO, 2 as Fracassada,"
          " dateadd (1 year to l.datae) as DataVigencia, l.comp"
          " from CADLIC l"_qs
        + populacao(*this, situacoes(ano)) + u"ORDER BY l.empresa,l.datae ,l.proclic"_qs;

    geraRegistros(*this, u"AdjudicacaoLicitacao"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        // Has to come first: it writes Fracassada as 2 from the query, which the 2025 branch then
        // overwrites.
        preencheCampos(tabela, kAdjudicacao, linha, ano);
        // Other tenders leave DataVigencia unset. It is one year after datae: 10 March 2024 gives
        // 10 March 2025.
        if (linha.text(u"REGISTROPRECO"_qs) == u"S")
            tabela.setField(u"DataVigencia"_qs, siap::formataCampo(u"D"_qs, 10, linha.text(u"DataVigencia"_qs), ano));
        // State 3 gives 2 in both fields, state 5 gives Deserta 1, and state 6 gives Fracassada 1.
        if (ano >= 2025) {
            const QString situacao = linha.text(u"comp"_qs);
            tabela.setField(u"Deserta"_qs, situacao == u"5" ? u"1"_qs : u"2"_qs);
            tabela.setField(u"Fracassada"_qs, situacao == u"6" ? u"1"_qs : u"2"_qs);
        }
    });
}

// One record per supplier and tender, however often the tender lists it; the documents and
// names break ties so that reruns list them alike.
void MotorGerador::geraProponenteLicitacao()
{
    const int ano = anoLayout();
    // Positions 6 and 7 are INSMF and NOME, since numerosDoProcesso supplies columns 4 and 5; a
    // column added before them shifts the sort.
    const QString sql = u"SELECT DISTINCT l.EMPRESA, l.NUMLIC, l.PROCLIC, "_qs + numerosDoProcesso()
        + u", f.INSMF, f.NOME"_qs + kProponentes + populacao(*this, u"l.comp=3"_qs)
        + u"ORDER BY 1,2,6,7"_qs;

    geraRegistros(*this, u"ProponenteLicitacao"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kProponente, linha, ano);
    });
}

// Every bid of every bidder, whatever its status.
void MotorGerador::geraProponenteLicitacaoItem()
{
    const int ano = anoLayout();
    // DISTINCT compares the whole row, so bids of one tender that agree in supplier, item key,
    // brand, quantity and price become one record. kPropostas must follow kProponentes, whose
    // alias p it uses.
    const QString sql = u"SELECT distinct l.EMPRESA, l.NUMLIC, l.PROCLIC, f.INSMF, "_qs + numerosDoProcesso()
        + u", li.cadpro, cp.MARCA as MarcaDoItem, cp.QUAN1 as Quantidade, cp.VAUN1 as ValorUnitario"_qs + kProponentes
        + kPropostas + populacao(*this, u"l.comp=3"_qs) + u"ORDER BY 1,2,4,7,8,9,10"_qs;

    geraRegistros(*this, u"ProponenteLicitacaoItem"_qs, sql,
                  [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, kProponenteItem, linha, ano);
                  });
}

// The winning bids; from 2025 a deserted tender's are code 5 and a failed one's code 4.
void MotorGerador::geraItemAdjudicado()
{
    const int ano = anoLayout();
    const QString adjudicado =
        ano >= 2025 ? u"case when l.comp = 5 then 5 when l.comp = 6 then 4 else 1 end"_qs : u"1"_qs;
    // Position 4 is INSMF and 7 is cadpro, so a tender's items are listed by supplier.
    const QString sql = u"SELECT distinct l.EMPRESA, l.NUMLIC, l.PROCLIC, f.INSMF, "_qs + numerosDoProcesso()
        + u", li.cadpro, "_qs + adjudicado + u" as Adjudicado"_qs + kProponentes + kPropostas
        + populacao(*this, situacoes(ano)) + kVencedora + u" ORDER BY 1,2,4,7"_qs;

    geraRegistros(*this, u"ItemAdjudicado"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kItemAdjudicado, linha, ano);
    });
}

// Every lot of a global-price tender once for every winning bid row: the lots are not tied to
// the items won. A tender without lots is the single lot "00000001", whatever its modality.
void MotorGerador::geraGrupoAdjudicado()
{
    const int ano = anoLayout();
    const QString chave = chaves::numeroProcessoCompra(u"l"_qs);
    // Both halves of the union take this filter. The upper call lets "Global" pass in any letter
    // case; a null discr7 does not.
    const QString filtro = u" and upper(l.discr7) LIKE '%GLOBAL%'"_qs + kVencedora + u" and "_qs
        + compras::kConcluida + u" and "_qs + compras::ateOFimDoMes(*this);
    // The halves cannot overlap: the first takes tenders with no CADLOTELIC row, the second joins
    // that table. UNION all keeps repeats, so 3 lots and 2 winning bid rows give 6 records. Both
    // halves must select the same columns in the same order, and the sort goes by position.
    const QString sql = u"select l.EMPRESA, l.NUMLIC, "_qs + chave
        + u" as NumeroLicitacao, '00000001' AS NumeroLote, 'Lote Único' AS Descricao, f.INSMF"
          " from CADLIC l"
          " inner join PROLIC p on p.NUMLIC = l.numlic and p.DB = l.DB"
          " inner join DESFOR f on f.CODIF =p.CODIF and f.DB = p.DB"
          " inner join CADPRO_PROPOSTA cp on cp.NUMLIC =l.numlic AND cp.CODIF =p.codif and cp.DB = l.DB"
          " where NOT EXISTS (SELECT 0 FROM CADLOTELIC c WHERE c.NUMLIC=l.NUMLIC and c.DB = l.DB)"_qs
        + filtro + u"UNION all select l.EMPRESA, l.NUMLIC, "_qs + chave
        + u" as NumeroLicitacao, lt.LOTELIC AS NumeroLote, lt.DESCR AS Descricao, f.INSMF"_qs + kProponentes
        + u" inner join CADPRO_PROPOSTA cp on cp.NUMLIC =l.numlic AND cp.CODIF =p.codif and cp.DB = l.DB"
          " inner join CADLOTELIC lt on lt.NUMLIC =l.numlic and lt.DB = l.DB"
          " where "_qs
        + compras::kNaoDireta + filtro + u"ORDER BY 1,2,4,6"_qs;

    geraRegistros(*this, u"GrupoAdjudicado"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kGrupoAdjudicado, linha, ano);
    });
}

} // namespace zumar::engine
