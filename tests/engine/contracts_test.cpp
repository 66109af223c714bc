// The adjudication, bidder, contract, amendment and agreement files of group COMPRAS, written by
// a March run through the real screen on a small fixture, for every layout year; the contract
// and amendment codes on their own.
#include "generator_fixture.h"

#include "core/app_exception.h"
#include "core/data/database_error.h"
#include "core/data/decimal.h"
#include "core/dm.h"
#include "engine/writer_protocol.h"
#include "engine/writers/procurement/contract_rules.h"

#include <QFile>

using namespace zumar;
using namespace zumar::engine;
using namespace zumar::test;

namespace {

// ---------------------------------------------------------------------------------------------
// The codes of a contract and of an amendment.

struct Codigo {
    const char* nome;
    QString (*regra)(const QString&);
    const char16_t* entrada;
    const char* codigo;
};

void PrintTo(const Codigo& c, std::ostream* os) { *os << c.nome; }

QString garantia(const QString& g)
{
    const compras::Garantia r = compras::garantia(g);
    return r.garantia + u'/' + r.tipo + (r.comVigencia ? u"/datas"_qs : QString());
}
// "modality|legal basis|contract type"
QString referencia(const QString& t)
{
    const QStringList p = t.split(u'|');
    return compras::referenciaLegalDispensa(p[0], p[1], p[2]);
}
QString aditivo(const QString& valor)
{
    const compras::TipoAditivo t = compras::tipoAditivo(*Decimal::parse(valor));
    return t.tipo + u'/' + t.alteracaoValor;
}

class ContractCodes : public ::testing::TestWithParam<Codigo> {};

TEST_P(ContractCodes, FollowTheirTables)
{
    EXPECT_EQ(GetParam().regra(QString::fromUtf16(GetParam().entrada)), QLatin1String(GetParam().codigo));
}

INSTANTIATE_TEST_SUITE_P(Cases, ContractCodes, ::testing::Values(
    Codigo{"Type01", codigoTipoContrato, u"01", "1"},
    Codigo{"Type02", codigoTipoContrato, u"02", "20"},
    Codigo{"Type04", codigoTipoContrato, u"04", "6"},
    Codigo{"Type07LeadingBlankTrimmed", codigoTipoContrato, u" 07", "10"},
    Codigo{"Type08", codigoTipoContrato, u"08", "8"},
    Codigo{"Type11", codigoTipoContrato, u"11", "39"},
    Codigo{"TypeFirstRowFoundWins", codigoTipoContrato, u"11 02", "20"},
    Codigo{"TypeEmpty", codigoTipoContrato, u"", "1"},
    Codigo{"TypeUnknown", codigoTipoContrato, u"99", "1"},
    Codigo{"NatureAsStored07Blank", compras::naturezaObjetoContrato, u" 07", "2"},
    Codigo{"Nature01", compras::naturezaObjetoContrato, u"01", "1"},
    Codigo{"Nature04", compras::naturezaObjetoContrato, u"04", "3"},
    Codigo{"Nature06", compras::naturezaObjetoContrato, u"06", "4"},
    Codigo{"Nature08", compras::naturezaObjetoContrato, u"08", "5"},
    Codigo{"Nature01WithBlankIsOther", compras::naturezaObjetoContrato, u"01 ", "2"},
    Codigo{"IndividualIsTwo", compras::tipoJuridicoContratado, u"01", "2"},
    Codigo{"CompanyIsOne", compras::tipoJuridicoContratado, u"02", "1"},
    Codigo{"OneDigitIsOther", compras::tipoJuridicoContratado, u"1", "3"},
    Codigo{"NoSupplier", compras::tipoJuridicoContratado, u"", "3"},
    Codigo{"NoGuarantee", garantia, u"", "2/"},
    Codigo{"GuaranteeSG", garantia, u" SG ", "2/"},
    Codigo{"GuaranteeCash", garantia, u"CA", "1/1/datas"},
    Codigo{"GuaranteeInsurance", garantia, u"SE", "1/2/datas"},
    Codigo{"GuaranteeBond", garantia, u"FI", "1/3/datas"},
    Codigo{"GuaranteeOtherText", garantia, u"XX", "1//datas"},
    Codigo{"DispensaFromTheTable", referencia, u"DISPENSA DE LICITACAO|Art. 24, inciso III|02", "1"},
    Codigo{"DispensaUnknownBasisType01", referencia, u"DISPENSA|Art. 24, inciso I|01", "1"},
    Codigo{"DispensaUnknownBasisOtherType", referencia, u"DISPENSA|Art. 24, inciso I|02", "2"},
    Codigo{"DispensaBlankBasis", referencia, u"DISPENSA| |01", "1"},
    Codigo{"InexigibilidadeBlankBasis", referencia, u"INEXIGIBILIDADE|  |01", "58"},
    Codigo{"InexigibilidadeFromTheTable", referencia, u"INEXIGIBILIDADE|Art. 74, III, Lei 14.133/2021|01", "97"},
    Codigo{"OtherModality", referencia, u"PREGAO|Art. 24, inciso III|01", ""},
    Codigo{"AmendmentRaise", aditivo, u"1500.00", "5/1"},
    Codigo{"AmendmentCut", aditivo, u"-1500.00", "5/2"},
    Codigo{"AmendmentZero", aditivo, u"0", "2/3"},
    Codigo{"AmendmentRoundsToZero", aditivo, u"0.004", "2/3"},
    Codigo{"AmendmentNegativeRoundsToZero", aditivo, u"-0.004", "2/3"},
    Codigo{"AmendmentHalfCentAwayFromZero", aditivo, u"-0.005", "5/2"},
    Codigo{"AmendmentOneCent", aditivo, u"0.01", "5/1"}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------
// The files, through the real screen.

constexpr int kPrefeitura = 4;   // entity 7, listed last by name
constexpr int kMarco = 2;

QString convenios(int ano)
{
    return ano >= 2024 ? u"Convenios.xml"_qs : u"Convenio.xml"_qs;
}

QStringList arquivos(int ano)
{
    return {u"AdjudicacaoLicitacao.xml"_qs, u"ProponenteLicitacao.xml"_qs, u"ProponenteLicitacaoItem.xml"_qs,
            u"ItemAdjudicado.xml"_qs, u"GrupoAdjudicado.xml"_qs, u"Contrato.xml"_qs, u"AditivoContrato.xml"_qs,
            convenios(ano)};
}
// Their query, layout or name changes with the layout year; the others differ only by the year.
const QStringList kPorAno = {u"AdjudicacaoLicitacao.xml"_qs, u"ProponenteLicitacaoItem.xml"_qs,
                             u"ItemAdjudicado.xml"_qs, u"AditivoContrato.xml"_qs, u"Convenio.xml"_qs,
                             u"Convenios.xml"_qs};

// The city hall's (entity 7) processes, contracts, amendments and agreements, @ANO@ the fiscal
// year and @ANT@ the year before. Entity 3, April and the year before hold what must stay out.
const char* const kFixture[] = {
    "update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (1, 1, 1, 'Pregão Eletrônico')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (3, 1, 3, 'DISPENSA DE LICITAÇÃO')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (4, 1, 4, 'INEXIGIBILIDADE')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-1', '1')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-2', '2')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-3', '3')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-4', '4')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-5', '5')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-6', '6')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-8', '8')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-9', '9')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-12', '12')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-013', '13')",
    // 1: January's global-price price registration with two lots, reported again in March.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, DTADJ, DTENC, CODMOD, DATAE, DISCR7,"
    " REGISTROPRECO, CONTROLE_ATA_RP) values (1, 1, 1, 7, 'PL-1', 3, '@ANO@-01-30', '@ANO@-01-28', '@ANO@-02-01', 1,"
    " '@ANO@-01-15', 'MENOR PRECO GLOBAL', 'S', '0001/@ANO@')",
    // 2: a global-price dispensa without lots and a lower-case price-registration flag.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, DATAE, DISCR7, REGISTROPRECO,"
    " ARTIGO_INCISO) values (2, 1, 2, 7, 'PL-2', 3, '@ANO@-02-03', 3, '@ANO@-02-01', 'Menor preço global', 's',"
    " 'Art. 24, inciso III')",
    // 3: an inexigibility with a blank legal basis.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, DATAE, ARTIGO_INCISO)"
    " values (3, 1, 3, 7, 'PL-3', 3, '@ANO@-02-06', 4, '@ANO@-02-05', '   ')",
    // 4 deserted and 5 failed: reported from 2025 on, in two files only. 4 is joined by another
    // body without being a price registration: its contract is of an ordinary process.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, DATAE, CARONA)"
    " values (4, 1, 4, 7, 'PL-4', 5, '@ANO@-03-02', 1, '@ANO@-03-01', 'S')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, DATAE)"
    " values (5, 1, 5, 7, 'PL-5', 6, '@ANO@-03-04', 1, '@ANO@-03-03')",
    // 6 in April and 7 of entity 3 stay out.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, DATAE, DISCR7)"
    " values (6, 1, 6, 7, 'PL-6', 3, '@ANO@-04-03', 1, '@ANO@-04-02', 'GLOBAL')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, DATAE, DISCR7)"
    " values (7, 1, 7, 3, 'PL-1', 3, '@ANO@-02-03', 1, '@ANO@-02-02', 'GLOBAL')",
    // 8 and 9: price registrations the city hall joins, with and without joining bodies.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, CODMOD, DATAE, REGISTROPRECO, CARONA,"
    " CONTROLE_ATA_RP) values (8, 1, 8, 7, 'PL-8', 2, 1, '@ANO@-02-10', 'S', 'S', '0008/@ANO@')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, CODMOD, DATAE, REGISTROPRECO, CARONA,"
    " CONTROLE_ATA_RP) values (9, 1, 9, 7, 'PL-9', 2, 1, '@ANO@-02-11', 'S', 'S', '0009/@ANO@')",
    // Of March, each with a bidder, an item and a winning bid: 10 concluded without homologation
    // date and 11 homologated in state 4 stay out of every bidder and adjudication file; 12, a
    // global-price dispensa with a lot, is in every one but the adjudicated lots.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, DATAE, DISCR7)"
    " values (10, 1, 10, 7, 'PL-10', 3, null, 1, '@ANO@-03-05', 'MENOR PRECO GLOBAL')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, DATAE, DISCR7)"
    " values (11, 1, 11, 7, 'PL-11', 4, '@ANO@-03-07', 1, '@ANO@-03-06', 'MENOR PRECO GLOBAL')",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, DATAE, DISCR7)"
    " values (12, 1, 12, 7, 'PL-12', 3, '@ANO@-03-09', 3, '@ANO@-03-08', 'MENOR PRECO GLOBAL')",
    // 13: of tender 1's date, with a process number before tender 1's, without bidders.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, DTADJ, CODMOD, DATAE)"
    " values (13, 1, 13, 7, 'PL-013', 3, '@ANO@-01-31', '@ANO@-01-29', 1, '@ANO@-01-15')",
    "insert into CADLIC_CARONA_ENTIDADE (PK_CADLIC_CARONA_ENTIDADE, DB, NUMLIC) values (1, 8, 8)",
    "insert into CADLIC_CARONA_ENTIDADE (PK_CADLIC_CARONA_ENTIDADE, DB, NUMLIC) values (2, 4, 4)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (1, 1, 11, 1)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (2, 1, 12, 2)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (3, 1, 13, 3)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (8, 1, 18, 8)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (9, 1, 19, 9)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (4, 1, 14, 4)",
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (1, 1, 1, '2', 'Lote de papelaria')",
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (2, 1, 1, '1', 'Lote de cadernos')",
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (3, 1, 12, '1', 'Lote da dispensa')",

    // Suppliers: a company, a person, one without document; the agreement's parties.
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, AUDESP_NUMERO, NOMEFOR, CODTIP) values (301, 1, 301,"
    " '11.222.333/0001-81', 'Papelaria Alfa', '11222333000181', 'Papelaria Alfa & Cia Ltda', '02')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, AUDESP_NUMERO, NOMEFOR, CODTIP) values (302, 1, 302,"
    " '529.982.247-25', 'João Beta', '52998224725', 'JOÃO BETA', '01')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, CODTIP) values (303, 1, 303, null, 'Sem Documento', '03')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOME, NOMEFOR) values (310, 1, 310, '46379400000150',"
    " 'Estado', 'SECRETARIA DA EDUCAÇÃO')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOME, NOMEFOR) values (311, 1, 311, '05555666000130',"
    " 'Associação São José & Filhos', null)",
    // 301's company registered again under another name, with the same document.
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, CODTIP) values (305, 1, 305, '11.222.333/0001-81',"
    " 'Alfa Comércio de Papéis', '02')",
    // Another database's creditors with the same codes: never matched.
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, AUDESP_NUMERO, NOMEFOR) values (391, 2, 301, '99.999.999/0001-91',"
    " 'Outro Banco', '99999999000191', 'Outro Banco')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, AUDESP_NUMERO, NOMEFOR) values (392, 2, 302, '99.999.999/0001-92',"
    " 'Outro Banco', '99999999000192', 'Outro Banco')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOME, NOMEFOR) values (393, 2, 310, '99999999000193', 'Outro', 'Outro')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOME, NOMEFOR) values (394, 2, 311, '99999999000194', 'Outro', 'Outro')",
    // Bidders: 301 listed twice for tender 1 (after 302, though listed first), a bidder without
    // creditor row (304).
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (3, 1, 1, 302)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (1, 1, 1, 301)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (2, 1, 1, 301)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (4, 1, 1, 304)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (5, 1, 2, 303)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (6, 1, 4, 301)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (7, 1, 5, 302)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (8, 1, 6, 301)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (9, 1, 7, 301)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (10, 1, 10, 301)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (11, 1, 11, 302)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (12, 1, 12, 303)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (13, 1, 3, 302)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (14, 1, 12, 301)",
    // Tender 1's bidder 305 shares 301's document: the two are listed by name. Dispensa 2 also
    // quotes 301 and 302.
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (17, 1, 1, 305)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (15, 1, 2, 301)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF) values (16, 1, 2, 302)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (1, 1, 1, 1, '01.001')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (2, 1, 1, 2, '01.002')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (3, 1, 1, 3, '01.003')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (4, 1, 2, 1, '05.010')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (5, 1, 4, 1, '01.001')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (6, 1, 5, 1, '01.002')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (7, 1, 6, 1, '01.001')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (8, 1, 7, 1, '01.001')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (9, 1, 10, 1, '01.001')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (10, 1, 11, 1, '01.002')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (11, 1, 12, 1, '05.010')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (12, 1, 12, 2, '05.001')",
    // Tender 1's items 1 to 3 again for a second delivery, a second item of dispensa 2 and a third
    // of dispensa 12.
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (14, 1, 1, 4, '01.001')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (15, 1, 1, 5, '01.002')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (16, 1, 1, 6, '01.003')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (13, 1, 2, 2, '05.001')",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO) values (17, 1, 12, 3, '05.009')",
    // Bids: three winning ones of tender 1 (302's stored first), a losing one, one on an item the
    // process lacks.
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (4, 1, 1, 302, 3, 'Mercur', 40, 0.35, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (1, 1, 1, 301, 1, 'Tilibra', 3, 12.5, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (2, 1, 1, 301, 2, 'Faber-Castell', 100, 0.8, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (3, 1, 1, 302, 2, 'Bic', 100, 0.9, 'D', 0)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (5, 1, 1, 301, 9, 'Sem item', 1, 1, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (6, 1, 2, 303, 1, null, 40, null, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (7, 1, 4, 301, 1, 'Tilibra', 5, 13, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (8, 1, 5, 302, 1, 'Bic', 5, 1, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (9, 1, 6, 301, 1, 'Abril', 1, 1, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (10, 1, 7, 301, 1, 'Outra', 1, 1, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (11, 1, 10, 301, 1, 'Sem homologação', 1, 1, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (12, 1, 11, 302, 1, 'Em andamento', 1, 1, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (13, 1, 12, 303, 1, 'Prata', 2, 5, 'C', 1)",
    // A winning bid on inexigibility 3, not judged by global price, that has no items.
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (14, 1, 3, 302, 1, 'Sem item', 1, 1, 'C', 1)",
    // Dispensa 12's second winner, 301, on an item of a lower code than 303's.
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (15, 1, 12, 301, 2, 'Ouro', 1, 4, 'C', 1)",
    // Dispensa 12's 303 also wins 05.009: its items are listed by code.
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (22, 1, 12, 303, 3, 'Prata', 2, 6, 'C', 1)",
    // Tender 1's second delivery: 301 leaves its notebooks unpriced (listed before the priced
    // bid of the same brand and quantity) and is disqualified; 302 wins the pens with another
    // brand and fewer units (listed by brand) and the erasers with fewer units at a higher price
    // (listed by quantity).
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (19, 1, 1, 301, 4, 'Tilibra', 3, null, 'D', 0)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (20, 1, 1, 302, 5, 'Compactor', 25, 0.85, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (21, 1, 1, 302, 6, 'Mercur', 10, 0.40, 'C', 1)",
    // Dispensa 2's second winner, 301 (a code another database repeats), listed after 303, who
    // has no document; 302 is classified without winning item 1, and wins item 2 only to be
    // disqualified: neither of its bids is adjudicated.
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (16, 1, 2, 301, 2, 'Ouro', 10, 4, 'C', 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (17, 1, 2, 302, 1, 'Prata', 40, 1.1, 'C', 0)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, MARCA, QUAN1, VAUN1, STATUS, SUBEM)"
    " values (18, 1, 2, 302, 2, 'Prata', 10, 3.5, 'D', 1)",

    // Contracts signed in March of the fiscal year, each showing one rule; then what stays out.
    // Under tender 4, neither a dispensa nor a price registration; stored first, listed last.
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, NUMLIC, CODIF, DTASSI, VALCON, TIPOCO)"
    " values (10, 1, 110, 7, @ANO@, 14, 301, '@ANO@-03-10', 500, '01')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, NUMLIC, CODIF, DTASSI, VIGENI, VIGENF, VALCON,"
    " TIPOCO, GARANT, VIGENI_GARANT, VIGENF_GARANT, OBJETO, OBJETO_COMPLETO) values (1, 1, 101, 7, @ANO@, 11, 301,"
    " '@ANO@-03-02', '@ANO@-03-02', '@ANO@-12-31', 15000.5, ' 07', 'SE', '@ANO@-03-02', '@ANO@-12-31', 'Curto',"
    " 'Fornecimento de cadernos & lápis')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, NUMLIC, CODIF, CONTRATO_XML, DTASSI, VALCON, TIPOCO,"
    " GARANT, OBJETO) values (2, 1, 102, 7, @ANO@, 12, 302, '2024/15', '@ANO@-03-05', 3600, '02', 'SG', 'Reparo')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, DTASSI, VALCON, TIPOCO, GARANT, VIGENI_GARANT,"
    " OBJETO) values (3, 1, 103, 7, @ANO@, '@ANO@-03-06', null, '01', 'XX', '@ANO@-03-06', 'Sem processo')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, NUMLIC, CODIF, DTASSI, VALCON, TIPOCO)"
    " values (4, 1, 104, 7, @ANO@, 13, 303, '@ANO@-03-07', 80, '11')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, NUMLIC, DTASSI, VALCON, TIPOCO)"
    " values (5, 1, 105, 7, @ANO@, 18, '@ANO@-03-08', 10, '')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, NUMLIC, DTASSI, VALCON, TIPOCO)"
    " values (6, 1, 106, 7, @ANO@, 19, '@ANO@-03-09', 10, '04')",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, DTASSI, VALCON) values (7, 1, 107, 7, @ANO@,"
    " '@ANO@-04-01', 1)",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, DTASSI, VALCON) values (8, 1, 108, 3, @ANO@,"
    " '@ANO@-03-01', 1)",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, DTASSI, VALCON) values (9, 1, 109, 7, @ANT@,"
    " '@ANT@-03-01', 1)",
    // Signed in February: reported in February's package, not again in March's.
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, EMPRESA, ANO, DTASSI, VALCON) values (11, 1, 111, 7, @ANO@,"
    " '@ANO@-02-27', 1)",
    // Amendments: the sign of the value, rounding to zero, a contract of the year before, and
    // one of March of the year before (listed before 2024 only), one of April and one of entity 3.
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN, DATAENCERRAMENTO,"
    " DTPUBLICACAO, DESCRICAO) values (1, 1, 101, '1', 1500, '@ANO@-03-10', '@ANO@-12-31', '@ANO@-03-11', 'Acréscimo')",
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (2, 1, 101, '2', 0.01, '@ANO@-03-20')",
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (3, 1, 102, '1', -1500, '@ANO@-03-10')",
    // Contract 102's term 2 entered before its term 1: listed by term.
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (11, 1, 102, '2', -200, '@ANO@-03-05')",
    // Contract 103's term 1 entered again on the 25th, stored before the entry of the 10th.
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (12, 1, 103, '1', 600, '@ANO@-03-25')",
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (4, 1, 103, '1', 0.004, '@ANO@-03-10')",
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (5, 1, 104, '1', -0.004, '@ANO@-03-10')",
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (6, 1, 105, '1', null, '@ANO@-03-10')",
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (7, 1, 109, '3', 200, '@ANO@-03-15')",
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (8, 1, 102, '0', 999, '@ANT@-03-15')",
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (9, 1, 101, '3', 999, '@ANO@-04-15')",
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (10, 1, 108, '1', 999, '@ANO@-03-10')",
    // Entered in February: February's.
    "insert into CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, DB, CONTRATO, TERMO, VALOR, DTLAN)"
    " values (13, 1, 101, '0', 999, '@ANO@-02-27')",

    // Agreements of March: number 45 with its yield, one whose only 3114 account has no
    // balance (its counterpart account's revenue does not count), one without parties; then
    // April's, entity 3's and the year before's.
    // 51's yield is negative: not invested. Stored first, listed last.
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV, ANO, DATA, NOME) values (7, 1, 7, 7, '51', @ANO@,"
    " '@ANO@-03-25', 'Rendimento estornado')",
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV, ANO, CODIF_CONC, CODIF, VALOR, VALORCONTRAPARTIDA,"
    " DATA, DTVENC, DTPUB, DTASSI, TIPO, NOME, ESPECIF) values (1, 1, 1, 7, '45', @ANO@, 310, 311, 1000, null,"
    " '@ANO@-03-05', '@ANO@-12-31', '@ANO@-03-08', '@ANO@-03-04', '10', 'Curto', '@OBJETO@')",
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV, ANO, CODIF_CONC, CODIF, VALOR, VALORCONTRAPARTIDA,"
    " DATA, TIPO, NOME) values (2, 1, 2, 7, '46', @ANO@, 310, 301, 500, 50.5, '@ANO@-03-20', '9', 'Merenda')",
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV, ANO, DATA, TIPO, NOME)"
    " values (3, 1, 3, 7, '47', @ANO@, '@ANO@-03-21', null, 'Sem partes')",
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV, ANO, DATA) values (4, 1, 4, 7, '48', @ANO@,"
    " '@ANO@-04-01')",
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV, ANO, DATA) values (5, 1, 5, 3, '49', @ANO@,"
    " '@ANO@-03-01')",
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV, ANO, DATA) values (6, 1, 6, 7, '50', @ANT@,"
    " '@ANT@-03-01')",
    // Dated in February: February's.
    "insert into CADCONV (PK_CADCONV, DB, CONVENIO, EMPRESA, NUMCONV, ANO, DATA) values (8, 1, 8, 7, '52', @ANO@,"
    " '@ANO@-02-27')",
    // Agreement 45's second own 3114 account with a balance, later by key though stored first: its
    // March yield (7.00) does not count.
    "insert into CADCONV_DETALHE (PK_CADCONV_DETALHE, DB, FK_CADCONV, VINGRUPO, VINCODIGO, CONTRAPARTIDA)"
    " values (6, 1, 1, '01', '600', 'N')",
    "insert into CADCONV_DETALHE (PK_CADCONV_DETALHE, DB, FK_CADCONV, VINGRUPO, VINCODIGO, CONTRAPARTIDA)"
    " values (1, 1, 1, '01', '100', 'N')",
    "insert into CADCONV_DETALHE (PK_CADCONV_DETALHE, DB, FK_CADCONV, VINGRUPO, VINCODIGO, CONTRAPARTIDA)"
    " values (2, 1, 2, '01', '200', 'N')",
    "insert into CADCONV_DETALHE (PK_CADCONV_DETALHE, DB, FK_CADCONV, VINGRUPO, VINCODIGO, CONTRAPARTIDA)"
    " values (3, 1, 2, '01', '300', 'S')",
    "insert into CADCONV_DETALHE (PK_CADCONV_DETALHE, DB, FK_CADCONV, VINGRUPO, VINCODIGO, CONTRAPARTIDA)"
    " values (4, 1, 2, '01', '400', 'N')",
    "insert into CADCONV_DETALHE (PK_CADCONV_DETALHE, DB, FK_CADCONV, VINGRUPO, VINCODIGO, CONTRAPARTIDA)"
    " values (5, 1, 7, '01', '500', 'N')",
    "insert into DESCON (PK_DESCON, DB) values (1, 1)",
    "insert into DESCON_DETALHE (PK_DESCON_DETALHE, DB, FK_DESCON, VINGRUPO, VINCODIGO, BALCO_KRDO, SALDO)"
    " values (6, 1, 1, '01', '600', '311420600', 10)",
    "insert into DESCON_DETALHE (PK_DESCON_DETALHE, DB, FK_DESCON, VINGRUPO, VINCODIGO, BALCO_KRDO, SALDO)"
    " values (1, 1, 1, '01', '100', '311420100', 5000)",
    "insert into DESCON_DETALHE (PK_DESCON_DETALHE, DB, FK_DESCON, VINGRUPO, VINCODIGO, BALCO_KRDO, SALDO)"
    " values (2, 1, 1, '01', '200', '311420200', 0)",
    "insert into DESCON_DETALHE (PK_DESCON_DETALHE, DB, FK_DESCON, VINGRUPO, VINCODIGO, BALCO_KRDO, SALDO)"
    " values (3, 1, 1, '01', '300', '311420300', 900)",
    "insert into DESCON_DETALHE (PK_DESCON_DETALHE, DB, FK_DESCON, VINGRUPO, VINCODIGO, BALCO_KRDO, SALDO)"
    " values (4, 1, 1, '01', '400', '521120100', 500)",
    "insert into DESCON_DETALHE (PK_DESCON_DETALHE, DB, FK_DESCON, VINGRUPO, VINCODIGO, BALCO_KRDO, SALDO)"
    " values (5, 1, 1, '01', '500', '311420500', 100)",
    "insert into DESCON_DETALHE (PK_DESCON_DETALHE, DB, FK_DESCON, VINGRUPO, VINCODIGO, BALCO_KRDO, SALDO)"
    " values (7, 1, 1, '02', '200', '311420700', 10)",
    "insert into RECTAB (PK_RECTAB, DB, CODRE) values (1, 1, '1321.01.01')",
    "insert into RECTAB (PK_RECTAB, DB, CODRE) values (2, 1, '1322.00.00')",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB) values (1, 1, 1, 1)",
    "insert into RECDIS (PK_RECDIS, DB, FICHA, FK_RECTAB) values (2, 1, 2, 2)",
    // March's yield counts; February's and another revenue code's do not.
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (1, 1, 1, 1, 1, 100.25, '@ANO@-03-31')",
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (2, 1, 1, 1, 1, 999, '@ANO@-02-28')",
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (3, 1, 2, 2, 1, 50, '@ANO@-03-15')",
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (4, 1, 1, 1, 3, 70, '@ANO@-03-15')",
    // Nor do March's of the year before, nor those on agreement 46's own accounts outside 3114
    // or without balance.
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (5, 1, 1, 1, 1, 500, '@ANT@-03-31')",
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (6, 1, 1, 1, 4, 30, '@ANO@-03-20')",
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (7, 1, 1, 1, 2, 40, '@ANO@-03-20')",
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (8, 1, 1, 1, 5, -15, '@ANO@-03-25')",
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (9, 1, 1, 1, 6, 7, '@ANO@-03-10')",
    // March receipts on account 1 whose fiche number and fiche key name different fiches.
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (10, 1, 2, 1, 1, 9, '@ANO@-03-11')",
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (11, 1, 1, 2, 1, 13, '@ANO@-03-12')",
    // An own 3114 account of group 02 with agreement 46's code 200 and a March receipt: not 46's.
    "insert into RECEIT (PK_RECEIT, DB, FICHA, FK_FICHA, FK_DESCON_DETALHE, VAREC, DTLAN)"
    " values (12, 1, 1, 1, 7, 11, '@ANO@-03-13')",

    // Commitments of March naming contract 102 and agreement 1, for the keys they share.
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONRO, EXTRA, BALCO)"
    " values (1, 1, 10, 7, '020100', '12', '361', '0001', '2001', '15000000000', 'N', '33903000')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " CONTRATO, CONVENIO, CATEC) values (1, 1, 1001, 15, '@ANO@-03-05', 150.50, 'OR', 'Reparo', 10, 1, 302, 302, 102,"
    " 1, '3.3.90.30.00')",
};

class Contracts : public PackageFiles {
protected:
    // A March run of `ano` for the city hall over the fixture: these files and the commitments.
    void prepara(int ano)
    {
        m_ano = ano;
        instala(ano);
        const QString objeto = u"Transporte escolar "_qs.repeated(158);   // 3002 characters
        for (const char* sql : kFixture)
            DM->Conexao.execute(comAno(sql, ano).replace(u"@OBJETO@"_qs, objeto));
        abreTela();
        escolheMes(kMarco);
        escolheEntidade(kPrefeitura);
        marcaSo(arquivos(2023) + QStringList{u"Empenho.xml"_qs});
        saidaTemporaria();
        m_messages.clear();
    }

    bool gera() { return m_tela->motor()->botaoGerarArquivos(); }
    QString compras(const QString& arquivo = {}) const
    {
        return m_saida.path() + u"/MES03"_qs + QString::number(m_ano) + u"/COMPRAS/"_qs + arquivo;
    }
    QStringList elementos(const QString& arquivo, const char* elemento) const
    {
        return valores(compras(arquivo), QLatin1String(elemento));
    }
    QString golden(const QString& arquivo, int ano) const
    {
        return QStringLiteral(ZUMAR_GOLDEN_DIR) + u'/' + QString::number(ano) + u'/' + arquivo;
    }

};

class ContractYears : public Contracts, public ::testing::WithParamInterface<int> {
protected:
    void confereComEsperados()
    {
        ASSERT_TRUE(gera());
        for (const QString& arquivo : arquivos(m_ano)) {
            const bool porAno = kPorAno.contains(arquivo);
            EXPECT_TRUE(bateComEsperado(conteudo(compras(arquivo)), golden(arquivo, porAno ? m_ano : 2026),
                                        porAno ? 0 : m_ano))
                << arquivo.toStdString();
        }
    }
};

// ZUMAR_UPDATE_GOLDEN=1 writes the expected files from this run; read them before trusting them.
// A file the year does not change is kept once, for 2026, and read back with the run's year.
TEST_P(ContractYears, FilesMatchTheExpectedBytes)
{
    prepara(GetParam());
    confereComEsperados();
}

// The fixture copied into three other entities (same codes, other values; one keeps the
// commitment keys, one has lower keys) changes no file.
TEST_P(ContractYears, ASecondEntityChangesNoFile)
{
    prepara(GetParam());
    copiaOutrasEntidades(DM->Conexao);
    confereComEsperados();
}

// A contract, its amendments and a commitment name the contract alike; an agreement and a
// commitment name the agreement alike; the bidder files name the processes the tender and
// direct-contracting numbers do.
TEST_P(ContractYears, KeysAgreeAcrossTheFiles)
{
    prepara(GetParam());
    ASSERT_TRUE(gera());
    const QStringList contratos = elementos(u"Contrato.xml"_qs, "NumeroContrato");
    EXPECT_EQ(contratos, (QStringList{u"0007000000000101"_qs, u"0007000002024/15"_qs,
                                      u"0007000000000103"_qs, u"0007000000000104"_qs, u"0007000000000105"_qs,
                                      u"0007000000000106"_qs, u"0007000000000110"_qs}));
    for (const QString& numero : elementos(u"AditivoContrato.xml"_qs, "NumeroContrato")) {
        if (numero != u"0007000000000109")   // a contract of the year before
            EXPECT_TRUE(contratos.contains(numero)) << numero.toStdString();
    }

    const QString empenho = m_saida.path() + u"/MES03"_qs + QString::number(m_ano) + u"/CONTÁBIL/Empenho.xml"_qs;
    EXPECT_EQ(valores(empenho, u"NumeroContrato"_qs), QStringList{u"0007000002024/15"_qs});
    const QStringList convenio = elementos(convenios(m_ano), m_ano >= 2024 ? "NumeroConvenio" : "TermoConvenio");
    EXPECT_EQ(convenio, (QStringList{u"0007000000000045"_qs, u"0007000000000046"_qs, u"0007000000000047"_qs,
                                     u"0007000000000051"_qs}));
    EXPECT_EQ(valores(empenho, u"NumeroConvenio"_qs), QStringList{convenio.value(0)});

    EXPECT_EQ(elementos(u"ProponenteLicitacao.xml"_qs, "NumeroLicitacao"),
              QStringList(3, u"0000000700000001"_qs) + QStringList(6, QString()));
    EXPECT_EQ(elementos(u"ProponenteLicitacao.xml"_qs, "NumeroContratacao"),
              (QStringList(3, QString()) + QStringList(3, u"0000000700000002"_qs)
               + QStringList{u"0000000700000003"_qs, u"0000000700000012"_qs, u"0000000700000012"_qs}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ContractYears, ::testing::Values(2023, 2024, 2025, 2026));

// Deserted and failed tenders from 2025: reported with their outcome in the adjudication and
// the adjudicated items, while their bidders and bids are not.
TEST_F(Contracts, DesertedAndFailedTendersFrom2025)
{
    prepara(2025);
    ASSERT_TRUE(gera());
    EXPECT_EQ(elementos(u"AdjudicacaoLicitacao.xml"_qs, "Deserta"),
              (QStringList{u"2"_qs, u"2"_qs, u"2"_qs, u"2"_qs, u"1"_qs, u"2"_qs, u"2"_qs}));
    EXPECT_EQ(elementos(u"AdjudicacaoLicitacao.xml"_qs, "Fracassada"),
              (QStringList{u"2"_qs, u"2"_qs, u"2"_qs, u"2"_qs, u"2"_qs, u"1"_qs, u"2"_qs}));
    EXPECT_EQ(elementos(u"ItemAdjudicado.xml"_qs, "Adjudicado"),
              (QStringList(6, u"1"_qs) + QStringList{u"5"_qs, u"4"_qs} + QStringList(3, u"1"_qs)));
    EXPECT_EQ(elementos(u"ProponenteLicitacao.xml"_qs, "Nome"),
              (QStringList{u"Alfa Comercio de Papeis"_qs, u"Papelaria Alfa"_qs, u"Joao Beta"_qs,
                           u"Sem Documento"_qs, u"Papelaria Alfa"_qs, u"Joao Beta"_qs, u"Joao Beta"_qs,
                           u"Sem Documento"_qs, u"Papelaria Alfa"_qs}));
}

// Each lot of a global-price tender once for every winning bid row: a bidder listed twice
// doubles its bids, and a bid on an item the process lacks counts (2 x 3 + 3 rows per lot). A
// tender without lots is the single lot, once for each of its winning bids, whatever its modality.
TEST_F(Contracts, LotsFanOutOverTheWinningBids)
{
    prepara(2024);
    ASSERT_TRUE(gera());
    EXPECT_EQ(elementos(u"GrupoAdjudicado.xml"_qs, "NumeroLote"),
              QStringList(9, u"1"_qs) + QStringList(9, u"2"_qs) + QStringList(2, u"00000001"_qs));
    EXPECT_EQ(elementos(u"GrupoAdjudicado.xml"_qs, "DescricaoLote").last(), u"Lote Unico"_qs);
}

// The fiscal year is read from the client table as a single value: a second row ends the run
// with the database's message and no contract file.
TEST_F(Contracts, ASecondClientRowEndsTheRun)
{
    prepara(2026);
    DM->Conexao.execute(u"insert into CADCLI (CLIENTE, MEXER) values (2, '2026')"_qs);
    try {
        gera();
        FAIL() << "the run went on";
    } catch (const std::exception& e) {
        AppException(e);
    }
    ASSERT_EQ(m_messages.texts().size(), 1);   // the run's outcome, the database's message as its detail
    EXPECT_TRUE(m_messages.texts().front().startsWith(u"A geração dos arquivos foi interrompida em \"Contrato.xml\""_qs))
        << m_messages.texts().front().toStdString();
    EXPECT_EQ(m_messages.shown().front().detalhe, u"multiple rows in singleton select"_qs);
    EXPECT_FALSE(QFile::exists(compras(u"Contrato.xml"_qs)));
}

// With nothing qualifying each file holds the envelope alone.
TEST_F(Contracts, NothingQualifyingGivesTheEnvelopeAlone)
{
    prepara(2023);
    for (const char* sql : {"update CADLIC set EMPRESA = 3", "update CONTRATOS set EMPRESA = 3",
                            "update CADCONV set EMPRESA = 3"})
        DM->Conexao.execute(QLatin1String(sql));
    ASSERT_TRUE(gera());
    for (const QString& arquivo : arquivos(2023)) {
        const QByteArray registro = '<' + arquivo.chopped(4).toLatin1() + '>';
        EXPECT_TRUE(QFile::exists(compras(arquivo))) << arquivo.toStdString();
        EXPECT_FALSE(conteudo(compras(arquivo)).contains(registro)) << arquivo.toStdString();
    }
}

} // namespace
