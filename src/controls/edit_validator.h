#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

namespace zumar::controls {

// Common part of the number validators: the stored number with its validity, and the
// watched edit that may not be left holding an invalid number.
class EditValidator : public QObject {
    Q_OBJECT
public:
    virtual bool IsValid(const QString& number) const = 0;

    bool Valid() const { return m_valid; }
    void setValid(bool);   // the value is ignored: validity is recomputed from the stored number

    QLineEdit* Associate() const { return m_associate; }
    // The previous edit is released and leaves as it did before.
    void setAssociate(QLineEdit* edit);

signals:
    // Sent instead of the beep when the watched edit is left with an invalid number.
    void OnError(QLineEdit* sender);

protected:
    explicit EditValidator(QObject* parent);
    const QString& number() const { return m_number; }
    void setNumber(const QString& number);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_number;
    bool m_valid = false;
    QPointer<QLineEdit> m_associate;
};

} // namespace zumar::controls
