#pragma once

#include <QApplication>

namespace zumar {

// The application object: no exception crosses Qt's event loop; each one that a screen
// did not handle reaches the program's error handler here.
class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace zumar
