#include "core/folder_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace zumar {

namespace {

FolderDialogSeam::Handler& handler()
{
    static FolderDialogSeam::Handler h;
    return h;
}

} // namespace

QString FolderDialogSeam::escolhe(const QString& titulo, const QString& inicial)
{
    if (handler())
        return handler()(titulo, inicial);
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, inicial);
}

void FolderDialogSeam::instala(Handler h)
{
    handler() = std::move(h);
}

} // namespace zumar
