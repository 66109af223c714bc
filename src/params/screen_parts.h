#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace zumar::params {

// The raised, bold title panel at the top of the parameter screens.
QLabel* painelTitulo(QWidget* pai, const QString& texto);
// Centres a window over another one, or over its screen when there is none.
void centraSobre(QWidget* janela, const QWidget* referencia);

} // namespace zumar::params
