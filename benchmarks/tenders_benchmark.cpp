// The tender, item, lot, participant and price-registration files of 20,000 concluded processes,
// each with five items, two lots, two commission members and two winning bidders, through the
// writer families' harness. Every process key calls PEGA_NUMERO.
#include "screen_environment.h"

using namespace zumar;

namespace {

// Used both as the bound of the insert loop and as the items one run processes, so the rate stays
// right when it changes.
constexpr int kProcessos = 20000;
// Each name must match a check box's object name without its "chk" prefix. The names also prefix
// the per-file counters, as in Licitacao_limit_ms.
const QStringList kArquivos = {u"Licitacao"_qs, u"AgenteContratacao"_qs, u"ContratacaoDireta"_qs,
                               u"ItemLicitacao"_qs, u"GrupoLicitacao"_qs, u"GrupoLicitacaoItem"_qs,
                               u"OrgaoParticipante"_qs, u"OrgaoParticipanteItem"_qs,
                               u"AdesaoRegistroDePrecos"_qs, u"AtaRegistroDePreco"_qs};

// The city hall's (entity 7) price-registration auctions up to March, every tenth a direct contracting.
void preencheProcessos(data::Connection& c)
{
    // The harness picks the last entry of CbEnt, so this entity has to be the one listed last.
    c.executeDirect(u"insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME, CODAUDESP, CGC)"
                    " values (7, 1, 7, 'PREFEITURA', '1234', '12.345.678/0001-95')"_qs);
    // Without a where clause, this moves all existing CADCLI rows to entity 7.
    c.executeDirect(u"update CADCLI set EMPRESA = 7"_qs);
    // The process loop refers to these two rows through CODMOD: multiples of 10 take 2 and the
    // rest take 1, which makes 2,000 and 18,000 of the 20,000 processes.
    c.executeDirect(u"insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (1, 1, 1, 'Pregão Eletrônico')"_qs);
    c.executeDirect(u"insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (2, 1, 2, 'DISPENSA')"_qs);
    // Commission 1 is the one that the MEMBROS and LICITCOMISS rows below point to.
    c.executeDirect(u"insert into COMISSAO (PK_COMISSAO, DB, CODCOMISS, PORTARIADECRETO, PORTARIA, DTPUBLIC_ATODESIG, DATA)"
                    " values (1, 1, 1, 'PORTARIA', '15/2026', '2026-01-06', '2026-01-02')"_qs);
    c.executeDirect(u"insert into CADUNIMEDIDA (PK_CADUNIMEDIDA, DB, SIGLA, DESCRICAO) values (1, 1, 'UN', 'Unidade')"_qs);
    // One block executed inside the server spares a round trip per row; each process adds 21 rows.
    // Here :i is the block's own variable, not a bound parameter, and %1 is filled in by arg. The
    // first loop makes the products, suppliers and members that the second refers to, so i is set
    // back to 1 between them. Keys are spaced by the rows per process: with 5 * :i to 5 * :i + 4,
    // process 1 takes 5 to 9 and process 2 takes 10 to 14. DATAE cycles through 80 days, from
    // January 1 (i = 80) to March 21 (i = 79).
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= 5) do begin "
        "insert into CADEST (PK_CADEST, DB, CADPRO, DISC1, UNID1) values (:i, 1, '01.00' || :i, 'Produto ' || :i, 'UN'); "
        "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) "
        "values (:i, 1, :i, '11.222.333/0001-0' || :i, 'Fornecedor ' || :i, 'FORNECEDOR ' || :i); "
        "insert into MEMBROS (PK_MEMBROS, DB, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO) "
        "values (:i, 1, 1, :i, 'Membro ' || :i, '529.982.247-25', '1234', 'Membro'); "
        "i = i + 1; end "
        "i = 1; "
        "while (i <= %1) do begin "
        "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-' || :i, :i); "
        "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, "
        "DATAE, DISCR7, REGISTROPRECO, OBRA, VALOR, DISCR, DETALHE, ANO, ARTIGO_INCISO) "
        "values (:i, 1, :i, 7, 'PL-' || :i, 3, date '2026-03-20', iif(mod(:i, 10) = 0, 2, 1), :i || '/2026', 2026, "
        "dateadd(mod(:i, 80) day to date '2026-01-01'), 'MENOR PRECO GLOBAL', 'S', 'N', 1000 + :i, 'Objeto', "
        "'Aquisição de material de expediente nº ' || :i, 2026, 'Art. 75, II da Lei 14.133/2021'); "
        "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (2 * :i, 1, :i, '1', 'Lote 1'); "
        "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (2 * :i + 1, 1, :i, '2', 'Lote 2'); "
        "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO) values (2 * :i, 1, :i, 1, 1); "
        "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO) values (2 * :i + 1, 1, :i, 1, 2); "
        "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC, "
        "PARECERDT) values (:i, 1, :i, 'J', 'Maria', 'O', '123', date '2026-01-10'); "
        "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (5 * :i, 1, :i, 1, '01.001', 10, 2.5); "
        "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (5 * :i + 1, 1, :i, 2, '01.002', 10, 2.5); "
        "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (5 * :i + 2, 1, :i, 3, '01.003', 10, 2.5); "
        "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (5 * :i + 3, 1, :i, 4, '01.004', 10, 2.5); "
        "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (5 * :i + 4, 1, :i, 5, '01.005', 10, 2.5); "
        "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (2 * :i, 1, :i, 1, :i || '/1'); "
        "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (2 * :i + 1, 1, :i, 2, :i || '/2'); "
        "insert into PROLICS (PK_PROLICS, DB, NUMLIC, CODIF, STATUS) values (:i, 1, :i, 1, 'A'); "
        "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (2 * :i, 1, :i, 1, 1, 10); "
        "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (2 * :i + 1, 1, :i, 2, 2, 10); "
        "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (2 * :i, 1, :i, 1, 25, 1, 'C'); "
        "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (2 * :i + 1, 1, :i, 2, 25, 1, 'C'); "
        "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (2 * :i, 1, :i, 1, date '2026-12-31', 1, 'C'); "
        "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (2 * :i + 1, 1, :i, 2, date '2026-12-31', 1, 'C'); "
        "i = i + 1; end end").arg(kProcessos));
}

} // namespace

int main(int argc, char** argv)
{
    // The braces fill Familia in member order: files, items, data. preencheProcessos is only
    // handed over here; it runs when the first case builds the environment, after the QApplication
    // exists and the modules have started.
    return bench::rodaFamilia(argc, argv, {kArquivos, kProcessos, preencheProcessos});
}
