/*
 * Checks the date-text functions directly, with no widget involved. Typed text is first completed
 * to a full day, month and year, then judged against the calendar or filled in from a given day,
 * and dates are converted to and from plain numbers. The current year and the current day are
 * passed in as fixed values, so these results do not depend on the clock.
 */
#include "controls/date_text.h"
#include "controls/date_edit_base.h"

#include <gtest/gtest.h>

using namespace zumar::controls;

namespace {

struct NormalizeCase {
    const char* name;
    const char* text;
    int overCentury;
    const char* normalized;
};

class Normalize : public ::testing::TestWithParam<NormalizeCase> {};

} // namespace

TEST_P(Normalize, CompletesDayMonthAndYear)
{
    const DateFormat format{u'/', true, GetParam().overCentury};
    EXPECT_EQ(format.normalizeText(QString::fromUtf8(GetParam().text), 2026), QString::fromUtf8(GetParam().normalized));
}

// With pivot 50, the year 75 lies above it and becomes 1975, while 30 becomes 2030; pivot 0
// switches the rule off, so 75 becomes 2075. In "2024-03-05" the dashes are dropped without
// separating anything, so all the digits form one day part, and its last two give 05.
INSTANTIATE_TEST_SUITE_P(Texts, Normalize, ::testing::Values(
    NormalizeCase{"DayOnly", "15", 0, "15/00/0000"},
    NormalizeCase{"MaskBlanks", "5_/3_/24__", 0, "05/03/2024"},
    NormalizeCase{"LongDayKeepsLastTwo", "123/3/2024", 0, "23/03/2024"},
    NormalizeCase{"OneDigitYear", "1/1/5", 0, "01/01/2025"},
    NormalizeCase{"ThreeDigitYear", "1/1/024", 0, "01/01/2024"},
    NormalizeCase{"FourDigitYearStays", "1/1/0024", 0, "01/01/0024"},
    NormalizeCase{"PivotOffCurrentCentury", "1/1/75", 0, "01/01/2075"},
    NormalizeCase{"AbovePivotPreviousCentury", "1/1/75", 50, "01/01/1975"},
    NormalizeCase{"BelowPivotCurrentCentury", "1/1/30", 50, "01/01/2030"},
    NormalizeCase{"PivotIgnoresThreeDigits", "1/1/075", 50, "01/01/2075"},
    NormalizeCase{"OtherCharactersDropped", "2024-03-05", 0, "05/00/0000"},
    NormalizeCase{"Empty", "", 0, "00/00/0000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DateText, ValidityFollowsTheCalendar)
{
    // 2000 is a leap year because 400 divides it; 1900 is not, because 100 divides it and 400 does
    // not.
    EXPECT_TRUE(isValidDate(QStringLiteral("29/02/2000")));
    EXPECT_TRUE(isValidDate(QStringLiteral("29/02/2024")));
    EXPECT_FALSE(isValidDate(QStringLiteral("29/02/1900")));
    EXPECT_FALSE(isValidDate(QStringLiteral("31/04/2024")));
    EXPECT_FALSE(isValidDate(QStringLiteral("00/04/2024")));
    EXPECT_FALSE(isValidDate(QStringLiteral("01/13/2024")));
    EXPECT_FALSE(isValidDate(QStringLiteral("01/01/0000")));
    EXPECT_TRUE(isEmptyDate(QStringLiteral("00/00/0000")));
    EXPECT_TRUE(isEmptyDate(QStringLiteral("__/__/____")));
    EXPECT_TRUE(isEmptyDate(QString()));
    EXPECT_FALSE(isEmptyDate(QStringLiteral("00/00/0001")));
}

TEST(DateText, CompletionFillsFromTodayAndPullsBackToTheMonthEnd)
{
    // The day matters: "00/02/2025" takes the 30 from here, which is then pulled back to 28
    // February.
    const QDate today(2026, 1, 30);
    EXPECT_EQ(assumeDefaultDate(QStringLiteral("15/00/0000"), today), QDate(2026, 1, 15));
    EXPECT_EQ(assumeDefaultDate(QStringLiteral("31/02/2024"), today), QDate(2024, 2, 29));
    EXPECT_EQ(assumeDefaultDate(QStringLiteral("31/13/2024"), today), QDate(2024, 12, 31));
    EXPECT_EQ(assumeDefaultDate(QStringLiteral("00/02/2025"), today), QDate(2025, 2, 28));
    EXPECT_EQ(assumeDefaultDate(QStringLiteral("29/02/1900"), today), QDate(1900, 2, 28));
    EXPECT_EQ(assumeDefaultDate(QStringLiteral("00/00/0000"), today), today);
}

TEST(DateText, EmptyDateIsTheDayBeforeYearOne)
{
    EXPECT_EQ(dateToValue(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(dateToValue(QDate(2024, 3, 5)), 45356);
    EXPECT_EQ(dateToValue(QDate()), kEmptyDate);
    EXPECT_EQ(dateToValue(QDate(1, 1, 1)), kEmptyDate + 1);
    EXPECT_FALSE(valueToDate(kEmptyDate).isValid());
    // The fraction is the time of day and is dropped, so 45356.75 is still 5 March.
    EXPECT_EQ(valueToDate(45356.75), QDate(2024, 3, 5));
    const DateFormat twoDigits{u'.', false, 0};
    EXPECT_EQ(twoDigits.formatDate(QDate()), QStringLiteral("00.00.00"));
    EXPECT_EQ(twoDigits.formatDate(QDate(1975, 1, 2)), QStringLiteral("02.01.75"));
}

TEST(DateText, GlyphHoldsUpToFourImages)
{
    // The count is width divided by height, accepted when it divides evenly and gives at most
    // four: 26/13 is 2, while 78/13 is 6 and falls back to 1, as does the uneven 30/13.
    EXPECT_EQ(glyphImageCount(QSize(26, 13)), 2);
    EXPECT_EQ(glyphImageCount(QSize(52, 13)), 4);
    EXPECT_EQ(glyphImageCount(QSize(78, 13)), 1);
    EXPECT_EQ(glyphImageCount(QSize(30, 13)), 1);
    EXPECT_EQ(glyphImageCount(QSize()), 1);
}
