#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTableWidget;
class QToolButton;

namespace zumar::controls {

class DateEditBase;

// Borderless month calendar opened under a date edit. One instance serves every plain date
// edit (shown modally) and one every data-aware edit (not modal); each is re-targeted by the
// next edit that opens it and is a window of that edit's window, so it ends with that window.
class TFrmDateEdCal : public QWidget {
    Q_OBJECT
public:
    static TFrmDateEdCal* shared(bool modal);

    // Opens under (or above, near the screen's bottom) the edit on its date, or today.
    void popUp(DateEditBase* owner);
    const QDate& ActiveDate() const { return m_activeDate; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFrmDateEdCal(bool modal);

    void FillMonth();
    void currentCellChanged(int row, int column);
    void stepMonth(int step);
    void pick();
    void closeToOwner();
    void setTitleColours(const QColor& background, const QColor& text);

    QLabel* m_title = nullptr;
    QWidget* m_panMonth = nullptr;
    QTableWidget* m_grid = nullptr;
    QDate m_activeDate;
    bool m_changingCel = false;   // FillMonth moves the current cell: not the user's choice
    QPoint m_lastDrag;
    QPointer<DateEditBase> m_owner;
};

} // namespace zumar::controls
