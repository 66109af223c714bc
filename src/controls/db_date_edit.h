#pragma once

#include "controls/date_edit_base.h"

namespace zumar::data {
class DataSet;
}

namespace zumar::controls {

// Date edit bound to a date field of a data set: it shows the current row's value, starts
// editing the row when the user types, and writes the field when it is left.
// The data set is not owned; the edit lets go of it when it is destroyed.
// Data sets have no separate source with an automatic-edit switch: typing always starts
// editing unless ReadOnly is set.
class TEvDBDateEdit : public DateEditBase {
    Q_OBJECT
public:
    explicit TEvDBDateEdit(QWidget* parent = nullptr);
    ~TEvDBDateEdit() override;

    data::DataSet* DataSource() const { return m_dataSet; }
    void setDataSource(data::DataSet* dataSet);
    const QString& DataField() const { return m_fieldName; }
    void setDataField(const QString& name);
    // The link's flag; the line edit itself is read-only whenever the row is not being edited.
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }

    double DateValue() const override;   // what is typed, not the stored field
    bool hasField() const;

    void calendarPicked(const QDate& date) override;

protected:
    bool canShowCalendar() const override;
    bool calendarModal() const override { return false; }
    void formatChanged() override { DataChange(); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void dataSetEvent(int event);
    void DataChange();
    void EditingChange();
    void writeField(const QDate& date);
    void writePending();
    bool startEdit();
    bool editing() const;
    void resetLink();
    void SetFocused(bool on);

    data::DataSet* m_dataSet = nullptr;
    int m_observer = 0;
    QString m_fieldName;
    bool m_readOnly = false;
    bool m_modified = false;   // typed since the field was last shown
    bool m_focused = false;
};

} // namespace zumar::controls
