#pragma once

#include <QString>

class QWidget;

namespace zumar {

QString removeQuebrasLinha(const QString& texto);
QString preencheZerosDireita(const QString& texto, int tamanho);
QString removeAcentosAnsi(const QString& texto);
QString somenteNumeros(const QString& texto);
double arredonda(double valor, int decimais);       // halves away from zero, in decimal
QString ultimoDiaMes(const QString& mes, const QString& ano);
bool anoBissexto(int ano);
QString versaoExe();

// View and edit mode of an edit screen's controls. Widgets carry the original control's
// "tag" as a dynamic property; data-bound widgets carry "dataAware" = true.
void desabilitaCampos(QWidget* form);
void habilitaCampos(QWidget* form);

} // namespace zumar
