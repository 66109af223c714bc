// The asset-nature and movement-type maps at the edges of their rules.
#include "core/data/format_settings.h"
#include "engine/writers/accounting/asset_maps.h"

#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::engine;

namespace {

// An empty `codigo` means that no rule is expected to match.
struct CasoNatureza {
    const char* nome;
    const char* titulo;
    const char* conta;
    const char* codigo;
};

class NaturezaBem : public ::testing::TestWithParam<CasoNatureza> {};

TEST_P(NaturezaBem, FirstMatchingRuleGivesTheCategory)
{
    // The titles hold accented letters, so they are read as UTF-8; Latin-1 would turn each accent
    // into two characters and the keywords would be missed.
    EXPECT_EQ(codigoNaturezaBem(QString::fromUtf8(GetParam().titulo), QString::fromUtf8(GetParam().conta)),
              QString::fromUtf8(GetParam().codigo));
}

// The order of the rules is part of the result. "Bancada de oficina" and "Trator" share the
// account 123110120, yet the first gets 21 by its keyword in an earlier rule and the second gets
// 23 by the account. An account is reduced to its digits, so 1.2.3.1.1.01.01 is compared as
// 123110101, and it must then match whole: 12311012 lacks the last digit and gives nothing.
INSTANTIATE_TEST_SUITE_P(Regras, NaturezaBem, ::testing::Values(
    CasoNatureza{"KeywordOfAnEarlierRuleBeatsTheAccount", "Bancada de oficina", "123110120", "21"},
    CasoNatureza{"AccountAloneMatches", "Trator", "123110120", "23"},
    CasoNatureza{"KeywordIgnoresTheNature", "Hangar para aeronaves", "123210101", "1"},
    CasoNatureza{"SharedAccountReachesTheEarlierRule", "Peças de reposição", "123110199", "18"},
    CasoNatureza{"LaterRuleOfASharedAccountByKeywordOnly", "Sobressalentes diversos", "999", "36"},
    CasoNatureza{"AccountComparedOnItsDigits", "Teodolito", "1.2.3.1.1.01.01", "2"},
    CasoNatureza{"AccentsAndCaseAside", "Mesa de escritorio", "", "20"},
    CasoNatureza{"CapitalsWithAccentsMatchMixedCase", "MÁQUINAS E EQUIPAMENTOS ENERGÉTICOS", "", "15"},
    CasoNatureza{"LowerCaseTitleMatches", "  software livre  ", "", "40"},
    CasoNatureza{"ShortKeywordInsideAWord", "Cruamento de redes", "", "43"},
    CasoNatureza{"AccountMustBeWhole", "Bem qualquer", "12311012", ""},
    CasoNatureza{"NothingMatches", "", "", ""},
    CasoNatureza{"LastRule", "Bens dominicais", "", "48"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The rows give the kind before the origin, the reverse of the order in which the tested function
// takes them.
struct CasoMovimento {
    const char* nome;
    const char* tipo;
    const char* origem;
    const char* depreciacao;
    ClassesDoBem classes;
    const char* valor;
    const char* codigo;
};

class TipoMovimentacao : public ::testing::TestWithParam<CasoMovimento> {
protected:
    // The current format is shared by the process. The amounts below use a decimal comma, so it is
    // set before each case instead of relying on what an earlier test left.
    void SetUp() override { FormatSettings::current() = FormatSettings::brazilian(); }
};

TEST_P(TipoMovimentacao, KindAndAssetGiveTheMovementType)
{
    const CasoMovimento& c = GetParam();
    // Origin, kind and depreciation have the same type, so swapping two of them would still
    // compile and only give wrong codes.
    EXPECT_EQ(codigoTipoMovimentacaoBem(QLatin1String(c.origem), QLatin1String(c.tipo), QLatin1String(c.depreciacao),
                                        c.classes, QLatin1String(c.valor)),
              QLatin1String(c.codigo));
}

const ClassesDoBem kProprio{u"1"_qs, u"1"_qs, QString()};
// Differs from kProprio in the first class alone; the rows with origins O and L use it.
const ClassesDoBem kCedido{u"2"_qs, u"1"_qs, QString()};

// For kinds T and P the sign of the amount rounded to cents decides: 250 gives 8, -250 gives 9,
// and 0,004 becomes zero and gives 17, while -0,005 rounds to -0,01 and gives 9. For R with
// depreciation S the second class decides: 1 gives 18, 3 gives 17, and 2 passes the choice to the
// third class. The rows with ";" and with an empty kind would fail if the kind were searched for
// as a piece of a joined list. Blanks around a kind are dropped, but its case counts.
INSTANTIATE_TEST_SUITE_P(Regras, TipoMovimentacao, ::testing::Values(
    CasoMovimento{"IncorporationOfAnOwnAsset", "A", "D", "", kProprio, "10", "2"},
    CasoMovimento{"IncorporationOfAnAssetOfOriginOLE", "A", "O", "", kCedido, "10", "6"},
    CasoMovimento{"WriteOffOfAnAssetOfOriginOLE", "B", "L", "", kCedido, "10", "36"},
    CasoMovimento{"WriteOffOfOriginD", "B", "D", "", kProprio, "10", "13"},
    CasoMovimento{"WriteOffOfOriginP", "B", "P", "", kProprio, "10", "15"},
    CasoMovimento{"WriteOffOfAnyOtherOrigin", "B", "", "", kProprio, "10", "10"},
    CasoMovimento{"TransferPositive", "T", "", "", kProprio, "250", "8"},
    CasoMovimento{"TransferNegative", "P", "", "", kProprio, "-250", "9"},
    CasoMovimento{"TransferRoundingToZero", "T", "", "", kProprio, "0,004", "17"},
    CasoMovimento{"TransferHalfCentRoundsAway", "P", "", "", kProprio, "-0,005", "9"},
    CasoMovimento{"TransferWithoutAmount", "T", "", "", kProprio, "", "17"},
    CasoMovimento{"TransferKindTrimmed", " T", "", "", kProprio, "1", "8"},
    CasoMovimento{"SeparatorIsNoKind", ";", "", "", kProprio, "1", ""},
    CasoMovimento{"EmptyKind", "", "", "", kProprio, "1", ""},
    CasoMovimento{"RevaluationWithoutDepreciation", "R", "", "N", {u"1"_qs, u"2"_qs, u"1"_qs}, "1", "17"},
    CasoMovimento{"DepreciationDominical", "R", "", "S", {u"1"_qs, u"2"_qs, u"1"_qs}, "1", "24"},
    CasoMovimento{"DepreciationCommonUse", "R", "", "S", {u"1"_qs, u"2"_qs, u"2"_qs}, "1", "22"},
    CasoMovimento{"DepreciationSpecialUse", "R", "", "S", {u"1"_qs, u"2"_qs, u"3"_qs}, "1", "23"},
    CasoMovimento{"DepreciationMovable", "R", "", "S", kProprio, "1", "18"},
    CasoMovimento{"DepreciationIntangible", "R", "", "S", {u"1"_qs, u"3"_qs, QString()}, "1", "17"},
    CasoMovimento{"LowerCaseKind", "a", "", "", kProprio, "1", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
