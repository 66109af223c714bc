#pragma once

#include <QLabel>
#include <QTimer>

namespace zumar::app {

// A status pane whose text scrolls from right to left.
class MarqueeLabel : public QLabel {
public:
    MarqueeLabel(const QString& texto, int atrasoMs, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_texto;
    QTimer m_relogio;
    int m_deslocamento = 0;
};

} // namespace zumar::app
