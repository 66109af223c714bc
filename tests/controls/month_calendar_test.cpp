/*
 * Opens the calendar from a date edit's button and works it with mouse and keyboard, as a user
 * would. The edit's date goes in when the calendar opens, moves about as the calendar's active
 * date, and comes back only when a day is picked by double click or Return. The calendar is
 * obtained from a static call and shared between tests, so each test has to leave it closed. Its
 * inner widgets are reached by object name, and each grid cell carries its full date as item data.
 * The last test repeats the main steps inside a modal dialog.
 */
#include "controls/date_edit.h"
#include "controls/month_calendar.h"
#include "core/data/format_settings.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zumar::controls;

namespace {

class MonthCalendarTest : public ::testing::Test {
protected:
    // The window is placed away from the screen edges, which leaves room for the calendar below
    // the edit. The calendar and its grid are looked up once; the fixture does not own them.
    void SetUp() override
    {
        zumar::FormatSettings::current() = zumar::FormatSettings::brazilian();
        auto* layout = new QVBoxLayout(&m_window);
        m_edit = new TEvDateEdit(&m_window);
        m_edit->setShowButton(true);
        m_other = new QLineEdit(&m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_other);
        m_window.move(100, 100);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_calendar = TFrmDateEdCal::shared(true);
        m_grid = m_calendar->findChild<QTableWidget*>(QStringLiteral("StrGrid"));
    }

    void TearDown() override { m_calendar->close(); }

    // The date has to be set before the click, since the calendar takes its starting day from the
    // edit on opening. A failed ASSERT here only ends this helper; the calling test carries on and
    // reports further failures.
    void openOn(const QDate& date)
    {
        m_edit->setDateValue(dateToValue(date));
        QTest::mouseClick(m_edit->button(), Qt::LeftButton);
        ASSERT_TRUE(m_calendar->isVisible());
    }

    // These object names tie the tests to the calendar: after a rename the lookup yields null, and
    // the call on it crashes instead of failing cleanly.
    QString title() const { return m_calendar->findChild<QLabel*>(QStringLiteral("PanMonthCaption"))->text(); }
    // The visible text is only a day number, and one grid can show the 25th of two months, so the
    // comparison uses the date kept in the item.
    QDate cellDate(int row, int column) const { return m_grid->item(row, column)->data(Qt::UserRole).toDate(); }
    QToolButton* titleButton(const char* name) const { return m_calendar->findChild<QToolButton*>(QString::fromLatin1(name)); }

    // Searches the six rows of seven days and answers in viewport coordinates, which is where the
    // clicks are sent. A date outside the grid gives the point (0, 0), so ask only for days on
    // show.
    QPoint cellCentre(const QDate& date) const
    {
        for (int i = 0; i < 42; ++i)
            if (cellDate(i / 7, i % 7) == date)
                return m_grid->visualItemRect(m_grid->item(i / 7, i % 7)).center();
        return {};
    }

    QWidget m_window;
    TEvDateEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
    TFrmDateEdCal* m_calendar = nullptr;
    QTableWidget* m_grid = nullptr;
};

} // namespace

TEST_F(MonthCalendarTest, ShowsSixWeeksFromTheSundayBeforeTheFirst)
{
    // 1 March 2024 is a Friday, so the grid starts on Sunday 25 February; the 42nd cell, 41 days
    // later, is 6 April.
    openOn(QDate(2024, 3, 14));
    EXPECT_EQ(title(), QString::fromUtf8("Março/2024"));
    // Comparing three letters accepts both short and long weekday names.
    EXPECT_EQ(m_grid->horizontalHeaderItem(0)->text().left(3), QStringLiteral("dom"));
    EXPECT_EQ(m_grid->horizontalHeaderItem(6)->text().left(3), QString::fromUtf8("sáb"));
    EXPECT_EQ(cellDate(0, 0), QDate(2024, 2, 25));
    EXPECT_EQ(cellDate(5, 6), QDate(2024, 4, 6));
    EXPECT_EQ(m_grid->item(0, 0)->text(), QStringLiteral("25"));
    EXPECT_NE(m_grid->item(0, 0)->foreground(), m_grid->item(2, 0)->foreground());   // other month greyed
    EXPECT_EQ(cellDate(m_grid->currentRow(), m_grid->currentColumn()), QDate(2024, 3, 14));
}

TEST_F(MonthCalendarTest, MonthStartingOnSundayBeginsInTheFirstRow)
{
    openOn(QDate(2024, 9, 10));
    EXPECT_EQ(cellDate(0, 0), QDate(2024, 9, 1));
}

TEST_F(MonthCalendarTest, EmptyEditOpensOnToday)
{
    // No date has been set, so the empty edit makes the calendar fall back to today.
    QTest::mouseClick(m_edit->button(), Qt::LeftButton);
    EXPECT_EQ(m_calendar->ActiveDate(), QDate::currentDate());
}

TEST_F(MonthCalendarTest, StepperMovesMonthYearOrDecadeKeepingTheDayInRange)
{
    // Each step starts from the result of the one before, and a shortened day is not restored: 31
    // January goes to 29 February, a year on to 28 February 2025, ten years back to 2015, and two
    // months back to 28 December 2014.
    openOn(QDate(2024, 1, 31));
    QTest::mouseClick(titleButton("UpDownMonthNext"), Qt::LeftButton);
    EXPECT_EQ(m_calendar->ActiveDate(), QDate(2024, 2, 29));
    EXPECT_EQ(title(), QStringLiteral("Fevereiro/2024"));
    QTest::mouseClick(titleButton("UpDownMonthNext"), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(m_calendar->ActiveDate(), QDate(2025, 2, 28));
    QTest::mouseClick(titleButton("UpDownMonthPrior"), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(m_calendar->ActiveDate(), QDate(2015, 2, 28));
    QTest::mouseClick(titleButton("UpDownMonthPrior"), Qt::LeftButton);
    QTest::mouseClick(titleButton("UpDownMonthPrior"), Qt::LeftButton);
    EXPECT_EQ(m_calendar->ActiveDate(), QDate(2014, 12, 28));
}

TEST_F(MonthCalendarTest, ArrowIntoTheNextMonthSwitchesTheGrid)
{
    // Seven days after 30 March is 6 April, so the grid must be rebuilt and the selection placed
    // on the new cell. 1 April 2024 is a Monday, which puts 31 March in the first cell.
    openOn(QDate(2024, 3, 30));
    QTest::keyClick(m_grid, Qt::Key_Down);
    EXPECT_EQ(m_calendar->ActiveDate(), QDate(2024, 4, 6));
    EXPECT_EQ(title(), QStringLiteral("Abril/2024"));
    EXPECT_EQ(cellDate(m_grid->currentRow(), m_grid->currentColumn()), QDate(2024, 4, 6));
    EXPECT_EQ(cellDate(0, 0), QDate(2024, 3, 31));
}

TEST_F(MonthCalendarTest, DoubleClickPicksTheDayAndCloses)
{
    openOn(QDate(2024, 3, 14));
    // The 21st belongs to the month on show, so the first press selects it without changing which
    // day lies under this point.
    const QPoint day = cellCentre(QDate(2024, 3, 21));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, day);   // a double click's first press
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, day);
    EXPECT_FALSE(m_calendar->isVisible());
    EXPECT_EQ(valueToDate(m_edit->DateValue()), QDate(2024, 3, 21));
    EXPECT_EQ(m_edit->text(), QStringLiteral("21/03/2024"));
    // The window becomes active again only after the calendar has closed, and the focus can be
    // checked only then.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    EXPECT_TRUE(m_edit->hasFocus());
}

// Three rounds start on the 14th and move to the 21st with Down. Escape and the close button must
// drop that move, and Return alone writes it to the edit.
TEST_F(MonthCalendarTest, EnterPicksEscapeAndCloseButtonLeaveTheDate)
{
    openOn(QDate(2024, 3, 14));
    QTest::keyClick(m_grid, Qt::Key_Down);
    QTest::keyClick(m_grid, Qt::Key_Escape);
    EXPECT_FALSE(m_calendar->isVisible());
    EXPECT_EQ(valueToDate(m_edit->DateValue()), QDate(2024, 3, 14));

    openOn(QDate(2024, 3, 14));
    QTest::keyClick(m_grid, Qt::Key_Down);
    QTest::mouseClick(titleButton("BtnClose"), Qt::LeftButton);
    EXPECT_FALSE(m_calendar->isVisible());
    EXPECT_EQ(valueToDate(m_edit->DateValue()), QDate(2024, 3, 14));

    openOn(QDate(2024, 3, 14));
    QTest::keyClick(m_grid, Qt::Key_Down);
    QTest::keyClick(m_grid, Qt::Key_Return);
    EXPECT_FALSE(m_calendar->isVisible());
    EXPECT_EQ(valueToDate(m_edit->DateValue()), QDate(2024, 3, 21));
}

TEST_F(MonthCalendarTest, OpensBelowTheEditOrAboveItNearTheScreenBottom)
{
    openOn(QDate(2024, 3, 14));
    const QPoint origin = m_edit->mapToGlobal(QPoint(0, 0));
    // The calendar sits two pixels left of the edit and overlaps its lower edge by three.
    EXPECT_EQ(m_calendar->pos(), QPoint(origin.x() - 2, origin.y() + m_edit->height() - 3));
    m_calendar->close();

    const QRect screen = m_window.screen()->geometry();
    // Half of the window now hangs over the right edge and its bottom meets the screen's, so the
    // calendar fits neither below the edit nor left-aligned with it. It is then expected above the
    // edit, ending two pixels short of the edit's right side.
    m_window.move(screen.right() - m_window.width() / 2, screen.bottom() - m_window.height());
    openOn(QDate(2024, 3, 14));
    const QPoint moved = m_edit->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(m_calendar->pos(), QPoint(moved.x() + m_edit->width() - m_calendar->width() - 2,
                                        moved.y() - m_calendar->height() - 2));
}

// Inside a modal dialog the calendar was a window of its own that the dialog blocked: clicks
// and its close button did nothing, and it stayed on screen after the dialog had closed.
TEST(MonthCalendarInADialog, TakesClicksAndClosesWithTheDialog)
{
    zumar::FormatSettings::current() = zumar::FormatSettings::brazilian();
    QDialog dialog;
    auto* edit = new TEvDateEdit(&dialog);
    edit->setShowButton(true);
    (new QVBoxLayout(&dialog))->addWidget(edit);
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setDateValue(dateToValue(QDate(2024, 3, 14)));

    TFrmDateEdCal* calendar = TFrmDateEdCal::shared(true);
    auto* grid = calendar->findChild<QTableWidget*>(QStringLiteral("StrGrid"));
    // Row 3, column 4 is 3 x 7 + 4 = 25 days after the first cell, 25 February, which makes it 21
    // March.
    auto centre = [grid](int row, int column) { return grid->visualItemRect(grid->item(row, column)).center(); };
    QTest::mouseClick(edit->button(), Qt::LeftButton);
    ASSERT_TRUE(calendar->isVisible());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(3, 4));   // 21 March
    EXPECT_EQ(calendar->ActiveDate(), QDate(2024, 3, 21));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(3, 4));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("21/03/2024"));

    QTest::mouseClick(edit->button(), Qt::LeftButton);
    ASSERT_TRUE(calendar->isVisible());
    QTest::mouseClick(calendar->findChild<QToolButton*>(QStringLiteral("BtnClose")), Qt::LeftButton);
    EXPECT_FALSE(calendar->isVisible());

    QTest::mouseClick(edit->button(), Qt::LeftButton);
    ASSERT_TRUE(calendar->isVisible());
    // The dialog is dismissed while the calendar is still open, and the calendar must disappear
    // with it.
    dialog.reject();
    EXPECT_FALSE(calendar->isVisible());
}
