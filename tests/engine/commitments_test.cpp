// The creditor and commitment-cycle files of group CONTÁBIL, written by a March run through the
// real screen on a small fixture, for every layout year.
#include "generator_fixture.h"

#include "core/data/database_error.h"
#include "core/data/format_settings.h"
#include "core/dm.h"
#include "engine/log/report_preview.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

using namespace zumar;
using namespace zumar::engine;
using namespace zumar::test;

namespace {

constexpr int kPrefeitura = 4;   // entity 7, listed last by name
constexpr int kMarco = 2;

const QStringList kArquivos = {
    u"Fornecedor.xml"_qs, u"ListaFornecedor.xml"_qs, u"ModificacaoPrograma.xml"_qs, u"Empenho.xml"_qs,
    u"ReforcoEmpenho.xml"_qs, u"AnulacaoEmpenho.xml"_qs, u"LiquidacaoEmpenho.xml"_qs,
    u"AnulacaoLiquidacaoEmpenho.xml"_qs, u"PagamentoEmpenho.xml"_qs, u"AnulacaoPagamentoEmpenho.xml"_qs,
    u"RetencaoEmpenho.xml"_qs, u"AnulacaoRetencaoEmpenho.xml"_qs};

// The city hall's month, @ANO@ the fiscal year and @ANT@ the year before. Entity 3 and the
// year before hold what must stay out; the comments name what each row shows.
const char* const kFixture[] = {
    // Allocations: a source of funds of 11 digits with "0000" as characters 5 to 8, one of 10.
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONRO, EXTRA, BALCO)"
    " values (1, 1, 10, 7, '020100', '04', '122', '0001', '2001', '15000000000', 'N', '33903000')",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONRO, EXTRA, BALCO)"
    " values (2, 1, 11, 7, '020200', '12', '361', '0002', '2010', '1500100100', 'N', '31901100')",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONRO, EXTRA, BALCO)"
    " values (3, 1, 12, 7, '020300', '04', '122', '0001', '2002', '15000000000', 'S', '33903000')",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONRO, EXTRA, BALCO)"
    " values (4, 1, 13, 3, '090100', '17', '512', '0003', '1001', '15000000000', 'N', '33903000')",

    // Creditors: kinds 1, 2 and 3; two activities; one of another entity, one of the year before,
    // one named only by an annulment.
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP)"
    " values (1, 1, 101, '12345678000195', 'Papelaria São José & Cia \"Ltda\", filial\r\nCentro', 1)",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) values (2, 1, 102, '52998224725', 'JOÃO DA SILVA', 2)",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) values (3, 1, 103, '11222333000181', 'Construtora Ômega', 3)",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) values (4, 1, 104, '44444444000144', 'Outra Entidade', 1)",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) values (5, 1, 105, '55555555000155', 'Ano Anterior', 1)",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) values (6, 1, 106, '66666666000166', 'Só Anulação', null)",
    // Another database's creditor with the code of João: names no commitment of this one.
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) values (7, 2, 102, '77777777000177', 'Outro Banco', 1)",
    // Named in the month only by a contract (9) or a bid (10); named only outside the month, by
    // a commitment, a contract and a bid of February (8); the creditors of another entity (4)
    // and of the year before (5) also hold a contract and a bid of their own entity or year.
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) values (8, 1, 108, '88888888000188', 'Só Fevereiro', 1)",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) values (9, 1, 109, '99999999000199', 'Só Contrato', 1)",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) values (10, 1, 110, '10101010000110', 'Só Proposta', 1)",
    // Construtora Ômega's second activity is stored before its first: the first by key is written.
    "insert into DESFOR_ATIV (PK_DESFOR_ATIV, DB, CLASSE) values (3, 1, '4930-2/02')",
    "insert into DESFOR_ATIVIDADES (PK_DESFOR_ATIVIDADES, DB, FK_DESFOR, FK_DESFOR_ATIV) values (9, 1, 3, 3)",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('4930-2/02', '4930202')",
    "insert into DESFOR_ATIV (PK_DESFOR_ATIV, DB, CLASSE) values (1, 1, '4761-0/03')",
    "insert into DESFOR_ATIV (PK_DESFOR_ATIV, DB, CLASSE) values (2, 1, '4120-4/00')",
    "insert into DESFOR_ATIVIDADES (PK_DESFOR_ATIVIDADES, DB, FK_DESFOR, FK_DESFOR_ATIV) values (1, 1, 1, 1)",
    "insert into DESFOR_ATIVIDADES (PK_DESFOR_ATIVIDADES, DB, FK_DESFOR, FK_DESFOR_ATIV) values (2, 1, 1, 2)",
    "insert into DESFOR_ATIVIDADES (PK_DESFOR_ATIVIDADES, DB, FK_DESFOR, FK_DESFOR_ATIV) values (3, 1, 3, 2)",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('4761-0/03', '4761003')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('4120-4/00', '4120400')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-12', '12')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-7', '7')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-9', '9')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-123456789', '123456789')",

    // Processes: a tender, "DISP…" and "INEX…" direct contractings, "Dispensa" (a tender, the
    // test is case-sensitive), and one not homologated. Process texts 12/year, 123, year/15, and
    // 5/year, whose one-digit number must not get the year again.
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (1, 1, 1, 'PREGAO ELETRONICO')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (2, 1, 2, 'DISPENSA DE LICITACAO')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (3, 1, 3, 'Dispensa emergencial')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (4, 1, 4, 'INEXIGIBILIDADE')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE)"
    " values (1, 1, 1, 7, 'PL-12', 3, '@ANO@-02-20', 1, '12/@ANO@', @ANO@, '@ANO@-03-02')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE)"
    " values (2, 1, 2, 7, 'PL-7', 3, '@ANO@-02-21', 2, '123', @ANO@, '@ANO@-02-01')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE)"
    " values (3, 1, 3, 7, 'PL-9', 3, '@ANO@-02-22', 3, '@ANO@/15', @ANO@, '@ANO@-02-01')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE)"
    " values (4, 1, 4, 7, 'PL-123456789', 3, '@ANO@-02-23', 4, '5/@ANO@', @ANO@, '@ANO@-02-01')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE)"
    " values (5, 1, 5, 7, 'PL-12', 2, null, 1, '99/@ANO@', @ANO@, '@ANO@-02-01')",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (1, 1, 1, 1)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (2, 1, 2, 2)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (3, 1, 3, 3)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (4, 1, 4, 4)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (5, 1, 5, 5)",
    "insert into CADLIC_SESSAO (PK_CADLIC_SESSAO, DB, FK_CADLIC) values (1, 1, 1)",
    "insert into PROLICS (PK_PROLICS, DB, FK_CADLIC_SESSAO, FK_DESFOR) values (1, 1, 1, 3)",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, CONTRATO_XML, FK_CODIF, DTASSI)"
    " values (50, 1, 50, 7, '2026000123', 2, '@ANO@-03-05')",
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV) values (60, 1, 60, 7, '123')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, CONTRATO_XML, FK_CODIF, DTASSI)"
    " values (51, 1, 51, 7, '2026000124', 9, '@ANO@-03-06')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, CONTRATO_XML, FK_CODIF, DTASSI)"
    " values (52, 1, 52, 7, '2026000125', 8, '@ANO@-02-06')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, CONTRATO_XML, FK_CODIF, DTASSI)"
    " values (53, 1, 53, 3, '2026000126', 4, '@ANO@-03-06')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, CONTRATO_XML, FK_CODIF, DTASSI)"
    " values (54, 1, 54, 7, '2026000127', 5, '@ANT@-03-06')",
    // Bids: 10 in the March tender, 8 in a February process, 4 in a process of entity 3, 5 in
    // one of the year before.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE)"
    " values (6, 1, 6, 3, 'PL-12', 3, '@ANO@-03-10', 1, '13/@ANO@', @ANO@, '@ANO@-03-03')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE)"
    " values (7, 1, 7, 7, 'PL-12', 3, '@ANT@-03-10', 1, '14/@ANT@', @ANT@, '@ANT@-03-03')",
    "insert into CADLIC_SESSAO (PK_CADLIC_SESSAO, DB, FK_CADLIC) values (2, 1, 2)",
    "insert into CADLIC_SESSAO (PK_CADLIC_SESSAO, DB, FK_CADLIC) values (3, 1, 6)",
    "insert into CADLIC_SESSAO (PK_CADLIC_SESSAO, DB, FK_CADLIC) values (4, 1, 7)",
    "insert into PROLICS (PK_PROLICS, DB, FK_CADLIC_SESSAO, FK_DESFOR) values (2, 1, 1, 10)",
    "insert into PROLICS (PK_PROLICS, DB, FK_CADLIC_SESSAO, FK_DESFOR) values (3, 1, 2, 8)",
    "insert into PROLICS (PK_PROLICS, DB, FK_CADLIC_SESSAO, FK_DESFOR) values (4, 1, 3, 4)",
    "insert into PROLICS (PK_PROLICS, DB, FK_CADLIC_SESSAO, FK_DESFOR) values (5, 1, 4, 5)",


    // Commitments of March.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " NUMLIC, CONVENIO, CATEC) values (1, 1, 1001, 15, '@ANO@-03-02', 1500.00, 'GL',"
    " 'Aquisição de material de expediente\r\nconforme pedido nº 12 & outros', 10, 1, 101, 1, 1, 60, '3.3.90.30.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " NUMLIC, CONTRATO, FONRO, CATEC) values (2, 1, 1002, 1234567890, '@ANO@-03-05', 800.00, 'ES', 'Serviços de limpeza',"
    " 11, 2, 102, 2, 2, 50, '1500100100', '3.1.90.11.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " NUMLIC, FONRO, CATEC) values (3, 1, 1003, 17, '@ANO@-03-10', 300.00, 'gl', 'Reforma da praça', 10, 1, 103, 3, 3,"
    " '1500000000', '4.4.90.52.00')",
    // Carried over from the year before: its own type, unit, action and nature win from 2024 on;
    // that nature, a personnel one stored with its dots, makes TipoContratacao "4".
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC,"
    " ANO_RESTO, TPEM_RESTO, CODLO_ANT, CFPRO_ANT, CATEC_ANT) values (4, 1, 1004, 18, '@ANO@-03-12', 2000.00,"
    " 'Restos de pessoal', 10, 1, 101, 1, '3.3.90.39.00', @ANT@, 'ES', '010100', '04.122.0001.2099', '3.1.90.16.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " NUMLIC, CATEC) values (5, 1, 1005, 19, '@ANO@-03-13', 120.50, 'OR', 'Show de aniversário', 11, 2, 102, 2, 4,"
    " '3.3.90.39.00')",
    // No number and no process: the process check fires, the record is still written.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC)"
    " values (6, 1, 1006, null, '@ANO@-03-15', 50.00, 'Sem número', 10, 1, 101, 1, '3.3.90.30.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC)"
    " values (7, 1, 1007, 20, '@ANO@-03-03', 70.00, 'Outra entidade', 13, 4, 104, 4, '3.3.90.30.00')",
    // March of the year before: reported only while the layout sets no year bound.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC)"
    " values (8, 1, 1008, 21, '@ANT@-03-20', 90.00, 'Ano anterior', 10, 1, 105, 5, '3.3.90.30.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " CATEC) values (9, 1, 1009, 22, '@ANO@-03-01', 5000.00, 'AD', 'Adiantamento de viagem', 10, 1, 103, 3, '3.3.90.33.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC)"
    " values (10, 1, 1010, 23, '@ANO@-02-10', 400.00, 'Fevereiro', 10, 1, 106, 6, '3.3.90.30.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " CATEC, ORDCRE) values (11, 1, 1011, 24, '@ANO@-03-03', 600.00, 'DA', 'Devolução de adiantamento', 10, 1, 101, 1,"
    " '3.3.90.33.00', 70)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC)"
    " values (12, 1, 1012, 25, '@ANO@-03-04', 10.00, 'Alocação extra', 12, 3, 101, 1, '3.3.90.30.00')",

    // A reinforcement; annulments of the whole amount and of part of it; an annulment whose
    // creditor has nothing else in the month.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, REFORCO, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " FK_DESPES) values (20, 1, 1020, 101, '@ANO@-03-20', 250.00, 'S', 'Reforço do empenho 15', 10, 1, 101, 1, 1)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, FK_DESPES,"
    " PKEMPA) values (21, 1, 1021, 102, '@ANO@-03-25', -800.00, 'Anulação total', 11, 2, 102, 2, 2, 1002)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, FK_DESPES,"
    " PKEMPA) values (22, 1, 1022, 103, '@ANO@-03-26', -100.00, 'Anulação parcial', 10, 1, 101, 1, 1, 1001)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, FK_DESPES,"
    " PKEMPA) values (23, 1, 1023, 104, '@ANO@-03-27', -400.00, 'Anulação de fevereiro', 10, 1, 106, 6, 10, 1010)",

    // Settlements: two invoices (the first by number counts), "NOTA" without invoice, a payroll
    // that also says receipt and has a document row (numbered as a payroll), a receipt with its
    // document, no document kind with a 43-digit key, a receipt without document.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (1, 1, 1, 1001, 1, '@ANO@-03-05', 700.00, 'NOTA FISCAL', 'Entrega parcial')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (2, 1, 1, 1001, 2, '@ANO@-03-06', 300.00, 'Nota de empenho', 'Saldo')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (3, 1, 2, 1002, 1, '@ANO@-03-07', 800.00, 'folha de pagamento e recibo', 'Limpeza de março')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (4, 1, 3, 1003, 1, '@ANO@-03-11', 300.00, 'RECIBO', 'Praça')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (5, 1, 4, 1004, 1, '@ANO@-03-13', 2000.00, null, 'Restos')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (6, 1, 9, 1009, 1, '@ANO@-03-02', 5000.00, 'RECIBO', 'Viagem')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (7, 1, 11, 1011, 1, '@ANO@-03-04', 600.00, 'NOTA', 'Devolução')",
    "insert into NOTA (PK_NOTA, DB, PKEMP, NUMSUB, NOTA, SERIE, NFE_CHAVE_ACESSO)"
    " values (1, 1, 1001, 1, '000200', '9', '35260399999999000199550010000002001000000200')",
    "insert into NOTA (PK_NOTA, DB, PKEMP, NUMSUB, NOTA, SERIE, NFE_CHAVE_ACESSO)"
    " values (2, 1, 1001, 1, '000123456789', 'A-1', '3526 0312 3456 7800 0195 5500 1000 0001 2310 0000 1234')",
    "insert into NOTA (PK_NOTA, DB, PKEMP, NUMSUB, NOTA, SERIE, NFE_CHAVE_ACESSO)"
    " values (3, 1, 1004, 1, '55', 'B', '3526031234567800019555001000000123100000123')",
    "insert into VIEWLIQ_DOCFISCAL (FK_DESPES, PKEMP, NUMSUB, NUMDOC) values (3, 1003, 1, 'RB-77')",
    "insert into VIEWLIQ_DOCFISCAL (FK_DESPES, PKEMP, NUMSUB, NUMDOC) values (2, 1002, 1, 'RB-88')",
    // Annulments: the whole of sub-number 1, part of another, and a return of an advance.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (8, 1, 1, 1001, 3, 1, '@ANO@-03-20', -700.00, 'NOTA', 'Devolvida')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (9, 1, 3, 1003, 2, 1, '@ANO@-03-21', -100.00, 'RECIBO', 'Glosa')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (10, 1, 11, 1011, 2, null, '@ANO@-03-22', -600.00, 'NOTA', 'Estorno')",

    // Payment orders; order 8 is not completed.
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (101, 1, 1, 501, '@ANO@-03-08', 'S', 700.00, 'Pagamento NF 123 – papelaria')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (102, 1, 2, 502, '@ANO@-03-09', 'S', 800.00, 'Folha da limpeza')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (103, 1, 3, 503, '@ANO@-03-02', 'S', 5000.00, 'Adiantamento')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (104, 1, 4, 504, '@ANT@-03-20', 'S', 90.00, 'Ano anterior')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (105, 1, 5, 505, '@ANO@-03-18', 'S', -800.00, 'Estorno da limpeza')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (106, 1, 6, 506, '@ANO@-03-19', 'S', -700.00, 'Estorno da papelaria')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (107, 1, 7, 507, '@ANO@-03-23', 'S', -600.00, 'Devolução')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (108, 1, 8, 508, '@ANO@-03-24', 'N', 300.00, 'Praça')",
    // Splits: two of one order on one day make one payment; one without an order takes the
    // commitment's text; each annulment split names its annulled sub-commitment in DESSUB.
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (1, 1, 1, 15, 400.00, 1001, 1, 501, '@ANO@-03-08')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (2, 1, 1, 15, 300.00, 1001, 1, 501, '@ANO@-03-08')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (3, 1, 2, 1234567890, 800.00, 1002, 1, 502, '@ANO@-03-09')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (4, 1, 3, 22, 5000.00, 1009, 1, 503, '@ANO@-03-02')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (5, 1, 0, 18, 2000.00, 1004, 1, 0, '@ANO@-03-14')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (6, 1, 4, 21, 90.00, 1008, 1, 504, '@ANT@-03-20')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (7, 1, 5, 1234567890, -800.00, 1002, 2, 505, '@ANO@-03-18')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (8, 1, 6, 15, -350.00, 1001, 4, 506, '@ANO@-03-19')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (9, 1, 6, 15, -350.00, 1001, 4, 506, '@ANO@-03-19')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (10, 1, 7, 24, -600.00, 1011, 2, 507, '@ANO@-03-23')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (11, 1, 8, 17, 300.00, 1003, 1, 508, '@ANO@-03-24')",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (1, 1, 1001, 1, 1, null)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (2, 1, 1001, 4, null, 1)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (3, 1, 1002, 1, 1, null)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (4, 1, 1002, 2, null, 1)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (5, 1, 1009, 1, 1, null)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG, FK_ORDPAG, FK_DESSUB) values (1, 1, 1001, 1, 1, 101, 1)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG, FK_ORDPAG, FK_DESSUB) values (2, 1, 1002, 1, 2, 102, 3)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG, FK_ORDPAG, FK_DESSUB) values (3, 1, 1009, 1, 3, 103, 5)",
    // The return (commitment 1011) of the advance paid to sub-commitment 1 of commitment 1009.
    "insert into ADIANTAMENTO (PK_ADIANTAMENTO, DB, PKEMP, NUMSUB) values (1, 1, 1009, 1)",
    "insert into ADIANT_DEVOLUCAO (PK_ADIANT_DEVOLUCAO, DB, FK_ADIANTAMENTO) values (1, 1, 1)",
    "insert into ORDCRE (PK_ORDCRE, DB, ORDCRE, FK_ADIANT_DEVOLUCAO) values (1, 1, 70, 1)",

    // Withholdings: two on the twice-split payment, one without a court code, one on an order
    // not completed; annulments of the whole and of part of what was withheld.
    "insert into RECDIS (PK_RECDIS, DB, FICHA, COD_TCE) values (1, 1, 900, '01')",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, COD_TCE) values (2, 1, 901, '02')",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, COD_TCE) values (3, 1, 902, null)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (1, 1, 1001, 1, 900, 44.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (2, 1, 1001, 1, 901, 14.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (3, 1, 1002, 1, 902, 16.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (4, 1, 1003, 1, 900, 6.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (5, 1, 1002, 2, 902, -16.00)",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (6, 1, 1001, 4, 900, -20.00)",

    // February payrolls on a personnel allocation, settled in February: from 2024 the settlement
    // of commitment 26, paid in March, is reported in March, its partial annulment is not; that of
    // commitment 27, paid in February, is not.
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONRO, EXTRA, BALCO)"
    " values (5, 1, 14, 7, '020400', '04', '122', '0001', '2003', '15000000000', 'N', '32110000')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC)"
    " values (13, 1, 1013, 26, '@ANO@-02-05', 1000.00, 'ES', 'Folha de fevereiro', 14, 5, 102, 2, '3.1.90.11.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC)"
    " values (14, 1, 1014, 27, '@ANO@-02-06', 300.00, 'ES', 'Encargos de fevereiro', 14, 5, 108, 8, '3.1.90.13.00')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (41, 1, 13, 1013, 1, null, '@ANO@-02-25', 1000.00, 'FOLHA DE PAGAMENTO', 'Folha de fevereiro')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (42, 1, 13, 1013, 2, 1, '@ANO@-02-26', -100.00, 'FOLHA DE PAGAMENTO', 'Estorno da folha')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (43, 1, 14, 1014, 1, null, '@ANO@-02-25', 300.00, 'FOLHA DE PAGAMENTO', 'Encargos de fevereiro')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (18, 1, 0, 26, 900.00, 1013, 1, 0, '@ANO@-03-05')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (19, 1, 0, 27, 300.00, 1014, 1, 0, '@ANO@-02-27')",

    // Out of every movement file: the same movements in February (of commitment 23), of another
    // entity (20) and on an extra allocation (25); in 2023 and 2024 only, a settlement of March of
    // the year before (21).
#define MOVIMENTO "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, REFORCO, PRODU, FICHA, FK_DESDIS, CODIF," \
                  " FK_DESFOR, FK_DESPES, PKEMPA) values "
    MOVIMENTO "(30, 1, 1030, 111, '@ANO@-02-20', 40.00, 'S', 'Reforço de fevereiro', 10, 1, 106, 6, 10, null)",
    MOVIMENTO "(31, 1, 1031, 112, '@ANO@-03-21', 30.00, 'S', 'Reforço de outra entidade', 13, 4, 104, 4, 7, null)",
    MOVIMENTO "(32, 1, 1032, 113, '@ANO@-03-22', 20.00, 'S', 'Reforço extraorçamentário', 12, 3, 101, 1, 12, null)",
    MOVIMENTO "(33, 1, 1033, 114, '@ANO@-02-25', -50.00, null, 'Anulação de fevereiro', 10, 1, 106, 6, 10, 1010)",
    MOVIMENTO "(34, 1, 1034, 115, '@ANO@-03-28', -10.00, null, 'Anulação de outra entidade', 13, 4, 104, 4, 7, 1007)",
    MOVIMENTO "(35, 1, 1035, 116, '@ANO@-03-29', -5.00, null, 'Anulação extraorçamentária', 12, 3, 101, 1, 12, 1012)",
#undef MOVIMENTO
#define LIQUIDACAO "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC," \
                   " PRODU) values "
    LIQUIDACAO "(21, 1, 10, 1010, 1, null, '@ANO@-02-12', 400.00, 'RECIBO', 'Fevereiro')",
    LIQUIDACAO "(22, 1, 7, 1007, 1, null, '@ANO@-03-08', 70.00, 'RECIBO', 'Outra entidade')",
    LIQUIDACAO "(23, 1, 12, 1012, 1, null, '@ANO@-03-09', 10.00, 'RECIBO', 'Extraorçamentário')",
    LIQUIDACAO "(24, 1, 8, 1008, 1, null, '@ANT@-03-21', 90.00, 'RECIBO', 'Ano anterior')",
    LIQUIDACAO "(25, 1, 10, 1010, 2, 1, '@ANO@-02-13', -400.00, 'RECIBO', 'Estorno de fevereiro')",
    LIQUIDACAO "(26, 1, 7, 1007, 2, 1, '@ANO@-03-23', -70.00, 'RECIBO', 'Estorno de outra entidade')",
    LIQUIDACAO "(27, 1, 12, 1012, 2, 1, '@ANO@-03-24', -10.00, 'RECIBO', 'Estorno extraorçamentário')",
#undef LIQUIDACAO
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (110, 1, 10, 510, '@ANO@-02-14', 'S', 400.00, 'Fevereiro')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (111, 1, 11, 511, '@ANO@-03-13', 'S', 70.00, 'Outra entidade')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (112, 1, 12, 512, '@ANO@-03-12', 'S', 10.00, 'Extraorçamentário')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (113, 1, 13, 513, '@ANO@-02-27', 'S', -400.00, 'Estorno de fevereiro')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (114, 1, 14, 514, '@ANO@-03-26', 'S', -70.00, 'Estorno de outra entidade')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (115, 1, 15, 515, '@ANO@-03-27', 'S', -10.00, 'Estorno extraorçamentário')",
#define RATEIO "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN) values "
    RATEIO "(12, 1, 10, 23, 400.00, 1010, 1, 510, '@ANO@-02-14')",
    RATEIO "(13, 1, 11, 20, 70.00, 1007, 1, 511, '@ANO@-03-13')",
    RATEIO "(14, 1, 12, 25, 10.00, 1012, 1, 512, '@ANO@-03-12')",
    RATEIO "(15, 1, 13, 23, -400.00, 1010, 3, 513, '@ANO@-02-27')",
    RATEIO "(16, 1, 14, 20, -70.00, 1007, 3, 514, '@ANO@-03-26')",
    RATEIO "(17, 1, 15, 25, -10.00, 1012, 3, 515, '@ANO@-03-27')",
#undef RATEIO
#define SUB "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values "
    SUB "(6, 1, 1010, 1, 1, null)", SUB "(7, 1, 1010, 3, null, 1)",
    SUB "(8, 1, 1007, 1, 1, null)", SUB "(9, 1, 1007, 3, null, 1)",
    SUB "(10, 1, 1012, 1, 1, null)", SUB "(11, 1, 1012, 3, null, 1)",
#undef SUB
#define RETENCAO "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values "
    RETENCAO "(7, 1, 1010, 1, 900, 40.00)", RETENCAO "(8, 1, 1010, 3, 900, -40.00)",
    RETENCAO "(9, 1, 1007, 1, 900, 7.00)", RETENCAO "(10, 1, 1007, 3, 900, -7.00)",
    RETENCAO "(11, 1, 1012, 1, 900, 1.00)", RETENCAO "(12, 1, 1012, 3, 900, -1.00)",
#undef RETENCAO

    // Process 8 (a tender in state 2, homologated) and process 9 (concluded, not homologated)
    // give their commitments 28 and 29 no process number. Commitment 28 shares its date with 15
    // and has a lower key, and is worth what annulment 103 annuls; 29 names commitment 15 as its
    // row without being a reinforcement.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE)"
    " values (8, 1, 8, 7, 'PL-12', 2, '@ANO@-02-24', 1, '8/@ANO@', @ANO@, '@ANO@-02-01')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE)"
    " values (9, 1, 9, 7, 'PL-12', 3, null, 1, '9/@ANO@', @ANO@, '@ANO@-02-01')",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (8, 1, 8, 8)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (9, 1, 9, 9)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " NUMLIC, CATEC) values (15, 1, 1000, 28, '@ANO@-03-02', 100.00, 'OR', 'Material de limpeza', 10, 1, 101, 1, 8,"
    " '3.3.90.30.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, REFORCO, PRODU, FICHA, FK_DESDIS, CODIF,"
    " FK_DESFOR, NUMLIC, FK_DESPES, CATEC) values (16, 1, 1016, 29, '@ANO@-03-16', 60.00, 'OR', 'N',"
    " 'Complemento de material', 10, 1, 101, 1, 9, 1, '3.3.90.30.00')",
    // A reinforcement of nothing; an annulment of the whole of reinforcement 101, written partial
    // (only a commitment's amount makes an annulment whole).
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, REFORCO, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " FK_DESPES, PKEMPA) values (37, 1, 1037, 117, '@ANO@-03-17', 0.00, 'S', 'Reforço sem valor', 10, 1, 101, 1, 1, null)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, REFORCO, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " FK_DESPES, PKEMPA) values (36, 1, 1036, 118, '@ANO@-03-18', -250.00, null, 'Anulação do reforço 101', 10, 1, 101,"
    " 1, 1, 1020)",
    // Settlements of commitment 19: a receipt whose first document by number is stored last,
    // beside a document of another sub-number; a contract with a document (only a receipt reads
    // them); an annulment of part of the receipt, as much as the contract. And the whole of
    // settlement 2 of commitment 15 annulled: not the commitment's first settlement.
#define LIQUIDACAO "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC," \
                   " PRODU) values "
    LIQUIDACAO "(44, 1, 5, 1005, 1, null, '@ANO@-03-14', 100.00, 'RECIBO', 'Cachê do show')",
    LIQUIDACAO "(45, 1, 5, 1005, 3, null, '@ANO@-03-15', 10.00, 'CONTRATO', 'Som do show')",
    LIQUIDACAO "(46, 1, 5, 1005, 4, 1, '@ANO@-03-16', -10.00, 'RECIBO', 'Glosa do cachê')",
    LIQUIDACAO "(47, 1, 1, 1001, 6, 2, '@ANO@-03-21', -300.00, 'NOTA', 'Saldo devolvido')",
#undef LIQUIDACAO
    "insert into VIEWLIQ_DOCFISCAL (FK_DESPES, PKEMP, NUMSUB, NUMDOC) values (5, 1005, 2, 'RB-90')",
    "insert into VIEWLIQ_DOCFISCAL (FK_DESPES, PKEMP, NUMSUB, NUMDOC) values (5, 1005, 1, 'RB-92')",
    "insert into VIEWLIQ_DOCFISCAL (FK_DESPES, PKEMP, NUMSUB, NUMDOC) values (5, 1005, 1, 'RB-91')",
    "insert into VIEWLIQ_DOCFISCAL (FK_DESPES, PKEMP, NUMSUB, NUMDOC) values (5, 1005, 3, 'CT-5')",
    // Another database's rows, each out of every file: a split of nothing to payroll 27 in March,
    // a February split to the sub-commitment that RATEIO 7 annuls, order 1 and return order 70.
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (20, 2, 0, 27, 0.00, 1014, 1, 0, '@ANO@-03-06')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (21, 2, 2, 1234567890, 100.00, 1002, 1, 502, '@ANO@-02-09')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (120, 2, 1, 601, '@ANO@-03-08', 'S', 700.00, 'Outro banco')",
    "insert into ORDCRE (PK_ORDCRE, DB, ORDCRE, FK_ADIANT_DEVOLUCAO) values (3, 2, 70, 1)",
    // Another database's commitment with the key of the return 1011, settled under a lower
    // sub-number: not the return's first settlement.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU)"
    " values (91, 2, 1011, 24, '@ANO@-03-01', 500.00, 'DA', 'Outro banco')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
    " values (91, 2, 91, 1011, 0, '@ANO@-03-02', 500.00, 'NOTA', 'Outro banco')",
    // Order 5, which annulled sub-commitment 2 of commitment 1234567890, is tied to it; that
    // commitment's sub 3 and commitment 17's sub 4 annul sub 1 with no movement of their own;
    // order 71 returns an advance to commitment 17.
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG, FK_ORDPAG, FK_DESSUB) values (4, 1, 1002, 2, 5, 105, 4)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (12, 1, 1003, 4, null, 1)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, NUMSUBA) values (13, 1, 1002, 3, null, 1)",
    // A withholding of nothing on annulling sub 2: neither withheld nor annulled.
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (13, 1, 1002, 2, 901, 0.00)",
    "insert into ADIANTAMENTO (PK_ADIANTAMENTO, DB, PKEMP, NUMSUB) values (2, 1, 1003, 1)",
    "insert into ADIANT_DEVOLUCAO (PK_ADIANT_DEVOLUCAO, DB, FK_ADIANTAMENTO) values (2, 1, 2)",
    "insert into ORDCRE (PK_ORDCRE, DB, ORDCRE, FK_ADIANT_DEVOLUCAO) values (2, 1, 71, 2)",
    // A February payroll on an extra-budget personnel allocation, settled in February and paid in
    // March: from 2024 its settlement and payment are in March's files, its commitment is not.
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONRO, EXTRA, BALCO)"
    " values (6, 1, 15, 7, '020400', '04', '122', '0001', '2003', '15000000000', 'S', '32110000')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC)"
    " values (17, 1, 1017, 30, '@ANO@-02-07', 200.00, 'ES', 'Folha extraorçamentária', 15, 6, 102, 2, '3.1.90.11.00')",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, PRODU)"
    " values (48, 1, 17, 1017, 1, null, '@ANO@-02-25', 200.00, 'FOLHA DE PAGAMENTO', 'Folha extraorçamentária')",
    "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN)"
    " values (22, 1, 0, 30, 200.00, 1017, 1, 0, '@ANO@-03-05')",
};


class CommitmentCycle : public PackageFiles {
protected:
    // A March run of `ano` for the city hall, CONTÁBIL files only, over the fixture.
    void prepara(int ano)
    {
        instalaCom(ano, kFixture);
        DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7"_qs);
        abreTela();
        escolheMes(kMarco);
        escolheEntidade(kPrefeitura);
        for (const char* modulo : {"chkModulo_VI", "chkModulo_VII"})
            box(modulo)->setChecked(false);
        // Only these files: other CONTÁBIL writers have tests of their own.
        for (QCheckBox* caixa : m_tela->findChild<QWidget*>(u"grpModulo_II"_qs)->findChildren<QCheckBox*>())
            caixa->setChecked(kArquivos.contains(caixa->objectName().mid(3) + u".xml"_qs));
        saidaTemporaria();
        m_messages.clear();
    }

    bool gera() { return m_tela->motor()->botaoGerarArquivos(); }
    QString contabil() const
    {
        return m_saida.path() + u"/MES03"_qs + QString::number(m_ano) + u"/CONTÁBIL/"_qs;
    }
    QString golden(const QString& arquivo) const
    {
        return QStringLiteral(ZUMAR_GOLDEN_DIR) + u'/' + QString::number(m_ano) + u'/' + arquivo;
    }
};

class CommitmentYears : public CommitmentCycle, public ::testing::WithParamInterface<int> {
protected:
    void confereComEsperados()
    {
        ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
        for (const QString& arquivo : kArquivos) {
            const bool escrito = QFile::exists(contabil() + arquivo);
            if (arquivo == u"ModificacaoPrograma.xml" && m_ano >= 2024) {
                EXPECT_FALSE(escrito);
                continue;
            }
            ASSERT_TRUE(escrito) << arquivo.toStdString();
            EXPECT_TRUE(bateComEsperado(conteudo(contabil() + arquivo), golden(arquivo))) << arquivo.toStdString();
        }
    }
};

// ZUMAR_UPDATE_GOLDEN=1 writes the expected files from this run; read them before trusting them.
TEST_P(CommitmentYears, FilesMatchTheExpectedBytes)
{
    prepara(GetParam());
    confereComEsperados();
}

// The fixture copied into three other entities (same codes, other values; one keeps the
// commitment keys, one has lower keys) changes no file.
TEST_P(CommitmentYears, ASecondEntityChangesNoFile)
{
    prepara(GetParam());
    copiaOutrasEntidades(DM->Conexao);
    confereComEsperados();
}

// The return of an advance names the commitment's first settlement by its sub-number, not the
// row stored first: here the return (sub-number 2) takes the storage place of the settlement.
TEST_P(CommitmentYears, AnAdvancesReturnNamesItsFirstSettlementWhateverTheStorageOrder)
{
    prepara(GetParam());
    const QString ano = QString::number(m_ano);
    DM->Conexao.execute(u"update VIEWLIQ_DADOS set NUMSUB = 2, DATAE = '%1-03-22', VADEM = -600.00, PRODU = 'Estorno'"
                        " where PK_VIEWLIQ_DADOS = 7"_qs.arg(ano));
    DM->Conexao.execute(u"update VIEWLIQ_DADOS set NUMSUB = 1, DATAE = '%1-03-04', VADEM = 600.00, PRODU = 'Devolução'"
                        " where PK_VIEWLIQ_DADOS = 10"_qs.arg(ano));
    confereComEsperados();
}

// Every commitment that a reinforcement, settlement, payment or withholding names is in
// "Empenho.xml" (an annulment may annul a commitment of an earlier month, the February
// payroll 26 is settled and paid in March, and payroll 30's allocation is extra-budget), every
// settlement a payment names is in "LiquidacaoEmpenho.xml", and the annulments name records of
// the files they annul.
TEST_P(CommitmentYears, KeysAgreeAcrossTheFiles)
{
    prepara(GetParam());
    ASSERT_TRUE(gera());
    const auto chaves = [this](const QString& arquivo, const char* elemento) {
        return valores(contabil() + arquivo, QLatin1String(elemento));
    };
    const QStringList empenhos = chaves(u"Empenho.xml"_qs, "NumeroEmpenho");
    const QStringList liquidacoes = chaves(u"LiquidacaoEmpenho.xml"_qs, "Numero");
    const QStringList pagamentos = chaves(u"PagamentoEmpenho.xml"_qs, "Numero");
    ASSERT_FALSE(liquidacoes.isEmpty());
    ASSERT_FALSE(pagamentos.isEmpty());

    for (const QString& arquivo : {u"ReforcoEmpenho.xml"_qs, u"LiquidacaoEmpenho.xml"_qs,
                                   u"AnulacaoLiquidacaoEmpenho.xml"_qs, u"PagamentoEmpenho.xml"_qs,
                                   u"AnulacaoPagamentoEmpenho.xml"_qs, u"RetencaoEmpenho.xml"_qs,
                                   u"AnulacaoRetencaoEmpenho.xml"_qs}) {
        const QStringList nomeados = chaves(arquivo, "NumeroEmpenho");
        EXPECT_FALSE(nomeados.isEmpty()) << arquivo.toStdString();
        for (const QString& numero : nomeados)
            EXPECT_TRUE(empenhos.contains(numero) || numero.endsWith(u"000000026"_qs) || numero.endsWith(u"000000030"_qs))
                << arquivo.toStdString() << " names commitment " << numero.toStdString();
    }
    for (const auto& [arquivo, elemento, alvo] : {
             std::tuple{u"PagamentoEmpenho.xml"_qs, "NumeroLiquidacaoEmpenho", &liquidacoes},
             std::tuple{u"AnulacaoLiquidacaoEmpenho.xml"_qs, "NumeroLiquidacaoEmpenho", &liquidacoes},
             std::tuple{u"AnulacaoRetencaoEmpenho.xml"_qs, "NumeroLiquidacaoEmpenho", &liquidacoes},
             std::tuple{u"RetencaoEmpenho.xml"_qs, "NumeroDocumento", &pagamentos},
             std::tuple{u"AnulacaoPagamentoEmpenho.xml"_qs, "NumeroPagamentoEmpenho", &pagamentos}})
        for (const QString& numero : chaves(arquivo, elemento))
            EXPECT_TRUE(alvo->contains(numero)) << arquivo.toStdString() << " names " << elemento << " " << numero.toStdString();
    const QStringList retencoes = chaves(u"RetencaoEmpenho.xml"_qs, "Numero");
    for (const QString& numero : chaves(u"AnulacaoRetencaoEmpenho.xml"_qs, "NumeroRetencaoEmpenho"))
        EXPECT_TRUE(retencoes.contains(numero)) << "annulled withholding " << numero.toStdString();
    if (m_ano < 2025)
        return;   // until then the commitments of the month carry no year bound, the creditors do
    const QStringList credores = chaves(u"Fornecedor.xml"_qs, "Codigo");
    for (const QString& credor : chaves(u"Empenho.xml"_qs, "Credor"))
        EXPECT_TRUE(credores.contains(credor)) << "creditor " << credor.toStdString();
}

// The commitment without number or process is logged as blocking from 2024 on and still written.
TEST_P(CommitmentYears, AMissingProcessIsLoggedAndTheRecordStillWritten)
{
    prepara(GetParam());
    ASSERT_TRUE(gera());
    const QList<QStringList> linhas = linhasDoLog();
    const QByteArray empenho = conteudo(contabil() + u"Empenho.xml"_qs);
    EXPECT_TRUE(empenho.contains("<Valor>50.00</Valor>"));
    if (m_ano < 2024) {
        EXPECT_TRUE(linhas.isEmpty());
        EXPECT_EQ(status(u"Empenho.xml"_qs), u"Arquivo Gerado com Sucesso"_qs);
        EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
        return;
    }
    // The check fires only for a commitment without number (the process falls back to it), so
    // the number would always be blank: the row names the commitment by its date and key instead.
    const QList<QStringList> esperadas = {{u"Empenho.xml"_qs, u"Impeditivo"_qs,
                                           u"Numero do processo vazio! Empenho sem número de 15/03/"_qs
                                               + QString::number(m_ano) + u" (código 1006)"_qs,
                                           u"Preencha no Empenho"_qs}};
    EXPECT_EQ(linhas, esperadas);
    EXPECT_EQ(status(u"Empenho.xml"_qs), u"Arquivo com Erros Impeditivos"_qs);
    EXPECT_EQ(status(u"ReforcoEmpenho.xml"_qs), u"Arquivo Gerado com Sucesso"_qs);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    EXPECT_EQ(m_relatorios, 1);
}

// A text field takes the first characters of the stored text and only then drops line breaks:
// the settlement's justification keeps what its first 10240 characters leave ("Acao f"), not
// the end of the text, nor what its 4096-character description leaves; the reinforcement's
// description what its first 255 leave, with its justification the whole text.
TEST_P(CommitmentYears, LongTextsAreCutBeforeTheirLineBreaksGo)
{
    prepara(GetParam());
    const QString ano = QString::number(m_ano);
    DM->Conexao.execute(u"insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU)"
                        " values (11, 1, 1, 1001, 9, '%1-03-28', 10.00, 'RECIBO',"
                        " 'Ação ' || rpad('', 10234, ascii_char(10)) || 'fim do texto')"_qs.arg(ano));
    DM->Conexao.execute(u"insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, REFORCO, PRODU, FICHA, FK_DESDIS,"
                        " CODIF, FK_DESFOR, FK_DESPES) values (24, 1, 1024, 105, '%1-03-28', 30.00, 'S',"
                        " rpad('', 250, 'a') || 'Ç' || rpad('', 10, ascii_char(13) || ascii_char(10)) || 'fim',"
                        " 10, 1, 101, 1, 1)"_qs.arg(ano));
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();

    // The element of the record whose `chave` element is `valor`.
    const auto doRegistro = [this](const char* arquivo, const char* chave, const QString& valor, const char* elemento) {
        const QString caminho = contabil() + QLatin1String(arquivo);
        const qsizetype i = valores(caminho, QLatin1String(chave)).indexOf(valor);
        const QStringList textos = valores(caminho, QLatin1String(elemento));
        return (i < 0 || i >= textos.size() ? u"<ausente>"_qs : textos[i]).toStdString();
    };
    EXPECT_EQ(doRegistro("LiquidacaoEmpenho.xml", "Numero", u"000000150009"_qs, "Justificativa"), "Acao f");
    const std::string inicio = std::string(250, 'a') + 'C';
    EXPECT_EQ(doRegistro("ReforcoEmpenho.xml", "NumeroReforco", u"105"_qs, "Descricao"), inicio);
    if (m_ano >= 2026)
        EXPECT_EQ(doRegistro("ReforcoEmpenho.xml", "NumeroReforco", u"105"_qs, "JustificativaReforco"), inicio + "fim");
}

INSTANTIATE_TEST_SUITE_P(Layouts, CommitmentYears, ::testing::Values(2023, 2024, 2025, 2026));

// Regression: a letter in characters 5 to 8 of a source of funds ended the whole run with the
// database's English conversion error, and an amount beyond the notation's range ended it too,
// both naming no record. Now the record is written where it can be, the value is logged as a
// blocking problem naming the commitment, and every later file is written.
struct BadValue {
    const char* nome;
    const char* sql;
    const char* problema;   // the start of the log row's problem
    const char* elemento;   // the element as written
};

void PrintTo(const BadValue& c, std::ostream* os) { *os << c.nome; }

class BadStoredValues : public CommitmentCycle, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadStoredValues, AreLoggedAndTheRunGoesOn)
{
    const BadValue& caso = GetParam();
    prepara(2026);
    DM->Conexao.execute(QString::fromUtf8(caso.sql));
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();

    const data::DataSet& log = m_tela->motor()->CdsLog;
    QStringList problemas;
    for (int l = 0; log.active() && l < log.recordCount(); ++l)
        if (log.valueAt(l, 0).toString() == u"Empenho.xml" && log.valueAt(l, 1).toString() == u"Impeditivo")
            problemas << log.valueAt(l, 2).toString();
    EXPECT_EQ(problemas.filter(QString::fromUtf8(caso.problema)).size(), 1) << problemas.join(u'\n').toStdString();
    EXPECT_TRUE(conteudo(contabil() + u"Empenho.xml"_qs).contains(caso.elemento));
    EXPECT_EQ(status(u"Empenho.xml"_qs), u"Arquivo com Erros Impeditivos"_qs);
    for (const QString& arquivo : kArquivos)
        if (arquivo != u"ModificacaoPrograma.xml")
            EXPECT_TRUE(QFile::exists(contabil() + arquivo)) << arquivo.toStdString();
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    EXPECT_TRUE(QDir(contabil()).entryList(QDir::Hidden | QDir::Files).filter(u".tmp"_qs).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, BadStoredValues, ::testing::Values(
    BadValue{"LetterInTheBudgetCode", "update DESPES set FONRO = '1500ABCD000' where PK_DESPES = 3",
             "Código orçamentário da fonte de recurso não numérico (ABCD)! Empenho 2026000000017",
             "<CodigoOrcamentario>ABCD</CodigoOrcamentario>"},
    BadValue{"AmountBeyondTheNotation", "update DESPES set VADEM = 90000000000000000.00 where PK_DESPES = 5",
             "Valor inválido em Valor (90000000000000000) do registro ", "<Valor></Valor>"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Regression: a budget code stored with a trailing blank ("001 ") was logged as not numeric and
// written with its blank. Trailing blanks are no part of the code.
TEST_F(CommitmentCycle, ABudgetCodeLosesItsTrailingBlanks)
{
    prepara(2026);
    DM->Conexao.execute(u"update DESPES set FONRO = '1500001 ' where PK_DESPES = 3"_qs);
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(conteudo(contabil() + u"Empenho.xml"_qs).contains("<CodigoOrcamentario>001</CodigoOrcamentario>"));
    for (const QStringList& linha : linhasDoLog())
        EXPECT_FALSE(linha.value(2).contains(u"não numérico"_qs)) << linha.join(u" | "_qs).toStdString();
}

// An annulment is whole only when it annuls the withheld amount to the cent: 16.05 of 16.14 is
// partial, though both read 16.1 to a tenth. Commitment 1002 withholds and annuls in March.
struct AnulacaoRetida {
    const char* nome;
    const char* retido;
    const char* anulado;
    const char* parcial;
};

class WithholdingAnnulment : public CommitmentCycle, public ::testing::WithParamInterface<AnulacaoRetida> {};

TEST_P(WithholdingAnnulment, IsWholeOnlyToTheCent)
{
    const AnulacaoRetida& c = GetParam();
    prepara(2026);
    DM->Conexao.execute(u"update DESCSUB set VALOR = "_qs + QLatin1String(c.retido) + u" where PK_DESCSUB = 3"_qs);
    DM->Conexao.execute(u"update DESCSUB set VALOR = -"_qs + QLatin1String(c.anulado) + u" where PK_DESCSUB = 5"_qs);
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
    const QString arquivo = contabil() + u"AnulacaoRetencaoEmpenho.xml"_qs;
    EXPECT_EQ(valores(arquivo, u"Valor"_qs).value(1), QLatin1String(c.anulado));
    EXPECT_EQ(valores(arquivo, u"AnulacaoParcial"_qs).value(1), QLatin1String(c.parcial));
}

INSTANTIATE_TEST_SUITE_P(Amounts, WithholdingAnnulment, ::testing::Values(
    AnulacaoRetida{"WholeWithCents", "16.05", "16.05", "2"},
    AnulacaoRetida{"PartByCents", "16.14", "16.05", "1"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Regression: a creditor's activity was the first its rows gave in storage order (4930202 for
// Construtora Ômega, whose activity of the lower key is 4120400).
TEST_F(CommitmentCycle, ACreditorsActivityIsItsFirstByKey)
{
    prepara(2026);
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(valores(contabil() + u"Fornecedor.xml"_qs, u"CNAE"_qs),
              (QStringList{u"4761003"_qs, QString(), u"4120400"_qs, QString(), QString(), QString()}));
}

// Regression: on a system whose date separator is "." every run ended at the first date, read
// back with the dots the program itself wrote. The files are the same bytes as under pt-BR.
TEST_F(CommitmentCycle, ADottedDateLocaleWritesTheSameFiles)
{
    prepara(2026);
    FormatSettings::current().shortDateFormat = u"dd.MM.yyyy"_qs;
    FormatSettings::current().dateSeparator = u'.';
    const bool gerou = gera();
    FormatSettings::current() = FormatSettings::brazilian();
    ASSERT_TRUE(gerou) << m_messages.texts().join(u'\n').toStdString();
    for (const char* arquivo : {"Empenho.xml", "LiquidacaoEmpenho.xml", "PagamentoEmpenho.xml"})
        EXPECT_TRUE(mesmosBytes(conteudo(contabil() + QLatin1String(arquivo)), conteudo(golden(QLatin1String(arquivo)))))
            << arquivo;
}

} // namespace

namespace {

// A payment number has no year: a carried-over commitment 21 of the year before and this year's
// commitment 21, paid by two orders of sequence 520, give two records of one number.
const char* const kEmpenhoDoAno =
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC)"
    " values (40, 1, 1040, 21, '@ANO@-03-02', 90.00, 'Empenho do ano', 10, 1, 101, 1, '3.3.90.30.00')";
const char* const kOrdens[] = {
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (130, 1, 20, 520, '@ANO@-03-16', 'S', 90.00, 'Ordem do ano anterior')",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR, PRODU)"
    " values (131, 1, 21, 520, '@ANO@-03-16', 'S', 90.00, 'Ordem do ano')",
};
const char* const kPagamentoDoResto = "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB,"
                                      " ORDPGSEQ, DTLAN) values (%1, 1, 20, 21, 90.00, 1008, 1, 520, '@ANO@-03-16')";
const char* const kPagamentoDoAno = "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB,"
                                    " ORDPGSEQ, DTLAN) values (%1, 1, 21, 21, 90.00, 1040, 1, 520, '@ANO@-03-16')";

class TiedPayments : public CommitmentCycle, public ::testing::WithParamInterface<bool> {};

// Regression: rows of one payment number came in whatever order Firebird's sort left them.
// They follow the other columns (here the commitment's number, its year first), whichever row
// is stored first; the descriptions stay with their own rows.
TEST_P(TiedPayments, FollowTheOtherColumnsWhateverTheStorageOrder)
{
    prepara(2026);
    DM->Conexao.execute(comAno(kEmpenhoDoAno, m_ano));
    for (const char* ordem : kOrdens)
        DM->Conexao.execute(comAno(ordem, m_ano));
    const bool anoPrimeiro = GetParam();
    DM->Conexao.execute(comAno(anoPrimeiro ? kPagamentoDoAno : kPagamentoDoResto, m_ano).arg(60));
    DM->Conexao.execute(comAno(anoPrimeiro ? kPagamentoDoResto : kPagamentoDoAno, m_ano).arg(61));
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();

    const QString arquivo = contabil() + u"PagamentoEmpenho.xml"_qs;
    const QStringList numeros = valores(arquivo, u"Numero"_qs);
    const qsizetype primeiro = numeros.indexOf(u"0000052000000021"_qs);
    ASSERT_GE(primeiro, 0);
    ASSERT_EQ(numeros.value(primeiro + 1), numeros.value(primeiro));
    const QString ano = QString::number(m_ano);
    const QString anterior = QString::number(m_ano - 1);
    EXPECT_EQ(valores(arquivo, u"NumeroEmpenho"_qs).mid(primeiro, 2),
              (QStringList{anterior + u"000000021"_qs, ano + u"000000021"_qs}));
    EXPECT_EQ(valores(arquivo, u"Descricao"_qs).mid(primeiro, 2),
              (QStringList{u"Ordem do ano anterior"_qs, u"Ordem do ano"_qs}));
}

INSTANTIATE_TEST_SUITE_P(StorageOrder, TiedPayments, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ThisYearsFirst" : "CarriedOverFirst"; });

} // namespace
