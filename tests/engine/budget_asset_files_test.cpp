// The budget-law, revenue-forecast, credit, reduction and asset files, written by runs through
// the real screen on a small fixture, for every layout year.
#include "generator_fixture.h"

#include "core/dm.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QFile>

using namespace zumar;
using namespace zumar::engine;
using namespace zumar::test;

namespace {

constexpr int kAutarquia = 0;    // entity 3
constexpr int kPrefeitura = 4;   // entity 7
constexpr int kMarco = 2;
constexpr int kDezembro = 11;
constexpr int kEncerramento = 12;

const QStringList kOrcamento = {u"ProjetoLeisOrcamentarias.xml"_qs, u"LeisOrcamentarias.xml"_qs,
                                u"PrevisaoReceita.xml"_qs};
const QStringList kContabil = {u"CreditoSuplementar.xml"_qs, u"CreditoAdicional.xml"_qs, u"AnulacaoDotacao.xml"_qs,
                               u"BemPatrimonial.xml"_qs, u"VeiculoEquipamento.xml"_qs, u"LocalizacaoImovel.xml"_qs,
                               u"MovimentacaoBem.xml"_qs, u"LimiteCreditoAdicional.xml"_qs};
const char* const kCaixas[] = {"chkProjetoLeisOrcamentarias", "chkLeisOrcamentarias", "chkPrevisaoReceita",
                               "chkcreditosuplementar", "chkAnulacaoDotacao", "chkBemPatrimonial",
                               "chkVeiculoEquipamento", "chkLocalizacaoImovel", "chkMovimentacaoBem",
                               "ckLimiteCreditoAdicional"};

// @ANO@ the fiscal year, @ANT@ the year before. The city hall (entity 7) is in DB 1; the water
// authority (entity 3) is moved to DB 2 and holds what must stay out of the city hall's files.
const char* const kFixture[] = {
    "update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7",
    "update TABEMPRESA set DB = 2, CODAUDESP = '5678' where EMPRESA = 3",
    "update TABEMPRESA set TIPO = 2 where EMPRESA = 123456",

    // Budget parameters: the city hall's complete, the authority's without law, dates or supplementation
    // limit. The authority's is stored first: the city hall's comes first by key.
    "insert into PARAMORC (PK_PARAMORC, DB, LEI, DTLEI, DTPUBLICACAO, PERCE, LIMITE_REMANEJAMENTO, INDICE_ENSINO, PORCENTO)"
    " values (2, 2, null, null, null, null, 10, 25, 60)",
    "insert into PARAMORC (PK_PARAMORC, DB, LEI, DTLEI, DTPUBLICACAO, PERCE, LIMITE_REMANEJAMENTO, INDICE_ENSINO, PORCENTO)"
    " values (1, 1, '4.688/@ANT@', '@ANT@-09-30', '@ANT@-12-18', 12.5, 5, 25, 54)",
    // Laws: two PPA rows (the first by key counts, though stored second), the LDO, the budget law
    // with its article, two acts that change the credit limit (listed by key, though stored the
    // other way round), and one that authorises the budget law itself.
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTVIG, DTPUB) values (17, 1, '9.999/@ANT@', 'PPA', '@ANT@-01-02', '@ANT@-01-03')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTVIG, DTPUB) values (1, 1, '4.512/@ANT@', 'PPA', '@ANT@-08-30', '@ANT@-12-20')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTVIG, DTPUB) values (2, 1, '4.601/@ANT@', 'LDO', '@ANT@-04-15', '@ANT@-07-10')",
    // Ahead of the budget law by key, none of them may give its article: an LDO row of the
    // budget law's number, an act of another law (authorising the budget law, so that it
    // changes no limit), the budget law without article and the authority's budget law.
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTVIG, DTPUB, ARTIGO) values (3, 1, '4.688/@ANT@', 'LDO',"
    " '@ANT@-04-20', '@ANT@-07-15', 'Art. 3º artigo de outra espécie de lei')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, LEI_AUTORIZADA, ARTIGO) values (4, 1, '4.650/@ANT@', 'LOA',"
    " '@ANT@-09-01', '4.688/@ANT@', 'Art. 4º artigo de outra lei')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB) values (5, 1, '4.688/@ANT@', 'LOA', '@ANT@-12-18')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, ARTIGO) values (6, 2, '4.688/@ANT@', 'LOA', '@ANT@-12-18',"
    " 'Art. 6º artigo da autarquia')",
    // A later article of the budget law, stored first: the first by key counts.
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, ARTIGO) values (18, 1, '4.688/@ANT@', 'LOA', '@ANT@-12-28',"
    " 'Art. 18 artigo posterior')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTVIG, DTPUB, ARTIGO) values (13, 1, '4.688/@ANT@', 'LOA',"
    " '@ANT@-09-30', '@ANT@-12-18', 'Art. 5º Fica o Executivo autorizado a abrir créditos suplementares até 12,5%')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, AUTPERC, LEI_AUTORIZADA)"
    " values (15, 1, '4.801/@ANO@', 'LOA', '@ANO@-03-12', 100, '4.802/@ANO@')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, AUTPERC) values (14, 1, '4.750/@ANO@', 'LOA', '@ANO@-02-10', 12.5)",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, AUTPERC, LEI_AUTORIZADA)"
    " values (16, 1, '4.900/@ANO@', 'LOA', '@ANO@-03-20', 15, '4.688/@ANT@')",
    // The plan register of the layouts before 2026: only the city hall's; the first PPA by key
    // counts, though stored second.
    "insert into PPA_CADASTRO (PK_PPA_CADASTRO, DB, MODULO, LEI, DTENVIO, DTPUBL) values (3, 1, 'PPA', '9.999/@ANT@', '@ANT@-01-02', '@ANT@-01-03')",
    "insert into PPA_CADASTRO (PK_PPA_CADASTRO, DB, MODULO, LEI, DTENVIO, DTPUBL) values (1, 1, 'PPA', '4.512/@ANT@', '@ANT@-08-31', '@ANT@-12-21')",
    "insert into PPA_CADASTRO (PK_PPA_CADASTRO, DB, MODULO, LEI, DTENVIO, DTPUBL) values (2, 1, 'LDO', '4.601/@ANT@', '@ANT@-04-16', '@ANT@-07-11')",
    "insert into RECORC (PK_RECORC, DB, TOTOR) values (1, 1, 1000000.00)",
    "insert into RECORC (PK_RECORC, DB, TOTOR) values (2, 1, 500000.50)",
    "insert into RECORC (PK_RECORC, DB, TOTOR) values (3, 2, 200000.00)",
    "insert into DESORC (PK_DESORC, DB, DOTAC) values (1, 1, 1500000.50)",
    "insert into DESORC (PK_DESORC, DB, DOTAC) values (2, 2, 199999.99)",
    // The duodécimo forecast is the chamber's (kind 2) row of type 4, the first by key; the
    // later one is stored first.
    "insert into CROTRAN (PK_CROTRAN, DB, EMPRESA, TIPO, TOTAL) values (1, 1, 7, 4, 99.00)",
    "insert into CROTRAN (PK_CROTRAN, DB, EMPRESA, TIPO, TOTAL) values (2, 1, 123456, 3, 55.00)",
    "insert into CROTRAN (PK_CROTRAN, DB, EMPRESA, TIPO, TOTAL) values (4, 1, 123456, 4, 11.00)",
    "insert into CROTRAN (PK_CROTRAN, DB, EMPRESA, TIPO, TOTAL) values (3, 1, 123456, 4, 84000.00)",
    "insert into LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA) values (1, 1, 2, @ANT@, 999.00)",
    // A second target of code 2 for the year, later by key though stored first.
    "insert into LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA) values (8, 1, 2, @ANO@, 7.00)",
    "insert into LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA) values (2, 1, 2, @ANO@, 1200000.00)",
    "insert into LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA) values (3, 1, 9, @ANO@, 1100000.00)",
    "insert into LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA) values (4, 1, 19, @ANO@, 100000.00)",
    "insert into LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA) values (5, 1, 25, @ANO@, -50000.00)",
    "insert into LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA) values (6, 1, 23, @ANO@, 300000.00)",
    "insert into LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA) values (7, 1, 24, @ANO@, 250000.00)",

    // Revenue: two fiches of one code (100 + 20 in March - 5 in May, and 50), one not in the
    // budget (EXTRA), one deduction fiche, one of another entity, one more of code 1.7…; a
    // deduction from a code of two fiches (its value once, the alterations of both) and one
    // from a 95 code.
    "insert into RECTAB (PK_RECTAB, DB, CODRE_ORIGEM) values (1, 1, '1.1.1.2.50.0.1.00')",
    "insert into RECTAB (PK_RECTAB, DB, CODRE_ORIGEM) values (2, 1, '1.7.1.8.01.1.1')",
    "insert into RECTAB (PK_RECTAB, DB, CODRE_ORIGEM) values (3, 1, '9.1.7.1.8.01.1.1')",
    "insert into RECTAB (PK_RECTAB, DB, CODRE_ORIGEM) values (4, 1, '9.5.1.1')",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB, CODRE, TOTOR, EXTRA, EMPRESA) values (1, 1, 1, 1, '1112500100', 100, 'N', 7)",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB, CODRE, TOTOR, EXTRA, EMPRESA) values (2, 1, 2, 1, '1112500100', 50, 'N', 7)",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB, CODRE, TOTOR, EXTRA, EMPRESA) values (3, 1, 3, 2, '1718011100', 300, 'S', 7)",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB, CODRE, TOTOR, EXTRA, EMPRESA) values (4, 1, 4, 3, '9171801110', 0, 'N', 7)",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB, CODRE, TOTOR, EXTRA, EMPRESA) values (5, 1, 5, 2, '1718011100', 400, 'N', 3)",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB, CODRE, TOTOR, EXTRA, EMPRESA) values (6, 1, 6, 2, '1718011100', 200, 'N', 7)",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB, CODRE, TOTOR, EXTRA, EMPRESA) values (7, 1, 7, 4, '9511000000', 0, 'N', 7)",
    // Of the authority's database, fiche 4 of another code; of the city hall (7) in the other
    // database, one more fiche of code 1.7…: neither meets a deduction of the city hall's.
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB, CODRE, TOTOR, EXTRA, EMPRESA) values (8, 2, 4, 4, '9511000000', 0, 'N', 3)",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB, CODRE, TOTOR, EXTRA, EMPRESA) values (9, 2, 9, 2, '1718011100', 0, 'N', 7)",
    "insert into RECALP (PK_RECALP, DB, FK_RECDIS, DTLAN, VALOR) values (1, 1, 1, '@ANO@-03-10', 20)",
    "insert into RECALP (PK_RECALP, DB, FK_RECDIS, DTLAN, VALOR) values (2, 1, 1, '@ANO@-05-10', -5)",
    "insert into RECALP (PK_RECALP, DB, FK_RECDIS, FICHA_DEDUZ, DTLAN, VALOR) values (3, 1, 6, 4, '@ANO@-03-15', -10)",
    // Alterations of the EXTRA fiche 3 of code 1.7…: one that deducts nothing and one of May
    // that deducts from fiche 4; neither counts in March.
    "insert into RECALP (PK_RECALP, DB, FK_RECDIS, FICHA_DEDUZ, DTLAN, VALOR) values (4, 1, 3, null, '@ANO@-03-20', 30)",
    "insert into RECALP (PK_RECALP, DB, FK_RECDIS, FICHA_DEDUZ, DTLAN, VALOR) values (5, 1, 3, 4, '@ANO@-05-10', 50)",
    "insert into RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, VALOR) values (1, 1, 4, '1718011100', -40)",
    "insert into RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, VALOR) values (2, 1, 7, '9511000000', -7.5)",
    // A deduction from a 91 code.
    "insert into RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, VALOR) values (3, 1, 4, '9171801110', -3)",

    // Allocations: 100.00 and 1000.00 of the city hall, one of the authority.
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, PROJATIV, FONRO, EXTRA, DOTAC)"
    " values (1, 1, 10, 7, '020100', '2001', '15000000000', 'N', 100.00)",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, PROJATIV, FONRO, EXTRA, DOTAC)"
    " values (2, 1, 11, 7, '020200', '2010', '1500100100', 'N', 1000.00)",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, PROJATIV, FONRO, EXTRA, DOTAC)"
    " values (3, 2, 12, 3, '090100', '1001', '15000000000', 'N', 500.00)",
    "insert into CADDECRETO (PK_CADDECRETO, DB, DECRETOTIPO, DECRETONUM, DATAPUB, VEICPUB)"
    " values (1, 1, 'D', '101/@ANO@', '@ANO@-03-10', 3)",
    "insert into CADDECRETO (PK_CADDECRETO, DB, DECRETOTIPO, DECRETONUM, DATAPUB, VEICPUB)"
    " values (2, 1, 'L', '7/@ANO@', '@ANO@-02-09', 1)",
    // Credits of kind 2 (100 + 50) and 3 on one allocation and decree; a February credit that
    // only counts in the balance; a reduction; a credit without decree; kinds 5 and 0.
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (1, 1, 1, 1, '@ANO@-03-05', 100, 2)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (2, 1, 1, 1, '@ANO@-03-06', 50, 2)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (3, 1, 1, 1, '@ANO@-03-07', 30, 3)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (4, 1, 1, 2, '@ANO@-02-10', 20, 1)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (5, 1, 1, 2, '@ANO@-03-15', -30, 1)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (6, 1, 1, null, '@ANO@-03-16', 60, 2)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (7, 1, 1, 1, '@ANO@-03-17', 70, 5)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (8, 1, 1, 1, '@ANO@-03-18', 80, 0)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (9, 1, 1, 1, '@ANO@-04-02', -5, 1)",
    // A positive kind 1 and a negative kind 4 credit; a reduction that empties the allocation.
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (10, 1, 2, 2, '@ANO@-03-08', 40, 1)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (11, 1, 2, 2, '@ANO@-03-09', -10, 4)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (12, 1, 2, 1, '@ANO@-03-25', -1030, 1)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (13, 2, 3, 1, '@ANO@-03-05', 90, 2)",
    // The authority's reduction of March stays out.
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (14, 2, 3, 1, '@ANO@-03-20', -40, 1)",
    // A second reduction of allocation 1 under decree 2 in March: one record all the same.
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE) values (15, 1, 1, 2, '@ANO@-03-28', -5, 1)",

    // Assets of the city hall; the authority's asset 5 repeats a city-hall code.
    "insert into CONPLA_TCE (PK_CONPLA_TCE, DB, BALCO, TITCO) values (1, 1, '123110120', 'Equipamentos de oficina')",
    "insert into CONPLA_TCE (PK_CONPLA_TCE, DB, BALCO, TITCO) values (2, 1, '123110302', 'MÓVEIS DE ESCRITÓRIO')",
    "insert into CADRUA (PK_CADRUA, DB, CODIGO, DESCRICAO) values (1, 1, 1, 'Rua XV de Novembro')",
    "insert into CADBAIRRO (PK_CADBAIRRO, DB, CODIGO, DESCRICAO) values (1, 1, 1, 'Centro')",
    "insert into TABMUNICIPIO (PK_TABMUNICIPIO, DB, UF, CODIGO, NOME, COCEP) values (1, 1, 'SP', 3549102, 'São João', '13870000')",
    // The same city code in another state: never the asset's city.
    "insert into TABMUNICIPIO (PK_TABMUNICIPIO, DB, UF, CODIGO, NOME, COCEP) values (2, 1, 'MG', 3549102, 'Outra', '39999000')",
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT, TIPO_L10406_ART99)"
    " values (1, 1, 7, 5, 'Retroescavadeira', 'C', '123110120', 'Bem de uso especial')",
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT, NOME_DOACAO_PAT,"
    " CPFCNPJ_DOACAO_PAT) values (2, 1, 7, 6, 'Mesa em L\r\nmadeira', 'O', '123110302', 'Prefeitura de Aguaí',"
    " '46.523.015/0001-35')",
    // Asset 8 is stored before asset 7: both files list them by code.
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT, TIPO_L10406_ART99,"
    " UF_PAT, CIDADE_PAT) values (4, 1, 7, 8, 'Terreno da rua projetada', 'D', '123210104', 'DOMINICAL', 'SP', 9999)",
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT, TIPO_L10406_ART99,"
    " DATAE_PAT, CODIGO_RUA_PAT, NUMERO_RUA_PAT, COMP_RUA_PAT, CODIGO_BAIRRO_PAT, UF_PAT, CIDADE_PAT, LATITUDE_PAT, LONGITUDE_PAT)"
    " values (3, 1, 7, 7, 'Prédio da Prefeitura', 'C', '123210102', 'Bem de uso comum do povo', '@ANO@-01-15', 1, '100',"
    " 'Sala 2', 1, 'SP', 3549102, -21.9695, -46.7983)",
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT)"
    " values (5, 1, 7, 9, 'Licença de software', 'P', '124110100')",
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT)"
    " values (6, 1, 7, 10, 'Teodolito', 'C', '1.2.3.1.1.01.01')",
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT)"
    " values (7, 1, 7, 11, '\r\n', null, null)",
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT)"
    " values (8, 1, 7, 12, 'Caminhonete', 'D', '123110501')",
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT)"
    " values (9, 2, 3, 5, 'Bomba de recalque', 'C', '123110199')",
    // The authority's building stays out of the locations.
    "insert into PT_CADPAT (PK_PT_CADPAT, DB, EMPRESA_PAT, CODIGO_PAT, DISCR_PAT, ORIG_PAT, CODIGO_CPL_PAT, UF_PAT, CIDADE_PAT)"
    " values (10, 2, 3, 13, 'Galpão da autarquia', 'C', '123210105', 'SP', 3549102)",
    // Vehicles: two on one asset (one without year, FIPE, plate and RENAVAM), the fuel letters,
    // one on a missing asset and the authority's on its asset 5.
    "insert into VEICULO (PK_VEICULO, DB, CODIGO_BEM_PAR, MODELO, ANO, COMBUSTIVEL, FIPE_CODMODELO, PLACA, RENAVAM)"
    " values (1, 1, 12, 'HILUX', 2022, 'D', '002152-1', ' abç1d23', '01234567890')",
    "insert into VEICULO (PK_VEICULO, DB, CODIGO_BEM_PAR, MODELO) values (2, 1, 12, 'CARRETINHA')",
    "insert into VEICULO (PK_VEICULO, DB, CODIGO_BEM_PAR, MODELO, ANO, COMBUSTIVEL, FIPE_CODMODELO, PLACA, RENAVAM)"
    " values (3, 1, 5, 'RETRO 416', 2019, 'F', '', 'RET0416', '998877')",
    "insert into VEICULO (PK_VEICULO, DB, CODIGO_BEM_PAR, MODELO, ANO, COMBUSTIVEL, FIPE_CODMODELO, PLACA, RENAVAM)"
    " values (4, 1, 5, 'GERADOR G', 2020, 'G', '1', 'G1', '1')",
    "insert into VEICULO (PK_VEICULO, DB, CODIGO_BEM_PAR, MODELO, ANO, COMBUSTIVEL, FIPE_CODMODELO, PLACA, RENAVAM)"
    " values (5, 1, 5, 'GERADOR A', 2020, 'A', '2', 'A2', '2')",
    "insert into VEICULO (PK_VEICULO, DB, CODIGO_BEM_PAR, MODELO, ANO, COMBUSTIVEL, FIPE_CODMODELO, PLACA, RENAVAM)"
    " values (6, 1, 5, 'GERADOR X', 2020, 'x', '3', 'X3', '3')",
    "insert into VEICULO (PK_VEICULO, DB, CODIGO_BEM_PAR, MODELO, ANO, PLACA) values (7, 1, 99, 'SEM BEM', 2020, 'ZZZ9999')",
    "insert into VEICULO (PK_VEICULO, DB, CODIGO_BEM_PAR, MODELO, ANO, PLACA) values (8, 2, 5, 'BOMBA', 2018, 'BBB0001')",
    // Movements up to March of the city hall's assets; April, kinds S and C, and the
    // authority's movement of its asset 5 stay out.
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (1, 1, 5, '@ANO@-03-10', 'T', 250.00, 'S', '123110120', null)",
    // A second movement of asset 5 on the same day, later by key though stored first.
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (10, 1, 5, '@ANO@-01-10', 'A', 40.00, 'S', '123110120', null)",
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (2, 1, 5, '@ANO@-01-10', 'A', 1000.00, 'S', '123110120', null)",
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (3, 1, 5, '@ANO@-03-31', 'R', -250.00, 's', '123810101', 'S')",
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (4, 1, 6, '@ANO@-02-01', 'B', 500.00, null, '123110302', null)",
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (5, 1, 12, '@ANO@-02-15', 'x', null, 'S', '123110501', null)",
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (6, 1, 5, '@ANO@-04-01', 'T', 10.00, 'S', '123110120', null)",
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (7, 1, 5, '@ANO@-02-01', 'S', 10.00, 'S', '123110120', null)",
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (8, 1, 5, '@ANO@-02-01', 'C', 10.00, 'S', '123110120', null)",
    "insert into PT_MOVBEM (PK_PT_MOVBEM, DB, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV, INCORPORA_MOV, CODIGO_CPL_MOV, DEPRECIACAO_MOV)"
    " values (9, 2, 5, '@ANO@-03-01', 'A', 70.00, 'S', '123110199', null)",
};

class BudgetAssetFiles : public PackageFiles {
protected:
    // The screen of `ano` over the fixture (or the rows given), only this family's boxes ticked.
    void prepara(int ano, std::span<const char* const> linhas = kFixture)
    {
        instalaCom(ano, linhas);
        abreTela();
        saidaTemporaria();
    }

    // The month's presets tick boxes of their own: the family's boxes are set after choosing it.
    bool gera(int mes = kMarco, int entidade = kPrefeitura)
    {
        m_mes = mes;
        escolheMes(mes);
        escolheEntidade(entidade);
        for (const char* modulo : {"chkModulo_I", "chkModulo_II", "chkModulo_III", "chkModulo_IV", "chkModulo_VI",
                                   "chkModulo_VII"})
            box(modulo)->setChecked(false);
        for (QCheckBox* caixa : m_tela->findChildren<QCheckBox*>())
            if (!caixa->objectName().startsWith(u"chkModulo"_qs))
                caixa->setChecked(std::any_of(std::begin(kCaixas), std::end(kCaixas), [caixa](const char* nome) {
                    return caixa->objectName() == QLatin1String(nome);
                }));
        m_messages.clear();
        return m_tela->motor()->botaoGerarArquivos();
    }

    QString pasta(const QString& grupo) const
    {
        const QString mes = m_mes == kEncerramento ? u"ENCERRAMENTO"_qs
                                                   : u"MES"_qs + QString::number(m_mes + 1).rightJustified(2, u'0');
        return m_saida.path() + u'/' + mes + QString::number(m_ano) + u'/' + grupo + u'/';
    }
    QString arquivo(const QString& nome) const
    {
        return pasta(kOrcamento.contains(nome) ? u"ORÇAMENTO"_qs : u"CONTÁBIL"_qs) + nome;
    }
    QString golden(const QString& nome) const
    {
        return QStringLiteral(ZUMAR_GOLDEN_DIR) + u'/' + QString::number(m_ano) + u'/' + nome;
    }

    int m_mes = kMarco;
};

class BudgetAssetYears : public BudgetAssetFiles, public ::testing::WithParamInterface<int> {
protected:
    // `salvo` names the files left out of the comparison.
    void confereComEsperados(const QStringList& salvo = {})
    {
        ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
        QStringList escritos;
        for (const QString& nome : kOrcamento + kContabil) {
            if (!QFile::exists(arquivo(nome)))
                continue;
            escritos << nome;
            if (!salvo.contains(nome))
                EXPECT_TRUE(bateComEsperado(conteudo(arquivo(nome)), golden(nome))) << nome.toStdString();
        }
        QStringList esperados = kOrcamento + kContabil;
        esperados.removeOne(m_ano < 2024 ? u"CreditoAdicional.xml"_qs : u"CreditoSuplementar.xml"_qs);
        if (m_ano < 2026)
            esperados.removeOne(u"LimiteCreditoAdicional.xml"_qs);
        EXPECT_EQ(escritos, esperados);
    }
};

// ZUMAR_UPDATE_GOLDEN=1 writes the expected files from this run; read them before trusting them.
TEST_P(BudgetAssetYears, FilesMatchTheExpectedBytes)
{
    prepara(GetParam());
    confereComEsperados();
}

// The fixture copied into three other entities (same codes, other values; one keeps the
// commitment keys, one has lower keys) changes no file but those that list every entity's rows.
TEST_P(BudgetAssetYears, ASecondEntityChangesNoFile)
{
    prepara(GetParam());
    copiaOutrasEntidades(DM->Conexao);
    confereComEsperados(kArquivosDeTodasAsEntidades);
}

// The records of a law file, each from its opening to its closing tag.
QList<QByteArray> registrosDe(const QByteArray& arquivo, const QByteArray& registro)
{
    QList<QByteArray> registros;
    const QByteArray abre = '<' + registro + '>', fecha = "</" + registro + '>';
    for (qsizetype i = arquivo.indexOf(abre); i >= 0; i = arquivo.indexOf(abre, i + 1))
        registros << arquivo.mid(i, arquivo.indexOf(fecha, i) + fecha.size() - i);
    return registros;
}

// The law register, the LDO targets and the transfer schedule are read own-first: the
// authority's rows (DB 2), each the first by key, leave the city hall's records as they were and
// give the authority's record its own.
TEST_F(BudgetAssetFiles, TheMunicipalitysTablesAreReadOwnFirst)
{
    prepara(2026);
    for (const char* sql : {
             "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTVIG, DTPUB) values (0, 2, '7.777/2025', 'PPA', '2025-01-05', '2025-01-06')",
             "insert into LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA) values (0, 2, 2, 2026, 5.00)",
             "insert into CROTRAN (PK_CROTRAN, DB, EMPRESA, TIPO, TOTAL) values (0, 2, 123456, 4, 1.00)"})
        DM->Conexao.execute(QString::fromUtf8(sql));
    ASSERT_TRUE(gera());
    for (const char* nome : {"LeisOrcamentarias", "ProjetoLeisOrcamentarias"}) {
        const QString arquivo = QString::fromLatin1(nome) + u".xml"_qs;
        const QList<QByteArray> obtidos = registrosDe(conteudo(this->arquivo(arquivo)), nome);
        const QList<QByteArray> esperados = registrosDe(conteudo(golden(arquivo)), nome);
        ASSERT_EQ(obtidos.size(), 2) << nome;
        EXPECT_TRUE(mesmosBytes(obtidos[0], esperados[0])) << nome;
        EXPECT_TRUE(obtidos[1].contains("<ReceitaPrimariaPrevista>5.00</ReceitaPrimariaPrevista>")) << nome;
        EXPECT_TRUE(obtidos[1].contains("<ValorPrevisaoRepasseDuodecimo>1.00</ValorPrevisaoRepasseDuodecimo>")) << nome;
    }
    EXPECT_EQ(valores(arquivo(u"LeisOrcamentarias.xml"_qs), u"NumeroPPA"_qs), (QStringList{u"4.512/2025"_qs, u"7.777/2025"_qs}));
}

// Vehicles, locations and movements name asset records of the same package.
TEST_P(BudgetAssetYears, AssetKeysAgreeAcrossTheFiles)
{
    prepara(GetParam());
    ASSERT_TRUE(gera());
    const QStringList bens = valores(arquivo(u"BemPatrimonial.xml"_qs), u"Codigo"_qs).mid(1);   // after the envelope's
    ASSERT_EQ(bens.size(), 8);
    for (const QString& nome : {u"VeiculoEquipamento.xml"_qs, u"LocalizacaoImovel.xml"_qs, u"MovimentacaoBem.xml"_qs}) {
        const QStringList nomeados = valores(arquivo(nome), u"CodigoBem"_qs);
        EXPECT_FALSE(nomeados.isEmpty()) << nome.toStdString();
        for (const QString& codigo : nomeados)
            EXPECT_TRUE(bens.contains(codigo)) << nome.toStdString() << " names asset " << codigo.toStdString();
    }
}


// One parameter row with nothing filled in and no law registered: every check of both law
// files fires, in order and with the texts the user knows, and both records are still written.
TEST_P(BudgetAssetYears, EveryBudgetLawCheckIsLoggedExactly)
{
    static const char* const kVazio[] = {"update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7",
                                         "insert into PARAMORC (PK_PARAMORC, DB) values (1, 1)"};
    prepara(GetParam(), kVazio);
    ASSERT_TRUE(gera());
    const QString parametros = u"Informe no Módulo ORÇAMENTO, Parâmetros/Orçamentário"_qs;
    const QString ldo = u"Informe no Módulo PPA, LDO/Lei LDO"_qs;
    const QString ppa = u"Informe no Módulo PPA, PPA/Lei PPA"_qs;
    const QList<QStringList> limites = {
        {u" Percentual de Limite de suplementação orçamentaria deve ser informada "_qs, parametros},
        {u" Percentual de Limite de remanejamento orçamentaria deve ser informada "_qs, parametros},
        {u" Percentual de gasto mínimo com a Educação deve ser informada "_qs, parametros},
        {u" Percentual de gasto máximo com Despesa de Pessoal, deve ser informada "_qs, parametros}};
    const QList<QStringList> projeto = QList<QStringList>{
        {u"Data da Envio ao Legislativo do Projeto do PPA deve ser informada "_qs, ppa},
        {u" Data de Envio ao Legislativo do Projeto de LDO deve ser informada "_qs, ldo},
        {u" Data da Lei do Orçamento deve ser informada "_qs, parametros},
        {u" Data de Publicação da LDO deve ser informada "_qs, ldo},
        {u" Lei do Orçamento deve ser informada "_qs, parametros},
        {u" Data da Publicação da Lei do Orçamento deve ser informada "_qs, parametros}} + limites;
    const QList<QStringList> leis = QList<QStringList>{
        {u" Lei do PPA deve ser informada "_qs, parametros},
        {u" Data de Publicação do PPA deve ser informada "_qs, ppa},
        {u" Lei de Diretrizes Orçamentarias deve ser informada "_qs, ldo},
        {u" Data de Publicação da LDO deve ser informada "_qs, ldo},
        {u" Lei do Orçamento deve ser informada "_qs, parametros},
        {u" Data da Publicação da Lei do Orçamento deve ser informada "_qs, parametros},
        {u" Data da Lei do Orçamento deve ser informada "_qs, parametros},
        {u" Artigo da LOA que define limite de suplementação deve ser informada "_qs, u"Parâmetros/Orçamentário/..."_qs}}
        + limites;
    QList<QStringList> esperado;
    for (const QStringList& linha : projeto)
        esperado << QStringList{u"ProjetoLeisOrcamentarias.xml"_qs, u"Impeditivo"_qs, linha[0], linha[1]};
    for (const QStringList& linha : leis)
        esperado << QStringList{u"LeisOrcamentarias.xml"_qs, u"Impeditivo"_qs, linha[0], linha[1]};
    EXPECT_EQ(linhasDoLog(), esperado);
    EXPECT_EQ(valores(arquivo(u"ProjetoLeisOrcamentarias.xml"_qs), u"LimiteSuplementacao"_qs), QStringList{u"0.00"_qs});
    EXPECT_EQ(valores(arquivo(u"LeisOrcamentarias.xml"_qs), u"NumeroLOA"_qs), QStringList{QString()});
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
}

// The asset checks: description and patrimonial code of the register, the vehicle's year,
// FIPE code (fiscal years before 2024), plate and RENAVAM, the real estate's street and number.
TEST_P(BudgetAssetYears, AssetProblemsAreLoggedAndTheRecordsStillWritten)
{
    prepara(GetParam());
    ASSERT_TRUE(gera());
    QList<QStringList> bens;
    for (const QStringList& linha : linhasDoLog())
        if (!kOrcamento.contains(linha[0]))
            bens << linha;
    const auto linha = [](const char* arquivo, const char* problema, const char* correcao) {
        return QStringList{QString::fromUtf8(arquivo), u"Impeditivo"_qs, QString::fromUtf8(problema),
                           QString::fromUtf8(correcao)};
    };
    const char* const semCodigo = "Informe o Cod. Patrimonial do Bem.(aba tombamento)";
    QList<QStringList> esperado = {linha("BemPatrimonial.xml", "Patrimônio Cod. Bem: 10 sem Cod. Patrimonial! ", semCodigo)};
    if (m_ano >= 2024)   // until then a description of line breaks is not empty
        esperado << linha("BemPatrimonial.xml", "Patrimônio Cod. Bem: 11 sem descrição ", "Informe a descrição do Bem");
    esperado << linha("BemPatrimonial.xml", "Patrimônio Cod. Bem: 11 sem Cod. Patrimonial! ", semCodigo);
    if (m_ano < 2024)
        esperado << linha("VeiculoEquipamento.xml", "Veiculo RETRO 416 - RET0416 sem Cod. FIPE informado",
                          "Informe o Cod. FIPE do veiculo");
    esperado << linha("VeiculoEquipamento.xml", "Veiculo CARRETINHA -  sem ano informado", "Informe o ano do veiculo");
    if (m_ano < 2024)
        esperado << linha("VeiculoEquipamento.xml", "Veiculo CARRETINHA -  sem Cod. FIPE informado",
                          "Informe o Cod. FIPE do veiculo");
    esperado << linha("VeiculoEquipamento.xml", "Veiculo CARRETINHA -  sem Placa informado", "Informe o placa do veiculo")
             << linha("VeiculoEquipamento.xml", "Veiculo CARRETINHA -  sem RENAVAM informado", "Informe o RENAVAM do veiculo")
             << linha("LocalizacaoImovel.xml", "Imóvel do Patrimônio Cod. Bem: 8 sem endereço! ",
                      "Informe o endereço do Bem.(aba bens imoveis)")
             << linha("LocalizacaoImovel.xml", "Imóvel do Patrimônio Cod. Bem: 8 sem nº do endereço ",
                      "Informe o nº do endereço do Bem.(aba bens imoveis)");
    EXPECT_EQ(bens, esperado);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BudgetAssetYears, ::testing::Values(2023, 2024, 2025, 2026));

// The forecast counts the alterations up to the month; the closing package counts the year.
TEST_F(BudgetAssetFiles, RevenueForecastCumulatesUpToTheMonth)
{
    prepara(2025);
    const std::pair<int, const char*> meses[] = {{0, "150.00"}, {1, "150.00"}, {2, "170.00"}, {3, "170.00"},
                                                 {4, "165.00"}, {kDezembro, "165.00"}, {kEncerramento, "165.00"}};
    for (const auto& [mes, valor] : meses) {
        ASSERT_TRUE(gera(mes));
        EXPECT_EQ(valores(arquivo(u"PrevisaoReceita.xml"_qs), u"Valor"_qs).value(0), QLatin1String(valor)) << "month " << mes;
    }
}

// Regression: a deduction from a code of two fiches (3 and 6) was counted once per fiche, -40.00
// written -80.00. Its value counts once, with the alterations of either fiche that deduct from
// it: 6's -10 from March, 3's +50 from May; the 91 deduction adds its -3.
TEST_F(BudgetAssetFiles, ADeductionCountsOnceWhateverTheFichesOfItsCode)
{
    prepara(2026);
    const std::pair<int, const char*> meses[] = {{1, "-43.00"}, {kMarco, "-53.00"}, {4, "-3.00"}};
    for (const auto& [mes, valor] : meses) {
        ASSERT_TRUE(gera(mes));
        const QString previsao = arquivo(u"PrevisaoReceita.xml"_qs);
        const qsizetype linha = valores(previsao, u"NaturezaReceita"_qs).indexOf(u"91718011"_qs);
        EXPECT_EQ(valores(previsao, u"Valor"_qs).value(linha), QLatin1String(valor)) << "month " << mes;
    }
}

// Regression: an allocation without a stored initial amount wrote its balance after a
// reduction as 0.00. Opened by a credit of 500.00 in February and reduced by 200.00 in March,
// it keeps 300.00.
TEST_F(BudgetAssetFiles, AReductionOfAnAllocationWithoutInitialAmountKeepsItsBalance)
{
    prepara(2026);
    for (const char* sql : {"insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, PROJATIV, FONRO, EXTRA, DOTAC)"
                            " values (4, 1, 13, 7, '020300', '2020', '15000000000', 'N', null)",
                            "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE)"
                            " values (16, 1, 4, 1, '@ANO@-02-05', 500, 2)",
                            "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE)"
                            " values (17, 1, 4, 1, '@ANO@-03-05', -200, 1)"})
        DM->Conexao.execute(comAno(sql, m_ano));
    ASSERT_TRUE(gera());
    const QString anulacao = arquivo(u"AnulacaoDotacao.xml"_qs);
    const qsizetype linha = valores(anulacao, u"NumeroPlanoInterno"_qs).indexOf(u"13"_qs);
    ASSERT_GE(linha, 0);
    EXPECT_EQ(valores(anulacao, u"Valor"_qs).value(linha), u"300.00"_qs);
    EXPECT_EQ(valores(anulacao, u"Tipo"_qs).value(linha), u"1"_qs);
}

// Movements are cumulative to the end of the month: the closing package repeats December.
TEST_F(BudgetAssetFiles, ClosingPackageCarriesTheDecemberMovements)
{
    prepara(2026);
    ASSERT_TRUE(gera(kDezembro));
    const QByteArray dezembro = conteudo(arquivo(u"MovimentacaoBem.xml"_qs));
    EXPECT_EQ(valores(arquivo(u"MovimentacaoBem.xml"_qs), u"Data"_qs).size(), 7);   // April's too
    ASSERT_TRUE(gera(kEncerramento));
    EXPECT_TRUE(mesmosBytes(conteudo(arquivo(u"MovimentacaoBem.xml"_qs)),
                            QByteArray(dezembro).replace("<Mes>12</Mes>", "<Mes>13</Mes>")));
}

// The authority's asset 5 repeats a city-hall code: each entity's files carry only its own asset,
// vehicles and movements.
TEST_F(BudgetAssetFiles, ARepeatedAssetCodeStaysWithItsEntity)
{
    prepara(2026);
    ASSERT_TRUE(gera(kMarco, kAutarquia));
    EXPECT_EQ(valores(arquivo(u"BemPatrimonial.xml"_qs), u"Codigo"_qs),
              (QStringList{u"5678"_qs, u"0000000300000005"_qs, u"0000000300000013"_qs}));
    EXPECT_EQ(valores(arquivo(u"VeiculoEquipamento.xml"_qs), u"Placa"_qs), QStringList{u"BBB0001"_qs});
    EXPECT_EQ(valores(arquivo(u"MovimentacaoBem.xml"_qs), u"Valor"_qs), QStringList{u"70.00"_qs});
    EXPECT_TRUE(valores(arquivo(u"CreditoAdicional.xml"_qs), u"Valor"_qs).contains(u"90.00"_qs));

    ASSERT_TRUE(gera(kMarco, kPrefeitura));
    EXPECT_FALSE(valores(arquivo(u"VeiculoEquipamento.xml"_qs), u"Placa"_qs).contains(u"BBB0001"_qs));
    EXPECT_FALSE(valores(arquivo(u"MovimentacaoBem.xml"_qs), u"Valor"_qs).contains(u"70.00"_qs));
}

// A description longer than any text column (and than the engine's longest string) is cut to
// its first 1,024 characters in both files that carry it, and a shorter one is kept whole.
TEST_F(BudgetAssetFiles, ADescriptionOfAnyLengthGivesItsFirst1024Characters)
{
    prepara(2023);
    QString longa;
    for (int i = 0; longa.size() < 60000; ++i)
        longa += u"Caminhonete %1 cabine dupla; "_qs.arg(i);
    longa.truncate(60000);
    DM->Conexao.execute(u"update PT_CADPAT set DISCR_PAT = ? where PK_PT_CADPAT = 8"_qs, {longa});
    ASSERT_TRUE(gera());
    const QString esperada = longa.left(1024);
    EXPECT_TRUE(valores(arquivo(u"BemPatrimonial.xml"_qs), u"Descricao"_qs).contains(esperada));
    EXPECT_TRUE(valores(arquivo(u"BemPatrimonial.xml"_qs), u"Descricao"_qs).contains(u"Retroescavadeira"_qs));
    EXPECT_EQ(valores(arquivo(u"VeiculoEquipamento.xml"_qs), u"Descricao"_qs).count(esperada), 2);
}

} // namespace
