/*
 * Drives the date edit through real key presses and clicks in a small window, then compares its
 * stored value with the text it shows. Typing changes the value at once, while completion,
 * correction or refusal of a partial or impossible date waits until the focus leaves. Assigning a
 * date from code skips that completion. The tests share two things beyond the window, the global
 * format settings and a single calendar window, so the fixture resets the first before each test
 * and closes the second after it.
 */
#include "controls/date_edit.h"
#include "controls/month_calendar.h"
#include "core/data/format_settings.h"

#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace zumar::controls;

namespace {

// Reads the stored value and not the text, so a test can check the two separately.
QDate dateOf(const TEvDateEdit& edit)
{
    return valueToDate(edit.DateValue());
}

// A window with the date edit and a plain edit to leave it for.
class DateEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set anew each time because the settings are global and one test changes the date
        // separator.
        zumar::FormatSettings::current() = zumar::FormatSettings::brazilian();
        auto* layout = new QHBoxLayout(&m_window);
        m_edit = new TEvDateEdit(&m_window);
        m_edit->setObjectName(QStringLiteral("EvDataIni"));
        m_other = new QLineEdit(&m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_other);
        m_other->setFocus();   // the date edit starts out not entered
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // The calendar is shared between tests; left open, it would spoil the next test's visibility
    // checks.
    void TearDown() override { TFrmDateEdCal::shared(true)->close(); }

    // Focus arrives as if by Tab, which selects the content, so the keys replace an earlier date
    // and a test can type several in a row.
    void type(const QString& keys)
    {
        m_edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(m_edit, keys);
    }

    // Sends Tab to whichever widget has the focus; a refused date shows as the focus staying in
    // the date edit.
    void leave() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    QWidget m_window;
    TEvDateEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

} // namespace

TEST_F(DateEditTest, StartsEmptyWithoutMask)
{
    // An empty edit holds this value, not zero, and its mask appears only while it has the focus.
    EXPECT_EQ(m_edit->DateValue(), -693594);
    EXPECT_TRUE(m_edit->DateEmpty());
    EXPECT_EQ(m_edit->DateText(), QStringLiteral("00/00/0000"));
    EXPECT_EQ(m_edit->displayText(), QString());
    m_edit->setFocus();
    EXPECT_EQ(m_edit->displayText(), QStringLiteral("__/__/____"));
}

TEST_F(DateEditTest, TypedDateFollowsAndIsShownWhole)
{
    type(QStringLiteral("05032024"));
    EXPECT_EQ(dateOf(*m_edit), QDate(2024, 3, 5));   // follows typing
    leave();
    EXPECT_TRUE(m_other->hasFocus());
    EXPECT_EQ(m_edit->text(), QStringLiteral("05/03/2024"));
}

TEST_F(DateEditTest, DayAloneIsCompletedWithTheCurrentMonthOnLeaving)
{
    type(QStringLiteral("15"));
    EXPECT_TRUE(m_edit->DateEmpty());
    leave();
    const QDate today = QDate::currentDate();
    // Every month has a 15th, so the expected date exists whenever the test runs.
    EXPECT_EQ(dateOf(*m_edit), QDate(today.year(), today.month(), 15));
    EXPECT_EQ(m_edit->text(), QDate(today.year(), today.month(), 15).toString(QStringLiteral("dd/MM/yyyy")));
}

// Day and month are limited separately: month 13 becomes 12 and keeps day 31, while 31 February
// falls to the month's last day, 29 in the leap year 2024 and 28 in 1900, which is not one.
TEST_F(DateEditTest, ImpossibleDatesArePulledIntoRange)
{
    type(QStringLiteral("31022024"));
    leave();
    EXPECT_EQ(dateOf(*m_edit), QDate(2024, 2, 29));
    type(QStringLiteral("31132024"));
    leave();
    EXPECT_EQ(dateOf(*m_edit), QDate(2024, 12, 31));
    type(QStringLiteral("29021900"));
    leave();
    EXPECT_EQ(m_edit->text(), QStringLiteral("28/02/1900"));
}

TEST_F(DateEditTest, WithoutAssumeDefaultInvalidInputIsRefusedAndKeepsTheFocus)
{
    m_edit->setAssumeDefault(false);
    // Starts from a real date, so the later empty check proves that the partial text displaced it.
    m_edit->setDateValue(dateToValue(QDate(2024, 1, 10)));
    QSignalSpy errors(m_edit, &DateEditBase::OnDateError);
    type(QStringLiteral("15"));
    leave();
    EXPECT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(m_edit->selectedText(), m_edit->displayText());
    EXPECT_TRUE(m_edit->DateEmpty());   // the partial text is no date

    // Typed without type(), since the edit kept the focus and its selected text is overwritten.
    QTest::keyClicks(m_edit, QStringLiteral("15032024"));
    leave();
    EXPECT_TRUE(m_other->hasFocus());
    EXPECT_EQ(dateOf(*m_edit), QDate(2024, 3, 15));
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(DateEditTest, LeavingEmptyGivesNoErrorAndNoDate)
{
    m_edit->setAssumeDefault(false);
    QSignalSpy errors(m_edit, &DateEditBase::OnDateError);
    // Nothing typed and typed zeros both count as empty, not as invalid, so even with completion
    // off the focus may leave.
    for (const QString& text : {QString(), QStringLiteral("00000000")}) {
        type(text);
        leave();
        EXPECT_TRUE(m_other->hasFocus());
        EXPECT_EQ(m_edit->DateValue(), kEmptyDate);
    }
    EXPECT_EQ(errors.count(), 0);
}

// A two-digit year the pivot put in the previous century must stay there on leaving.
TEST_F(DateEditTest, TwoDigitYearKeepsThePivotCenturyOnLeaving)
{
    // Two-digit display leaves the century out of the text, so only the stored value can tell 1975
    // from 2075. With 50 as the pivot, 75 goes to 1975 and 30 to 2030.
    m_edit->setCentury(false);
    m_edit->setOverCentury(50);
    type(QStringLiteral("010175"));
    leave();
    EXPECT_EQ(m_edit->text(), QStringLiteral("01/01/75"));
    EXPECT_EQ(dateOf(*m_edit), QDate(1975, 1, 1));
    m_edit->setFocus();   // entering and leaving again changes nothing
    leave();
    EXPECT_EQ(dateOf(*m_edit), QDate(1975, 1, 1));

    type(QStringLiteral("010130"));
    leave();
    EXPECT_EQ(dateOf(*m_edit), QDate(2030, 1, 1));
}

// The pivot also applies when the mask has room for four year digits: the short year is expanded
// in the text itself.
TEST_F(DateEditTest, FourDigitYearPivot)
{
    m_edit->setOverCentury(50);
    type(QStringLiteral("01/01/75"));
    leave();
    EXPECT_EQ(m_edit->text(), QStringLiteral("01/01/1975"));
}

TEST_F(DateEditTest, DotTypesTheSeparator)
{
    // The dot also closes a field early, so a single 5 becomes day 05 and 3 becomes month 03.
    type(QStringLiteral("5.3.2024"));
    leave();
    EXPECT_EQ(dateOf(*m_edit), QDate(2024, 3, 5));

    zumar::FormatSettings::current().dateSeparator = u'-';
    m_edit->setDateValue(dateToValue(QDate(2024, 3, 5)));
    EXPECT_EQ(m_edit->DateText(), QStringLiteral("05-03-2024"));
    type(QStringLiteral("7.4.2025"));
    leave();
    EXPECT_EQ(m_edit->text(), QStringLiteral("07-04-2025"));
}

TEST_F(DateEditTest, DateTextParsesWithoutCompletion)
{
    m_edit->setDateText(QStringLiteral("5/3/24"));
    EXPECT_EQ(dateOf(*m_edit), QDate(2024, 3, 5));
    EXPECT_EQ(m_edit->displayText(), QStringLiteral("05/03/2024"));
    m_edit->setDateText(QStringLiteral("2024-03-05"));
    EXPECT_TRUE(m_edit->DateEmpty());
    EXPECT_EQ(m_edit->displayText(), QString());
    // Typed by hand this would be pulled to 29 February; assigned as text it leaves the edit
    // empty.
    m_edit->setDateText(QStringLiteral("31/02/2024"));
    EXPECT_TRUE(m_edit->DateEmpty());
}

TEST_F(DateEditTest, DateValueIsStoredAsGiven)
{
    // The whole part is the day, 5 March 2024, and the fraction is the time. Showing the date or
    // switching the year format must not round the fraction away.
    m_edit->setDateValue(45356.75);
    EXPECT_EQ(m_edit->DateValue(), 45356.75);
    EXPECT_EQ(m_edit->DateText(), QStringLiteral("05/03/2024"));
    m_edit->setCentury(false);
    EXPECT_EQ(m_edit->displayText(), QStringLiteral("05/03/24"));
    EXPECT_EQ(m_edit->DateValue(), 45356.75);
}

TEST_F(DateEditTest, ClickThatFocusesSelectsAll)
{
    m_edit->setDateValue(dateToValue(QDate(2024, 3, 5)));
    // Takes the focus elsewhere first, so that the click is what enters the edit.
    m_other->setFocus();
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, QPoint(8, m_edit->height() / 2));
    EXPECT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("05/03/2024"));
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, QPoint(8, m_edit->height() / 2));
    EXPECT_EQ(m_edit->selectedText(), QString());   // a second click places the cursor
}

TEST_F(DateEditTest, LetterCOpensTheCalendarWhileTheButtonIsEnabled)
{
    TFrmDateEdCal* calendar = TFrmDateEdCal::shared(true);
    // The letter works even with the button hidden; what blocks it below is the button being
    // disabled.
    EXPECT_FALSE(m_edit->ShowButton());
    type(QStringLiteral("c"));
    EXPECT_TRUE(calendar->isVisible());
    calendar->close();

    m_edit->setEnabledBtn(false);
    type(QStringLiteral("c"));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(m_edit->displayText(), QStringLiteral("__/__/____"));   // the mask refused the letter
}

TEST_F(DateEditTest, ButtonClickGoesToTheHandlerWhenConnected)
{
    m_edit->setShowButton(true);
    QToolButton* button = m_edit->button();
    EXPECT_TRUE(button->isVisible());
    EXPECT_LE(button->geometry().right(), m_edit->width());
    // The spy is itself a connection to the signal, so it stands in for a handler and the click no
    // longer opens the calendar.
    QSignalSpy clicks(m_edit, &DateEditBase::OnBtnClick);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(TFrmDateEdCal::shared(true)->isVisible());
}
