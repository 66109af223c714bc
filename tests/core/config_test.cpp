/*
 * Checks the settings read from INI files and the folders worked out from them. The first tests
 * cover IniFile itself: lookup, rewriting, line breaks in values and the cached copy. The later
 * ones write a KRDO.INI or ZUMAR.INI into a temporary folder and ask Installation, caminhoBase or
 * diretorioIni for the result. The Paths tests depend on a program folder set for the whole
 * process, so their fixture sets it before each test and clears it afterwards.
 */
#include "core/data/error.h"
#include "core/data/win1252.h"
#include "core/ini_file.h"
#include "core/installation.h"
#include "core/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zumar;

namespace {

// Writes in the code page the host uses, where an accented letter takes one byte. The file is
// closed when f goes out of scope, so the text is on disk on return. A failed ASSERT leaves this
// helper but not the test that called it.
void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(toWin1252(text));
}

TEST(IniFile, ReadsWindows1252AndFindsKeysSectionsAndNamesWithoutCase)
{
    QTemporaryDir dir;
    // Holds two decoys for the year: a commented line and the same key in another section. The
    // blanks around the key and the value must not end up in the result.
    writeFile(dir.filePath(u"KRDO.INI"_qs), u"[krdo]\r\nANO = 2026 \r\nCidade=SÃO JOÃO\r\n; Ano=1999\r\n[Outra]\r\nano=1\r\n"_qs);
    const QString path = IniFile::findNoCase(dir.path(), u"Krdo.ini"_qs);
    // The path comes back in the spelling found on disk, which a case-sensitive file system needs
    // to open the file.
    EXPECT_EQ(path, dir.filePath(u"KRDO.INI"_qs));
    const IniFile ini(path);
    EXPECT_EQ(ini.readString(u"KRDO"_qs, u"ano"_qs), u"2026"_qs);
    EXPECT_EQ(ini.readString(u"Krdo"_qs, u"CIDADE"_qs), u"SÃO JOÃO"_qs);
    EXPECT_EQ(ini.readString(u"KRDO"_qs, u"DLL"_qs, u"FBCLIENT.DLL"_qs), u"FBCLIENT.DLL"_qs);
    // A file that doesn't exist reads like an empty one: the caller gets its default and no error.
    EXPECT_EQ(IniFile(dir.filePath(u"nao_existe.ini"_qs)).readString(u"KRDO"_qs, u"ano"_qs, u"2007"_qs), u"2007"_qs);
}

TEST(IniFile, WritingKeepsTheOtherLinesAndTheCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZUMARPARAM.INI"_qs);
    writeFile(path, u"; comentário\r\n[QELVO]\r\nCAMINHO=/tmp\r\n"_qs);
    IniFile ini(path);
    // The section exists in another spelling, so the key has to join it at its end instead of
    // opening a second section. The section of the next call is new and goes to the end of the
    // file.
    ini.writeString(u"qelvo"_qs, u"unidade"_qs, u"CÂMARA"_qs);
    ini.writeString(u"CONTROLADOR INTERNO"_qs, u"NOME"_qs, u"José"_qs);
    ASSERT_TRUE(ini.save());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares raw bytes, so a lost comment, a reordered line, other line ends or another encoding
    // would all show.
    EXPECT_EQ(f.readAll(), toWin1252(u"; comentário\r\n[QELVO]\r\nCAMINHO=/tmp\r\nunidade=CÂMARA\r\n[CONTROLADOR INTERNO]\r\nNOME=José\r\n"_qs));
}

// A folder name holding a line break used to add its own lines (and keys) to the file.
TEST(IniFile, AValueWithALineBreakStaysOneLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZUMARPARAM.INI"_qs);
    IniFile ini(path);
    ini.writeString(u"QELVO"_qs, u"CAMINHO"_qs, u"/saida\r\n[CONTROLADOR INTERNO]\nCPF=000.000.000-00"_qs);
    ASSERT_TRUE(ini.save());
    // Reads the file afresh, because the harm would appear on reading back: the second line would
    // be taken for a section header and the third for a key of that section.
    const IniFile lido(path);
    EXPECT_EQ(lido.readString(u"QELVO"_qs, u"CAMINHO"_qs), u"/saida[CONTROLADOR INTERNO]CPF=000.000.000-00"_qs);
    EXPECT_FALSE(lido.hasKey(u"CONTROLADOR INTERNO"_qs, u"CPF"_qs));
}

// Read once, the host's file is read again only when it changed, also to a text of the same size.
TEST(IniFile, TheCachedCopyFollowsTheFileOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"KRDO.INI"_qs);
    // Asks before the file exists, so that the absence itself is what was last seen; the file
    // created next still has to be picked up.
    EXPECT_EQ(IniFile::cached(path).readString(u"KRDO"_qs, u"Ano"_qs, u"nenhum"_qs), u"nenhum"_qs);
    writeFile(path, u"[KRDO]\r\nAno=2025\r\n"_qs);
    EXPECT_EQ(IniFile::cached(path).readString(u"KRDO"_qs, u"Ano"_qs), u"2025"_qs);
    writeFile(path, u"[KRDO]\r\nAno=2026\r\n"_qs);
    QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    EXPECT_EQ(IniFile::cached(path).readString(u"KRDO"_qs, u"Ano"_qs), u"2026"_qs);
    QFile::remove(path);
    // With the file gone the old contents must not be served any longer.
    EXPECT_TRUE(IniFile::cached(path).readString(u"KRDO"_qs, u"Ano"_qs).isEmpty());
}

// A relative client library is found beside the program, not in the folder it was started from.
TEST(Installation, ARelativeClientLibraryLiesBesideTheProgram)
{
    QTemporaryDir programa;
    // The value with a folder in it is resolved against the program's folder, the absolute path is
    // kept, and the bare name stays as written.
    const struct {
        const char* valor;
        QString esperado;
    } casos[] = {
        {"lib/libfbclient.so.2", programa.filePath(u"lib/libfbclient.so.2"_qs)},
        {"/usr/lib/libfbclient.so.2", u"/usr/lib/libfbclient.so.2"_qs},
        {"fbclient", u"fbclient"_qs},
    };
    for (const auto& caso : casos) {
        writeFile(programa.filePath(u"ZUMAR.INI"_qs), u"[Instalacao]\r\nBibliotecaFirebird="_qs + QLatin1String(caso.valor));
        EXPECT_EQ(Installation::load(programa.path()).clientLibrary, caso.esperado) << caso.valor;
    }
}

// Gives each test its own program folder. The setting lives outside the fixture, so it's cleared
// at the end; otherwise later tests would look into a folder that has already been deleted.
class Paths : public ::testing::Test {
protected:
    void SetUp() override { setProgramFolder(m_dir.path()); }
    void TearDown() override { setProgramFolder({}); }
    // Writes the section header itself, so callers pass just the lines below it.
    void ini(const QString& krdo) { writeFile(m_dir.filePath(u"KRDO.INI"_qs), u"[KRDO]\r\n"_qs + krdo); }
    // Ends with a slash when called without an argument, which lets the cases write {T}KRDO_8/
    // with no separator of their own.
    QString folder(const QString& sub = {}) const { return m_dir.path() + u'/' + sub; }

    QTemporaryDir m_dir;
};

struct PathCase {
    const char* name;
    const char* krdo;   // lines of [KRDO]; {T} is the test folder
    const char* kind;
    const char* expected;
};
// GoogleTest finds this by argument type and uses it in its messages; without it a case would be
// shown as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }


class CaminhoBase : public Paths, public ::testing::WithParamInterface<PathCase> {};

TEST_P(CaminhoBase, BuildsTheFolderOfEachKind)
{
    const QString t = folder();
    // The marker is replaced both here and in the expected path, as the temporary folder has
    // another name on each run.
    ini(QString::fromUtf8(GetParam().krdo).replace(u"{T}"_qs, t));
    EXPECT_EQ(caminhoBase(QString::fromUtf8(GetParam().kind)), QString::fromUtf8(GetParam().expected).replace(u"{T}"_qs, t));
}

// B gives the folder of the year in Ano, and A steps back from it: from 2026, BA3 gives 2023, B2A
// gives 2024 and DA gives 2025. BS gives TABDEF on a local installation but ARQ2027 on a server.
// Local paths and the server's TB path are cut after KRDO_8 and spell it in capitals, while the
// server's B path keeps its spelling. Without SO_Servidor=LINUX the server path gets backslashes.
INSTANTIATE_TEST_SUITE_P(Kinds, CaminhoBase, ::testing::Values(
    PathCase{"LocalDatabase", "Ano=2026\r\nCaminho_Base_Dados={T}KRDO_8/\r\n", "B", "{T}KRDO_8/ARQ2026/"},
    PathCase{"LocalEvents", "Ano=2026\r\nCaminho_Base_Dados={T}KRDO_8/\r\n", "TB", "{T}KRDO_8/TABDEF/"},
    PathCase{"LocalLowerCaseKind", "Ano=2026\r\nCaminho_Base_Dados={T}KRDO_8/\r\n", "b", "{T}KRDO_8/ARQ2026/"},
    PathCase{"LocalPreviousYears", "Ano=2026\r\nCaminho_Base_Dados={T}KRDO_8/\r\n", "BA3", "{T}KRDO_8/ARQ2023/"},
    PathCase{"LocalPreviousYear", "Ano=2026\r\nCaminho_Base_Dados={T}KRDO_8/\r\n", "DA", "{T}KRDO_8/ARQ2025/"},
    PathCase{"LocalTwoBack", "Ano=2026\r\nCaminho_Base_Dados={T}KRDO_8/\r\n", "B2A", "{T}KRDO_8/ARQ2024/"},
    PathCase{"LocalNextYearIsTabdef", "Ano=2026\r\nCaminho_Base_Dados={T}krdo_8/dados/\r\n", "BS", "{T}KRDO_8/TABDEF/"},
    PathCase{"LocalWithoutKrdo8", "Ano=2026\r\nCaminho_Base_Dados={T}contab\r\n", "TB", "{T}contab/TABDEF/"},
    PathCase{"LocalProgramFolder", "Ano=2026\r\nCaminho_Base_Dados={T}KRDO_8/dados/\r\n", "EXE", "{T}KRDO_8/"},
    PathCase{"ServerDatabase", "Ano=2026\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/krdo_8/\r\n", "B",
             "srv:/dados/krdo_8/ARQ2026/"},
    PathCase{"ServerEventsUpperCut", "Ano=2026\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/krdo_8/\r\n", "TB",
             "srv:/dados/KRDO_8/TABDEF/"},
    PathCase{"ServerBackThree", "Ano=2026\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/d/\r\n", "BA3", "srv:/d/ARQ2023/"},
    PathCase{"ServerSubsequentWithNumber", "Ano=2026\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/d/\r\n", "BS3",
             "srv:/d/ARQ2023/"},
    PathCase{"ServerSubsequent", "Ano=2026\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/d/\r\n", "BS", "srv:/d/ARQ2027/"},
    PathCase{"ServerNext", "Ano=2026\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/d/\r\n", "BP2", "srv:/d/ARQ2028/"},
    PathCase{"WindowsServer", "Ano=2026\r\nServidor=srv\r\nCaminho_Base_Dados=D:\\KRDO_8\\\r\n", "B", "srv:D:\\KRDO_8\\ARQ2026\\"},
    PathCase{"ServerWorkstationFolder", "Ano=2026\r\nServidor=srv\r\nDiretorio_Servidor=/mnt/krdo/\r\n", "D", "/mnt/krdo/ARQ2026/"},
    PathCase{"ServerPhotosFile", "Ano=2026\r\nServidor=srv\r\nServidorFOTOS=fotos\r\nCaminho_Base_Fotos=/f/X.fdb\r\n", "BF", "fotos:/f/X.fdb"},
    PathCase{"UnknownKind", "Ano=2026\r\nServidor=srv\r\n", "ZZ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Paths, FolderKindsAreCreated)
{
    ini(u"Ano=2026\r\nCaminho_Base_Dados="_qs + folder(u"KRDO_8/"_qs) + u"\r\n"_qs);
    EXPECT_EQ(caminhoBase(u"TPB"_qs), folder(u"KRDO_8/ARQ2026/TEMP/"_qs));
    // Asking for the path is enough to create the folder, including the parents that weren't
    // there.
    EXPECT_TRUE(QDir(folder(u"KRDO_8/ARQ2026/TEMP"_qs)).exists());
}

TEST_F(Paths, BadYearsAndOffsetsAreConfigurationErrors)
{
    // A letter among the digits, a year of two digits and an empty year: each has to raise an
    // error instead of becoming part of a folder name.
    for (const QString& year : {u"20x6"_qs, u"26"_qs, u""_qs}) {
        ini(u"Ano="_qs + year + u"\r\nCaminho_Base_Dados=/x/\r\n"_qs);
        EXPECT_THROW(caminhoBase(u"B"_qs), ConfigurationError) << year.toStdString();
    }
    ini(u"Ano=2026\r\nCaminho_Base_Dados=/x/\r\n"_qs);
    // The text after BA is an offset in years, so anything but a number is refused; here it would
    // otherwise bring a step to the parent folder into the path.
    EXPECT_THROW(caminhoBase(u"BA../"_qs), ConfigurationError);
}

TEST_F(Paths, IniNamesCannotLeaveTheConfiguredFolders)
{
    ini(u"Ano=2026\r\n"_qs);
    for (const QString& name : {u"../KRDO.INI"_qs, u"/etc/passwd"_qs, u".."_qs, u""_qs})
        EXPECT_THROW(diretorioIni(name), ConfigurationError) << name.toStdString();
    // A plain file name is accepted, and the answer is the folder that holds it, not the path of
    // the file.
    EXPECT_EQ(diretorioIni(u"KRDO.INI"_qs), folder());
}

TEST_F(Paths, TerminalModeCopiesTheFileOncePerUser)
{
    QTemporaryDir appData;
    qputenv("APPDATA", appData.path().toUtf8());
    // The blanks around S are deliberate: the switch has to be recognised after trimming.
    ini(u"Ano=2026\r\nTERMINAL_SERVICES= S \r\n"_qs);
    const QString user = appData.path() + u"/Orvane/KRDO_8/"_qs;
    EXPECT_EQ(diretorioIni(u"KRDO.INI"_qs), user);
    ASSERT_TRUE(QFile::exists(user + u"KRDO.INI"_qs));

    // a changed file in the program's folder does not overwrite the user's copy
    ini(u"Ano=2027\r\nTERMINAL_SERVICES=S\r\n"_qs);
    EXPECT_EQ(diretorioIni(u"KRDO.INI"_qs), user);
    EXPECT_EQ(IniFile(user + u"KRDO.INI"_qs).readString(u"KRDO"_qs, u"Ano"_qs), u"2026"_qs);
    EXPECT_EQ(diretorioIni(u"KRDO.INI"_qs, true), user);   // forced: the copy fails on the existing file
    EXPECT_EQ(IniFile(user + u"KRDO.INI"_qs).readString(u"KRDO"_qs, u"Ano"_qs), u"2026"_qs);

    // With no folder for user data the answer falls back to the program's folder, although the
    // file still asks for terminal mode.
    qputenv("APPDATA", "");
    EXPECT_EQ(diretorioIni(u"KRDO.INI"_qs), folder());
}

TEST_F(Paths, InstallKeyAddsTheFolderAboveTheProgramsFolder)
{
    QTemporaryDir appData;
    qputenv("APPDATA", appData.path().toUtf8());
    const QString program = folder(u"Cidade Nova/bin/"_qs);
    // Has to come before the file is written, because opening a QFile for writing doesn't create
    // the folders above it.
    QDir().mkpath(program);
    setProgramFolder(program);
    writeFile(program + u"KRDO.INI"_qs, u"[KRDO]\r\nTERMINAL_SERVICES=S\r\nTERMINAL_SERVICES_INSTALL_ORVANE_CIDADE_KRDO_EXES=S\r\n"_qs);
    // The program lies in Cidade Nova/bin, so the folder above it, Cidade Nova, enters the path
    // with its blank turned into an underscore.
    EXPECT_EQ(diretorioIni(u"KRDO.INI"_qs), appData.path() + u"/Orvane/Cidade_Nova/KRDO_8/"_qs);
    qputenv("APPDATA", "");
}

} // namespace
