#include "core/portuguese_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>

namespace zumar {

namespace {

// Qt's source texts (any context) and their Portuguese texts.
const QHash<QString, QString>& textos()
{
    static const QHash<QString, QString> tabela = {
        {QStringLiteral("&Yes"), QStringLiteral("&Sim")},
        {QStringLiteral("OK"), QStringLiteral("Ok")},
        {QStringLiteral("Cancel"), QStringLiteral("Cancelar")},
        {QStringLiteral("&No"), QStringLiteral("&Não")},
        {QStringLiteral("Warning"), QStringLiteral("Aviso")},
        {QStringLiteral("Error"), QStringLiteral("Erro")},
        {QStringLiteral("Information"), QStringLiteral("Informação")},
        {QStringLiteral("Confirm"), QStringLiteral("Confirme")},
        {QStringLiteral("&Help"), QStringLiteral("&Ajuda")},
        {QStringLiteral("Help"), QStringLiteral("Ajuda")},
        {QStringLiteral("Abort"), QStringLiteral("Abortar")},
        {QStringLiteral("&Abort"), QStringLiteral("&Abortar")},
        {QStringLiteral("Retry"), QStringLiteral("Repetir")},
        {QStringLiteral("&Retry"), QStringLiteral("&Repetir")},
        {QStringLiteral("Ignore"), QStringLiteral("Ignorar")},
        {QStringLiteral("&Ignore"), QStringLiteral("&Ignorar")},
        {QStringLiteral("&All"), QStringLiteral("&Todos")},
        {QStringLiteral("N&o to All"), QStringLiteral("N&ão para Todos")},
        {QStringLiteral("Yes to &All"), QStringLiteral("Sim para &Todos")},
        {QStringLiteral("&Close"), QStringLiteral("&Fechar")},
        {QStringLiteral("Close"), QStringLiteral("Fechar")},
        {QStringLiteral("Open"), QStringLiteral("Open")},
        {QStringLiteral("Select Directory"), QStringLiteral("Selecione um diretório")},
        {QStringLiteral("Folder"), QStringLiteral("Pasta")},
        {QStringLiteral("Directory:"), QStringLiteral("Nome do &diretório:")},
        {QStringLiteral("(Untitled)"), QStringLiteral("(Sem título)")},
        {QStringLiteral("Invalid input value"), QStringLiteral("Valor de entrada inválido")},
        {QStringLiteral("&Username"), QStringLiteral("&Nome de usuário")},
        {QStringLiteral("&Password"), QStringLiteral("&Senha")},
    };
    return tabela;
}

} // namespace

QString TextosPortugues::translate(const char*, const char* sourceText, const char*, int) const
{
    return textos().value(QString::fromUtf8(sourceText));
}

// Qt's own dialogs (the folder chooser, the print preview and its tool tips) speak Qt's
// Brazilian Portuguese; the table above is installed last, so it is asked first. The default
// locale, which Qt's widgets format with, is Brazilian Portuguese as well.
void instalaTextosPortugues()
{
    // Qt's own dialogs write dates and numbers in Brazilian Portuguese too (decimal comma)
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QTranslator textosDoQt;
    if (textosDoQt.isEmpty()
        && textosDoQt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&textosDoQt);
    static TextosPortugues textosPortugues;
    QCoreApplication::installTranslator(&textosPortugues);
}

} // namespace zumar
