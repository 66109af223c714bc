#pragma once

#include <QString>
#include <functional>

class QFileDialog;

namespace zumar {

// Every folder dialog of the program passes through here, so tests can answer it without
// blocking. The answer is the chosen folder, or an empty text when the user cancelled.
class FolderDialogSeam {
public:
    using Handler = std::function<QString(const QString& titulo, const QString& inicial)>;
    static QString escolhe(const QString& titulo, const QString& inicial = {});
    static void instala(Handler handler);   // empty handler: the real dialog again
};

// Qt's own folder chooser as the program shows it: folders only, dates written as the default
// locale writes them (Qt's file model writes them in the system's, "Dec" on a C locale).
void preparaDialogoDePastas(QFileDialog& dialogo);

} // namespace zumar
