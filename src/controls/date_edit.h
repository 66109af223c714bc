#pragma once

#include "controls/date_edit_base.h"

namespace zumar::controls {

// Single-line date entry holding one date or none (kEmptyDate). The mask appears once the
// control holds a date or is entered; partial input is completed when it is left.
class TEvDateEdit : public DateEditBase {
    Q_OBJECT
public:
    explicit TEvDateEdit(QWidget* parent = nullptr);

    double DateValue() const override { return m_date; }
    void setDateValue(double value);   // stored as given, time part included
    QString DateText() const;          // 00/00/0000 when empty
    void setDateText(const QString& text);   // no completion: partial text gives no date

    void calendarPicked(const QDate& date) override;

protected:
    bool calendarModal() const override { return true; }
    void formatChanged() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void textEdited();
    void UpdateText();
    void ReformatMask();

    double m_date = kEmptyDate;
    bool m_focused = false;      // from entry until an accepted exit
    bool m_settingMask = false;  // the text follows m_date, not the other way round
};

} // namespace zumar::controls
