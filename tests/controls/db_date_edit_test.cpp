/*
 * Drives a date edit bound to a field of an in-memory data set, using real key presses, mouse
 * clicks and focus changes. The path under test runs from the current row into the edit, through
 * typing or a calendar pick, and back into the field when the focus leaves or the data set posts.
 * Typing puts the row into the edit state at once, but the field keeps its old value until one of
 * those two moments. Tests call bind() first, then type() and leave(), and compare the edit's text
 * with stored().
 */
#include "controls/db_date_edit.h"
#include "controls/month_calendar.h"
#include "core/data/data_set.h"
#include "core/data/format_settings.h"

#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace zumar::controls;
using zumar::data::DataSet;
using zumar::data::Field;
using zumar::data::FieldType;

namespace {

// Two rows in memory: one with a date, one without; the edit bound to DATA.
class DbDateEditTest : public ::testing::Test {
protected:
    // The focus starts on the plain line edit, so the first setFocus() on the date edit is a true
    // focus-in. Focus changes need an active window, which is why the set-up stops if the window
    // does not become active.
    void SetUp() override
    {
        // The settings are global to the program, so the day/month/year order is fixed here before
        // the edit is created.
        zumar::FormatSettings::current() = zumar::FormatSettings::brazilian();
        Field id;
        id.name = QStringLiteral("ID");
        id.type = FieldType::Integer;
        Field data;
        data.name = QStringLiteral("DATA");
        data.type = FieldType::Date;
        m_rows.addField(id);
        m_rows.addField(data);
        m_rows.createDataSet();
        addRow(1, QDate(2024, 3, 5));
        addRow(2, QVariant());
        // Appending leaves the cursor on the second row; the tests expect to begin on the row that
        // has a date.
        m_rows.first();

        auto* layout = new QHBoxLayout(&m_window);
        m_edit = new TEvDBDateEdit(&m_window);
        m_edit->setShowButton(true);
        m_other = new QLineEdit(&m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_other);
        m_other->setFocus();
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // The calendar comes from a static call and not from this fixture, so one left open would
    // still be on screen in the next test. The edit is unbound while both it and the rows still
    // exist.
    void TearDown() override
    {
        TFrmDateEdCal::shared(false)->close();
        m_edit->setDataSource(nullptr);
    }

    void addRow(int id, const QVariant& date)
    {
        m_rows.append();
        m_rows.setValue(QStringLiteral("ID"), id);
        m_rows.setValue(QStringLiteral("DATA"), date);
        m_rows.post();
    }

    // Kept out of SetUp() so that a test can also look at the edit while it has no data source.
    void bind()
    {
        m_edit->setDataSource(&m_rows);
        m_edit->setDataField(QStringLiteral("DATA"));
    }

    // Focus given with the Tab reason selects the whole text, so the first key replaces the old
    // date. Digits alone are enough: "15042024" becomes 15/04/2024.
    void type(const QString& keys)
    {
        m_edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(m_edit, keys);
    }

    // Tab goes to whatever widget holds the focus at that moment. From the date edit an accepted
    // value moves the focus on to m_other; a refused one leaves it where it was.
    void leave() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // Reads the field of the current row, not the edit's text, so it tells whether a value was
    // really written.
    QVariant stored() const { return m_rows.value(QStringLiteral("DATA")); }

    // Declared before the window and so destroyed after it: the edit inside the window goes first,
    // while its data set is still alive.
    DataSet m_rows;
    QWidget m_window;
    TEvDBDateEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

} // namespace

TEST_F(DbDateEditTest, FollowsTheRowOfTheDataSet)
{
    bind();
    EXPECT_EQ(m_edit->text(), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(m_edit->isReadOnly());   // browsing
    m_rows.next();
    EXPECT_EQ(m_edit->displayText(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(m_edit->DateEmpty());
    m_rows.first();
    EXPECT_EQ(valueToDate(m_edit->DateValue()), QDate(2024, 3, 5));
}

TEST_F(DbDateEditTest, TypingEditsTheRowAndLeavingWritesTheField)
{
    bind();
    type(QStringLiteral("15042024"));
    EXPECT_EQ(m_rows.state(), DataSet::State::Edit);
    EXPECT_EQ(stored().toDate(), QDate(2024, 3, 5));   // not before leaving
    leave();
    EXPECT_TRUE(m_other->hasFocus());
    EXPECT_EQ(stored().toDate(), QDate(2024, 4, 15));
    // Posting, moving away and coming back makes the edit reload its text from the row, so the
    // last check reads the stored date and not what was left over from typing.
    m_rows.post();
    m_rows.next();
    m_rows.first();
    EXPECT_EQ(m_edit->text(), QStringLiteral("15/04/2024"));
}

TEST_F(DbDateEditTest, PartialInputIsCompletedIntoTheField)
{
    bind();
    m_rows.next();
    // Day 31 does not exist in February, and 24 is completed to 2024, a leap year, so the result
    // is pulled back to the 29th.
    type(QStringLiteral("31/02/24"));
    leave();
    EXPECT_EQ(stored().toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(m_edit->text(), QStringLiteral("29/02/2024"));
}

TEST_F(DbDateEditTest, ClearingTheDigitsWritesNull)
{
    bind();
    m_edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_edit, Qt::Key_Backspace);   // on the whole selection
    leave();
    EXPECT_TRUE(stored().isNull());
}

TEST_F(DbDateEditTest, EscapeBringsTheStoredDateBack)
{
    bind();
    type(QStringLiteral("01012020"));
    QTest::keyClick(m_edit, Qt::Key_Escape);
    EXPECT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(m_edit->text(), QStringLiteral("05/03/2024"));
    // Leaving after Escape must not write the abandoned 01/01/2020 either.
    leave();
    EXPECT_EQ(stored().toDate(), QDate(2024, 3, 5));
}

TEST_F(DbDateEditTest, RefusedInputKeepsTheFieldAndTheFocus)
{
    bind();
    // With completion off, a lone day is no date. The edit then reports one error, holds the focus
    // and leaves the field alone.
    m_edit->setAssumeDefault(false);
    QSignalSpy errors(m_edit, &DateEditBase::OnDateError);
    type(QStringLiteral("15"));
    leave();
    EXPECT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(stored().toDate(), QDate(2024, 3, 5));
}

// Shares the century rule of the plain edit: 1975 must not become 2075.
TEST_F(DbDateEditTest, TwoDigitYearKeepsThePivotCentury)
{
    bind();
    // With the short year the six digits 010175 fill the whole text; 75 lies above the pivot 50
    // and goes to 1975.
    m_edit->setCentury(false);
    m_edit->setOverCentury(50);
    type(QStringLiteral("010175"));
    leave();
    EXPECT_EQ(stored().toDate(), QDate(1975, 1, 1));
    EXPECT_EQ(m_edit->text(), QStringLiteral("01/01/75"));
}

TEST_F(DbDateEditTest, CalendarPickEditsTheRowAndTheFieldChangesOnLeaving)
{
    bind();
    TFrmDateEdCal* calendar = TFrmDateEdCal::shared(false);
    QTest::mouseClick(m_edit->button(), Qt::LeftButton);
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->ActiveDate(), QDate(2024, 3, 5));
    auto* grid = calendar->findChild<QTableWidget*>(QStringLiteral("StrGrid"));
    // Down moves one week, from the 5th to the 12th, and Return picks it. The row enters the edit
    // state, but the field still holds the 5th.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(m_rows.state(), DataSet::State::Edit);
    EXPECT_EQ(m_edit->text(), QStringLiteral("12/03/2024"));
    EXPECT_EQ(stored().toDate(), QDate(2024, 3, 5));

    // Bringing the window back gives the edit the focus again, and that must not reload the field
    // over the picked date that is not yet written.
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    EXPECT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(m_edit->text(), QStringLiteral("12/03/2024"));
    leave();
    EXPECT_EQ(stored().toDate(), QDate(2024, 3, 12));
}

TEST_F(DbDateEditTest, UnboundOrReadOnlyEditOffersNothing)
{
    EXPECT_FALSE(m_edit->EnabledBtn());
    type(QStringLiteral("c"));
    EXPECT_FALSE(TFrmDateEdCal::shared(false)->isVisible());
    EXPECT_EQ(m_edit->text(), QString());

    bind();
    // The edit's own read-only flag blocks typing even though it is bound; the row must not even
    // enter the edit state.
    m_edit->setReadOnly(true);
    type(QStringLiteral("01012020c"));
    EXPECT_EQ(m_rows.state(), DataSet::State::Browse);
    EXPECT_EQ(m_edit->text(), QStringLiteral("05/03/2024"));
    EXPECT_FALSE(TFrmDateEdCal::shared(false)->isVisible());
}

TEST_F(DbDateEditTest, APostWithoutLeavingStillWritesWhatWasTyped)
{
    bind();
    type(QStringLiteral("15042024"));
    // The focus never leaves the edit here, so the typed text has to reach the field as part of
    // the post itself.
    m_rows.post();   // a toolbar button that takes no focus
    EXPECT_EQ(m_rows.asDate(QStringLiteral("DATA")), QDate(2024, 4, 15));
}

TEST_F(DbDateEditTest, ADestroyedDataSetIsLetGo)
{
    // Held by pointer so that it can be destroyed before the edit. The edit must then forget it,
    // or its next access would go through a dangling pointer.
    auto rows = std::make_unique<DataSet>(QStringLiteral("rows"));
    zumar::data::Field data;
    data.name = data.label = QStringLiteral("DATA");
    data.type = zumar::data::FieldType::Date;
    rows->addField(data);
    rows->createDataSet();
    TEvDBDateEdit edit;
    edit.setDataSource(rows.get());
    edit.setDataField(QStringLiteral("DATA"));
    rows.reset();
    EXPECT_EQ(edit.DataSource(), nullptr);
}
