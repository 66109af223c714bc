#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace zumar::params {

// The frame of the parameter dialogs: title bar with the system menu and close button.
inline constexpr Qt::WindowFlags kMolduraDialogo =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The raised, bold title panel at the top of the parameter screens.
QLabel* painelTitulo(QWidget* pai, const QString& texto);
// Centres a window over another one, or over its screen when there is none.
void centraSobre(QWidget* janela, const QWidget* referencia);
// "ZUM/AR (Vrs. x.y.z)", the caption of the screens that show the program's version.
QString tituloComVersao();

// A button that Enter never presses: Enter belongs to the grid or the editor being typed into.
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto);

// The screens' grid "DBGrid1": one cell or row at a time, no row numbers, rows 22 high.
QTableView* novaGrade(QWidget* pai);
// Whole rows selected, no cell opened by typing: how a grid browses.
void gradeConsulta(QTableView* grade);

// Esc cancels the edits while editing, and leaves the screen otherwise. False when the key is
// not a bare Esc, for the screen's own handling.
bool escCancelaOuSai(const QKeyEvent* tecla, QPushButton* cancelar, QPushButton* sair);

// A main window's command: loads the screen, shows it modally in the middle of its monitor
// and frees it. A load error reaches the caller.
template <class Tela>
void abreCentrada(QWidget* parent)
{
    Tela tela(parent);
    tela.FormShow();
    centraSobre(&tela, nullptr);
    tela.exec();
}

} // namespace zumar::params
