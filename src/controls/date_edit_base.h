#pragma once

#include "controls/date_text.h"

#include <QLineEdit>
#include <QPixmap>
#include <optional>

class QToolButton;

namespace zumar::controls {

// What the plain and the data-aware date edit share: the settings, the calendar button,
// the keys, completion of the text on leaving and the refusal of impossible dates.
class DateEditBase : public QLineEdit {
    Q_OBJECT
public:
    bool AssumeDefault() const { return m_assumeDefault; }
    void setAssumeDefault(bool on) { m_assumeDefault = on; }
    bool AutoHideCalendar() const { return m_autoHideCalendar; }
    void setAutoHideCalendar(bool on) { m_autoHideCalendar = on; }
    QChar BaseChar() const { return m_baseChar; }
    void setBaseChar(QChar blank);   // a null character is ignored
    bool Century() const { return m_century; }
    void setCentury(bool on);
    int OverCentury() const { return m_overCentury; }
    void setOverCentury(int pivot);   // 0 .. 99; 0 switches the pivot off
    bool ShowButton() const { return m_showButton; }
    void setShowButton(bool on);
    bool EnabledBtn() const;
    void setEnabledBtn(bool on);
    const QPixmap& Glyph() const { return m_glyph; }
    void setGlyph(const QPixmap& glyph);   // a null pixmap brings back the built-in one
    QString HintBtn() const;
    void setHintBtn(const QString& hint);

    virtual double DateValue() const = 0;
    bool DateEmpty() const { return DateValue() == kEmptyDate; }
    void ShowCalendar();

    DateFormat dateFormat() const;   // the separator is read from the format settings each time
    QToolButton* button() const { return m_button; }

    // Called by the pop-up calendar when the user picks a day.
    virtual void calendarPicked(const QDate& date) = 0;

signals:
    // Sent instead of opening the calendar when connected.
    void OnBtnClick(zumar::controls::DateEditBase* sender);
    // Sent instead of the beep when input is refused.
    void OnDateError(zumar::controls::DateEditBase* sender);

protected:
    DateEditBase(const QString& glyphResource, QWidget* parent);

    QString normalizedText() const;
    // Completes the text when the control is left: the date shown afterwards (invalid when
    // empty), or nothing when the input is refused and the focus stays.
    std::optional<QDate> completeOnExit();
    void DateError();

    virtual bool canShowCalendar() const { return true; }
    virtual bool calendarModal() const = 0;
    virtual void formatChanged() = 0;   // Century or BaseChar changed

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BtnClick();
    void PlaceButton();

    bool m_assumeDefault = true;
    bool m_autoHideCalendar = true;
    QChar m_baseChar = u'_';
    bool m_century = true;
    int m_overCentury = 0;
    bool m_showButton = false;
    bool m_selectOnClick = false;
    QString m_glyphResource;
    QPixmap m_glyph;
    QToolButton* m_button = nullptr;
};

// Images side by side in a glyph: width / height when that divides evenly and is at most 4.
int glyphImageCount(const QSize& size);

} // namespace zumar::controls
