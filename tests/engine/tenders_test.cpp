// The tender, direct-contracting, agent, item, lot, participant and price-registration files of
// group COMPRAS, written by a March run through the real screen on a small fixture, for every
// layout year; the legal-basis table and the keyword classifiers on their own.
#include "generator_fixture.h"

#include "core/dm.h"
#include "engine/writer_protocol.h"
#include "engine/writers/procurement/classifiers.h"
#include "engine/writers/procurement/legal_basis.h"


using namespace zumar;
using namespace zumar::engine;
using namespace zumar::test;

namespace {

// ---------------------------------------------------------------------------------------------
// The legal-basis table.

struct Fundamento {
    const char* nome;
    const char16_t* texto;
    const char* codigo;
};

void PrintTo(const Fundamento& c, std::ostream* os) { *os << c.nome; }

class LegalBasis : public ::testing::TestWithParam<Fundamento> {};

TEST_P(LegalBasis, FindsTheCodeOfTheExactText)
{
    EXPECT_EQ(codigoFundamentoLegal(QString::fromUtf16(GetParam().texto)), QLatin1String(GetParam().codigo));
}

INSTANTIATE_TEST_SUITE_P(Cases, LegalBasis, ::testing::Values(
    Fundamento{"FirstRow", u"Art. 24, inciso III", "1"},
    Fundamento{"SpacesAtBothEnds", u"  Art. 24, inciso III ", "1"},
    Fundamento{"LineBreakAndTabAtTheEnds", u"\tArt. 24, inciso III\r\n", "1"},
    Fundamento{"NoBreakSpaceIsNotTrimmed", u"Art. 24, inciso III\u00a0", ""},
    Fundamento{"TwoSpacesInside", u"Art. 24,  inciso III", ""},
    Fundamento{"CaseCounts", u"ART. 24, INCISO III", ""},
    Fundamento{"NoCommaAfter25", u"Art. 25 inciso I", "37"},
    Fundamento{"CommaAfter25", u"Art. 25, inciso I", ""},
    Fundamento{"Row36HasItsComma", u"Art. 25, caput", "36"},
    Fundamento{"Row68WithoutComma", u"Art. 75, II da Lei 14.133/2021", "68"},
    Fundamento{"Row78BeginsWithRt", u"rt. 75, IV, i, da Lei 14.133/2021", "78"},
    Fundamento{"Row78WithTheA", u"Art. 75, IV, i, da Lei 14.133/2021", ""},
    Fundamento{"DegreeSign", u"Art. 30, inc. I da Lei n\u00b0 13.303/2016", "59"},
    Fundamento{"OrdinalInPlaceOfDegree", u"Art. 30, inc. I da Lei n\u00ba 13.303/2016", ""},
    Fundamento{"QuotedLetterA", u"Art. 30, inc. II, al\u00ednea \"a\" da Lei n\u00b0 13.303/2016", "60"},
    Fundamento{"QuotedLetterG", u"Art. 30, inc. II, al\u00ednea \"g\" da Lei n\u00b0 13.303/2016", "66"},
    Fundamento{"AlineaWithoutAccent", u"Art. 30, inc. II, alinea \"a\" da Lei n\u00b0 13.303/2016", ""},
    Fundamento{"MasculineOrdinal", u"Art. 4\u00ba da Lei 13.979/2020", "100"},
    Fundamento{"DegreeInPlaceOfOrdinal", u"Art. 4\u00b0 da Lei 13.979/2020", ""},
    Fundamento{"LastRowThreeCharacters", u"Art. 2, II, Lei 14.124/2021", "102"},
    Fundamento{"LawWithoutDa", u"Art. 74, III, Lei 14.133/2021", "97"},
    Fundamento{"Empty", u"", ""},
    Fundamento{"OnlySpaces", u"    ", ""},
    Fundamento{"IncisoINotInTheTable", u"Art. 24, inciso I", ""},
    Fundamento{"IncisoIINotInTheTable", u"Art. 24, inciso II", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------
// The keyword classifiers.

struct Classificacao {
    const char* nome;
    QString (*classifica)(const QString&);
    const char16_t* texto;
    const char* codigo;
};

void PrintTo(const Classificacao& c, std::ostream* os) { *os << c.nome; }

QString licitacao(const QString& t) { return compras::naturezaObjetoLicitacao(t, false); }
QString licitacaoObra(const QString& t) { return compras::naturezaObjetoLicitacao(t, true); }
QString contratacao(const QString& t) { return compras::naturezaObjetoContratacao(t, false); }
QString contratacaoObra(const QString& t) { return compras::naturezaObjetoContratacao(t, true); }
QString modalidade2025(const QString& t) { return compras::modalidadeLicitacao(t, 2025); }
QString modalidade2026(const QString& t) { return compras::modalidadeLicitacao(t, 2026); }
QString regime2024(const QString& t) { return compras::regimeExecucaoObra(t, 2024); }
QString regime2025(const QString& t) { return compras::regimeExecucaoObra(t, 2025); }
QString regime2026(const QString& t) { return compras::regimeExecucaoObra(t, 2026); }

class Classifiers : public ::testing::TestWithParam<Classificacao> {};

TEST_P(Classifiers, GiveTheCodeOfTheFirstRuleThatHolds)
{
    const Classificacao& c = GetParam();
    EXPECT_EQ(c.classifica(QString::fromUtf16(c.texto)), QLatin1String(c.codigo));
}

INSTANTIATE_TEST_SUITE_P(Cases, Classifiers, ::testing::Values(
    Classificacao{"TenderPurchase", licitacao, u"Aquisição de material", "3"},
    Classificacao{"TenderLowerCaseAccentsLikeCapitals", licitacao, u"locação de imóvel", "5"},
    Classificacao{"TenderRentalWithoutProperty", licitacao, u"LOCACAO DE VEICULOS", "9"},
    Classificacao{"TenderService", licitacao, u"Serviços de limpeza", "5"},
    Classificacao{"TenderConcessionAsSpelled", licitacao, u"Cocessão de uso", "6"},
    Classificacao{"TenderConcessionSpelledRight", licitacao, u"Concessão de uso", "3"},
    Classificacao{"TenderPermission", licitacao, u"Permissão de uso", "7"},
    Classificacao{"TenderSale", licitacao, u"Alienação de bens", "8"},
    Classificacao{"TenderPartnership", licitacao, u"Parceria com OSC", "10"},
    Classificacao{"TenderPurchaseBeforeService", licitacao, u"Compra e serviço de instalação", "3"},
    Classificacao{"TenderNothing", licitacao, u"Outros", "3"},
    Classificacao{"TenderWorks", licitacaoObra, u"Obra de pavimentação", "1"},
    Classificacao{"TenderWorksWithoutTheWord", licitacaoObra, u"Aquisição de asfalto", "2"},
    Classificacao{"DirectService", contratacao, u"Prestação de serviço", "4"},
    Classificacao{"DirectRentalAndProperty", contratacao, u"Locação de imóvel", "3"},
    Classificacao{"DirectRentalPropertyAndSale", contratacao, u"Locação de imóvel e alienação", "6"},
    Classificacao{"DirectRental", contratacao, u"Locação de veículo", "5"},
    Classificacao{"DirectWorks", contratacaoObra, u"obra da creche", "1"},
    Classificacao{"DirectWorksOther", contratacaoObra, u"Serviço", "2"},
    Classificacao{"WorksRenovation", compras::naturezaObra, u"Reforma da escola", "1"},
    Classificacao{"WorksNeither", compras::naturezaObra, u"Pavimentação", "2"},
    Classificacao{"WorksExtension", compras::naturezaObra, u"Construção e ampliação", "3"},
    Classificacao{"WorksRecovery", compras::naturezaObra, u"Construção e recuperação", "5"},
    Classificacao{"WorksRenovationAndBuilding", compras::naturezaObra, u"Reforma e construção", "6"},
    Classificacao{"WorksService", compras::naturezaObra, u"Construção e serviço", "7"},
    Classificacao{"WorksBuildingAlone", compras::naturezaObra, u"Construção da praça", ""},
    Classificacao{"RegimeGlobal", regime2024, u"Empreitada por preço global", "1"},
    Classificacao{"RegimeUnit", regime2024, u"preço unitário", "2"},
    Classificacao{"RegimeDirectBefore2026", regime2025, u"Execução direta", "5"},
    Classificacao{"RegimeDirectGoneIn2026", regime2026, u"Execução direta", ""},
    Classificacao{"RegimeTask", regime2026, u"Tarefa", "4"},
    Classificacao{"RegimeSemiIntegratedFrom2025", regime2025, u"Contratação semi-integrada", "7"},
    Classificacao{"RegimeIntegratedFrom2025", regime2026, u"Contratação integrada", "6"},
    Classificacao{"RegimeIntegratedUnknownIn2024", regime2024, u"Contratação integrada", ""},
    Classificacao{"RegimeIntegralBeforeIntegrated", regime2026, u"Empreitada integral", "3"},
    Classificacao{"GroupingGlobal", compras::agrupamento, u"Menor preço global", "2"},
    Classificacao{"GroupingItem", compras::agrupamento, u"Menor preço por item", "1"},
    Classificacao{"JoinedCompetition", compras::modalidadeAdesao, u"CONCORRÊNCIA ELETRÔNICA", "1"},
    Classificacao{"JoinedAuction", compras::modalidadeAdesao, u"PREGÃO PRESENCIAL", "2"},
    // Regression: the modality keywords were searched in the stored text as written, so that
    // "Concorrência", "Tomada de Precos", "Pregao …" and "Leilao" got no code.
    Classificacao{"InvitationBefore2026", modalidade2025, u"Convite", "1"},
    Classificacao{"InvitationGoneIn2026", modalidade2026, u"CONVITE", ""},
    Classificacao{"Contest", modalidade2026, u"Concurso", "2"},
    Classificacao{"AccreditationBefore2026", modalidade2025, u"Credenciamento", "3"},
    Classificacao{"AccreditationGoneIn2026", modalidade2026, u"Credenciamento", ""},
    Classificacao{"PriceTakingAccented", modalidade2025, u"Tomada de Preços", "4"},
    Classificacao{"PriceTakingPlain", modalidade2025, u"TOMADA DE PRECOS", "4"},
    Classificacao{"PriceTakingGoneIn2026", modalidade2026, u"Tomada de Preços", ""},
    Classificacao{"CompetitionAccented", modalidade2026, u"Concorrência", "5"},
    Classificacao{"CompetitionPlain", modalidade2026, u"CONCORRENCIA ELETRONICA", "5"},
    Classificacao{"InPersonAuctionAccented", modalidade2026, u"Pregão Presencial", "6"},
    Classificacao{"InPersonAuctionPlain", modalidade2026, u"Pregao presencial", "6"},
    Classificacao{"ElectronicAuctionAccented", modalidade2026, u"PREGÃO ELETRÔNICO", "7"},
    Classificacao{"ElectronicAuctionPlain", modalidade2026, u"Pregao Eletronico", "7"},
    Classificacao{"AuctionAccented", modalidade2026, u"Leilão", "8"},
    Classificacao{"AuctionPlain", modalidade2026, u"LEILAO", "8"},
    Classificacao{"InvitationBeforeCompetition", modalidade2025, u"Convite e concorrência", "1"},
    // The court's keywords on the stored text first: the accented "CONCORRÊNCIA" holds none of them.
    Classificacao{"InPersonAuctionBeforeAccentedCompetition", modalidade2026, u"PREGÃO PRESENCIAL - CONCORRÊNCIA", "6"},
    Classificacao{"AuctionBeforeAccentedCompetition", modalidade2026, u"LEILÃO ELETRÔNICO / CONCORRÊNCIA", "8"},
    Classificacao{"PlainCompetitionBeforeInPersonAuction", modalidade2026, u"PREGÃO PRESENCIAL - CONCORRENCIA", "5"},
    Classificacao{"DirectContractingHasNone", modalidade2026, u"Dispensa de licitação", ""},
    Classificacao{"InPersonAuction", compras::formaPregao, u"PREGÃO PRESENCIAL", "1"},
    Classificacao{"ElectronicAuction", compras::formaPregao, u"PREGÃO ELETRÔNICO", "2"},
    Classificacao{"CompetitionIsNoInPersonAuction", compras::formaPregao, u"CONCORRÊNCIA ELETRÔNICA", "2"}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------
// The files, through the real screen.

constexpr int kPrefeitura = 4;   // entity 7, listed last by name
constexpr int kMarco = 2;

const QStringList kArquivos = {
    u"Licitacao.xml"_qs, u"AgenteContratacao.xml"_qs, u"ContratacaoDireta.xml"_qs, u"ItemLicitacao.xml"_qs,
    u"GrupoLicitacao.xml"_qs, u"GrupoLicitacaoItem.xml"_qs, u"OrgaoParticipante.xml"_qs,
    u"OrgaoParticipanteItem.xml"_qs, u"AdesaoRegistroDePrecos.xml"_qs, u"AtaRegistroDePreco.xml"_qs};
// Their query or layout changes with the layout year; the others differ only by the year itself.
const QStringList kPorAno = {u"Licitacao.xml"_qs, u"GrupoLicitacaoItem.xml"_qs};

// The city hall's processes, @ANO@ the fiscal year. Entity 3, April and a process not
// homologated hold what must stay out; the comments name what each row shows.
const char* const kFixture[] = {
    "update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7",
    "update TABEMPRESA set CGC = '12.345.678/0001-95' where EMPRESA = 7",
    // Modalities: mixed case with accents (upper-cased by the engine), a direct contracting
    // whose text begins "Dispensa" in mixed case (a tender: the test looks at the stored text).
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (1, 1, 1, 'Pregão Eletrônico')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (2, 1, 2, 'CONCORRÊNCIA ELETRÔNICA')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (3, 1, 3, 'DISPENSA DE LICITAÇÃO')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (4, 1, 4, 'INEXIGIBILIDADE')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (5, 1, 5, 'CONVITE')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (6, 1, 6, 'Pregão Presencial')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (7, 1, 7, 'Dispensa emergencial')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (8, 1, 8, 'Concurso')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (9, 1, 9, 'Credenciamento')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (10, 1, 10, 'Tomada de Preços')",
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (11, 1, 11, 'Leilão')",
    // Without its accent the competition has a code, as with it.
    "insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (12, 1, 12, 'Concorrencia')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-1', '1')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-123456789', '123456789')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-3', '3')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-4', '4')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-5', '5')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-6', '6')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-7', '7')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-8', '8')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-10', '10')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-11', '11')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-12', '12')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-16', '16')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-20', '20')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-21', '21')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-22', '22')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-23', '23')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-24', '24')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-25', '25')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-26', '26')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-27', '27')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-28', '28')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-29', '29')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-30', '30')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-31', '31')",
    "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-150', '150')",

    // 1: January's global-price price registration, 2 lots x 3 items, with participants.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, REGISTROPRECO, OBRA, VALOR, DISCR, DETALHE, ANO)"
    " values (1, 1, 1, 7, 'PL-1', 3, '@ANO@-01-30', 1, '12/@ANO@', @ANO@, '@ANO@-01-15', 'MENOR PRECO GLOBAL', 'S', 'N',"
    " 15000.00, 'Material escolar', 'Aquisição de material escolar & de escritório\r\npara as escolas', @ANO@)",
    // 2: March's works, no value, a number that keeps its last 8 digits, a year in front.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, REGISTROPRECO, OBRA, EXECUCAO_OBRA, VALOR, DISCR, ANO)"
    " values (2, 1, 2, 7, 'PL-123456789', 3, '@ANO@-03-12', 2, '@ANO@/7', @ANO@, '@ANO@-03-10', 'Menor preço unitário',"
    " 'N', 'S', 'Contratação semi-integrada', 0, 'Reforma da escola municipal', @ANO@)",
    // 3 and 4: direct contractings; an accented legal basis with a space after it, one without value.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, OBRA, VALOR, DISCR, ARTIGO_INCISO, ANO)"
    " values (3, 1, 3, 7, 'PL-3', 3, '@ANO@-02-03', 3, '3', @ANO@, '@ANO@-02-01', null, 'N', 3600.00,"
    " 'Locação de imóvel para o CRAS', 'Art. 30, inc. II, alínea \"c\" da Lei n° 13.303/2016 ', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " OBRA, VALOR, DISCR, ARTIGO_INCISO, ANO)"
    " values (4, 1, 4, 7, 'PL-4', 3, '@ANO@-02-06', 4, '4/@ANO@', @ANO@, '@ANO@-02-05', 'N', null,"
    " 'Contratação de serviço de show artístico', 'Art. 74, III, Lei 14.133/2021', @ANO@)",
    // 5: an invitation (no modality code in 2026) without process number and object.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " VALOR, ANO) values (5, 1, 5, 7, 'PL-5', 3, '@ANO@-02-21', 5, null, @ANO@, '@ANO@-02-20', 100.00, @ANO@)",
    // 6: a failed auction, written from 2025 on; 7: "Dispensa…" in mixed case, a tender.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (6, 1, 6, 7, 'PL-6', 6, '@ANO@-03-02', 6, '6/@ANO@', @ANO@, '@ANO@-03-01',"
    " 'Maior desconto', 250.00, 'Serviço de manutenção', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " VALOR, DISCR, ANO) values (7, 1, 7, 7, 'PL-7', 3, '@ANO@-03-03', 7, '7/@ANO@', @ANO@, '@ANO@-03-02', 80.00,"
    " 'Compra emergencial', @ANO@)",
    // 8: a price registration not homologated yet, with a winner: in the minutes only.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, REGISTROPRECO, VALOR, DISCR, ANO) values (8, 1, 8, 7, 'PL-8', 2, null, 1, '8/@ANO@', @ANO@, '@ANO@-03-15',"
    " 'MENOR PRECO GLOBAL', 'S', 900.00, 'Gêneros alimentícios', @ANO@)",
    // 9 (entity 3) and 12 (April), joined price registrations with a winner, stay out of every
    // file; so do 18 (a dispensa of entity 3) and 19 (April's inexigibility), with lots.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, REGISTROPRECO, CARONA, VALOR, DISCR, ANO) values (9, 1, 9, 3, 'PL-1', 3, '@ANO@-02-02', 1, '1/@ANO@', @ANO@,"
    " '@ANO@-02-01', 'MENOR PRECO GLOBAL', 'S', 'S', 10.00, 'Outra entidade', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, REGISTROPRECO, CARONA, VALOR, DISCR, ANO) values (12, 1, 12, 7, 'PL-12', 3, '@ANO@-04-03', 1, '12/@ANO@', @ANO@,"
    " '@ANO@-04-02', 'MENOR PRECO GLOBAL', 'S', 'S', 10.00, 'Abril', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (18, 1, 18, 3, 'PL-3', 3, '@ANO@-02-02', 3, '3/@ANO@', @ANO@, '@ANO@-02-01',"
    " 'MENOR PRECO GLOBAL', 10.00, 'Dispensa de outra entidade', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (19, 1, 19, 7, 'PL-19', 3, '@ANO@-04-06', 4, '19/@ANO@', @ANO@, '@ANO@-04-05',"
    " 'MENOR PRECO GLOBAL', 10.00, 'Inexigibilidade de abril', @ANO@)",
    // 20: a tender whose detailed object (set by prepara) is longer than any cut.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " VALOR, DISCR, ANO) values (20, 1, 20, 7, 'PL-20', 3, '@ANO@-03-14', 1, '20/@ANO@', @ANO@, '@ANO@-03-13', 70.00,"
    " 'Objeto curto', @ANO@)",
    // 21 to 25: the other modalities (three without a code in 2026) and judgement criteria;
    // 21's text names two criteria, the first in the list wins.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (21, 1, 21, 7, 'PL-21', 3, '@ANO@-03-20', 8, '21/@ANO@', @ANO@, '@ANO@-03-15',"
    " 'MENOR PRECO UNITARIO E MAIOR DESCONTO', 21.00, 'Concurso de projetos', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (22, 1, 22, 7, 'PL-22', 3, '@ANO@-03-20', 9, '22/@ANO@', @ANO@, '@ANO@-03-16',"
    " 'Menor tecnica', 22.00, 'Credenciamento de clínicas', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (23, 1, 23, 7, 'PL-23', 3, '@ANO@-03-20', 10, '23/@ANO@', @ANO@, '@ANO@-03-17',"
    " 'TECNICA E PRECO', 23.00, 'Projeto de engenharia', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (24, 1, 24, 7, 'PL-24', 3, '@ANO@-03-20', 11, '24/@ANO@', @ANO@, '@ANO@-03-18',"
    " 'MAIOR PRECO', 24.00, 'Alienação de veículos', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (25, 1, 25, 7, 'PL-25', 3, '@ANO@-03-20', 12, '25/@ANO@', @ANO@, '@ANO@-03-19',"
    " 'MELHOR TECNICA', 25.00, 'Projeto arquitetônico', @ANO@)",
    // 26 to 31: dispensas whose only opinion is of each other kind; 31's signer is an accountant.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " VALOR, DISCR, ANO) values (26, 1, 26, 7, 'PL-26', 3, '@ANO@-03-25', 3, '26/@ANO@', @ANO@, '@ANO@-03-22', 1.00,"
    " 'Aquisição de material', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " VALOR, DISCR, ANO) values (27, 1, 27, 7, 'PL-27', 3, '@ANO@-03-25', 3, '27/@ANO@', @ANO@, '@ANO@-03-23', 1.00,"
    " 'Aquisição de material', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " VALOR, DISCR, ANO) values (28, 1, 28, 7, 'PL-28', 3, '@ANO@-03-25', 3, '28/@ANO@', @ANO@, '@ANO@-03-24', 1.00,"
    " 'Aquisição de material', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " VALOR, DISCR, ANO) values (29, 1, 29, 7, 'PL-29', 3, '@ANO@-03-25', 3, '29/@ANO@', @ANO@, '@ANO@-03-25', 1.00,"
    " 'Aquisição de material', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " VALOR, DISCR, ANO) values (30, 1, 30, 7, 'PL-30', 3, '@ANO@-03-25', 3, '30/@ANO@', @ANO@, '@ANO@-03-26', 1.00,"
    " 'Aquisição de material', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " VALOR, DISCR, ANO) values (31, 1, 31, 7, 'PL-31', 3, '@ANO@-03-25', 3, '31/@ANO@', @ANO@, '@ANO@-03-27', 1.00,"
    " 'Aquisição de material', @ANO@)",
    // 32: published on 21's day, stored after it, first by its process code.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (32, 1, 32, 7, 'PL-150', 3, '@ANO@-03-20', 1, '150/@ANO@', @ANO@, '@ANO@-03-15',"
    " 'MENOR PRECO', 32.00, 'Compra de papel', @ANO@)",
    // Processes of March that their completion state or a missing homologation keeps out: 13, a
    // joined global price registration and 14, a global dispensa with a lot, both concluded
    // without homologation date; 15, a deserted inexigibility and 16, a deserted joined price
    // registration with a lot (a tender from 2025 on, and in no other file); 17, a tender in
    // state 4. Each has what would put it in the item, lot and participant files.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, REGISTROPRECO, CARONA, VALOR, DISCR, ANO) values (13, 1, 13, 7, 'PL-13', 3, null, 1, '13/@ANO@', @ANO@,"
    " '@ANO@-03-05', 'MENOR PRECO GLOBAL', 'S', 'S', 10.00, 'Sem homologação', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (14, 1, 14, 7, 'PL-14', 3, null, 3, '14/@ANO@', @ANO@, '@ANO@-03-06',"
    " 'MENOR PRECO GLOBAL', 20.00, 'Dispensa sem homologação', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (15, 1, 15, 7, 'PL-15', 5, '@ANO@-03-08', 4, '15/@ANO@', @ANO@, '@ANO@-03-07',"
    " 'MENOR PRECO GLOBAL', 30.00, 'Inexigibilidade deserta', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, REGISTROPRECO, CARONA, VALOR, DISCR, ANO) values (16, 1, 16, 7, 'PL-16', 5, '@ANO@-03-10', 6, '16/@ANO@',"
    " @ANO@, '@ANO@-03-09', 'MENOR PRECO GLOBAL', 'S', 'S', 40.00, 'Pregão deserto', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, VALOR, DISCR, ANO) values (17, 1, 17, 7, 'PL-17', 4, '@ANO@-03-12', 1, '17/@ANO@', @ANO@, '@ANO@-03-11',"
    " 'MENOR PRECO GLOBAL', 50.00, 'Pregão em andamento', @ANO@)",
    // 10 and 11: joined price registrations, with two joining bodies and with none (and no
    // managing body); 10 is judged by global price and has no lots of its own.
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " DISCR7, REGISTROPRECO, CARONA, CODIF_ORGAO_CARONA, VALOR, DISCR, ANO) values (10, 1, 10, 7, 'PL-10', 3,"
    " '@ANO@-02-26', 6, '10/@ANO@', @ANO@, '@ANO@-02-25', 'Menor preço global', 'S', 'S', 210, 5000.00,"
    " 'Medicamentos', @ANO@)",
    "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE,"
    " REGISTROPRECO, CARONA, VALOR, DISCR, ANO) values (11, 1, 11, 7, 'PL-11', 3, '@ANO@-02-27', 2, '11/@ANO@', @ANO@,"
    " '@ANO@-02-26', 'S', 'S', 700.00, 'Uniformes', @ANO@)",
    "insert into CADLIC_CARONA_ENTIDADE (PK_CADLIC_CARONA_ENTIDADE, DB, NUMLIC) values (1, 7, 10)",
    "insert into CADLIC_CARONA_ENTIDADE (PK_CADLIC_CARONA_ENTIDADE, DB, NUMLIC) values (2, 8, 10)",

    // Opinions: the first by key counts; the second process's only opinion has an unknown kind.
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (1, 1, 3, 'J', 'Maria Souza', null, '12345/SP', '@ANO@-01-28')",
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (2, 1, 3, 'C', 'Paulo Controle', 'C', 'SP-1/O', '@ANO@-01-29')",
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (3, 1, 4, 'X', 'Sem Tipo', 'C', '1', '@ANO@-02-01')",
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (4, 1, 26, 'T', 'Parecerista T', null, '100/SP', '@ANO@-03-21')",
    // Stored before 27's opinion, after it by key: not the first.
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (12, 1, 27, 'O', 'Parecerista Novo', null, '106/SP', '@ANO@-03-20')",
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (5, 1, 27, 'E', 'Parecerista E', null, '101/SP', '@ANO@-03-22')",
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (6, 1, 28, 'D', 'Parecerista D', null, '102/SP', '@ANO@-03-23')",
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (7, 1, 29, 'I', 'Parecerista I', null, '103/SP', '@ANO@-03-24')",
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (8, 1, 30, 'O', 'Parecerista O', null, '104/SP', '@ANO@-03-25')",
    "insert into PARECERLIC (PK_PARECERLIC, DB, NUMLIC, PARECER, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC,"
    " PARECERDT) values (9, 1, 31, 'C', 'Parecerista C', 'C', '105/SP', '@ANO@-03-26')",

    // Commission 1 with its act; commission 2 without publication date or act kind.
    "insert into COMISSAO (PK_COMISSAO, DB, CODCOMISS, PORTARIADECRETO, PORTARIA, DTPUBLIC_ATODESIG, DATA)"
    " values (1, 1, 1, 'PORTARIA', '1234/@ANO@', '@ANO@-01-05', '@ANO@-01-02')",
    "insert into COMISSAO (PK_COMISSAO, DB, CODCOMISS, PORTARIADECRETO, PORTARIA, DTPUBLIC_ATODESIG, DATA)"
    " values (2, 1, 2, null, '9/@ANO@', null, '@ANO@-01-10')",
    "insert into MEMBROS (PK_MEMBROS, DB, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (1, 1, 1, 1, 'Ana Pregoeira', '529.982.247-25', '12.345.678-9', 'PREGOEIRO')",
    "insert into MEMBROS (PK_MEMBROS, DB, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (2, 1, 1, 2, 'Bruno Lima', '11144477735', '998877', 'Membro da equipe de apoio')",
    "insert into MEMBROS (PK_MEMBROS, DB, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (3, 1, 1, 3, 'Carla Dias', '22233344405', '5566', 'Presidente')",
    "insert into MEMBROS (PK_MEMBROS, DB, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (4, 1, 2, 1, 'Davi Rocha', null, '7788', 'Secretário')",
    "insert into MEMBROS (PK_MEMBROS, DB, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (5, 1, 1, 5, 'Eva Souza', '52998224725', '1122', 'Membro titular')",
    // The process rows: a null name falls back, an empty identity card does not; a member of
    // April's process stays out.
    "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (1, 1, 1, 1, 1, null, null, null, null)",
    "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (2, 1, 1, 1, 2, null, null, '', null)",
    "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (3, 1, 1, 1, 3, 'Carla Dias Souza', null, null, null)",
    "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (4, 1, 3, 2, 1, null, null, null, null)",
    "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (5, 1, 12, 1, 1, null, null, null, null)",
    "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (6, 1, 9, 1, 1, null, null, null, null)",
    "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (7, 1, 20, 1, 5, null, null, null, null)",
    // A member of process 1 stored last: listed with its process.
    "insert into LICITCOMISS (PK_LICITCOMISS, DB, NUMLIC, CODCOMISS, CODIGO, NOME, CPF, RG, CARGO)"
    " values (8, 1, 1, 1, 5, null, null, null, null)",

    // Products and units; product 02.010 has neither description nor a known unit.
    "insert into CADUNIMEDIDA (PK_CADUNIMEDIDA, DB, SIGLA, DESCRICAO) values (1, 1, 'UN', 'Unidade')",
    "insert into CADUNIMEDIDA (PK_CADUNIMEDIDA, DB, SIGLA, DESCRICAO) values (2, 1, 'CX', 'Caixa')",
    "insert into CADEST (PK_CADEST, DB, CADPRO, DISC1, UNID1) values (1, 1, '01.001', 'Caderno universitário', 'UN')",
    "insert into CADEST (PK_CADEST, DB, CADPRO, DISC1, UNID1) values (2, 1, '01.002', 'Lápis preto', 'CX')",
    "insert into CADEST (PK_CADEST, DB, CADPRO, DISC1, UNID1) values (3, 1, '01.003', 'Borracha', 'UN')",
    "insert into CADEST (PK_CADEST, DB, CADPRO, DISC1, UNID1) values (4, 1, '02.010', null, 'XX')",
    "insert into CADEST (PK_CADEST, DB, CADPRO, DISC1, UNID1) values (5, 1, '03.100', 'Dipirona 500 mg', 'CX')",
    // Items: 3 of process 1, 1 of the works, 1 of the direct contracting 3, 2 of process 10,
    // 1 of process 9 (another entity) and one whose product is unknown.
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (1, 1, 1, 1, '01.001', 3, 12.5)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (2, 1, 1, 2, '01.002', 12345678.125, null)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (3, 1, 1, 3, '01.003', 40, 0.35)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (4, 1, 2, 1, '02.010', 1, 50000)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (5, 1, 3, 1, '01.001', 12, 300)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (6, 1, 10, 1, '03.100', 100, 2.75)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (7, 1, 10, 2, '01.003', 10, 0.4)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (8, 1, 9, 1, '01.001', 1, 1)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (9, 1, 1, 4, '99.999', 1, 1)",
    // One item each for the processes that stay out (13 to 16, 18 and 19).
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (10, 1, 13, 1, '01.001', 1, 1)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (11, 1, 14, 1, '01.002', 2, 2)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (12, 1, 15, 1, '01.003', 3, 3)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (13, 1, 16, 1, '01.001', 4, 4)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (14, 1, 18, 1, '01.001', 5, 5)",
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (15, 1, 19, 1, '01.001', 6, 6)",
    // A second item of direct contracting 3, stored after process 10's: listed with its process.
    "insert into CADPROLIC (PK_CADPROLIC, DB, NUMLIC, ITEM, CADPRO, QUAN1, VAMED1) values (16, 1, 3, 2, '01.002', 1, 10)",
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (1, 1, 1, '2', 'Lote de papelaria')",
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (2, 1, 1, '1', 'Lote de cadernos')",
    // Lots of processes out of the lot files: direct contracting 3 is not judged by global price.
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (3, 1, 3, '1', 'Lote sem preço global')",
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (4, 1, 14, '1', 'Lote sem homologação')",
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (5, 1, 16, '1', 'Lote deserto')",
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (6, 1, 18, '1', 'Lote de outra entidade')",
    "insert into CADLOTELIC (PK_CADLOTELIC, DB, NUMLIC, LOTELIC, DESCR) values (7, 1, 19, '1', 'Lote de abril')",

    // Creditors: two bidders with one document, one of another, one without a creditor row,
    // the winner of process 8 and the managing body of process 10.
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) values (201, 1, 201, '11.222.333/0001-81', 'Papelaria Alfa', 'Papelaria Alfa Ltda')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) values (202, 1, 202, '11.222.333/0001-81', 'Papelaria Alfa Filial', 'Papelaria Alfa Ltda')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) values (204, 1, 204, '529.982.247-25', 'João Beta', 'JOÃO BETA')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) values (205, 1, 205, '44.555.666/0001-77', 'Alimentos Gama', 'Alimentos Gama SA')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) values (206, 1, 206, '61.222.333/0001-50', 'Hortifruti Delta', 'Hortifruti Delta ME')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) values (210, 1, 210, '05.555.666/0001-30', 'Consórcio Intermunicipal de Saúde', 'CIS')",
    // Another database's creditors with the codes of 201 and 210: never matched.
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) values (291, 2, 201, '99.999.999/0001-91', 'Outro Banco', 'Outro Banco')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) values (292, 2, 210, '99.999.999/0001-92', 'Outro Banco', 'Outro Banco')",
    // Another database's bidder 205 and bid of 201 on item 1 for its own process 1: in no file.
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF, NOME, NOMEFOR) values (293, 2, 205, '99.999.999/0001-93', 'Outro Banco', 'Outro Banco')",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (91, 2, 1, 205, null)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (91, 2, 1, 201, 1, 7)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (1, 1, 1, 201, '0001/@ANO@')",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (2, 1, 1, 202, null)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (3, 1, 1, 204, '0002/@ANO@')",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (4, 1, 1, 203, null)",
    // Process 8's two winners: their minutes follow their registration by key, 206 first.
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (5, 1, 8, 206, '0002/@ANO@')",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (11, 1, 8, 205, '0003/@ANO@')",
    // Bidders that stay out: of 13 and 16 (not homologated, deserted), and winners with a
    // registration in 9 (entity 3), 12 (April) and 3 (no price registration).
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (6, 1, 13, 201, null)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (7, 1, 16, 205, null)",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (8, 1, 9, 201, '0009/@ANO@')",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (9, 1, 12, 201, '0012/@ANO@')",
    "insert into PROLIC (PK_PROLIC, DB, NUMLIC, CODIF, CONTROLE_ATA_RP) values (10, 1, 3, 204, '0013/@ANO@')",
    "insert into PROLICS (PK_PROLICS, DB, NUMLIC, CODIF, STATUS) values (1, 1, 1, 201, 'A')",
    "insert into PROLICS (PK_PROLICS, DB, NUMLIC, CODIF, STATUS) values (2, 1, 10, 204, 'I')",
    // Bids: one on an item the process does not have.
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (1, 1, 1, 201, 1, 10)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (2, 1, 1, 204, 2, 5.5)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (3, 1, 1, 201, 9, 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (4, 1, 13, 201, 1, 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (5, 1, 16, 205, 1, 4)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (6, 1, 9, 201, 1, 1)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (7, 1, 3, 204, 1, 12)",
    // 201 also bids on item 2, with fewer units: the items come before the bidders. 204 bids on
    // item 2 again with the same quantity: still one record.
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (8, 1, 1, 201, 2, 2)",
    "insert into CADPRO_PROPOSTA (PK_CADPRO_PROPOSTA, DB, NUMLIC, CODIF, ITEM, QUAN1) values (9, 1, 1, 204, 2, 5.5)",
    // Winning values and price registrations: 201 wins twice and has two end dates; 204 has a
    // registration but no winning value; 205's registration has a null status.
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (1, 1, 1, 201, 100.00, 1, 'C')",
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (2, 1, 1, 201, 50.50, 1, 'C')",
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (3, 1, 1, 201, 999.00, 0, 'C')",
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (4, 1, 1, 204, 30.00, 1, 'D')",
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (5, 1, 8, 205, 900.00, 1, 'C')",
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (6, 1, 9, 201, 10.00, 1, 'C')",
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (7, 1, 12, 201, 10.00, 1, 'C')",
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (8, 1, 3, 204, 3600.00, 1, 'C')",
    // A lost value of 201 that its minutes do not add; 202 wins too, but its registrations are
    // cancelled or not current: no minutes.
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (10, 1, 1, 201, 7.00, 1, 'D')",
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (9, 1, 1, 202, 20.00, 1, 'C')",
    "insert into CADPRO (PK_CADPRO, DB, NUMLIC, CODIF, VATO1, SUBEM, STATUS) values (11, 1, 8, 206, 75.00, 1, 'C')",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (1, 1, 1, 201, '@ANO@-06-30', 1, 'C')",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (2, 1, 1, 201, '@ANO@-12-31', 1, 'C')",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (3, 1, 1, 204, '@ANO@-12-31', 1, 'C')",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (4, 1, 8, 205, '@ANO@-09-30', 1, null)",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (5, 1, 9, 201, '@ANO@-12-31', 1, 'C')",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (6, 1, 12, 201, '@ANO@-12-31', 1, 'C')",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (7, 1, 3, 204, '@ANO@-12-31', 1, 'C')",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (8, 1, 1, 202, '@ANO@-12-31', 1, 'X')",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (9, 1, 1, 202, '@ANO@-12-31', 0, 'C')",
    // 205's current registration of a round it did not win does not end its minutes.
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (10, 1, 8, 205, '@ANO@-10-31', 0, 'C')",
    "insert into REGPRECO (PK_REGPRECO, DB, NUMLIC, CODIF, DTPRAZO, SUBEM, STATUS) values (11, 1, 8, 206, '@ANO@-08-31', 1, 'C')",

    // Commitments of March under tender 1 and direct contracting 3, for the keys they share.
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONRO, EXTRA, BALCO)"
    " values (1, 1, 10, 7, '020100', '12', '361', '0001', '2001', '15000000000', 'N', '33903000')",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (1, 1, 1, 1)",
    "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (3, 1, 3, 3)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " NUMLIC, CATEC) values (1, 1, 1001, 15, '@ANO@-03-05', 150.50, 'OR', 'Cadernos', 10, 1, 201, 201, 1, '3.3.90.30.00')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR,"
    " NUMLIC, CATEC) values (2, 1, 1002, 16, '@ANO@-03-06', 300.00, 'ES', 'Aluguel', 10, 1, 204, 204, 3, '3.3.90.36.00')",
};

class Tenders : public PackageFiles {
protected:
    // A March run of `ano` for the city hall over the fixture: these files and the commitments.
    void prepara(int ano)
    {
        instalaCom(ano, kFixture);
        const QString longo = u"Compra emergencial de generos para a merenda escolar. "_qs.repeated(84);   // 4536
        DM->Conexao.execute(u"update CADLIC set DETALHE = '"_qs + longo + u"' where NUMLIC = 20"_qs);
        abreTela();
        escolheMes(kMarco);
        escolheEntidade(kPrefeitura);
        marcaSo(kArquivos + QStringList{u"Empenho.xml"_qs});
        saidaTemporaria();
        m_messages.clear();
    }

    bool gera() { return m_tela->motor()->botaoGerarArquivos(); }
    QString compras(const QString& arquivo = {}) const
    {
        return m_saida.path() + u"/MES03"_qs + QString::number(m_ano) + u"/COMPRAS/"_qs + arquivo;
    }
    QString golden(const QString& arquivo, int ano) const
    {
        return QStringLiteral(ZUMAR_GOLDEN_DIR) + u'/' + QString::number(ano) + u'/' + arquivo;
    }

};

class TenderYears : public Tenders, public ::testing::WithParamInterface<int> {
protected:
    void confereComEsperados()
    {
        ASSERT_TRUE(gera());
        for (const QString& arquivo : kArquivos) {
            const bool porAno = kPorAno.contains(arquivo);
            EXPECT_TRUE(bateComEsperado(conteudo(compras(arquivo)), golden(arquivo, porAno ? m_ano : 2026),
                                        porAno ? 0 : m_ano))
                << arquivo.toStdString();
        }
    }
};

// ZUMAR_UPDATE_GOLDEN=1 writes the expected files from this run; read them before trusting them.
// A file the year does not change is kept once, for 2026, and read back with the run's year.
TEST_P(TenderYears, FilesMatchTheExpectedBytes)
{
    prepara(GetParam());
    confereComEsperados();
}

// The fixture copied into three other entities (same codes, other values; one keeps the
// commitment keys, one has lower keys) changes no file.
TEST_P(TenderYears, ASecondEntityChangesNoFile)
{
    prepara(GetParam());
    copiaOutrasEntidades(DM->Conexao);
    confereComEsperados();
}

// Every process that an item, lot or participant names is in the tender or the direct-contracting
// file, and a commitment names its process by exactly the number those files carry.
TEST_P(TenderYears, KeysAgreeAcrossTheFiles)
{
    prepara(GetParam());
    ASSERT_TRUE(gera());
    const QStringList licitacoes = valores(compras(u"Licitacao.xml"_qs), u"NumeroLicitacao"_qs);
    const QStringList contratacoes = valores(compras(u"ContratacaoDireta.xml"_qs), u"NumeroContratacao"_qs);
    ASSERT_TRUE(licitacoes.contains(u"0000000700000001"_qs));
    ASSERT_TRUE(contratacoes.contains(u"0000000700000003"_qs));

    for (const QString& arquivo : {u"ItemLicitacao.xml"_qs, u"GrupoLicitacao.xml"_qs, u"GrupoLicitacaoItem.xml"_qs,
                                   u"OrgaoParticipante.xml"_qs, u"OrgaoParticipanteItem.xml"_qs,
                                   u"AdesaoRegistroDePrecos.xml"_qs}) {
        const QStringList nomeados = valores(compras(arquivo), u"NumeroLicitacao"_qs);
        EXPECT_FALSE(nomeados.isEmpty()) << arquivo.toStdString();
        for (const QString& numero : nomeados)
            if (!numero.isEmpty())
                EXPECT_TRUE(licitacoes.contains(numero) || contratacoes.contains(numero))
                    << arquivo.toStdString() << " names " << numero.toStdString();
    }
    for (const QString& numero : valores(compras(u"ItemLicitacao.xml"_qs), u"NumeroContratacao"_qs))
        if (!numero.isEmpty())
            EXPECT_TRUE(contratacoes.contains(numero)) << numero.toStdString();

    const QString empenho = m_saida.path() + u"/MES03"_qs + QString::number(m_ano) + u"/CONTÁBIL/Empenho.xml"_qs;
    EXPECT_EQ(valores(empenho, u"NumeroLicitacao"_qs), (QStringList{u"0000000700000001"_qs, QString()}));
    EXPECT_EQ(valores(empenho, u"NumeroContratacao"_qs), (QStringList{QString(), u"0000000700000003"_qs}));
}

// The blocking problems of the four checking writers, each record still written.
TEST_P(TenderYears, DataProblemsAreLoggedAsBlocking)
{
    prepara(GetParam());
    ASSERT_TRUE(gera());
    const QString e = u"Impeditivo"_qs;
    const QList<QStringList> esperadas = {
        {u"Licitacao.xml"_qs, e, u"Processo Adm. da Licitação: PL-5 sem informação!"_qs,
         u"Informe o processo adm. e ano adm. da licitação "_qs},
        {u"Licitacao.xml"_qs, e, u"Licitação: PL-5 sem objeto!"_qs, u"Informe objeto da licitação"_qs},
        {u"Licitacao.xml"_qs, e, u"Licitação: PL-123456789 sem valor previsto!"_qs,
         u"Informe valor previsto da licitação"_qs},
        {u"AgenteContratacao.xml"_qs, e, u"Membro: Bruno Lima da Licitação: PL-1 sem RG!"_qs,
         u"Informe RG do membro"_qs},
        {u"AgenteContratacao.xml"_qs, e, u"Membro: Davi Rocha da Licitação: PL-3 sem CPF!"_qs,
         u"Informe CPF do membro"_qs},
        {u"AgenteContratacao.xml"_qs, e, u"Comissão da Licitação: PL-3 sem data de publicação!"_qs,
         u"Informe data de publicação da comissão"_qs},
        {u"ContratacaoDireta.xml"_qs, e, u"Licitação: PL-4 sem valor previsto!"_qs,
         u"Informe valor previsto da licitação"_qs},
        {u"ItemLicitacao.xml"_qs, e, u"Produto: 02.010 sem descrição!"_qs, u"Informe descrição do produto"_qs},
        {u"ItemLicitacao.xml"_qs, e, u"Produto: 02.010 sem unidade de medida!"_qs,
         u"Informe a unidade de medida do produto"_qs},
    };
    EXPECT_EQ(linhasDoLog(), esperadas);
    for (const char* arquivo : {"Licitacao.xml", "AgenteContratacao.xml", "ContratacaoDireta.xml", "ItemLicitacao.xml"})
        EXPECT_EQ(status(QLatin1String(arquivo)), u"Arquivo com Erros Impeditivos"_qs) << arquivo;
    EXPECT_EQ(status(u"GrupoLicitacaoItem.xml"_qs), u"Arquivo Gerado com Sucesso"_qs);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
}

INSTANTIATE_TEST_SUITE_P(Layouts, TenderYears, ::testing::Values(2023, 2024, 2025, 2026));

// The fan-outs kept as the court's files have them: every item of a tender under each of its
// two lots, one "00000001" lot for a tender without lots, bidders reported as participating
// bodies (one per document), and one joining record per joining body, or one without any.
TEST_F(Tenders, FanOutsAreKept)
{
    prepara(2026);
    ASSERT_TRUE(gera());
    const auto elementos = [this](const char* arquivo, const char* elemento) {
        return valores(compras(QLatin1String(arquivo)), QLatin1String(elemento));
    };
    EXPECT_EQ(elementos("GrupoLicitacao.xml", "NumeroLote"), (QStringList{u"1"_qs, u"2"_qs, u"00000001"_qs}));
    EXPECT_EQ(elementos("GrupoLicitacaoItem.xml", "NumeroLote"),
              (QStringList{u"1"_qs, u"1"_qs, u"1"_qs, u"2"_qs, u"2"_qs, u"2"_qs, u"00000001"_qs, u"00000001"_qs}));
    EXPECT_EQ(elementos("GrupoLicitacaoItem.xml", "NumeroItem").mid(0, 6),
              (QStringList{u"01001"_qs, u"01002"_qs, u"01003"_qs, u"01001"_qs, u"01002"_qs, u"01003"_qs}));
    EXPECT_EQ(elementos("OrgaoParticipante.xml", "CNPJ"), (QStringList{u"11222333000181"_qs, u"52998224725"_qs}));
    EXPECT_EQ(elementos("AdesaoRegistroDePrecos.xml", "Enquadramento"), (QStringList{u"2"_qs, u"2"_qs, u"1"_qs}));
    EXPECT_EQ(elementos("AtaRegistroDePreco.xml", "CodigoBeneficiario"),
              (QStringList{u"11222333000181"_qs, u"61222333000150"_qs, u"44555666000177"_qs}));
}

// With nothing qualifying each file holds the envelope alone.
TEST_F(Tenders, NoProcessGivesTheEnvelopeAlone)
{
    prepara(2024);
    DM->Conexao.execute(u"update CADLIC set EMPRESA = 3"_qs);
    ASSERT_TRUE(gera());
    for (const QString& arquivo : kArquivos) {
        const QByteArray registro = '<' + arquivo.chopped(4).toLatin1() + '>';
        EXPECT_FALSE(conteudo(compras(arquivo)).contains(registro)) << arquivo.toStdString();
        EXPECT_EQ(status(arquivo), u"Arquivo sem Registros"_qs) << arquivo.toStdString();
    }
}

} // namespace
