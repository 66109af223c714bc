/*
 * Gives a line edit what the date controls share: an embedded button that opens the calendar, the
 * format settings, keyboard shortcuts and the completion of partial dates. Changes to the blank
 * character or the century reach the derived control through formatChanged, which rebuilds its
 * mask. Derived controls call completeOnExit when focus leaves and keep the focus if it returns
 * nothing. A connected OnBtnClick or OnDateError replaces the built-in calendar or beep.
 */
#include "controls/date_edit_base.h"

#include "controls/month_calendar.h"
#include "core/data/format_settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QStyle>
#include <QToolButton>

namespace zumar::controls {

int glyphImageCount(const QSize& size)
{
    // An empty size is caught first because the height is a divisor below.
    if (size.isEmpty())
        return 1;
    // Images are square and side by side: 32x16 holds two, while 40x16 (not a multiple) and 80x16
    // (five) count as one image.
    const int count = size.width() / size.height();
    return size.width() % size.height() == 0 && count <= 4 ? count : 1;
}

DateEditBase::DateEditBase(const QString& glyphResource, QWidget* parent)
    : QLineEdit(parent), m_glyphResource(glyphResource)
{
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("FButton"));
    m_button->setFocusPolicy(Qt::NoFocus);   // clicking it must not leave the edit
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setAutoRaise(false);
    connect(m_button, &QToolButton::clicked, this, &DateEditBase::BtnClick);
    setGlyph({});
    PlaceButton();
}

void DateEditBase::setBaseChar(QChar blank)
{
    // A null blank is ignored, and an unchanged one does not rebuild the mask.
    if (blank.isNull() || blank == m_baseChar)
        return;
    m_baseChar = blank;
    formatChanged();
}

void DateEditBase::setCentury(bool on)
{
    if (on == m_century)
        return;
    m_century = on;
    formatChanged();
}

void DateEditBase::setOverCentury(int pivot)
{
    // Out-of-range pivots are clamped to 0..99. The displayed text is not rebuilt; the new pivot
    // applies from the next time a format is requested.
    m_overCentury = qBound(0, pivot, 99);
}

void DateEditBase::setShowButton(bool on)
{
    if (on == m_showButton)
        return;
    m_showButton = on;
    PlaceButton();
}

bool DateEditBase::EnabledBtn() const
{
    return m_button->isEnabled();
}

void DateEditBase::setEnabledBtn(bool on)
{
    m_button->setEnabled(on);
}

void DateEditBase::setGlyph(const QPixmap& glyph)
{
    // A null pixmap brings back the control's own resource, which is how the constructor loads the
    // first glyph.
    m_glyph = glyph.isNull() ? QPixmap(m_glyphResource) : glyph;
    const int count = glyphImageCount(m_glyph.size());
    const int width = m_glyph.width() / count;
    QIcon icon(m_glyph.copy(0, 0, width, m_glyph.height()));
    if (count > 1)   // the second image is the disabled look
        icon.addPixmap(m_glyph.copy(width, 0, width, m_glyph.height()), QIcon::Disabled);
    m_button->setIcon(icon);
    m_button->setIconSize(QSize(width, m_glyph.height()));
}

QString DateEditBase::HintBtn() const
{
    return m_button->toolTip();
}

void DateEditBase::setHintBtn(const QString& hint)
{
    m_button->setToolTip(hint);
}

DateFormat DateEditBase::dateFormat() const
{
    // Built afresh on each call, so a change of the current date separator takes effect without
    // being stored here.
    return {FormatSettings::current().dateSeparator, m_century, m_overCentury};
}

QString DateEditBase::normalizedText() const
{
    return dateFormat().normalizeText(text(), QDate::currentDate().year());
}

std::optional<QDate> DateEditBase::completeOnExit()
{
    const QString t = normalizedText();
    // A null QDate means "left empty" and is accepted; nullopt means "refused". Callers must test
    // the optional, not the date inside it.
    if (isEmptyDate(t))
        return QDate();
    // An invalid or partial date is refused unless defaults are allowed, in which case today's
    // date supplies the basis for completing it.
    if (!isValidDate(t) && !m_assumeDefault) {
        DateError();
        return std::nullopt;
    }
    // The date is taken from the completed text, not read back from a two-digit display,
    // so a year the pivot put in the previous century stays there.
    const QDate date = assumeDefaultDate(t, QDate::currentDate());
    setText(dateFormat().formatDate(date));
    return date;
}

void DateEditBase::DateError()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&DateEditBase::OnDateError)))
        emit OnDateError(this);
    else
        QApplication::beep();
    // Selecting the text and taking the focus back lets the user retype the rejected date at once.
    selectAll();
    setFocus();
}

void DateEditBase::ShowCalendar()
{
    if (canShowCalendar())
        TFrmDateEdCal::shared(calendarModal())->popUp(this);
}

void DateEditBase::BtnClick()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&DateEditBase::OnBtnClick)))
        emit OnBtnClick(this);
    else
        ShowCalendar();
}

void DateEditBase::keyPressEvent(QKeyEvent* event)
{
    // The letter C acts as a click on the button, so it also goes through OnBtnClick when that is
    // connected. With the button disabled the key is handled as ordinary input.
    if ((event->text() == u"c" || event->text() == u"C") && EnabledBtn()) {
        m_button->click();   // works while the button is hidden, too
        return;
    }
    if (event->text() == u".") {
        const QString sep = dateFormat().sep;
        // A typed point is passed on as the configured separator, so with "/" the point enters
        // "/". Key code 0 leaves the text as what the line edit goes by.
        QKeyEvent separator(event->type(), 0, event->modifiers(), sep);
        QLineEdit::keyPressEvent(&separator);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateEditBase::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    // The press that brings the focus would place the cursor; it selects all instead.
    m_selectOnClick = event->reason() == Qt::MouseFocusReason;
}

void DateEditBase::mousePressEvent(QMouseEvent* event)
{
    // The base class places the cursor first, so the selection has to follow it. The flag is
    // cleared after one press, and later clicks position the cursor normally.
    QLineEdit::mousePressEvent(event);
    if (m_selectOnClick)
        selectAll();
    m_selectOnClick = false;
}

void DateEditBase::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void DateEditBase::PlaceButton()
{
    // Hiding the button also resets the margin, giving its space back to the text.
    m_button->setVisible(m_showButton);
    if (!m_showButton) {
        setTextMargins(0, 0, 0, 0);
        return;
    }
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const int side = inner.height();
    // QRect's right() is the last pixel inside, hence the + 1. In a 120x24 control with a frame of
    // 2, the side is 20 and the button covers x 98 to 117; the text margin of 21 keeps typing
    // clear of it.
    m_button->setGeometry(inner.right() - side + 1, inner.top(), side, side);
    setTextMargins(0, 0, side + 1, 0);
}

} // namespace zumar::controls
