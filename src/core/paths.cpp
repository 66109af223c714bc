/*
 * Turns section KRDO of KRDO.INI into the folders and Firebird connection prefixes the program
 * works with, and tests whether a database opens there. The configuration folder is settled first:
 * the program's own, or a per-user copy when the settings ask for terminal services. A path
 * request then gathers the settings, fills gaps from related keys and takes one of two routes:
 * with a server named, database prefixes carry the host and folders come from a separate key;
 * without one, both are built from the data path. Probing a database uses the same route and
 * classifies the errors of opening.
 */
#include "core/paths.h"

#include "core/app_exception.h"
#include "core/data/connection.h"
#include "core/data/database_error.h"
#include "core/data/firebird_client.h"
#include "core/data/error.h"
#include "core/dm.h"
#include "core/ini_file.h"
#include "core/installation.h"

#include <QCoreApplication>
#include <ibase.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace zumar {

namespace {

const QString kKrdo = QStringLiteral("KRDO");

// The name is later appended to the program folder and the per-user folder, so separators and dot
// names are refused, as is an empty name: "a/b.ini" throws, "KRDO.INI" comes back unchanged.
QString plainFileName(const QString& file)
{
    if (file.isEmpty() || file.contains(u'/') || file.contains(u'\\') || file == QLatin1String("..")
        || file == QLatin1String("."))
        throw ConfigurationError(QStringLiteral("Nome de arquivo de configuração inválido: \"%1\".").arg(file));
    return file;
}

// Text up to and including the first "KRDO_8" (any case), which is kept in upper case.
QString cutAfterKrdo8(const QString& text)
{
    // "/srv/krdo_8/dados/" gives "/srv/KRDO_8", without a separator at the end, so callers that
    // append a folder pass the result through withTrailing. Text without the marker comes back
    // whole.
    const qsizetype at = text.indexOf(QLatin1String("KRDO_8"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    return text.left(at) + QStringLiteral("KRDO_8");
}

// An empty text becomes the separator alone.
QString withTrailing(QString text, const QString& separator)
{
    if (!text.endsWith(separator))
        text += separator;
    return text;
}

// mkpath also makes missing parents and succeeds on a folder that already exists, so the same kind
// can be requested repeatedly. Asking for a kind that passes through here changes the disk.
QString created(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("Não é possível criar o diretório: ") + folder);
    return folder;
}

// The settings of section KRDO with their fallbacks already resolved. dataPath and tabdefPath are
// used behind the host name, as the database server sees them; the serverFolder fields are the
// same places as this computer reaches them, which is why folders are created through those.
struct Keys {
    QString year, server, serverPhotos, serverTabdef, dataPath, photosPath, tabdefPath;
    QString serverFolder, serverFolderTabdef, serverFolderPhotos, serverSeparator;

    explicit Keys(const IniFile& ini)
    {
        auto key = [&](const char* name) { return ini.readString(kKrdo, QLatin1String(name)); };
        year = key("Ano");
        server = key("Servidor");
        serverPhotos = key("ServidorFOTOS");
        serverTabdef = key("ServidorTABDEF");
        // Each fallback copies a field read earlier, so server, dataPath and serverFolder must be
        // filled before the keys that lean on them.
        if (serverTabdef.isEmpty())
            serverTabdef = server;
        dataPath = key("Caminho_Base_Dados");
        photosPath = key("Caminho_Base_Fotos");
        tabdefPath = key("Caminho_Base_Dados_TABDEF");
        if (tabdefPath.isEmpty())
            tabdefPath = cutAfterKrdo8(dataPath);
        serverFolder = key("Diretorio_Servidor");
        serverFolderTabdef = key("Diretorio_Servidor_TABDEF").trimmed();
        if (serverFolderTabdef.isEmpty())
            serverFolderTabdef = serverFolder;
        serverFolderPhotos = key("Diretorio_Servidor_FOTOS").trimmed();
        if (serverFolderPhotos.isEmpty())
            serverFolderPhotos = serverFolder;
        const QString os = ini.readString(kKrdo, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
        // For a named server only the exact text LINUX selects the slash; a missing SO_Servidor
        // counts as WINDOWS and gives the backslash.
        serverSeparator = server.isEmpty() || os == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    }

    // Checked on use and not in the constructor, so kinds without a year, such as AP and EXE,
    // still work when Ano is missing or malformed.
    int yearNumber() const
    {
        static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
        if (!fourDigits.match(year).hasMatch())
            throw ConfigurationError(
                QStringLiteral("O ano \"%1\" do arquivo KRDO.INI não é válido: informe quatro dígitos na chave Ano.").arg(year));
        return year.toInt();
    }
};

// The number after the two-letter code, or `fallback` when the kind has none.
int offsetOf(const QString& kind, int fallback, int sign)
{
    // For "BA3" the digits are "3" and sign -1 makes the offset -3; plain "BA" takes the fallback
    // as it stands, without the sign. At most four digits pass, so toInt cannot overflow, and
    // "BAX" throws.
    const QString digits = kind.mid(2);
    if (digits.isEmpty())
        return fallback;
    static const QRegularExpression allDigits(QStringLiteral("^\\d{1,4}$"));
    if (!allDigits.match(digits).hasMatch())
        throw ConfigurationError(QStringLiteral("Tipo de caminho inválido: \"%1\".").arg(kind));
    return sign * digits.toInt();
}

// Expects `kind` in upper case, as the comparisons are exact. The configured paths are joined as
// they stand, so Caminho_Base_Dados and Diretorio_Servidor must already end in a separator.
QString serverPath(const Keys& k, const QString& kind)
{
    const QString L = QStringLiteral("/");
    const QString& a = k.serverSeparator;
    const QString arq = QStringLiteral("ARQ");
    auto year = [&](int delta) { return QString::number(k.yearNumber() + delta); };
    // With server "srv", data path "/dados/", year 2024 and a LINUX server, a delta of -1 gives
    // "srv:/dados/ARQ2023/".
    auto onServer = [&](int delta) { return k.server + u':' + k.dataPath + arq + year(delta) + a; };
    // The same year folder reached from this computer, hence without host and with a plain slash
    // whatever the server's system.
    auto ds = [&](int delta) { return k.serverFolder + arq + year(delta) + L; };
    // Caminho_Base_Fotos may name the database file itself, recognised by its FDB suffix in any
    // case, or a folder, to which the FOTOS subfolder and the fixed file name are added.
    auto photosFile = [&](const QString& base) {
        return QFileInfo(k.photosPath).suffix().trimmed().toUpper() == QLatin1String("FDB")
            ? base + k.photosPath
            : base + k.photosPath + QStringLiteral("FOTOS") + a + QStringLiteral("KRDOFOTOS.FDB");
    };

    if (kind == QLatin1String("D")) return ds(0);
    if (kind == QLatin1String("DF")) return k.serverFolderPhotos + QStringLiteral("FOTOS") + L;
    if (kind == QLatin1String("B")) return onServer(0);
    if (kind == QLatin1String("BF")) return photosFile(k.serverPhotos + u':');
    // Matches B2A to B5A by prefix: with year 2024, "B3A" gives the prefix of ARQ2021.
    for (int back = 2; back <= 5; ++back)
        if (kind.startsWith(QString::number(back).prepend(u'B') + u'A'))
            return onServer(-back);
    // TD creates the folder from this computer's side; TB below only builds the matching
    // connection prefix and creates nothing.
    if (kind == QLatin1String("TD"))
        return created(withTrailing(cutAfterKrdo8(k.serverFolderTabdef), L) + QStringLiteral("TABDEF") + L);
    if (kind == QLatin1String("TB"))
        return k.serverTabdef + u':' + withTrailing(k.tabdefPath, a) + QStringLiteral("TABDEF") + a;
    if (kind == QLatin1String("BK")) return k.dataPath + arq + year(0) + a;
    if (kind == QLatin1String("BKF")) return photosFile(QString());
    if (kind == QLatin1String("BKA")) return k.dataPath + arq + year(-1) + a;
    if (kind == QLatin1String("BKT")) return k.dataPath + arq + year(0) + a + QStringLiteral("TEMP") + a;
    if (kind == QLatin1String("BKAD")) return created(ds(0) + QStringLiteral("BCK") + L);
    // The folder is created through this computer's path, but the answer is the server's own path
    // to it, without host. TPB below works the same way.
    if (kind == QLatin1String("BKAB")) {
        created(ds(0) + QStringLiteral("BCK") + L);
        return k.dataPath + arq + year(0) + L + QStringLiteral("BCK") + L;
    }
    if (kind == QLatin1String("AP")) return k.serverFolder;
    if (kind == QLatin1String("TPD")) return created(ds(0) + QStringLiteral("TEMP") + L);
    if (kind == QLatin1String("TPB")) {
        created(ds(0) + QStringLiteral("TEMP") + L);
        return k.dataPath + arq + year(0) + L + QStringLiteral("TEMP") + L;
    }
    if (kind == QLatin1String("DE")) return created(ds(0) + QStringLiteral("EXPORTA") + L);
    if (kind == QLatin1String("DI")) return created(ds(0) + QStringLiteral("IMPORTA") + L);
    if (kind == QLatin1String("RTM")) return created(k.serverFolder + QStringLiteral("RTM") + L);
    if (kind == QLatin1String("EXE")) return withTrailing(cutAfterKrdo8(k.serverFolder), L);
    if (kind.startsWith(QLatin1String("DA"))) return ds(offsetOf(kind, -1, -1));
    if (kind.startsWith(QLatin1String("DS"))) return ds(offsetOf(kind, 1, -1));
    if (kind.startsWith(QLatin1String("BA"))) return onServer(offsetOf(kind, -1, -1));
    // The one prefix that counts forward: with year 2024, "BP2" gives 2026 and plain "BP" gives
    // 2025.
    if (kind.startsWith(QLatin1String("BP"))) return onServer(offsetOf(kind, 1, 1));
    if (kind.startsWith(QLatin1String("BS"))) return onServer(offsetOf(kind, 1, -1));
    // An unknown kind is not an error here; the caller receives an empty text.
    return {};
}

// Without a server, database files and working folders lie on the same machine, so kinds that
// serverPath keeps apart, such as B and D, share one answer and no host is added.
QString localPath(const Keys& k, const QString& kind)
{
    const QString a = QStringLiteral("/");
    const QString arq = QStringLiteral("ARQ");
    auto folder = [&](int delta) { return k.dataPath + arq + QString::number(k.yearNumber() + delta) + a; };

    if (kind == QLatin1String("B") || kind == QLatin1String("D") || kind == QLatin1String("BK")) return folder(0);
    if (kind.startsWith(QLatin1String("BA")) || kind.startsWith(QLatin1String("DA")))
        return folder(offsetOf(kind, -1, -1));
    for (int back = 2; back <= 4; ++back)
        if (kind.startsWith(QString::number(back).prepend(u'B') + u'A'))
            return folder(-back);
    if (kind == QLatin1String("AP")) return k.dataPath;
    if (kind == QLatin1String("BKAD") || kind == QLatin1String("BKAB")) return created(folder(0) + QStringLiteral("BCK") + a);
    if (kind == QLatin1String("TPB") || kind == QLatin1String("TPD")) return created(folder(0) + QStringLiteral("TEMP") + a);
    if (kind == QLatin1String("DE")) return created(folder(0) + QStringLiteral("EXPORTA") + a);
    if (kind == QLatin1String("DI")) return created(folder(0) + QStringLiteral("IMPORTA") + a);
    if (kind == QLatin1String("RTM")) return created(k.dataPath + QStringLiteral("RTM") + a);
    if (kind == QLatin1String("EXE")) return withTrailing(cutAfterKrdo8(k.dataPath), a);
    // TB and TD have no branch of their own and end here, as does a kind not recognised above. The
    // folder is derived from the data path and is not created.
    return withTrailing(cutAfterKrdo8(k.dataPath), a) + QStringLiteral("TABDEF") + a;
}

} // namespace

// Asking diretorioIni for KRDO.INI may itself make the per-user copy, so the path settings can
// come from the user's file.
QString krdoIniPath()
{
    return IniFile::findNoCase(diretorioIni(QStringLiteral("KRDO.INI")), QStringLiteral("KRDO.INI"));
}

QString diretorioIni(const QString& file, bool forcedCopy)
{
    // nomeModulo answers in lower case and the comparison is exact, so serverModule has to be in
    // lower case to match.
    const QString servidor = Installation::current().serverModule;
    if (servidor.isEmpty() || nomeModulo() != servidor)
        instalaTratadorExcecao();
    const QString name = plainFileName(file);
    const QString program = programFolder();
    // Reads the program folder's KRDO.INI directly: going through krdoIniPath would call this
    // function again without end.
    const IniFile ini = IniFile::cached(IniFile::findNoCase(program, QStringLiteral("KRDO.INI")));
    const bool terminal = ini.readString(kKrdo, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed() == u'S';
    if (!terminal)
        return program;

    // An unset variable reads as empty, so without APPDATA the program folder serves even under
    // terminal services.
    const QString appData = leVariavelAmbiente(QStringLiteral("APPDATA"));
    if (appData.trimmed().isEmpty())
        return program;
    // Follows the style of APPDATA itself, so the per-user path does not mix separators.
    const QString sep = appData.contains(u'/') ? QStringLiteral("/") : QStringLiteral("\\");
    QString user = appData + sep + QStringLiteral("Orvane") + sep;
    const QString domain = Installation::current().makerDomain.trimmed().toUpper();
    const bool installKey = ini.readString(kKrdo, QStringLiteral("TERMINAL_SERVICES_INSTALL_ORVANE_CIDADE_KRDO_EXES"),
                                           QStringLiteral("N")).trimmed() == u'S';
    if ((!domain.isEmpty() && leVariavelAmbiente(QStringLiteral("USERDOMAIN")).trimmed().toUpper() == domain) || installKey) {
        // Keeps installations of one user apart by the folder above the program's. "C:/My
        // City/KRDO_8/" splits into "C:", "My_City", "KRDO_8" and an empty last part; the third
        // from the end, "My_City", joins the path.
        const QStringList parts = QString(program).replace(u' ', u'_').trimmed().split(u'/');
        if (parts.size() > 2 && !parts[parts.size() - 3].isEmpty())
            user += parts[parts.size() - 3] + sep;
    }
    user += QStringLiteral("KRDO_8") + sep;

    const QString target = user + name;
    // A copy that fails (the target exists, the folder cannot be made) leaves what is there.
    if ((!QFile::exists(target) || forcedCopy) && QDir().mkpath(user))
        QFile::copy(IniFile::findNoCase(program, name), target);
    // Only a copy that really exists redirects the caller; otherwise the program folder still
    // provides the file.
    return QFile::exists(target) ? user : program;
}

// An empty Servidor selects the local layout. Upper-casing here lets callers write the kind in any
// case.
QString caminhoBase(const QString& kind)
{
    const IniFile ini = IniFile::cached(krdoIniPath());
    const Keys keys(ini);
    const QString upper = kind.toUpper();
    return keys.server.isEmpty() ? localPath(keys, upper) : serverPath(keys, upper);
}

SituacaoBase verificaBase(const QString& file, const QString& kind)
{
    // Firebird's "database already opened with an engine instance incompatible with the current"
    constexpr long kAbertaPorOutraInstancia = 335545107;
    // A folder kind is turned into its database counterpart by changing the first D: "D" becomes
    // "B", "TD" becomes "TB" and "BKAD" becomes "BKAB".
    QString probeKind = kind;
    const qsizetype d = probeKind.indexOf(u'D');
    if (d >= 0)
        probeKind[d] = u'B';
    data::Connection probe(QStringLiteral("testaConexao"));
    try {
        probe.parameters().database = caminhoBase(probeKind) + file;
    } catch (const ConfigurationError&) {
        return SituacaoBase::NaoEncontrada;   // a database that cannot be located cannot be opened
    }
    probe.parameters().user = Installation::current().databaseUser;
    probe.parameters().password = Installation::current().databasePassword;
    try {
        // Closing lies in the same try, so an error from it is classified like one from opening.
        probe.open();
        probe.close();
        return SituacaoBase::Aberta;
    } catch (const data::DatabaseError& e) {
        // Tested before the error codes, so that a shortage of memory is not reported as a state
        // of the database.
        if (faltaDeMemoria(e))
            throw;   // the computer's memory, not the file: told as such
        if (e.hasCode(kAbertaPorOutraInstancia))
            return SituacaoBase::EmUso;
        if (e.hasCode(isc_network_error))
            return SituacaoBase::ServidorSemResposta;
        const QString& caminho = probe.parameters().database;
        // only a local file can be told apart from a missing one; "host:path" is the server's
        const bool local = !caminho.contains(u':');
        // Ilegivel needs a local file that exists and a usable client library; without the library
        // the failure says nothing about the file's content.
        return local && data::fb::clientLibraryAvailable() && QFileInfo::exists(caminho) ? SituacaoBase::Ilegivel
                                                                                         : SituacaoBase::NaoEncontrada;
    } catch (const Error&) {
        return SituacaoBase::NaoEncontrada;
    }
}

bool testaConexao(const QString& file, const QString& kind)
{
    return verificaBase(file, kind) == SituacaoBase::Aberta;
}

QString nomeModulo()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    QString name = exe.fileName().toLower();
    const QString suffix = exe.suffix().toLower();
    // "Krdo8.EXE" gives "krdo8"; a name without suffix is only lower-cased and trimmed.
    if (!suffix.isEmpty())
        name.remove(u'.' + suffix);
    return name.trimmed();
}

QString leVariavelAmbiente(const QString& name)
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

QString filtraDB(const QString& alias, const QString& connector)
{
    // Without the data module or its CadCli object the answer is an empty filter.
    if (DM && DM->CadCli)
        return DM->CadCli->FiltraDB(alias, connector);
    return {};
}

} // namespace zumar
