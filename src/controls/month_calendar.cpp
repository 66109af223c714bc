/*
 * Shows a month grid in which the user picks a day for a date edit. shared keeps one modal and one
 * non-modal calendar for the edits to reuse. popUp ties the calendar to an edit, places it and
 * loads its date; from then on m_activeDate holds the chosen day, changed by the grid and the
 * month buttons and drawn by FillMonth. pick hands it to the edit's calendarPicked, and
 * closeToOwner returns the keyboard. The event filter supplies the keys, the dragging and the
 * closing along with the edit.
 */
#include "controls/month_calendar.h"

#include "controls/date_edit_base.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace zumar::controls {

namespace {

// Seven 25-pixel columns and a 2-pixel margin on each side make 179. In height, 4 pixels of
// margin, the 16-pixel title, the weekday row and six 15-pixel rows take 125 of the 131.
constexpr int kWidth = 179;
constexpr int kHeight = 131;
constexpr int kColumnWidth = 25;
constexpr int kRowHeight = 15;

const QColor kFrame(0, 0, 64);
const QColor kActiveTitle(43, 68, 83);
const QColor kInactiveTitle(128, 128, 128);
const QColor kInactiveTitleText(212, 208, 200);
const QColor kCaption(10, 36, 106);   // weekday names and the chosen day

// Month and day names are Portuguese whatever the system's language.
QLocale namesLocale()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

// A calendar goes with the window it last opened in; the next edit makes a new one.
QPointer<TFrmDateEdCal> g_calendars[2];

// Runs while the application object is being destroyed, since widgets must not outlive it. A
// calendar already deleted with its parent window reads as null here, and deleting null does
// nothing.
void deleteCalendars()
{
    for (QPointer<TFrmDateEdCal>& calendar : g_calendars)
        delete calendar.data();
}

QToolButton* titleButton(const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    // Clicking a title button leaves the focus in the grid, so arrows, Enter and Escape keep
    // working.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setFixedSize(15, 13);
    return button;
}

} // namespace

TFrmDateEdCal* TFrmDateEdCal::shared(bool modal)
{
    static bool routine = false;
    if (!std::exchange(routine, true))
        qAddPostRoutine(deleteCalendars);
    QPointer<TFrmDateEdCal>& calendar = g_calendars[modal ? 0 : 1];
    if (!calendar)
        calendar = new TFrmDateEdCal(modal);
    return calendar;
}

TFrmDateEdCal::TFrmDateEdCal(bool modal)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(modal ? QStringLiteral("FrmDateEdCal") : QStringLiteral("FrmDBDateEdCal"));
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    setFixedSize(kWidth, kHeight);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setAutoFillBackground(true);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, kFrame);
    setPalette(frame);

    m_panMonth = new QWidget(this);
    m_panMonth->setObjectName(QStringLiteral("PanMonth"));
    m_panMonth->setAutoFillBackground(true);
    m_panMonth->setFixedHeight(16);
    m_title = new QLabel(m_panMonth);
    m_title->setObjectName(QStringLiteral("PanMonthCaption"));
    auto* prior = titleButton(QStringLiteral("UpDownMonthPrior"), m_panMonth);
    prior->setArrowType(Qt::LeftArrow);
    auto* next = titleButton(QStringLiteral("UpDownMonthNext"), m_panMonth);
    next->setArrowType(Qt::RightArrow);
    auto* close = titleButton(QStringLiteral("BtnClose"), m_panMonth);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    auto* title = new QHBoxLayout(m_panMonth);
    title->setContentsMargins(3, 0, 2, 0);
    title->setSpacing(0);
    title->addWidget(m_title, 1);
    title->addWidget(prior);
    title->addWidget(next);
    title->addSpacing(2);
    title->addWidget(close);
    setTitleColours(kActiveTitle, Qt::white);

    m_grid = new QTableWidget(6, 7, this);
    m_grid->setObjectName(QStringLiteral("StrGrid"));
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setShowGrid(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    m_grid->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    m_grid->horizontalHeader()->setFixedHeight(kRowHeight);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->setStyleSheet(QStringLiteral("QHeaderView::section { color: %1; background: palette(button); border: none; }")
                              .arg(kCaption.name()));
    QPalette cells = m_grid->palette();
    cells.setColor(QPalette::Highlight, kCaption);
    cells.setColor(QPalette::HighlightedText, Qt::white);
    m_grid->setPalette(cells);
    QStringList weekdays;   // Sunday first
    // Qt numbers the days from 1 for Monday to 7 for Sunday.
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        QString name = namesLocale().dayName(day, QLocale::ShortFormat);
        if (name.endsWith(u'.'))   // "dom." does not fit a 25-pixel column
            name.chop(1);
        weekdays << name;
    }
    m_grid->setHorizontalHeaderLabels(weekdays);
    // Six weeks cover the longest case, a 31-day month starting on a Saturday, which needs 6 + 31
    // = 37 cells. The items are made once; FillMonth just rewrites them.
    for (int i = 0; i < 42; ++i) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(i / 7, i % 7, item);
    }

    auto* back = new QVBoxLayout(this);
    // The margin lets the window's own dark background show as the frame.
    back->setContentsMargins(2, 2, 2, 2);
    back->setSpacing(0);
    back->addWidget(m_panMonth);
    back->addWidget(m_grid, 1);

    connect(prior, &QToolButton::clicked, this, [this] { stepMonth(-1); });
    connect(next, &QToolButton::clicked, this, [this] { stepMonth(1); });
    connect(close, &QToolButton::clicked, this, &TFrmDateEdCal::closeToOwner);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &TFrmDateEdCal::currentCellChanged);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TFrmDateEdCal::pick);
    // Keys arrive at the table itself, mouse events at its viewport, so both are watched.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    m_panMonth->installEventFilter(this);
    m_title->installEventFilter(this);
}

void TFrmDateEdCal::popUp(DateEditBase* owner)
{
    // The calendar opens below the edit and level with its left side; each axis flips by itself
    // where the screen ends too soon. On a screen 1920 pixels wide, a 100-pixel edit at x = 1800
    // would need 1979, so left becomes 1800 + 100 - 179 - 2 = 1719.
    const QPoint p = owner->mapToGlobal(QPoint(0, 0));
    const QRect desktop = owner->screen()->geometry();
    const int left = desktop.right() + 1 < p.x() + kWidth ? p.x() + owner->width() - width() - 2 : p.x() - 2;
    const int top = desktop.bottom() + 1 < p.y() + kHeight ? p.y() - height() - 2 : p.y() + owner->height() - 3;
    move(left, top);

    // A window of its own would be blocked by a modal dialog that holds the edit: the calendar
    // is a window of the edit's window, and closes when its edit goes away or is switched off.
    if (parentWidget() != owner->window())
        setParent(owner->window(), windowFlags());
    // The previous edit's hiding or disabling must no longer close a calendar that now serves
    // another.
    if (m_owner)
        m_owner->removeEventFilter(this);
    owner->installEventFilter(this);
    // The unique connection keeps repeated openings for the same edit from adding up.
    connect(owner, &QObject::destroyed, this, &QWidget::close, Qt::UniqueConnection);

    // Set before FillMonth, which takes the title's separator from the owner.
    m_owner = owner;
    m_activeDate = owner->DateEmpty() ? QDate::currentDate() : valueToDate(owner->DateValue());
    FillMonth();
    // A widget given a new parent is hidden, so it is shown after that step.
    show();
    raise();
    activateWindow();
    m_grid->setFocus();
}

// Works from m_activeDate, which must be valid. For 15 March 2025 the first is a Saturday, so the
// grid starts 6 days earlier, on 23 February, and the 15th lies at offset 20: row 2, column 6.
void TFrmDateEdCal::FillMonth()
{
    const QDate first(m_activeDate.year(), m_activeDate.month(), 1);
    const QDate start = first.addDays(-(first.dayOfWeek() % 7));   // the Sunday on or before the first
    for (int i = 0; i < 42; ++i) {
        const QDate day = start.addDays(i);
        QTableWidgetItem* item = m_grid->item(i / 7, i % 7);
        item->setText(QString::number(day.day()));
        // The cell's text is a bare day number; the whole date is kept beside it for
        // currentCellChanged.
        item->setData(Qt::UserRole, day);
        item->setForeground(day.month() == m_activeDate.month() ? m_grid->palette().color(QPalette::Text)
                                                                : m_grid->palette().color(QPalette::Disabled, QPalette::Text));
    }

    const QChar sep = m_owner ? m_owner->dateFormat().sep : QChar(u'/');
    QString title = namesLocale().toString(m_activeDate, QStringLiteral("MMMM") + sep + QStringLiteral("yyyy"));
    if (!title.isEmpty() && title.at(0) >= u'a' && title.at(0) <= u'z')
        title[0] = title.at(0).toUpper();
    m_title->setText(title);

    // setCurrentCell emits currentCellChanged; the flag keeps that from being taken for a choice
    // by the user.
    m_changingCel = true;
    const qint64 offset = start.daysTo(m_activeDate);
    m_grid->setCurrentCell(static_cast<int>(offset / 7), static_cast<int>(offset % 7));
    m_changingCel = false;
}

void TFrmDateEdCal::currentCellChanged(int row, int column)
{
    if (m_changingCel || row < 0 || column < 0)
        return;
    const QDate previous = m_activeDate;
    m_activeDate = m_grid->item(row, column)->data(Qt::UserRole).toDate();
    // Choosing a day of a neighbouring month turns the page to it. Comparing month numbers is
    // enough, as 42 consecutive days cannot hold the same month of two years.
    if (m_activeDate.month() != previous.month())
        FillMonth();
}

// Shift steps a year, Ctrl ten years, otherwise a month; the day is kept where the month allows.
void TFrmDateEdCal::stepMonth(int step)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    int year = m_activeDate.year();
    int month = m_activeDate.month();
    if (modifiers & Qt::ShiftModifier)
        year += step;
    else if (modifiers & Qt::ControlModifier)
        year += 10 * step;
    else
        month += step;
    // The month moves by one at a time, so one carry is enough: December 2024 plus one gives 13,
    // then January 2025.
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    const QDate first(year, month, 1);
    // QDate has no year 0, so a step that lands there leaves the calendar as it was.
    if (!first.isValid())
        return;
    // 31 January steps to 28 or 29 February, and from there to the same day in March, as the
    // earlier day is not remembered.
    m_activeDate = QDate(year, month, qMin(m_activeDate.day(), first.daysInMonth()));
    FillMonth();
}

void TFrmDateEdCal::pick()
{
    if (m_owner)
        m_owner->calendarPicked(m_activeDate);
    closeToOwner();
}

// The keys go back to the edit's window: without a window manager that picks the next window
// (or with one that picks another) they went nowhere, and Escape no longer reached the edit.
void TFrmDateEdCal::closeToOwner()
{
    close();
    if (m_owner && m_owner->isVisible()) {
        m_owner->window()->activateWindow();
        m_owner->setFocus();
    }
}

void TFrmDateEdCal::setTitleColours(const QColor& background, const QColor& text)
{
    QPalette colours = m_panMonth->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    m_panMonth->setPalette(colours);
}

void TFrmDateEdCal::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            setTitleColours(kActiveTitle, Qt::white);
        } else {
            setTitleColours(kInactiveTitle, kInactiveTitleText);
            // A plain close, because the user has moved to another window and closeToOwner would
            // pull the activation back.
            if (isVisible() && m_owner && m_owner->AutoHideCalendar())
                close();
        }
    }
    QWidget::changeEvent(event);
}

bool TFrmDateEdCal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner) {
        if (event->type() == QEvent::Hide || (event->type() == QEvent::EnabledChange && !m_owner->isEnabled()))
            close();
        return false;
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pick();
            return true;
        }
        if (key == Qt::Key_Escape) {
            closeToOwner();
            return true;
        }
        return false;
    }
    // The borderless window is dragged by its title or its grid.
    if (event->type() == QEvent::MouseButtonPress) {
        m_lastDrag = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
        // Measured in screen coordinates, since positions within the window shift as it moves.
        // From (500, 300) to (507, 298) the window goes 7 right and 2 up.
        const QPoint now = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        move(pos() + now - m_lastDrag);
        m_lastDrag = now;
    }
    return false;
}

} // namespace zumar::controls
