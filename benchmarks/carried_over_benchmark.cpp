// The carried-over commitment files of a March with 5,000 commitments of the year before, each
// with its balances, a settlement, a payment with a withholding and their annulments, through the
// writer families' harness.
#include "screen_environment.h"

using namespace zumar;

namespace {

// Sets both the loop bound in the insert block and the count handed to the harness, so the two
// always agree. The annulment keys start at 100001, so they stay clear of the commitment keys as
// long as this is at most 100000.
constexpr int kRestos = 5000;
const QStringList kArquivos = {u"RestosPagar"_qs, u"AnulacaoRestosPagar"_qs, u"LiquidacaoRestosPagar"_qs,
                               u"AnulacaoLiquidacaoRestosPagar"_qs, u"PagamentoRestosPagar"_qs,
                               u"AnulacaoPagamentoRestosPagar"_qs, u"RetencaoRestosPagar"_qs,
                               u"AnulacaoRetencaoRestosPagar"_qs};

// Commitment i of 2025 (keys i), its annulment (keys 100000 + i); settlement 1 of 2025, settlement
// 2 in March and its annulment 3; payment of settlement 1 and its annulment on sub-commitment 4.
void preencheMes(data::Connection& c)
{
    c.executeDirect(u"insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME, CODAUDESP) values (7, 1, 7, 'PREFEITURA', '1234')"_qs);
    // There is no where clause: each CADCLI row is pointed at entity 7, the one inserted above.
    c.executeDirect(u"update CADCLI set EMPRESA = 7, DB = 1"_qs);
    // The single allocation behind all the commitments: they refer to it by FK_DESDIS 1 and FICHA
    // 10.
    c.executeDirect(u"insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV,"
                    " EXTRA, BALCO, RPROC) values (1, 1, 10, 7, '020100', '04', '122', '0001', '2001', 'S', '32110000', 'N')"_qs);
    c.executeDirect(u"insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP, INSMF)"
                    " values (1, 1, 101, '12345678000195', 'Papelaria São José', 1, '12.345.678/0001-95')"_qs);
    // One payment order serves the whole month. The RATEIO_PAGAMENTO rows name it by ORDPG 1 and
    // the SUBORD rows by FK_ORDPAG 1, while each payment keeps a date of its own in DTLAN.
    c.executeDirect(u"insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR) values (1, 1, 1, 1, '2026-03-10', 'S', 0)"_qs);
    // FICHA 900 is the one that the withholdings and their annulments in DESCSUB carry.
    c.executeDirect(u"insert into RECDIS (PK_RECDIS, DB, FICHA, COD_TCE) values (1, 1, 900, '01')"_qs);
    // A single block loops on the server, which spares a round trip per row. Tables that take
    // several rows per commitment multiply the key: VIEWLIQ_DADOS gets 3, 4 and 5 for i = 1, then
    // 6, 7 and 8 for i = 2, so no key repeats. The day offset is 0 to 27, which keeps :d within
    // March. NUMSUBA ties an annulment to what it annuls: settlement 3 to 2, sub-commitment 4 to
    // 1. SALDO_EMPENHO holds 990, the 1000 committed less the 10 annulled.
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 1; declare d date; begin "
        "while (i <= %1) do begin "
        "d = dateadd(mod(:i, 28) day to date '2026-03-01'); "
        "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, FK_DESFOR, CATEC,"
        " ANO_RESTO, CFPRO_ANT) values (:i, 1, :i, :i, date '2025-06-01', 1000, 'OR', 'Restos nº ' || :i, 10, 1, 1,"
        " '3.3.90.30.00', 2025, '04.122.0001.2001'); "
        "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, FK_DESFOR, PKEMPA) "
        "values (100000 + :i, 1, 100000 + :i, :i, :d, -10, 'Anulação', 10, 1, 1, :i); "
        "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('2026-12-31', :i, 1, 990, 800, 700); "
        "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU) "
        "values (3 * :i, 1, :i, :i, 1, date '2025-07-01', 700, 'RECIBO', 'Entrega'); "
        "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU) "
        "values (3 * :i + 1, 1, :i, :i, 2, :d, 100, 'NOTA', 'Saldo'); "
        "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU) "
        "values (3 * :i + 2, 1, :i, :i, 3, 2, :d, -20, 'NOTA', 'Glosa'); "
        "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN) "
        "values (2 * :i, 1, 1, :i, :i, 600, :i, 1, :i, :d); "
        "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN) "
        "values (2 * :i + 1, 1, 1, :i, :i, -50, :i, 4, :i, :d); "
        "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ) values (2 * :i, 1, :i, 1, 1); "
        "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMSUBA) values (2 * :i + 1, 1, :i, 4, 1); "
        "insert into SUBORD (PK_SUBORD, DB, FK_ORDPAG, FK_DESSUB) values (:i, 1, 1, 2 * :i); "
        "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (2 * :i, 1, :i, 1, 900, 12); "
        "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (2 * :i + 1, 1, :i, 4, 900, -12); "
        "i = i + 1; end end").arg(kRestos));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::rodaFamilia(argc, argv, {kArquivos, kRestos, preencheMes});
}
