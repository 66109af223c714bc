/*
 * Checks how account codes are split and written back for a given state, and in one suite for a
 * given year. Table rows drive two parameterised suites, whose bodies build the code object from
 * the row and compare the text it writes. Plain tests then cover the refusals: a year that is no
 * number, an unknown state code and a state ordinal past the tables.
 */
#include "core/data/error.h"
#include "pcasp/catec.h"
#include "pcasp/codre.h"
#include "pcasp/uf.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

struct CatecCase {
    const char* name;
    const char* codigo;
    TPCASPUF uf;
    const char* pontuado;
    const char* compacto;
};

// GoogleTest finds this through the namespace of the type; without it a failing row is shown as
// raw bytes.
void PrintTo(const CatecCase& c, std::ostream* os) { *os << c.name; }

class Catec : public ::testing::TestWithParam<CatecCase> {};

TEST_P(Catec, SplitsAndWritesBackBothForms)
{
    const CatecCase& c = GetParam();
    const TCatec catec(QString::fromUtf8(c.codigo));
    EXPECT_EQ(catec.ToString(), QString::fromUtf8(c.pontuado));
    EXPECT_EQ(catec.ToString(c.uf, u"2024"_qs), QString::fromUtf8(c.compacto));
}

INSTANTIATE_TEST_SUITE_P(Codes, Catec, ::testing::Values(
    CatecCase{"SevenPartsJoinTheLastTwo", "3.3.90.39.01.02.03", TPCASPUF::UfSP, "3.3.90.39.01.0203", "339039010203"},
    CatecCase{"SevenPartsSameForEveryState", "3.3.90.39.01.02.03", TPCASPUF::UfAL, "3.3.90.39.01.0203", "339039010203"},
    CatecCase{"FourPartsTakeTwoZerosInSP", "3.3.90.39", TPCASPUF::UfSP, "3.3.90.39", "33903900"},
    CatecCase{"FourPartsTakeFourZerosInMT", "3.3.90.39", TPCASPUF::UfMT, "3.3.90.39", "3390390000"},
    CatecCase{"FourPartsTakeEightZerosInAL", "3.3.90.39", TPCASPUF::UfAL, "3.3.90.39", "33903900000000"},
    CatecCase{"EmptyCode", "", TPCASPUF::UfSE, "...", "00"},
    CatecCase{"BlanksSeparateAndCollapse", " 3 . 3  90.39", TPCASPUF::UfSP, "3.3.90.39", "33903900"},
    CatecCase{"EmptyPartsKeepTheirPlace", "3..90.39.", TPCASPUF::UfSP, "3..90.39", "3903900"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CodreCase {
    const char* name;
    const char* codigo;
    TPCASPUF uf;
    const char* ano;
    const char* esperado;
};

void PrintTo(const CodreCase& c, std::ostream* os) { *os << c.name; }

class Codre : public ::testing::TestWithParam<CodreCase> {};

TEST_P(Codre, CutsToTheStateLengthOfTheYear)
{
    const CodreCase& c = GetParam();
    EXPECT_EQ(TCodre(QString::fromUtf8(c.codigo)).ToString(c.uf, QString::fromUtf8(c.ano)), QString::fromUtf8(c.esperado));
}

// Dots go first, then the digits are cut from the right. 1112.50.01.00.00.00.00 holds sixteen
// digits, of which MA keeps eight in 2020 and ten in 2021. A shorter code is not padded: AC leaves
// 1718011 at seven.
INSTANTIATE_TEST_SUITE_P(Codes, Codre, ::testing::Values(
    CodreCase{"ShorterThanEveryLengthOfAC2017", "1.7.1.8.01.1", TPCASPUF::UfAC, "2017", "1718011"},
    CodreCase{"SameInEveryYearOfAC", "1.7.1.8.01.1", TPCASPUF::UfAC, "2021", "1718011"},
    CodreCase{"MA2020KeepsEight", "1112.50.01.00.00.00.00", TPCASPUF::UfMA, "2020", "11125001"},
    CodreCase{"MA2021KeepsTen", "1112.50.01.00.00.00.00", TPCASPUF::UfMA, "2021", "1112500100"},
    CodreCase{"MT2017KeepsTen", "1112500100000000", TPCASPUF::UfMT, "2017", "1112500100"},
    CodreCase{"MT2018KeepsFourteen", "1112500100000000", TPCASPUF::UfMT, "2018", "11125001000000"},
    CodreCase{"SP2019KeepsTen", "1112500100000000", TPCASPUF::UfSP, "2019", "1112500100"},
    CodreCase{"TOKeepsSixteen", "1112500100000000", TPCASPUF::UfTO, "2010", "1112500100000000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Codre, AYearThatIsNotANumberIsAnError)
{
    EXPECT_THROW(TCodre(u"1.1"_qs).ToString(TPCASPUF::UfSP, u"20x4"_qs), Error);
}

TEST(Uf, OrdinalOfACodeInAnyCaseAndNoneOutsideTheTwentySeven)
{
    EXPECT_EQ(getIndiceUF(u"AC"_qs), 0);
    EXPECT_EQ(getIndiceUF(u"sp"_qs), 25);
    EXPECT_EQ(getIndiceUF(u"TO"_qs), 26);
    EXPECT_EQ(getIndiceUF(u"XX"_qs), -1);
    EXPECT_EQ(getIndiceUF(QString()), -1);
    // The whole text has to match; a known code at its start is not enough.
    EXPECT_EQ(getIndiceUF(u"SPX"_qs), -1);
}

TEST(Uf, AnOrdinalOutsideTheTablesThrowsInsteadOfReadingAstray)
{
    // Ordinals start at 0, so the count itself is the first value past the end.
    const auto foraDaTabela = static_cast<TPCASPUF>(kQuantidadeUF);
    EXPECT_THROW(subdesdobroPadrao(foraDaTabela), std::out_of_range);
    EXPECT_THROW(tamanhoCodre(foraDaTabela, 2024), std::out_of_range);
}

} // namespace
