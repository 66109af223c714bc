/*
 * Builds a throwaway installation and makes it the one the process uses. The constructor lays out
 * databases and INI files first, and only then sets the program folder and loads
 * Installation::current() from it. The destructor resets both before m_dir removes the files.
 */
#include "support/installed_program.h"

#include "core/data/connection.h"
#include "core/data/format_settings.h"
#include "core/data/win1252.h"
#include "core/installation.h"
#include "core/startup.h"
#include "support/test_databases.h"

#include <QFile>

namespace zumar::test {

InstalledProgram::InstalledProgram(const QString& year) : m_year(year)
{
    FormatSettings::current() = FormatSettings::brazilian();
    copyTemplate(QStringLiteral("krdo"), folder() + QStringLiteral("KRDO_8/ARQ") + year, QStringLiteral("KRDO") + year + QStringLiteral(".FDB"));
    copyTemplate(QStringLiteral("pcasp"), folder() + QStringLiteral("KRDO_8/TABDEF"), QStringLiteral("TCE_PCASP.FDB"));
    {
        data::Connection c;
        c.parameters().database = accountingDatabase();
        // No where clause: each client row gets the same year as the folder and file names.
        c.execute(QStringLiteral("update CADCLI set MEXER = ?"), {year});
    }
    writeKrdoIni(defaultKrdoSection());
    QFile zumar(folder() + QStringLiteral("ZUMAR.INI"));
    zumar.open(QIODevice::WriteOnly);
    // A hand-off folder of its own: a host of another copy running on the machine never answers.
    zumar.write("[Instalacao]\r\nUsuarioBanco=SYSDBA\r\nPastaCanalHost=" + QFile::encodeName(folder()) + "canal\r\n");
    zumar.close();
    setProgramFolder(folder());
    Installation::current() = Installation::load(folder());
    limpaTermino();
}

InstalledProgram::~InstalledProgram()
{
    // The format settings chosen by the constructor are not put back.
    setProgramFolder({});
    Installation::current() = Installation{};
    limpaTermino();
}

QString InstalledProgram::accountingDatabase() const
{
    return folder() + QStringLiteral("KRDO_8/ARQ") + m_year + QStringLiteral("/KRDO") + m_year + QStringLiteral(".FDB");
}

QString InstalledProgram::eventsDatabase() const
{
    return folder() + QStringLiteral("KRDO_8/TABDEF/TCE_PCASP.FDB");
}

QString InstalledProgram::defaultKrdoSection() const
{
    // Must name the KRDO_8/ folder the constructor copied into, or the loaded installation and
    // accountingDatabase() would part ways.
    return QStringLiteral("Ano=") + m_year + QStringLiteral("\r\nCaminho_Base_Dados=") + folder() + QStringLiteral("KRDO_8/\r\n");
}

// Rewrites the whole file in Windows-1252. Installation::current() is not reloaded here, so a
// change made after construction needs a new load to show there.
void InstalledProgram::writeKrdoIni(const QString& krdoSection)
{
    QFile ini(folder() + QStringLiteral("KRDO.INI"));
    ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
    ini.write(toWin1252(QStringLiteral("[KRDO]\r\n") + krdoSection));
}

} // namespace zumar::test
