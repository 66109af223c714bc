// The carried-over commitment files of group CONTÁBIL (restos a pagar and their movements), written
// by January, March and closing runs through the real screen on a small fixture, for every
// layout year.
#include "generator_fixture.h"

#include "core/dm.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <functional>

using namespace zumar;
using namespace zumar::engine;
using namespace zumar::test;

namespace {

constexpr int kPrefeitura = 4;   // entity 7, listed last by name
constexpr int kJaneiro = 0;
constexpr int kMarco = 2;
constexpr int kEncerramento = 12;

const QStringList kArquivos = {
    u"RestosPagar.xml"_qs, u"AnulacaoRestosPagar.xml"_qs, u"LiquidacaoRestosPagar.xml"_qs,
    u"AnulacaoLiquidacaoRestosPagar.xml"_qs, u"PagamentoRestosPagar.xml"_qs, u"AnulacaoPagamentoRestosPagar.xml"_qs,
    u"RetencaoRestosPagar.xml"_qs, u"AnulacaoRetencaoRestosPagar.xml"_qs};

// @ANO@ is the fiscal year, @ANT@ the year before. Balances are those of 31 December.
const char* const kFixture[] = {
    "update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7",
    "update CADCLI set DB = 1",
    // Allocations of carried-over commitments (extra, account 3211…), not processed (31) and
    // processed (32); one without the extra flag; an ordinary one; one of another entity.
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO, RPROC)"
    " values (31, 1, 31, 7, '020100', '04', '122', '0001', '2001', 'S', '32110000', 'N')",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO, RPROC)"
    " values (32, 1, 32, 7, '030100', '12', '361', '0002', '2010', 'S', '32110000', 'S')",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO, RPROC)"
    " values (33, 1, 33, 7, '040100', '10', '301', '0003', '2020', null, '33903000', null)",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO, RPROC)"
    " values (34, 1, 34, 7, '050100', '04', '122', '0001', '2002', 'N', '33903000', 'N')",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO, RPROC)"
    " values (35, 1, 35, 3, '090100', '17', '512', '0003', '1001', 'S', '32110000', 'N')",
    // Out of every movement file: personnel of the year (not extra) and extra-budgetary but not
    // personnel.
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO, RPROC)"
    " values (36, 1, 36, 7, '060100', '04', '122', '0001', '2003', 'N', '32110000', 'N')",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO, RPROC)"
    " values (37, 1, 37, 7, '070100', '04', '122', '0001', '2004', 'S', '21880000', 'N')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP, INSMF)"
    " values (41, 1, 141, '12345678000195', 'Papelaria', 1, '12.345.678/0001-95')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP, INSMF)"
    " values (42, 1, 142, '52998224725', 'JOÃO DA SILVA', 2, '529.982.247-25')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (1, 1, 1, 'PREGAO ELETRONICO')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (2, 1, 2, 'DISPENSA DE LICITACAO')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO)"
    " values (1, 1, 1, 7, 'PL-12', 3, '@ANT@-02-20', 1, '12/@ANT@', @ANT@)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (1, 1, 1, 1)",
    // Processes of 41 (a tender in state 2, homologated) and 42 (concluded, not homologated): not named.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO)"
    " values (2, 1, 2, 7, 'PL-12', 2, '@ANT@-02-21', 1, '13/@ANT@', @ANT@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO)"
    " values (3, 1, 3, 7, 'PL-12', 3, null, 1, '14/@ANT@', @ANT@)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (2, 1, 2, 2)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (3, 1, 3, 3)",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-12', '12')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, CONTRATO_XML) values (50, 1, 50, 7, '2025000123')",
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV) values (60, 1, 60, 7, '123')",

    // 40: settled in part and paid in part (processed and not processed), type "GL" kept from
    // its year, a tender, amount as issued 1200 of which 1000 remained; the commitment that the
    // movements below trace.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, VAORIGINAL, TPEM, TPEM_RESTO, PRODU, FK_DESDIS,"
    " FK_DESFOR, NUMLIC, CATEC, ANO_RESTO, CODLO_ANT, CFPRO_ANT, CATEC_ANT) values (301, 1, 3001, 40, '@ANT@-05-10',"
    " 1000.00, 1200.00, 'OR', 'GL', 'Material de limpeza', 31, 41, 1, '3.3.90.30.00', @ANT@, '01.02.00',"
    " '04.122.0001.2001', '3.3.90.39.00')",
    // 41: settled and paid in full, on a processed allocation, with a contract and an agreement.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO,"
    " FK_CONTRATOS, FK_CADCONV, NUMLIC) values (302, 1, 3002, 41, '@ANT@-06-01', 500.00, 'ES', 'Coleta de lixo', 32, 42,"
    " '3.3.90.39.00', @ANT@, 50, 60, 2)",
    // 42: settled in full and paid in part (processed only).
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO,"
    " NUMLIC) values (303, 1, 3003, 42, '@ANT@-07-01', 800.00, 'OR', 'Reforma', 31, 41, '4.4.90.51.00', @ANT@, 3)",
    // 43: a not-processed balance of exactly 0.01, on an allocation without the extra flag, "gl".
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO)"
    " values (304, 1, 3004, 43, '@ANT@-08-01', 250.00, 'gl', 'Diárias', 33, 42, '3.3.90.14.00', @ANT@)",
    // Stay out: another entity; an ordinary allocation of the year before.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO)"
    " values (305, 1, 3005, 45, '@ANT@-08-02', 90.00, 'OR', 'Outra entidade', 35, 41, '3.3.90.30.00', @ANT@)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO)"
    " values (306, 1, 3006, 46, '@ANT@-08-03', 70.00, 'OR', 'Ordinário', 34, 41, '3.3.90.30.00', @ANT@)",
    // Of the fiscal year on an ordinary allocation, for the closing package: unpaid and not
    // settled; the same of type "EX"; settled in full and unpaid; unpaid without a type (not "EX").
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC)"
    " values (307, 1, 3007, 47, '@ANO@-02-10', 400.00, 'OR', 'A inscrever', 34, 41, '3.3.90.30.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC)"
    " values (308, 1, 3008, 48, '@ANO@-02-11', 300.00, 'EX', 'Extraorçamentário', 34, 41, '3.3.90.30.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC)"
    " values (309, 1, 3009, 49, '@ANO@-02-12', 300.00, 'OR', 'Liquidado', 34, 41, '3.3.90.30.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC)"
    " values (313, 1, 3013, 93, '@ANO@-02-13', 120.00, null, 'Sem tipo', 34, 41, '3.3.90.30.00')",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3001, 1, 1000, 700, 600)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3002, 1, 500, 500, 500)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3003, 1, 800, 800, 300)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3004, 1, 250, 249.99, 249.99)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3005, 1, 90, 0, 0)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3006, 1, 70, 0, 0)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3007, 1, 400, 0, 0)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3008, 1, 300, 0, 0)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3009, 1, 300, 300, 0)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3013, 1, 120, 0, 0)",
    // Another date: never read.
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-03-31', 3006, 1, 70, 0, 0)",
    // Another database's balance of 40's key, with nothing in it; balances of 51 and 52 (not
    // extra, not personnel), which stay out all the same.
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3001, 2, 0, 0, 0)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3017, 1, 100, 0, 0)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3018, 1, 100, 0, 0)",
    // 60: of the fiscal year and paid in full, not inscribed at closing; 61: carried over with
    // nothing left (every procedure row is written before 2024, none after).
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC)"
    " values (330, 1, 3030, 60, '@ANO@-02-14', 200.00, 'OR', 'Pago', 34, 41, '3.3.90.30.00')",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3030, 1, 200, 200, 200)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO)"
    " values (331, 1, 3031, 61, '@ANT@-10-01', 0.00, 'OR', 'Sem saldo', 31, 41, '3.3.90.30.00', @ANT@)",
    "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('@ANO@-12-31', 3031, 1, 0, 0, 0)",
    // 62 reinforced 40 the year before and is annulled in full in March (written partial: only a
    // commitment's amount makes an annulment whole); 64 reinforces 40 in March (no annulment).
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, REFORCO, PRODU, FK_DESDIS, FK_DESFOR, PKEMPA, ANO_RESTO)"
    " values (332, 1, 3032, 62, '@ANT@-09-01', 50.00, 'S', 'Reforço', 31, 41, 3001, @ANT@)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FK_DESDIS, FK_DESFOR, PKEMPA)"
    " values (333, 1, 3033, 63, '@ANO@-03-12', -50.00, 'Anulação do reforço', 31, 41, 3032)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, REFORCO, PRODU, FK_DESDIS, FK_DESFOR, PKEMPA)"
    " values (334, 1, 3034, 64, '@ANO@-03-25', 20.00, 'S', 'Reforço de março', 31, 41, 3001)",

    // Annulments in March: part of 40; 42 in two steps, the second taking the rest.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FK_DESDIS, FK_DESFOR, PKEMPA, CODLO_ANT)"
    " values (310, 1, 3010, 90, '@ANO@-03-15', -100.00, 'Anulação parcial', 31, 41, 3001, '01.02.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FK_DESDIS, FK_DESFOR, PKEMPA)"
    " values (311, 1, 3011, 91, '@ANO@-03-17', -300.00, 'Primeira parte', 31, 41, 3003)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FK_DESDIS, FK_DESFOR, PKEMPA)"
    " values (312, 1, 3012, 92, '@ANO@-03-18', -500.00, 'O restante', 31, 41, 3003)",

    // Settlements of 40: June of the year before with an invoice (paid in March with a
    // withholding), March with a receipt, annulled in part, and March of the year before.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (401, 1, 301, 3001, 1, '@ANT@-06-01', 700.00, 'NOTA FISCAL', 'Entrega de material')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (402, 1, 301, 3001, 2, '@ANO@-03-05', 200.00, 'Recibo', 'Segunda entrega')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (403, 1, 301, 3001, 3, 2, '@ANO@-03-20', -50.00, 'RECIBO', 'Glosa parcial')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (404, 1, 301, 3001, 5, '@ANT@-03-15', 100.00, 'FOLHA', 'Março anterior')",
    "insert into NOTA (PK_NOTA, DB, PKEMP, NUMSUB, NOTA, SERIE, NFE_CHAVE_ACESSO)"
    " values (41, 1, 3001, 1, '000123', 'A-1', '35250312345678000195550010000001231000001234')",
    "insert into VIEWLIQ_DOCFISCAL (FK_DESPES, PKEMP, NUMSUB, NUMDOC) values (301, 3001, 2, 'RB-9')",
    // 41 (processed): settled in March with a "Nota" but no invoice, and annulled in full.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (405, 1, 302, 3002, 1, '@ANO@-03-08', 500.00, 'Nota', 'Coleta')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (406, 1, 302, 3002, 2, 1, '@ANO@-03-22', -500.00, 'Nota', 'Estorno')",
    // An ordinary allocation's settlement: stays out.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (407, 1, 306, 3006, 1, '@ANO@-03-09', 70.00, 'RECIBO', 'Ordinário')",

    // Payment of 40's June settlement in March, in two splits of one order and day, with a
    // withholding; its annulment in part, annulling the whole withholding; an April payment.
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (31, 1, 31, 731, '@ANO@-03-10', 'S', 400.00, 'Pagamento de restos')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (32, 1, 32, 732, '@ANO@-03-25', 'S', -100.00, 'Estorno de restos')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (33, 1, 33, 733, '@ANO@-04-05', 'S', 50.00, 'Abril')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (34, 1, 34, 734, '@ANO@-12-10', 'S', 500.00, 'Dezembro')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (501, 1, 31, 40, 40, 300.00, 3001, 1, 731, '@ANO@-03-10')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (502, 1, 31, 40, 40, 100.00, 3001, 1, 731, '@ANO@-03-10')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (503, 1, 32, 40, 40, -100.00, 3001, 4, 732, '@ANO@-03-25')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (504, 1, 33, 40, 40, 50.00, 3001, 1, 733, '@ANO@-04-05')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (505, 1, 34, 41, 41, 500.00, 3002, 1, 734, '@ANO@-12-10')",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (31, 1, 3001, 1, 1, null)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (32, 1, 3001, 4, null, 1)",
    // Commitment 43 shares sub-number 1: the annulled sub-commitment must be 40's own.
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (34, 1, 3004, 1, 7, null)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG, FK_ORDPAG, FK_DESSUB) values (31, 1, 3001, 1, 31, 31, 31)",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, COD_TCE) values (31, 1, 900, '01')",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (31, 1, 3001, 1, 900, 30.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (32, 1, 3001, 4, 900, -30.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (34, 1, 3004, 1, 900, 5.00)",

    // Commitment 45 of another entity moves in March as 40 does: none of its movements is read.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FK_DESDIS, FK_DESFOR, PKEMPA)"
    " values (314, 1, 3014, 94, '@ANO@-03-16', -10.00, 'Anulação de outra entidade', 35, 41, 3005)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (408, 1, 305, 3005, 1, '@ANO@-03-06', 90.00, 'RECIBO', 'Outra entidade')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (409, 1, 305, 3005, 2, 1, '@ANO@-03-21', -20.00, 'RECIBO', 'Estorno de outra entidade')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (44, 1, 44, 744, '@ANO@-03-11', 'S', 90.00, 'Outra entidade')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (45, 1, 45, 745, '@ANO@-03-26', 'S', -20.00, 'Estorno de outra entidade')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (514, 1, 44, 45, 45, 90.00, 3005, 1, 744, '@ANO@-03-11')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (515, 1, 45, 45, 45, -20.00, 3005, 3, 745, '@ANO@-03-26')",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (40, 1, 3005, 1, 1, null)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (41, 1, 3005, 3, null, 1)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG, FK_ORDPAG, FK_DESSUB) values (35, 1, 3005, 1, 44, 44, 40)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (37, 1, 3005, 1, 900, 9.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (38, 1, 3005, 3, 900, -9.00)",

    // Commitments 51 (personnel of the year, not extra) and 52 (extra, not personnel): annulled,
    // settled and paid with a withholding in March, and never read.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO)"
    " values (317, 1, 3017, 51, '@ANT@-12-01', 100.00, 'OR', 'Folha extra', 36, 42, '3.1.90.11.00', @ANT@)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO)"
    " values (318, 1, 3018, 52, '@ANT@-12-02', 100.00, 'OR', 'Consignação', 37, 42, '3.3.90.30.00', @ANT@)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FK_DESDIS, FK_DESFOR, PKEMPA)"
    " values (319, 1, 3019, 95, '@ANO@-03-16', -10.00, 'Anulação da folha', 36, 42, 3017)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FK_DESDIS, FK_DESFOR, PKEMPA)"
    " values (320, 1, 3020, 96, '@ANO@-03-16', -10.00, 'Anulação da consignação', 37, 42, 3018)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (417, 1, 317, 3017, 1, '@ANO@-03-09', 90.00, 'FOLHA', 'Folha')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (418, 1, 318, 3018, 1, '@ANO@-03-09', 90.00, 'RECIBO', 'Consignação')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (46, 1, 46, 746, '@ANO@-03-12', 'S', 90.00, 'Folha')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (47, 1, 47, 747, '@ANO@-03-12', 'S', 90.00, 'Consignação')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (516, 1, 46, 51, 51, 90.00, 3017, 1, 746, '@ANO@-03-12')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (517, 1, 47, 52, 52, 90.00, 3018, 1, 747, '@ANO@-03-12')",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (39, 1, 3017, 1, 900, 10.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (40, 1, 3018, 1, 900, 10.00)",

    // 42's September settlement, annulled in part in March (so reported again from 2025) and paid
    // in February; that payment is annulled in March in two splits, summed into one record.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (410, 1, 303, 3003, 1, '@ANT@-09-10', 800.00, 'RECIBO', 'Reforma')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (411, 1, 303, 3003, 2, 1, '@ANO@-03-12', -80.00, 'RECIBO', 'Glosa da reforma')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (41, 1, 41, 741, '@ANO@-02-10', 'S', 200.00, 'Parcela da reforma')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (42, 1, 42, 742, '@ANO@-03-19', 'S', -200.00, 'Estorno da parcela')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (510, 1, 41, 42, 42, 200.00, 3003, 1, 741, '@ANO@-02-10')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (511, 1, 42, 42, 42, -120.00, 3003, 5, 742, '@ANO@-03-19')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (512, 1, 42, 42, 42, -80.00, 3003, 5, 742, '@ANO@-03-19')",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (38, 1, 3003, 1, 1, null)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (39, 1, 3003, 5, null, 1)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG, FK_ORDPAG, FK_DESSUB) values (34, 1, 3003, 1, 41, 41, 38)",
    // A March payment of 42's settlement by a later order than 53's payments: listed by commitment.
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (51, 1, 51, 760, '@ANO@-03-28', 'S', 10.00, 'Parcela final da reforma')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (520, 1, 51, 42, 42, 10.00, 3003, 1, 760, '@ANO@-03-28')",
    // Two more settlements of 42 from the year before, the later sub-number stored first: listed
    // by number in the 2026 January file.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (424, 1, 303, 3003, 4, '@ANT@-10-01', 20.00, 'RECIBO', 'Pintura')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (425, 1, 303, 3003, 3, '@ANT@-11-01', 10.00, 'RECIBO', 'Acabamento')",
    // As much as 42's March annulment takes from its sub-number 1: 42's own settlement 6 and
    // 43's settlement 1; the annulment stays partial.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (428, 1, 303, 3003, 6, '@ANT@-12-01', 80.00, 'RECIBO', 'Ajuste')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (427, 1, 304, 3004, 1, '@ANT@-08-15', 80.00, 'RECIBO', 'Diárias')",

    // 53, of January of the year before: a February settlement annulled in March of that year
    // and a January one paid with a withholding in March of that year (neither reported again),
    // that payment annulled in full now; an April settlement paid with a withholding in March by
    // an order not completed (not reported again).
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO)"
    " values (321, 1, 3021, 53, '@ANT@-01-10', 200.00, 'OR', 'Manutenção', 31, 41, '3.3.90.39.00', @ANT@)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (412, 1, 321, 3021, 1, '@ANT@-02-05', 50.00, 'RECIBO', 'Fevereiro anterior')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (413, 1, 321, 3021, 2, 1, '@ANT@-03-07', -50.00, 'RECIBO', 'Estorno anterior')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (414, 1, 321, 3021, 3, '@ANT@-01-20', 60.00, 'RECIBO', 'Janeiro anterior')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (419, 1, 321, 3021, 5, '@ANT@-04-10', 40.00, 'RECIBO', 'Abril anterior')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (37, 1, 37, 737, '@ANT@-03-02', 'S', 60.00, 'Pagamento anterior')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (38, 1, 38, 738, '@ANO@-03-21', 'S', -60.00, 'Estorno integral')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (43, 1, 43, 743, '@ANO@-03-24', 'N', 40.00, 'Ordem em aberto')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (506, 1, 37, 53, 53, 60.00, 3021, 3, 737, '@ANT@-03-02')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (507, 1, 38, 53, 53, -60.00, 3021, 4, 738, '@ANO@-03-21')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (513, 1, 43, 53, 53, 40.00, 3021, 5, 743, '@ANO@-03-24')",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (35, 1, 3021, 3, 3, null)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (36, 1, 3021, 4, null, 3)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG, FK_ORDPAG, FK_DESSUB) values (32, 1, 3021, 3, 37, 37, 35)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (35, 1, 3021, 3, 900, 6.00)",
    // Not reported again either: 53's February settlement, named by a positive row of March (no
    // annulment); its April one, whose order of another database is completed; its May one, paid
    // in March by a completed order with a withholding of nothing.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (420, 1, 321, 3021, 6, 1, '@ANO@-03-26', 10.00, 'RECIBO', 'Complemento')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (48, 2, 43, 843, '@ANO@-03-24', 'S', 40.00, 'Outro banco')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (421, 1, 321, 3021, 7, '@ANT@-05-10', 30.00, 'RECIBO', 'Maio anterior')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (49, 1, 49, 749, '@ANO@-03-22', 'S', 30.00, 'Maio anterior')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (518, 1, 49, 53, 53, 30.00, 3021, 7, 749, '@ANO@-03-22')",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (41, 1, 3021, 7, 900, 0.00)",
    // 65, a personnel commitment of the fiscal year on the extra allocation, settled in February
    // and paid in March with two withholdings, one on a revenue account of another database (out
    // in every year); in 2024 its withholding names its settlement. A withholding of nothing on 40's
    // annulling sub-commitment 4, on an account of its own.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC)"
    " values (335, 1, 3035, 65, '@ANO@-02-01', 100.00, 'OR', 'Folha do ano', 31, 41, '3.1.90.11.00')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (422, 1, 335, 3035, 1, '@ANO@-02-10', 100.00, 'FOLHA', 'Folha do ano')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (50, 1, 50, 750, '@ANO@-03-05', 'S', 100.00, 'Folha do ano')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (519, 1, 50, 65, 65, 100.00, 3035, 1, 750, '@ANO@-03-05')",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, COD_TCE) values (32, 2, 901, '02')",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, COD_TCE) values (33, 1, 903, '03')",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (42, 1, 3035, 1, 900, 8.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (43, 1, 3035, 1, 901, 2.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (44, 1, 3001, 4, 903, 0.00)",
    // A third withholding of 65, stored last, first by its account.
    "insert into RECDIS (PK_RECDIS, DB, FICHA, COD_TCE) values (34, 1, 899, '04')",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (45, 1, 3035, 1, 899, 1.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (36, 1, 3021, 5, 900, 4.00)",

    // 44 returns the advance 39 paid in November: its settlement and payment are annulled in
    // full in March, and each annulment names the advance's settlement and payment.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FK_DESDIS, FK_DESFOR, CATEC, ANO_RESTO)"
    " values (316, 1, 3016, 39, '@ANT@-11-01', 300.00, 'AD', 'Adiantamento', 34, 42, '3.3.90.33.00', @ANT@)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, TPEM_RESTO, PRODU, FK_DESDIS, FK_DESFOR, CATEC,"
    " ANO_RESTO, ORDCRE) values (315, 1, 3015, 44, '@ANT@-11-10', 300.00, 'DA', 'DA', 'Devolução de adiantamento', 31, 42,"
    " '3.3.90.33.00', @ANT@, 71)",
    "insert into ADIANTAMENTO (PK_ADIANTAMENTO, DB, PKEMP, NUMSUB) values (31, 1, 3016, 1)",
    "insert into ADIANT_DEVOLUCAO (PK_ADIANT_DEVOLUCAO, DB, FK_ADIANTAMENTO) values (31, 1, 31)",
    "insert into ORDCRE (PK_ORDCRE, DB, ORDCRE, FK_ADIANT_DEVOLUCAO) values (31, 1, 71, 31)",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (39, 1, 39, 739, '@ANT@-11-02', 'S', 300.00, 'Adiantamento')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (40, 1, 40, 740, '@ANO@-03-16', 'S', -300.00, 'Devolução do adiantamento')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (508, 1, 39, 39, 39, 300.00, 3016, 1, 739, '@ANT@-11-02')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (509, 1, 40, 44, 44, -300.00, 3015, 2, 740, '@ANO@-03-16')",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (37, 1, 3016, 1, 1, null)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG, FK_ORDPAG, FK_DESSUB) values (33, 1, 3016, 1, 39, 39, 37)",
    // Stored before the return's first settlement by sub-number: not the one annulled.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (426, 1, 315, 3015, 3, '@ANT@-11-11', 5.00, 'RECIBO', 'Diferença da devolução')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (415, 1, 315, 3015, 1, '@ANT@-11-12', 300.00, 'RECIBO', 'Devolução')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (416, 1, 315, 3015, 2, null, '@ANO@-03-14', -300.00, 'RECIBO', 'Estorno da devolução')",
};

class CarriedOver : public PackageFiles {
protected:
    // A run of `ano` and month (screen index) for the city hall over the fixture, with the
    // carried-over files and the current year's `outros` ticked.
    // `antes` changes the fixture once the screen is set, before the run.
    void gera(int ano, int mes, const QStringList& outros = {}, const std::function<void()>& antes = {})
    {
        instalaCom(ano, kFixture);
        abreTela();
        escolheMes(mes);
        escolheEntidade(kPrefeitura);
        for (const char* modulo : {"chkModulo_VI", "chkModulo_VII"})
            box(modulo)->setChecked(false);
        for (QCheckBox* caixa : m_tela->findChild<QWidget*>(u"grpModulo_II"_qs)->findChildren<QCheckBox*>()) {
            const QString arquivo = caixa->objectName().mid(3) + u".xml"_qs;
            caixa->setChecked(kArquivos.contains(arquivo) || outros.contains(arquivo));
        }
        saidaTemporaria();
        if (antes)
            antes();
        m_messages.clear();
        ASSERT_TRUE(m_tela->motor()->botaoGerarArquivos()) << m_messages.texts().join(u'\n').toStdString();
    }

    QString caminho(const QString& arquivo) const { return m_tela->motor()->Caminho + u"CONTÁBIL/"_qs + arquivo; }
    QStringList chaves(const QString& arquivo, const char* elemento) const
    {
        return valores(caminho(arquivo), QLatin1String(elemento));
    }
    // The `elemento` of the records of `arquivo` that name the commitment `empenho` (none where
    // the layout lacks the element).
    QStringList doEmpenho(const QString& arquivo, const char* elemento, const QString& empenho) const
    {
        const QStringList todos = chaves(arquivo, elemento);
        const QStringList empenhos = chaves(arquivo, "NumeroEmpenho");
        if (!todos.isEmpty())
            EXPECT_EQ(todos.size(), empenhos.size()) << arquivo.toStdString();
        QStringList escolhidos;
        for (qsizetype i = 0; i < qMin(todos.size(), empenhos.size()); ++i)
            if (empenhos[i] == empenho)
                escolhidos << todos[i];
        return escolhidos;
    }
};

struct Execucao {
    int ano;
    int mes;   // screen index
};

std::string nomeMes(int mes)
{
    return mes == kEncerramento ? "13" : (mes < 9 ? "0" : "") + std::to_string(mes + 1);
}

void PrintTo(const Execucao& e, std::ostream* os) { *os << e.ano << '/' << nomeMes(e.mes); }

class CarriedOverRuns : public CarriedOver, public ::testing::WithParamInterface<Execucao> {
protected:
    void confereComEsperados(bool segundaEntidade)
    {
        const Execucao e = GetParam();
        gera(e.ano, e.mes, {}, segundaEntidade ? [] { copiaOutrasEntidades(DM->Conexao); } : std::function<void()>());
        EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
        for (const QString& arquivo : kArquivos) {
            const QString golden = QStringLiteral(ZUMAR_GOLDEN_DIR "/%1/%2-%3.xml")
                                       .arg(e.ano)
                                       .arg(arquivo.chopped(4), QString::fromStdString(nomeMes(e.mes)));
            EXPECT_TRUE(bateComEsperado(conteudo(caminho(arquivo)), golden)) << golden.toStdString();
        }
    }
};

// ZUMAR_UPDATE_GOLDEN=1 writes the expected files from this run; read them before trusting them.
TEST_P(CarriedOverRuns, FilesMatchTheExpectedBytes)
{
    confereComEsperados(false);
}

// The fixture copied into three other entities (same codes, other values; one keeps the
// commitment keys, one has lower keys) changes no file.
TEST_P(CarriedOverRuns, ASecondEntityChangesNoFile)
{
    confereComEsperados(true);
}

INSTANTIATE_TEST_SUITE_P(Years, CarriedOverRuns,
                         ::testing::Values(Execucao{2023, kJaneiro}, Execucao{2023, kMarco}, Execucao{2023, kEncerramento},
                                           Execucao{2024, kJaneiro}, Execucao{2024, kMarco}, Execucao{2024, kEncerramento},
                                           Execucao{2025, kJaneiro}, Execucao{2025, kMarco}, Execucao{2025, kEncerramento},
                                           Execucao{2026, kJaneiro}, Execucao{2026, kMarco}, Execucao{2026, kEncerramento}),
                         [](const auto& info) {
                             return std::to_string(info.param.ano) + "_" + nomeMes(info.param.mes);
                         });

// Commitment 40 traced through its annulment, settlements, payment, withholding and their
// annulments: every file names it by the same number, and each annulment names a record of the
// file it annuls. From 2024 the current year's payment file reports its payment too, by the
// same numbers.
// From 2026 the carried-over settlement's query replaces what the SQL memo showed before it.
class CarriedOverEcho : public CarriedOver, public ::testing::WithParamInterface<int> {};

TEST_P(CarriedOverEcho, The2026SettlementQueryAloneIsLeftInTheSqlMemo)
{
    const int ano = GetParam();
    gera(ano, kMarco);
    const QString memo = m_tela->findChild<QPlainTextEdit*>(u"MemoSql"_qs)->toPlainText();
    EXPECT_EQ(memo.contains(u"CALCULA_SITUACAO"_qs), ano < 2026);   // the query of RestosPagar.xml, run before
    EXPECT_EQ(memo.startsWith(u"select"_qs), ano >= 2026);
    EXPECT_TRUE(memo.contains(u"from VIEWLIQ a"_qs));
}

INSTANTIATE_TEST_SUITE_P(Years, CarriedOverEcho, ::testing::Values(2025, 2026));

class CarriedOverKeys : public CarriedOver, public ::testing::WithParamInterface<int> {};

TEST_P(CarriedOverKeys, OneCommitmentHasTheSameNumbersInEveryFile)
{
    const int ano = GetParam();
    gera(ano, kMarco, {u"PagamentoEmpenho.xml"_qs, u"LiquidacaoEmpenho.xml"_qs});
    const QString rastreado = QString::number(ano - 1) + u"000000040"_qs;
    EXPECT_TRUE(chaves(u"RestosPagar.xml"_qs, "Numero").contains(rastreado));
    for (const auto& [arquivo, elemento] : {std::pair{u"AnulacaoRestosPagar.xml"_qs, "NumeroRestosPagar"},
                                           std::pair{u"LiquidacaoRestosPagar.xml"_qs, "NumeroEmpenho"},
                                           std::pair{u"LiquidacaoRestosPagar.xml"_qs, "NumeroRestosPagar"},
                                           std::pair{u"AnulacaoLiquidacaoRestosPagar.xml"_qs, "NumeroEmpenho"},
                                           std::pair{u"PagamentoRestosPagar.xml"_qs, "NumeroEmpenho"},
                                           std::pair{u"PagamentoRestosPagar.xml"_qs, "NumeroRestosPagar"},
                                           std::pair{u"RetencaoRestosPagar.xml"_qs, "NumeroEmpenho"},
                                           std::pair{u"RetencaoRestosPagar.xml"_qs, "NumeroRestosPagar"},
                                           std::pair{u"AnulacaoRetencaoRestosPagar.xml"_qs, "NumeroEmpenho"},
                                           std::pair{u"AnulacaoRetencaoRestosPagar.xml"_qs, "NumeroRestosPagar"}})
        EXPECT_TRUE(chaves(arquivo, elemento).contains(rastreado)) << arquivo.toStdString() << ' ' << elemento;
    // The payment annulment alone names the commitment by its bare number.
    const QString anulacaoPagamento = u"AnulacaoPagamentoRestosPagar.xml"_qs;
    EXPECT_TRUE(chaves(anulacaoPagamento, "NumeroEmpenho").contains(u"40"_qs));
    EXPECT_FALSE(chaves(anulacaoPagamento, "NumeroEmpenho").contains(rastreado));

    const QStringList pagamentos = doEmpenho(u"PagamentoRestosPagar.xml"_qs, "Numero", rastreado);
    ASSERT_EQ(pagamentos, QStringList{u"0000073100000040"_qs});
    EXPECT_EQ(doEmpenho(anulacaoPagamento, "NumeroPagamentoRestosPagar", u"40"_qs), pagamentos);
    EXPECT_EQ(doEmpenho(u"RetencaoRestosPagar.xml"_qs, "NumeroPagamentoRestosPagar", rastreado), pagamentos);
    EXPECT_EQ(doEmpenho(u"AnulacaoRetencaoRestosPagar.xml"_qs, "NumeroRetencaoRestosPagar", rastreado),
              doEmpenho(u"RetencaoRestosPagar.xml"_qs, "Numero", rastreado));
    // From 2025 40's settlements paid or annulled in the month are reported again. (Those of 53,
    // paid or annulled in the month of another year, and 44's returned advance are not.)
    if (ano >= 2025) {
        const QStringList liquidacoes = chaves(u"LiquidacaoRestosPagar.xml"_qs, "Numero");
        for (const auto& [arquivo, elemento] :
             {std::pair{u"AnulacaoLiquidacaoRestosPagar.xml"_qs, "NumeroLiquidacaoRestosPagar"},
              std::pair{u"AnulacaoRetencaoRestosPagar.xml"_qs, "NumeroLiquidacaoRestosPagar"},
              std::pair{u"RetencaoRestosPagar.xml"_qs, "NumeroLiquidacaoRestosPagar"},
              std::pair{u"PagamentoRestosPagar.xml"_qs, "NumeroLiquidacaoRestosPagar"}})
            for (const QString& numero : doEmpenho(arquivo, elemento, rastreado))
                EXPECT_TRUE(liquidacoes.contains(numero)) << arquivo.toStdString() << " names " << numero.toStdString();
    }
    if (ano >= 2024)
        EXPECT_EQ(doEmpenho(u"PagamentoEmpenho.xml"_qs, "Numero", rastreado), pagamentos);
    // So does its settlement file, for 40's settlement of March: a personnel commitment paid in the month.
    EXPECT_EQ(doEmpenho(u"LiquidacaoEmpenho.xml"_qs, "Data", rastreado).contains(QString::number(ano) + u"-03-05"_qs),
              ano >= 2024);
}

INSTANTIATE_TEST_SUITE_P(Years, CarriedOverKeys, ::testing::Values(2023, 2024, 2025, 2026));

// The withholding annulment of commitment 40 annuls sub-commitment 4, which names sub-number 1;
// commitment 43 has a sub-number 1 of its own and must not double the annulled amount, and the
// withholding itself is counted once though its payment was split twice.
TEST_F(CarriedOver, AWithholdingIsCountedOnceAndOnlyForItsOwnCommitment)
{
    gera(2026, kMarco);
    EXPECT_EQ(doEmpenho(u"RetencaoRestosPagar.xml"_qs, "Valor", u"2025000000040"_qs), QStringList{u"30.00"_qs});
    EXPECT_EQ(chaves(u"AnulacaoRetencaoRestosPagar.xml"_qs, "Valor"), QStringList{u"30.00"_qs});
    EXPECT_EQ(chaves(u"AnulacaoRetencaoRestosPagar.xml"_qs, "AnulacaoParcial"), QStringList{u"2"_qs});
    EXPECT_EQ(chaves(u"AnulacaoRetencaoRestosPagar.xml"_qs, "NumeroLiquidacaoRestosPagar"),
              QStringList{u"2025000000400001"_qs});
}

// An annulment is whole only when it annuls the withheld amount to the cent: 16.05 of 16.14 is
// partial, though both read 16.1 to a tenth.
struct AnulacaoRetida {
    const char* nome;
    const char* retido;
    const char* anulado;
    const char* parcial;
};

class CarriedOverAnnulment : public CarriedOver, public ::testing::WithParamInterface<AnulacaoRetida> {};

TEST_P(CarriedOverAnnulment, IsWholeOnlyToTheCent)
{
    const AnulacaoRetida& c = GetParam();
    gera(2026, kMarco, {}, [&c] {
        DM->Conexao.execute(u"update DESCSUB set VALOR = "_qs + QLatin1String(c.retido) + u" where PK_DESCSUB = 31"_qs);
        DM->Conexao.execute(u"update DESCSUB set VALOR = -"_qs + QLatin1String(c.anulado) + u" where PK_DESCSUB = 32"_qs);
    });
    EXPECT_EQ(chaves(u"AnulacaoRetencaoRestosPagar.xml"_qs, "Valor"), QStringList{QLatin1String(c.anulado)});
    EXPECT_EQ(chaves(u"AnulacaoRetencaoRestosPagar.xml"_qs, "AnulacaoParcial"), QStringList{QLatin1String(c.parcial)});
}

INSTANTIATE_TEST_SUITE_P(Amounts, CarriedOverAnnulment, ::testing::Values(
    AnulacaoRetida{"WholeWithCents", "16.05", "16.05", "2"},
    AnulacaoRetida{"PartByCents", "16.14", "16.05", "1"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
