/*
 * Keeps a date edit and one field of a data set's current row in step. Data set events arrive in
 * dataSetEvent and redisplay the field through resetLink, while editing keys first put the row
 * into edit state through startEdit. Typed text stays pending under m_modified until the focus
 * leaves or the data set asks for it with UpdateRecord; then writeField stores it. m_focused marks
 * a stay in the edit that lasts through pop-ups and window switches.
 */
#include "controls/db_date_edit.h"

#include "controls/focus_exit.h"
#include "core/data/data_set.h"

#include <QKeyEvent>

namespace zumar::controls {

using data::DataSet;

TEvDBDateEdit::TEvDBDateEdit(QWidget* parent)
    : DateEditBase(QStringLiteral(":/controls/DATEED_CALEN"), parent)
{
    QLineEdit::setReadOnly(true);   // editing starts through the data set
    setProperty("dataAware", true);   // the screens' mode switches leave its text alone
    // textEdited reports the user's changes and not setText, so showing a field does not mark it
    // as typed.
    connect(this, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    DataChange();
}

TEvDBDateEdit::~TEvDBDateEdit()
{
    setDataSource(nullptr);
}

void TEvDBDateEdit::setDataSource(DataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    // The observer number belongs to the old data set, so it is given back before the pointer
    // changes.
    if (m_dataSet)
        m_dataSet->removeObserver(m_observer);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_observer = m_dataSet->addObserver([this](DataSet::Event event) { dataSetEvent(static_cast<int>(event)); });
    resetLink();
    EditingChange();
}

void TEvDBDateEdit::setDataField(const QString& name)
{
    m_fieldName = name;
    resetLink();
}

bool TEvDBDateEdit::hasField() const
{
    return m_dataSet && m_dataSet->active() && m_dataSet->hasField(m_fieldName);
}

double TEvDBDateEdit::DateValue() const
{
    return dateToValue(textToDate(normalizedText()));
}

bool TEvDBDateEdit::editing() const
{
    return m_dataSet && (m_dataSet->state() == DataSet::State::Edit || m_dataSet->state() == DataSet::State::Insert);
}

bool TEvDBDateEdit::canShowCalendar() const
{
    return m_dataSet && (editing() || !m_readOnly);
}

void TEvDBDateEdit::dataSetEvent(int event)
{
    switch (static_cast<DataSet::Event>(event)) {
    case DataSet::Event::StateChanged:
        EditingChange();
        break;
    case DataSet::Event::UpdateRecord:
        writePending();
        break;
    case DataSet::Event::Destroyed:
        // Cleared first, so that resetLink finds no field and does not touch the dying data set.
        m_dataSet = nullptr;
        resetLink();
        break;
    case DataSet::Event::DataChanged:
        // Another field of the row being edited changed: keep what is being typed here.
        if (m_modified && editing())
            break;
        resetLink();
        break;
    default:
        resetLink();
        break;
    }
}

void TEvDBDateEdit::resetLink()
{
    DataChange();
    m_modified = false;
}

// Shows the field of the current row.
void TEvDBDateEdit::DataChange()
{
    setEnabledBtn(hasField());
    if (!hasField()) {
        // The mask goes as well, as its separators would stay visible after clear.
        setInputMask(QString());
        clear();
        return;
    }
    setInputMask(dateFormat().editMask(BaseChar()));
    const QDate date = m_dataSet->isNull(m_fieldName) ? QDate() : m_dataSet->asDate(m_fieldName);
    setText(date.isValid() ? dateFormat().formatDate(date) : QString());
    if (hasFocus() && !editing())
        selectAll();
}

void TEvDBDateEdit::EditingChange()
{
    QLineEdit::setReadOnly(!editing());
}

bool TEvDBDateEdit::startEdit()
{
    // ReadOnly keeps typing from starting an edit but does not block a row already being edited.
    if (!hasField() || (m_readOnly && !editing()))
        return false;
    if (!editing()) {
        if (m_dataSet->isEmpty())
            m_dataSet->append();
        else
            m_dataSet->edit();
    }
    return editing();
}

// An invalid date clears the field.
void TEvDBDateEdit::writeField(const QDate& date)
{
    // Cleared before the write, so that a DataChanged raised by it redisplays the field instead of
    // being skipped as typing in progress.
    m_modified = false;
    m_dataSet->setValue(m_fieldName, date.isValid() ? QVariant(date) : QVariant());
}

// A post from a button that takes no focus still gets what was typed.
void TEvDBDateEdit::writePending()
{
    if (!m_modified || !editing())
        return;
    const QString typed = normalizedText();
    if (isEmptyDate(typed))
        writeField(QDate());
    else if (isValidDate(typed))
        writeField(textToDate(typed));
}

void TEvDBDateEdit::SetFocused(bool on)
{
    // Coming back from a pop-up finds the flag still set, so the pending text is not replaced by
    // the stored field.
    if (on == m_focused)
        return;
    m_focused = on;
    resetLink();
}

void TEvDBDateEdit::calendarPicked(const QDate& date)
{
    if (!startEdit())
        return;
    SetFocused(true);   // before the text: entering shows the stored field again
    setFocus();
    setText(dateFormat().formatDate(date));
    m_modified = true;   // the field takes it when the edit is left
    selectAll();
}

void TEvDBDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        resetLink();   // the stored date comes back
        selectAll();
        return;
    }
    const QString text = event->text();
    const bool editKey = (text.size() == 1 && (text.at(0).isDigit() || text == u"." || text.at(0) == dateFormat().sep))
        || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
        || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)
        || (event->key() == Qt::Key_Insert && event->modifiers() & Qt::ShiftModifier);
    // Must come before the base handler: the line edit stays read-only until the data set's state
    // change reaches EditingChange.
    if (editKey)
        startEdit();
    DateEditBase::keyPressEvent(event);
}

void TEvDBDateEdit::focusInEvent(QFocusEvent* event)
{
    SetFocused(true);
    DateEditBase::focusInEvent(event);
}

void TEvDBDateEdit::focusOutEvent(QFocusEvent* event)
{
    if (leavesControl(event) && hasField()) {
        const std::optional<QDate> date = completeOnExit();
        if (!date)
            return;   // refused: the focus stays and the field keeps its value
        // Written before SetFocused, which reads the field back into the edit. Without typing
        // nothing is written, so passing through leaves the field as it was.
        if (m_modified && editing())
            writeField(*date);
        SetFocused(false);
    }
    DateEditBase::focusOutEvent(event);
}

} // namespace zumar::controls
