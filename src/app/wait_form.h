#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace zumar::app {

// The borderless "Aguarde..." window shown while a screen is being built.
class TfrmAguardeVista : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget* parent = nullptr);
    ~TfrmAguardeVista() override;

    QLabel* lblCaption = nullptr;
    QLabel* Lmens1 = nullptr;
    QProgressBar* Progress = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zumar::app
