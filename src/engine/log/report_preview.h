#pragma once

#include <functional>

class QPrintPreviewDialog;
class QPrinter;

namespace zumar::errorlog {

// A report's pages go to the screen through here: the print preview, opened maximised at
// 100 % zoom, from which the user prints them or prints them to a file. Tests install a
// handler that renders the pages to a file instead of opening the dialog.
class PreviewSeam {
public:
    using Pintor = std::function<void(QPrinter&)>;
    using Handler = std::function<void(QPrinter&, const Pintor&)>;
    static void mostra(QPrinter& impressora, const Pintor& pinta);
    static void instala(Handler handler);   // empty handler: the real preview again
};

// The preview's zoom box writes and reads its factor with the decimal comma ("12,5%",
// "100,0%"); Qt's own box writes a point and reads only a point.
void zoomComVirgula(QPrintPreviewDialog& dialogo);

} // namespace zumar::errorlog
