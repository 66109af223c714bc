#pragma once

#include <QString>
#include <functional>

namespace zumar {

// Every folder dialog of the program passes through here, so tests can answer it without
// blocking. The answer is the chosen folder, or an empty text when the user cancelled.
class FolderDialogSeam {
public:
    using Handler = std::function<QString(const QString& titulo, const QString& inicial)>;
    static QString escolhe(const QString& titulo, const QString& inicial = {});
    static void instala(Handler handler);   // empty handler: the real dialog again
};

} // namespace zumar
