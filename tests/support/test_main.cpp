#include "core/local_service.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A home and configuration of the tests' own: Qt's dialogs keep their settings there (a folder
    // chooser remembers its last folders), never in the user's.
    QTemporaryDir casa;
    qputenv("HOME", QFile::encodeName(casa.path()));
    for (const char* variavel : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(variavel, QFile::encodeName(casa.path() + u'/' + QString::fromLatin1(variavel).toLower()));
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    zumar::setFerramentaServicoLocal(QStringLiteral(ZUMAR_SERVICE_TOOL));   // tests do not run beside the program
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
