/*
 * Keeps a date value and the displayed text in step in both directions. Typing updates m_date
 * through textEdited, while a date set by code or picked in the calendar is written to the text
 * under m_settingMask, which stops the change from being read back. Entering the control installs
 * the mask, and leaving it completes or refuses the input.
 */
#include "controls/date_edit.h"

#include "controls/focus_exit.h"

namespace zumar::controls {

TEvDateEdit::TEvDateEdit(QWidget* parent)
    : DateEditBase(QStringLiteral(":/controls/DATEED_CALEN"), parent)
{
    connect(this, &QLineEdit::textChanged, this, &TEvDateEdit::textEdited);
}

void TEvDateEdit::setDateValue(double value)
{
    m_date = value;
    UpdateText();
}

QString TEvDateEdit::DateText() const
{
    return dateFormat().formatValue(m_date);
}

void TEvDateEdit::setDateText(const QString& text)
{
    const QString normalized = dateFormat().normalizeText(text, QDate::currentDate().year());
    setDateValue(dateToValue(textToDate(normalized)));
}

void TEvDateEdit::calendarPicked(const QDate& date)
{
    setDateValue(dateToValue(date));
    setFocus();
    selectAll();
}

void TEvDateEdit::formatChanged()
{
    ReformatMask();
    UpdateText();
}

// DateValue follows typing.
void TEvDateEdit::textEdited()
{
    if (!m_settingMask)
        m_date = dateToValue(textToDate(normalizedText()));
}

void TEvDateEdit::UpdateText()
{
    m_settingMask = true;
    // Without a date the mask is removed as well, so the control looks blank instead of showing
    // empty mask positions.
    if (m_date == kEmptyDate) {
        setInputMask(QString());
        clear();
    } else {
        setInputMask(dateFormat().editMask(BaseChar()));
        setText(dateFormat().formatValue(m_date));
    }
    m_settingMask = false;
    if (hasFocus())
        selectAll();
}

void TEvDateEdit::ReformatMask()
{
    // clear() emits textChanged; without this flag textEdited would overwrite m_date before it is
    // written back below.
    m_settingMask = true;
    clear();
    setInputMask(dateFormat().editMask(BaseChar()));
    if (m_date != kEmptyDate)
        setText(dateFormat().formatValue(m_date));
    m_settingMask = false;
}

void TEvDateEdit::focusInEvent(QFocusEvent* event)
{
    // Stays false after a refused exit or a focus change within the control, so coming back does
    // not wipe partly typed text.
    if (!m_focused)
        ReformatMask();
    DateEditBase::focusInEvent(event);
    m_focused = true;
}

void TEvDateEdit::focusOutEvent(QFocusEvent* event)
{
    if (leavesControl(event)) {
        const std::optional<QDate> date = completeOnExit();
        if (!date)
            return;   // refused: the focus stays and the date is not taken
        // completeOnExit has already changed the text, which made textEdited read the display
        // back; assigning the returned date afterwards restores the century that a two-digit year
        // loses.
        m_focused = false;
        m_date = dateToValue(*date);
    }
    DateEditBase::focusOutEvent(event);
}

} // namespace zumar::controls
