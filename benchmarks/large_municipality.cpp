/*
 * Generates the SQL that turns a small demo database into a large municipality, and runs it on a
 * connection. Each area of data is one block that loops on the server, built by a helper which
 * gives it a random stream of its own. The blocks refer to each other's rows by computed keys, not
 * by lookups, so the counts and key formulas must agree across them. Counts appear in the SQL as
 * names in braces and are replaced once the whole list is built. The same scale and seed give the
 * same statements.
 */
#include "large_municipality.h"

namespace zumar::bench {

namespace {

// Every loop draws from its own stream of the seed (Park and Miller's generator), so that
// changing one area leaves the others' rows as they were. Keys of generated rows start at
// a million, clear of the demo's.
const char* const kSorteio = "r = mod(r * 48271, 2147483647); ";

// Wraps `corpo` in a loop of `vezes` turns, with i running from 1. One number r is drawn at the
// start of each turn, so everything a row takes from :r comes from the same draw: two columns
// using mod(:r, 90) get the same day. `fluxo` must differ between calls, or two areas would draw
// the same sequence.
QString bloco(const QString& declaracoes, const QString& corpo, int vezes, quint32 semente, int fluxo)
{
    // The start falls in 1 to 2147483646, since this generator would stay at zero forever if it
    // began there. Seed 1 and stream 1 give 1 + 7919 + 104729 = 112649, and the first draw is then
    // 112649 * 48271 mod 2147483647 = 1142712585. The 64-bit cast keeps the product from wrapping
    // for large seeds; r is a bigint for the same reason.
    const qint64 inicio = 1 + (qint64(semente) * 7919 + fluxo * 104729) % 2147483646;
    // Pieces are joined as they stand: each declaration and the last statement of `corpo` must
    // bring its own semicolon, or the block won't parse.
    return u"execute block as declare i integer = 1; declare r bigint = "_qs + QString::number(inicio) + u"; "_qs
        + declaracoes + u" begin while (i <= "_qs + QString::number(vezes) + u") do begin "_qs
        + QLatin1String(kSorteio) + corpo + u" i = i + 1; end end"_qs;
}

} // namespace

// Returns the statements in the order they have to run. Only the counts grow with `escala`; the
// seed changes drawn values such as dates and amounts, not the keys or the links made from :i.
QStringList comandosDoMunicipio(int escala, quint32 semente)
{
    // References take mod(:i, {credores}) + 1, which stays within 1 to this count, so they hit a
    // generated creditor at any scale.
    const int credores = 2000 * escala;
    const int fichas = 5000 * escala;
    // The winner in PROLICS and CADPRO uses the same formula as the first bidder in PROLIC, so it
    // is one of the bidders. The second bidder is the next creditor and wraps round: with 2000
    // creditors, tender 1999 has 1002000 and 1000001. The three items of a tender take keys
    // 3000000 + 3 * i and the two after it.
    const int processos = 2000 * escala;
    const int contratos = 2000 * escala;
    // One commitment in fifty has an agreement, so 100000 commitments give 2000 links, ten for
    // each of these 200.
    const int convenios = 200 * escala;
    // Links divide :i before taking the remainder, to spread them evenly. Commitment 70 at scale 1
    // gets tender 1000000 + mod(7, 2000) + 1 = 1000008 and contract 1000000 + mod(10, 2000) + 1 =
    // 1000011. Its keys start at 1000001 and those carried over at 3000001, so the ranges stay
    // apart up to 2000000 commitments, which is scale 20.
    const int empenhos = 100000 * escala;
    // Settlements take three keys per commitment, from 3000003 on, above those of the current
    // year's settlements. The 31 possible day offsets cover the whole of March.
    const int restos = 20000 * escala;
    const int lancamentos = 500000 * escala;
    // Not scaled: a larger municipality has more entries per account, not more accounts.
    const int contas = 400;
    // The account is chosen by mod(:i, 3) and stored on both the asset and its acquisition, so the
    // two agree. Each asset has two movements, keyed 1000000 + 2 * i and the next, and the
    // depreciation is negative, from -1 to -1000.
    const int bens = 50000 * escala;
    // Vehicle i is asset 25 * i, so this must not exceed bens / 25; here 25 * 2000 is exactly the
    // last asset.
    const int veiculos = 2000 * escala;
    QStringList sql;

    // The city hall's journal is closed up to the year's end, so its balances may be sent.
    sql << u"update TABEMPRESA set TRAVA = date '2026-12-31' where EMPRESA = 1"_qs;
    // Both blocks that write withholdings use this FICHA. The loops start at i = 1, so key 1000000
    // itself is free.
    sql << u"insert into RECDIS (PK_RECDIS, DB, FICHA, COD_TCE) values (1000000, 1, 1000000, '01')"_qs;

    // Creditors, a tenth of them people.
    sql << bloco({}, u"insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, INSMF, NOME, NOMEFOR, CODTIP) values ("
                     "1000000 + :i, 1, 1000000 + :i, lpad(:r, 14, '0'), lpad(:r, 14, '0'), 'Fornecedor ' || :i, "
                     "'FORNECEDOR ' || :i, iif(mod(:i, 10) = 0, '02', '01'));"_qs,
                 credores, semente, 1);

    // Allocations over ten actions and four natures of expense, each action in the plan; one in
    // five changed in the quarter by the demo's decrees.
    sql << bloco(u"declare a integer;"_qs,
                 u"a = mod(:i, 10); "
                 "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, CODLO, PODER, ORGAO, UNIDADE, CATEGORIA, FUNCAO, "
                 "SUBFUNCAO, PROGRAMA, PROJATIV, FONCODIGO, FONGRUPO, FONRO, DOTAC, BALCO, FK_TABUNIDADE, FK_TABACAO) values ("
                 "1000000 + :i, 1, 1000000 + :i, 1, 'N', '020100', '02', '01', '00', "
                 "decode(mod(:i, 4), 0, '3.3.90', 1, '3.1.90', 2, '4.4.90', '3.3.50'), '04', '122', '0001', "
                 "2100 + :a, '000', '1', '15000000000', 10000 + mod(:r, 900000), "
                 "decode(mod(:i, 4), 0, '33903000', 1, '31901100', 2, '44905200', '33504300'), 1, 1); "
                 "if (mod(:i, 5) = 0) then "
                 "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values ("
                 "1000000 + :i, 1, 1000000 + :i, 1401, dateadd(mod(:r, 90) day to date '2026-01-01'), "
                 "iif(mod(:i, 2) = 0, 1, -1) * (100 + mod(:r, 5000)), 1 + mod(:i, 3));"_qs,
                 fichas, semente, 2);
    // Ten turns, for the codes 2100 to 2109 that the allocations get from mod(:i, 10); the two
    // must change together. Nothing here reads :r, so the rows are the same for any seed.
    sql << bloco({}, u"insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values ("
                     "1000000 + :i, 1, 2100 + :i - 1, 'Ação ' || :i, 2); "
                     "insert into PLA_PPA_LISTA_ACOES_DET_DADOS (MODO, DB, EMPRESA, FK_AUTORCAM, CATEGORIA, PROJATIV, "
                     "FUNCAO, SUBFUNCAO, FONCODIGO, FONGRUPO) values ('I', 1, 1, 1, '3.3.90', 2100 + :i - 1, '04', '122', "
                     "'000', '1');"_qs,
                 10, semente, 3);

    // Tenders concluded in the year, half of them price registrations, every fifth a direct
    // contracting, each with three items, two bidders and the winner's prices.
    sql << bloco({}, u"insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PM-' || :i, 1000000 + :i); "
                     "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (1000000 + :i, 1, "
                     "1000000 + :i, 1000000 + :i); "
                     "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, "
                     "PROCESSO_ANO, DATAE, DISCR7, REGISTROPRECO, OBRA, VALOR, DISCR, DETALHE, ANO) values ("
                     "1000000 + :i, 1, 1000000 + :i, 1, 'PM-' || :i, 3, dateadd(mod(:r, 90) day to date '2026-01-01'), "
                     "iif(mod(:i, 5) = 0, 2, 1), :i || '/2026', 2026, dateadd(mod(:r, 60) day to date '2026-01-01'), "
                     "'MENOR PRECO GLOBAL', iif(mod(:i, 2) = 0, 'S', 'N'), 'N', 1000 + mod(:r, 100000), 'Objeto', "
                     "'Aquisição de material nº ' || :i, 2026); "
                     "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values "
                     "(3000000 + 3 * :i, 1, 1000000 + :i, 1, '01.001', 10, 2.5); "
                     "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values "
                     "(3000001 + 3 * :i, 1, 1000000 + :i, 2, '01.002', 20, 3.5); "
                     "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values "
                     "(3000002 + 3 * :i, 1, 1000000 + :i, 3, '01.003', 30, 4.5); "
                     "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (3000000 + 2 * :i, 1, 1000000 + :i, "
                     "1000000 + mod(:i, {credores}) + 1); "
                     "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (3000001 + 2 * :i, 1, 1000000 + :i, "
                     "1000000 + mod(:i + 1, {credores}) + 1); "
                     "insert into PROLICS (PK_PROLICS, DB, NUMLIC, CODIF, STATUS) values (1000000 + :i, 1, 1000000 + :i, "
                     "1000000 + mod(:i, {credores}) + 1, 'A'); "
                     "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (1000000 + :i, 1, "
                     "1000000 + :i, 1000000 + mod(:i, {credores}) + 1, 25, 1, 'C');"_qs,
                 processos, semente, 4);

    // Contracts of the tenders, signed in the quarter, and agreements.
    sql << bloco({}, u"insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, NUMLIC, CODIF, CONTRATO_XML, "
                     "CONTRATONUM, DTASSI, VIGENI, VIGENF, VALCON, TIPOCO, GARANT, OBJETO, OBJETO_COMPLETO) values ("
                     "1000000 + :i, 1, 1000000 + :i, 1, 2026, 1000000 + mod(:i, {processos}) + 1, "
                     "1000000 + mod(:i, {credores}) + 1, :i || '/2026', :i || '/2026', "
                     "dateadd(mod(:r, 90) day to date '2026-01-01'), dateadd(mod(:r, 90) day to date '2026-01-01'), "
                     "date '2026-12-31', 1000 + mod(:r, 500000), '01', 'SG', 'Contrato ' || :i, "
                     "'Fornecimento conforme o processo ' || :i);"_qs,
                 contratos, semente, 5);
    // All agreements are with the first generated creditor, 1000001. Offsets of 0 to 89 days run
    // from 1 January to 31 March 2026, exactly the quarter.
    sql << bloco({}, u"insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV, ANO, CODIF_CONC, CODIF, VALOR, "
                     "VALORCONTRAPARTIDA, DATA, DTVENC, DTPUB, DTASSI, TIPO, NOME, ESPECIF) values ("
                     "1000000 + :i, 1, 1000000 + :i, 1, :i, 2026, 1000001, 1000001, 10000 + mod(:r, 900000), 0, "
                     "dateadd(mod(:r, 90) day to date '2026-01-01'), date '2026-12-31', "
                     "dateadd(mod(:r, 90) day to date '2026-01-01'), dateadd(mod(:r, 90) day to date '2026-01-01'), '10', "
                     "'Convênio ' || :i, 'Convênio de repasse nº ' || :i);"_qs,
                 convenios, semente, 6);

    // Commitments of the quarter, each settled and paid on its day by a payment order of its
    // own; every tenth with a tender, every seventh with a contract, one in fifty with an
    // agreement, every fifth with a withholding.
    sql << bloco(u"declare d date; declare v numeric(15,2);"_qs,
                 u"d = dateadd(mod(:r, 90) day to date '2026-01-01'); v = 100 + mod(:r, 90000) / 10.0; "
                 "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, "
                 "FK_DESFOR, CATEC, NUMLIC, CONTRATO, CONVENIO) values (1000000 + :i, 1, 1000000 + :i, :i, :d, :v, "
                 "decode(mod(:i, 3), 0, 'OR', 1, 'ES', 'GL'), 'Aquisição de material de expediente nº ' || :i, "
                 "1000000 + mod(:r, {fichas}) + 1, 1000000 + mod(:r, {fichas}) + 1, "
                 "1000000 + mod(:i, {credores}) + 1, 1000000 + mod(:i, {credores}) + 1, "
                 "'3.3.90.30.00', iif(mod(:i, 10) = 0, 1000000 + mod(:i / 10, {processos}) + 1, null), "
                 "iif(mod(:i, 7) = 0, 1000000 + mod(:i / 7, {contratos}) + 1, null), "
                 "iif(mod(:i, 50) = 0, 1000000 + mod(:i / 50, {convenios}) + 1, null)); "
                 "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU) "
                 "values (1000000 + :i, 1, 1000000 + :i, 1000000 + :i, 1, :d, :v, 'NOTA', 'Entrega'); "
                 "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ) values (1000000 + :i, 1, 1000000 + :i, 1, 1); "
                 "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR) values (1000000 + :i, 1, "
                 "1000000 + :i, :i, :d, 'S', :v); "
                 "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN) "
                 "values (1000000 + :i, 1, 1000000 + :i, :i, :i, :v, 1000000 + :i, 1, :i, :d); "
                 "if (mod(:i, 5) = 0) then "
                 "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (1000000 + :i, 1, 1000000 + :i, "
                 "1, 1000000, round(:v * 0.11, 2));"_qs,
                 empenhos, semente, 7);

    // Commitments of 2025 carried over, each with its balance, a settlement of 2025, one of March
    // and its annulment, and a payment order with a withholding.
    sql << bloco(u"declare d date;"_qs,
                 u"d = dateadd(mod(:r, 31) day to date '2026-03-01'); "
                 "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, FK_DESFOR, "
                 "CODIF, CATEC, ANO_RESTO, CFPRO_ANT) values (3000000 + :i, 1, 3000000 + :i, :i, date '2025-06-01', 1000, "
                 "'OR', 'Restos nº ' || :i, 1000001, 1000001, 1000001, 1000001, '3.3.90.30.00', 2025, '04.122.0001.2001'); "
                 "insert into SALDO_EMPENHO (DATA, PKEMP, DB, VADEM, VALIQ, VAPAG) values ('2026-12-31', 3000000 + :i, 1, "
                 "1000, 800, 700); "
                 "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU) "
                 "values (3000000 + 3 * :i, 1, 3000000 + :i, 3000000 + :i, 1, date '2025-07-01', 700, 'RECIBO', 'Entrega'); "
                 "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU) "
                 "values (3000001 + 3 * :i, 1, 3000000 + :i, 3000000 + :i, 2, :d, 100, 'NOTA', 'Saldo'); "
                 "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC, "
                 "PRODU) values (3000002 + 3 * :i, 1, 3000000 + :i, 3000000 + :i, 3, 2, :d, -20, 'NOTA', 'Glosa'); "
                 "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, ORDPGSEQ, DTPAG, COMP, VALOR) values (3000000 + :i, 1, "
                 "3000000 + :i, :i, :d, 'S', 600); "
                 "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, NEMPG, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN) "
                 "values (3000000 + :i, 1, 3000000 + :i, :i, :i, 600, 3000000 + :i, 1, :i, :d); "
                 "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ) values (3000000 + :i, 1, 3000000 + :i, 1, 1); "
                 "insert into SUBORD (PK_SUBORD, DB, FK_ORDPAG, FK_DESSUB) values (3000000 + :i, 1, 3000000 + :i, 3000000 + :i); "
                 "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (3000000 + :i, 1, 3000000 + :i, "
                 "1, 1000000, 12);"_qs,
                 restos, semente, 8);

    // The chart (every class of account) and the year's journal, one entry in twenty of the chamber.
    sql << bloco({}, u"insert into CONPLA_TCE (PK_CONPLA_TCE, DB, BALCO, TITCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values ("
                     "1000000 + :i, 1, (1 + mod(:i, 8)) || lpad(:i, 8, '0'), 'Conta ' || :i, "
                     "case mod(:i, 10) when 0 then null else '(0' || mod(:i, 10) || ')' end, "
                     "case mod(:i, 3) when 0 then 'F' when 1 then 'P' end);"_qs,
                 contas, semente, 9);
    // BALCO is rebuilt with the chart's own formula, as this is what joins an entry to its
    // account: c = 12 gives 1 + 4 = 5 and then '500000012' in both. The + 1 matters because the
    // chart is numbered from 1. IE is 0 or 1 for the first 5000 entries whatever the scale, then
    // 30 for each fiftieth and 2 to 29 for the others. Even entries are debits and odd ones
    // credits, so an entry never has both.
    sql << bloco(u"declare c integer;"_qs,
                 u"c = mod(:r, {contas}) + 1; "
                 "insert into CONDIA_TCE (PK_CONDIA_TCE, DB, UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, FONRO, CODRE, CDCATEC, "
                 "CDFUNCAO, CDSUBFUNCAO, ANO_DOC) values (1000000 + :i, 1, iif(mod(:i, 20) = 0, 2, 1), "
                 "(1 + mod(:c, 8)) || lpad(:c, 8, '0'), dateadd(mod(:r, 365) day to date '2026-01-01'), "
                 "case when :i <= 5000 then mod(:i, 2) when mod(:i, 50) = 0 then 30 else 2 + mod(:i, 28) end, "
                 "iif(mod(:i, 2) = 0, mod(:r, 100000) / 100.0, 0), iif(mod(:i, 2) = 1, mod(:r, 100000) / 100.0, 0), "
                 "case mod(:i, 5) when 0 then 'F' when 1 then 'P' end, (1500 + mod(:i, 9)) || lpad(mod(:i, 4), 4, '0'), "
                 "'11125' || mod(:i, 7) || '00', '3.3.90.' || (30 + mod(:i, 12)) || '.00', "
                 "lpad(4 + mod(:i, 5), 2, '0'), 100 + mod(:i, 6), 2022 + mod(:i, 4));"_qs,
                 lancamentos, semente, 10);

    // Assets of the three patrimonial groups, each acquired and depreciated once; every
    // twenty-fifth a vehicle.
    sql << bloco(u"declare conta varchar(20);"_qs,
                 u"conta = decode(mod(:i, 3), 0, '123110501', 1, '123110303', '123210102'); "
                 "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT, "
                 "TIPO_L10406_ART99, DATAE_PAT, CODIGO_RUA_PAT, NUMERO_RUA_PAT, CODIGO_BAIRRO_PAT, UF_PAT, CIDADE_PAT) values ("
                 "1000000 + :i, 1, 1, 1000000 + :i, 'Bem patrimonial nº ' || :i, iif(mod(:i, 17) = 0, 'O', 'C'), :conta, "
                 "'USO ESPECIAL', dateadd(-mod(:r, 3650) day to date '2026-03-01'), 10, :i, 20, 'SP', 3549102); "
                 "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, "
                 "CODIGO_CPL_MOV) values (1000000 + 2 * :i, 1, 1000000 + :i, dateadd(mod(:r, 90) day to date '2026-01-01'), "
                 "'A', 100 + mod(:r, 100000), 'S', :conta); "
                 "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, "
                 "CODIGO_CPL_MOV, DEPRECIACAO_MOV) values (1000001 + 2 * :i, 1, 1000000 + :i, "
                 "dateadd(mod(:r, 90) day to date '2026-01-01'), 'R', -1 - mod(:r, 1000), 'N', '123810101', 'S');"_qs,
                 bens, semente, 11);
    // Model and fuel come from one draw, and 40 is a multiple of 5, so a model always has the same
    // fuel: r = 47 gives 'Modelo 7' and the third letter, 'G'. Plates are distinct up to 10000
    // vehicles.
    sql << bloco({}, u"insert into VEICULO (PK_VEICULO, DB, CODIGO_BEM_PAR, MODELO, ANO, COMBUSTIVEL, FIPE_CODMODELO, PLACA, "
                     "RENAVAM) values (1000000 + :i, 1, 1000000 + 25 * :i, 'Modelo ' || mod(:r, 40), 2000 + mod(:r, 26), "
                     "substring('FDGAE' from 1 + mod(:r, 5) for 1), lpad(mod(:r, 999999), 6, '0') || '-5', "
                     "'abc' || lpad(mod(:i, 10000), 4, '0'), lpad(:r, 11, '0'));"_qs,
                 veiculos, semente, 12);
    // A host's indexes carry the selectivity of its data (a restore from backup recomputes it);
    // the stand-in's were made on empty tables, and their zero statistics would steer the
    // optimizer into plans no host runs (a journal scan per class of the balances matrix).
    sql << u"execute block as declare n varchar(63); begin "
           "for select trim(rdb$index_name) from rdb$indices where coalesce(rdb$system_flag, 0) = 0 into :n do "
           "execute statement 'set statistics index \"' || :n || '\"'; end"_qs;
    // Counts named in braces in the loops' bodies.
    const std::pair<const char*, int> contagens[] = {{"{credores}", credores}, {"{fichas}", fichas},
                                                     {"{processos}", processos}, {"{contratos}", contratos},
                                                     {"{convenios}", convenios}, {"{contas}", contas}};
    // Runs after the last statement is added, so that it reaches all of them. A new name in braces
    // needs an entry in `contagens`, otherwise it goes to the server as it is and the statement
    // fails.
    for (QString& comando : sql)
        for (const auto& [nome, valor] : contagens)
            comando.replace(QLatin1String(nome), QString::number(valor));
    return sql;
}

// Works on a database that already holds the demo's rows, such as entity 1, which the first
// statement updates. The keys don't depend on the seed, so a second run on the same database would
// insert the same ones again.
void preencheMunicipio(data::Connection& conexao, int escala, quint32 semente)
{
    // List order matters: the index statistics come last and must be computed over the filled
    // tables.
    for (const QString& comando : comandosDoMunicipio(escala, semente))
        conexao.executeDirect(comando);
}

} // namespace zumar::bench
