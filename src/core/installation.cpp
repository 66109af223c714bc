/*
 * Fills an installation's settings from the INI file of a given folder and answers which folder
 * the program runs from. Loading returns a new value and does not touch the shared one, which
 * holds the member defaults until a caller assigns a loaded value to it. The folder is the
 * override when one was set, otherwise the application's directory, and ends with '/' either way,
 * so that callers can append a file name directly.
 */
#include "core/installation.h"

#include "core/ini_file.h"

#include <QCoreApplication>
#include <QDir>

namespace zumar {

namespace {

// Returned by reference so that setProgramFolder can write through it. Empty means that no
// override is in force.
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

constexpr int kMinCachePages = 50;
constexpr int kMaxCachePages = 131072;

QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

Installation& Installation::current()
{
    static Installation installation;
    return installation;
}

Installation Installation::load(const QString& folder)
{
    const IniFile ini(IniFile::findNoCase(folder, QStringLiteral("ZUMAR.INI")));
    const QString section = QStringLiteral("Instalacao");
    // An untouched object supplies the fallback of the keys below, so a default is changed in the
    // struct alone.
    Installation d;
    Installation i;
    i.databaseUser = ini.readString(section, QStringLiteral("UsuarioBanco"), d.databaseUser);
    i.databasePassword = ini.readString(section, QStringLiteral("SenhaBanco"), d.databasePassword);
    i.makerDomain = ini.readString(section, QStringLiteral("DominioRede"), d.makerDomain);
    i.clientLibrary = ini.readString(section, QStringLiteral("BibliotecaFirebird"), d.clientLibrary);
    // A bare name is for the system's library search; a relative path lies beside the program,
    // wherever the program was started from.
    if (i.clientLibrary.contains(u'/') && QDir::isRelativePath(i.clientLibrary))
        i.clientLibrary = QDir(folder).filePath(i.clientLibrary);
    // Kept in lower case however the INI spells it, so whatever is compared with it must be in
    // lower case too.
    i.serverModule = ini.readString(section, QStringLiteral("ModuloServidor"), d.serverModule).toLower();
    i.cardugAddress = ini.readString(section, QStringLiteral("EnderecoCARDUG"), d.cardugAddress);
    i.handoffKey = ini.readString(section, QStringLiteral("ChaveAutenticacao"), d.handoffKey);
    i.handoffText = ini.readString(section, QStringLiteral("TextoAutenticacao"), d.handoffText);
    i.hostSocketFolder = ini.readString(section, QStringLiteral("PastaCanalHost"), d.hostSocketFolder);
    i.analyticsMeasurementId = ini.readString(section, QStringLiteral("IdMedicaoAnalytics"));
    i.analyticsAddress = ini.readString(section, QStringLiteral("EnderecoAnalytics"));
    i.adminPassword = ini.readString(section, QStringLiteral("SenhaAdministradorBanco"), d.adminPassword);
    i.hostProgram = ini.readString(section, QStringLiteral("ProgramaHost"), d.hostProgram);
    i.scriptProgram = ini.readString(section, QStringLiteral("ProgramaScripts"), d.scriptProgram);
    i.sessionProofKey = ini.readString(section, QStringLiteral("ChaveSessaoLog"), d.sessionProofKey);
    // Firebird's own bounds; any other value keeps the default rather than refuse the attach.
    bool numero = false;
    // A missing or non-numeric value leaves `numero` false, and the default of 2048 stands. "50"
    // and "131072" are accepted, "49" is not.
    const int paginas = ini.readString(section, QStringLiteral("PaginasCacheBanco")).trimmed().toInt(&numero);
    if (numero && paginas >= kMinCachePages && paginas <= kMaxCachePages)
        i.databaseCachePages = paginas;
    return i;
}

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return withSlash(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString& folder)
{
    // cleanPath drops a trailing slash and resolves "..", so "/opt/a/../b/" is kept as "/opt/b/".
    // Empty must bypass withSlash, which would turn it into "/" and make the root the program's
    // folder instead of removing the override.
    programFolderOverride() = folder.isEmpty() ? QString() : withSlash(QDir::cleanPath(folder));
}

} // namespace zumar
