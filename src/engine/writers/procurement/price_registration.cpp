/*
 * Writes four kinds of record about price registrations: participating bodies, the items they bid
 * on, joined registrations and registration minutes. A method builds its query first, then
 * geraRegistros runs it and hands the rows to a lambda, which copies columns through a field map
 * and, for joined registrations, adds derived codes. Three of the queries share one filter for
 * concluded processes; the minutes build their own, without the homologation test. The four
 * queries select and order by company and process first, so the rows of a process stay together.
 */
#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/procurement/classifiers.h"
#include "engine/writers/procurement/processes.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

// The bidders of a process stand for its participating bodies; aliases p (PROLIC), f (DESFOR).
const QString kDeParticipantes =
    u" from CADLIC l"
    " inner join PROLIC p on p.NUMLIC = l.numlic and p.DB = l.DB"
    " inner join DESFOR f on f.CODIF =p.CODIF and f.DB = p.DB"_qs;

// The text ends with the space that ateOFimDoMes leaves, so callers append ORDER BY or a further
// condition directly. The query must alias CADLIC as l.
QString registroPrecoConcluido(const MotorGerador& motor)
{
    return u" where l.registropreco= 'S' AND "_qs + compras::kConcluida + u" and "_qs + compras::ateOFimDoMes(motor);
}

// One alias for the process key lets the four maps read NumeroLicitacao alike. It counts as a
// single column, which the ordinals in the ORDER BY clauses rely on.
QString chave()
{
    return chaves::numeroProcessoCompra(u"l"_qs) + u" as NumeroLicitacao"_qs;
}

const Campo kOrgaoParticipante[] = {
    {"CNPJ", "INSMF", Formato::Digitos},
    {"NumeroLicitacao", "NumeroLicitacao"},
};

// Quantidade is the quantity of the bid (CADPRO_PROPOSTA), not the one on the process's own item
// row.
const Campo kOrgaoParticipanteItem[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroItem", "CADPRO", Formato::Digitos},
    {"CNPJOrgaoParticipante", "INSMF", Formato::Digitos},
    {"Quantidade", "Quantidade", Formato::Valor, 20},
};

// In a Constante entry the second text is the value itself and no column is read, so Esfera is
// written as M and Poder as E. Enquadramento, Modalidade and FormaPregao are absent because the
// writer derives them row by row.
const Campo kAdesao[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"Ano", "ANO"},
    {"Esfera", "M", Formato::Constante},
    {"Poder", "E", Formato::Constante},
    {"NomeOrgaoGerenciador", "NOME", Formato::Texto, 255},
    {"CNPJOrgaoGereciador", "INSMF", Formato::Digitos},
};

// The second names must match the query's aliases: a missing column throws when the map is
// resolved on the first row.
const Campo kAta[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroAta", "CONTROLE_ATA_RP"},
    {"Valor", "valor", Formato::Valor, 20},
    {"Descricao", "objeto", Formato::Texto, 1024},
    {"CodigoBeneficiario", "INSMF", Formato::Digitos},
    {"NomeBeneficiario", "NOMEFOR", Formato::Texto, 255},
    {"InicioVigencia", "InicioVigencia", Formato::Data, 10},
    {"FimVigencia", "FimVigencia", Formato::Data, 10},
};

} // namespace

// One record per distinct document among a process's bidders.
void MotorGerador::geraOrgaoParticipante()
{
    const int ano = anoLayout();
    // DISTINCT merges bidders of one process that share a document: two supplier codes with the
    // same INSMF give one row. Ordinal 4 is that document.
    const QString sql = u"SELECT DISTINCT l.EMPRESA, l.NUMLIC, l.PROCLIC, f.INSMF, "_qs + chave() + kDeParticipantes
        + registroPrecoConcluido(*this) + u"ORDER BY 1,2,4"_qs;
    geraRegistros(*this, u"OrgaoParticipante"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kOrgaoParticipante, linha, ano);
    });
}

// Every bid of a bidder on an item of the process, whatever its status.
void MotorGerador::geraOrgaoParticipanteItem()
{
    const int ano = anoLayout();
    // The ordinals after company and process are item (6), document (4) and quantity (7), so a
    // column inserted before them means renumbering. DISTINCT keeps two rows when one document
    // bids 10 and 12 of an item, but one row when both bids are for 10.
    const QString sql = u"SELECT distinct l.EMPRESA, l.NUMLIC, l.PROCLIC, f.INSMF, "_qs + chave()
        + u", li.CADPRO, cp.QUAN1 as Quantidade"_qs + kDeParticipantes
        + u" inner join CADPRO_PROPOSTA cp on cp.NUMLIC = l.numlic AND cp.CODIF = p.codif and cp.DB = l.DB"
          " inner join cadprolic li on li.numlic = l.NUMLIC AND li.item = cp.ITEM and li.DB = l.DB"_qs
        + registroPrecoConcluido(*this) + u"ORDER BY 1,2,6,4,7"_qs;
    geraRegistros(*this, u"OrgaoParticipanteItem"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kOrgaoParticipanteItem, linha, ano);
    });
}

// One record per joining body of a joined price registration, or one with none.
void MotorGerador::geraAdesaoRegistroDePrecos()
{
    const int ano = anoLayout();
    // The left joins keep a joined process that has no CADLIC_CARONA_ENTIDADE row or no supplier
    // for CODIF_ORGAO_CARONA. cc.DB is selected just to show whether an entity row was found; its
    // value is not written.
    const QString sql = u"select l.EMPRESA, l.NUMLIC, l.PROCLIC, "_qs + chave()
        + u", l.ANO, UPPER(M.DESCMODLEI) AS DESCMODLEI, cc.DB AS Enquadramento, l.CODIF_ORGAO_CARONA, f.INSMF, f.NOME"
          " from CADLIC l"
          " inner join MODLIC m on m.CODMOD = l.codmod and m.DB = l.DB"
          " left join CADLIC_CARONA_ENTIDADE cc on cc.NUMLIC = l.numlic"
          " left join DESFOR f on f.CODIF = l.CODIF_ORGAO_CARONA and f.DB = l.DB"_qs
        + registroPrecoConcluido(*this) + u"and l.carona = 'S' ORDER BY 1,2, cc.PK_CADLIC_CARONA_ENTIDADE"_qs;
    geraRegistros(*this, u"AdesaoRegistroDePrecos"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kAdesao, linha, ano);
        const QString modalidade = linha.text(u"DESCMODLEI"_qs);
        // An empty cc.DB, as when the left join finds nothing, gives 1; a filled one gives 2.
        tabela.setField(u"Enquadramento"_qs, linha.text(u"Enquadramento"_qs).isEmpty() ? u"1"_qs : u"2"_qs);
        tabela.setField(u"Modalidade"_qs, compras::modalidadeAdesao(modalidade));
        tabela.setField(u"FormaPregao"_qs, compras::formaPregao(modalidade));
    });
}

// One minutes record per bidder holding a price registration and a winning item value, whether
// or not the process is homologated yet.
void MotorGerador::geraAtaRegistroDePreco()
{
    const int ano = anoLayout();
    // The sum and the last EXISTS test the same conditions, so a bidder without a winning item is
    // left out rather than written with no value. Winning items of 100.50 and 200.00 give a valor
    // of 300.50. FimVigencia takes the first dtprazo in descending order, the latest one.
    // PK_PROLIC settles the order of bidders within a process.
    const QString sql = u"select l.EMPRESA, l.NUMLIC, "_qs + chave() + u", l.DATAE as InicioVigencia, lf.CONTROLE_ATA_RP, "_qs
        + compras::objeto(1024)
        + u", (SELECT cast(sum(cp.vato1) as numeric(14,2)) FROM cadpro cp"
          " WHERE cp.NUMLIC = lf.NUMLIC AND cp.CODIF = lf.CODIF AND cp.DB = lf.DB AND cp.SUBEM =1 AND cp.STATUS ='C') as valor,"
          " (SELECT FIRST 1 r.dtprazo FROM REGPRECO r"
          " WHERE r.NUMLIC = lf.NUMLIC AND r.CODIF = lf.CODIF AND r.DB = lf.DB AND r.SUBEM=1 AND r.STATUS='C' ORDER BY 1 DESC) as FimVigencia,"
          " f.INSMF, f.NOMEFOR"
          " from PROLIC lf"
          " inner join DESFOR f on f.CODIF =lf.codif and f.DB = lf.DB"
          " inner join CADLIC l on L.NUMLIC = LF.NUMLIC and l.DB = lf.DB"
          " where EXISTS(SELECT FIRST 1 RP.CODIF FROM REGPRECO RP WHERE RP.NUMLIC = LF.NUMLIC AND RP.CODIF = LF.CODIF"
          " AND RP.DB = LF.DB"
          " AND (COALESCE(RP.STATUS, 'C') = 'C') AND RP.SUBEM = 1)"
          " and l.registropreco= 'S' and "_qs + compras::ateOFimDoMes(*this)
        + u"AND exists(SELECT 0 FROM cadpro z WHERE z.NUMLIC =lf.numlic AND lf.codif=z.CODIF AND z.DB = lf.DB AND z.SUBEM =1 AND z.STATUS ='C') "
          "ORDER BY 1,2, lf.PK_PROLIC"_qs;
    geraRegistros(*this, u"AtaRegistroDePreco"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kAta, linha, ano);
    });
}

} // namespace zumar::engine
