/*
 * Holds a number with its validity, worked out by the subclass's IsValid, and watches one line
 * edit through an event filter. When the focus leaves for another control of the program, the
 * edit's current text is checked, not the stored number; a failing text brings the signal or the
 * beep and the focus is taken back.
 */
#include "controls/edit_validator.h"

#include "controls/focus_exit.h"

#include <QApplication>
#include <QMetaMethod>

namespace zumar::controls {

EditValidator::EditValidator(QObject* parent)
    : QObject(parent)
{
}

void EditValidator::setNumber(const QString& number)
{
    if (number == m_number)
        return;
    m_number = number;
    m_valid = IsValid(number);
}

void EditValidator::setValid(bool)
{
    m_valid = IsValid(m_number);
}

void EditValidator::setAssociate(QLineEdit* edit)
{
    if (edit == m_associate)
        return;
    if (m_associate)
        m_associate->removeEventFilter(this);
    m_associate = edit;
    if (m_associate)
        m_associate->installEventFilter(this);
}

bool EditValidator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_associate || event->type() != QEvent::FocusOut || !leavesControl(static_cast<QFocusEvent*>(event)))
        return false;
    if (IsValid(m_associate->text()))
        return false;   // the edit's own exit handling runs
    if (isSignalConnected(QMetaMethod::fromSignal(&EditValidator::OnError)))
        emit OnError(m_associate);
    else
        QApplication::beep();
    m_associate->selectAll();
    m_associate->setFocus();
    // Consuming the event keeps the edit's own focus-out handling from running on refused text.
    return true;
}

} // namespace zumar::controls
