#pragma once

#include <QString>

namespace zumar {

// Values that belong to an installation, not to the program: read from "ZUMAR.INI" beside
// the program (section "Instalacao"), each with its documented default. Never logged or shown.
struct Installation {
    QString databaseUser = QStringLiteral("BJPLBSV3");   // UsuarioBanco
    QString databasePassword;                            // SenhaBanco
    QString makerDomain;                                 // DominioRede: the maker's own network
    QString clientLibrary = QStringLiteral("fbclient");  // BibliotecaFirebird
    QString serverModule;                                // ModuloServidor: the suite's server program, which keeps its own handler
    // EnderecoCARDUG: the court's register page of management units
    QString cardugAddress = QStringLiteral("https://www.tce.taumira.gov.br/cardug");
    // Shared with the host product's main window for the session hand-off.
    QString handoffKey = QStringLiteral("Qt8s");                       // ChaveAutenticacao
    QString handoffText = QStringLiteral("ZUMARKRDOACESSO821");        // TextoAutenticacao
    QString hostSocketFolder;   // PastaCanalHost: empty is the user's runtime folder
    // Usage analytics: without both nothing is sent.
    QString analyticsMeasurementId;   // IdMedicaoAnalytics
    QString analyticsAddress;         // EnderecoAnalytics: scheme and host of the service
    // Firebird administration: the server administrator's password, and the programs whose
    // connections the helper lists (the host product, the suite's script runner).
    QString adminPassword = QStringLiteral("quiltbarn");        // SenhaAdministradorBanco
    QString hostProgram = QStringLiteral("krdo");               // ProgramaHost
    QString scriptProgram = QStringLiteral("krdoscripts");      // ProgramaScripts
    // Key of the audit log's session proof (32 characters).
    QString sessionProofKey = QStringLiteral("Zm8#rT2!vQ9@kL4$wX7%bN1^cH6&pJ3*");   // ChaveSessaoLog
    // PaginasCacheBanco: the page cache of the program's connection to the accounting database.
    // The embedded engine (SuperClassic) gives each attachment a cache of its own, 256 pages by
    // default: too few for a package run's lookups at random across a large municipality.
    static constexpr int kDefaultDatabaseCachePages = 2048;
    int databaseCachePages = kDefaultDatabaseCachePages;

    static Installation& current();
    static Installation load(const QString& programFolder);
};

// The folder of the running program, ending with '/'. Tests point it at their own folder.
QString programFolder();
void setProgramFolder(const QString& folder);

} // namespace zumar
