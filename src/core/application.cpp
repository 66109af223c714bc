/*
 * Delivers each event inside a try block, hands a std::exception to AppException and answers
 * false, as for an event nobody handled.
 */
#include "core/application.h"

#include "core/app_exception.h"

namespace zumar {

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("ZUM-AR"));
}

bool Aplicacao::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        AppException(e);
    }
    return false;
}

} // namespace zumar
