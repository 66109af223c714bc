#pragma once

#include "core/data/connection.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

namespace zumar {

namespace data {
class ServiceManager;
}

struct TParamsConfig {
    QString Server_Port_Database;   // "server/port:path", or a path alone (embedded engine)
    QString User_Name;
    QString Password;
    QString PageSize = QStringLiteral("8192");
    QString DefaultCharacter = QStringLiteral("WIN1252");
    QString Default_User_Name = QStringLiteral("SYSDBA");
    QString Default_Password;       // the installation's administrator password
};

struct TGetParams {
    QString GetFD, GetDescFD, GetSiglaFD, GetVrsFBClientRequired;
    QString GetODS, GetDescODS, GetSiglaODS, GetPageSize, GetDescPageSize;
};

// The parts of a connection text. A text without a server part names a database of the
// embedded engine; `remoto` tells which.
struct PartesConexao {
    QString servidor;
    QString porta;
    QString database;
    bool remoto = false;
};
PartesConexao separaServidorPortaBase(const QString& texto, const QString& servidor, const QString& porta);

// Administers one Firebird database and its server from `_paramsConfig`: scripts, backup and
// restore, validation and sweep, versions, connected programs and the database user. Service
// messages collect in the p*Exec texts; progress lines go to the caller's list. Passwords are
// never put into a message or a progress line.
class TFDScripts {
public:
    TFDScripts();
    ~TFDScripts();
    TFDScripts(const TFDScripts&) = delete;
    TFDScripts& operator=(const TFDScripts&) = delete;

    TParamsConfig _paramsConfig;
    TGetParams _getParams;
    QString pErrorScriptExec, pErrorValidateExec, pErrorBackupExec, pErrorRestoreExec;
    // What the last backup or restore did beyond its plain outcome: the leftovers it removed,
    // the name a backup got on a server. Also in the progress lines.
    QString pAvisosExec;

    void setParamsConfig();   // after every change of _paramsConfig
    const QString& pDatabase() const { return m_partes.database; }
    const PartesConexao& partes() const { return m_partes; }

    bool testCnx(bool vMsgError);
    void closeCnx();
    bool execScripts(const QString& sqls, int nroScript, bool usaTransaction, bool logLigado, const QString& logUsuarioSistema);
    // Backup and restore write a new file beside the one they replace and rename it over that
    // one only when it is complete (a restored database also validated), so a failure at any
    // step leaves the old file as it was. The target is the file the user means: an alias is
    // resolved by the engine, a link leads to the file it points to (the link stays). The
    // restore refuses a database an engine holds (a damaged one that none holds is replaced)
    // and the databases the program itself has open; the backup refuses the database itself and
    // any database in use. One operation per target at a time, across programs (a lock file
    // beside it); each first removes the helper's own leftovers beside the target and refuses a
    // folder without room for the new copy; the embedded engine runs them in a process of its
    // own. Through a server whose folder this computer cannot see, a backup gets a new name with
    // date and time, and a restore, once its copy is validated, restores again over the target
    // through the server.
    bool execBackup(const QString& pathBackupFile, bool showUserNameMsgProgress = false, QStringList* vMemoLines = nullptr);
    bool execRestore(const QString& pathBackupFile, bool showUserNameMsgProgress = false, QStringList* vMemoLines = nullptr);
    bool execSweep(bool showUserNameMsgProgress = false, QStringList* vMemoLines = nullptr);
    bool execAnalyze(bool showUserNameMsgProgress = false, QStringList* vMemoLines = nullptr);
    QString getVrsFD();
    QString getVrsDB();
    QString getCaminhoFD();
    QString getListaProcessosConectados();
    bool verifFD_addUsrDB();

private:
    enum class Servico { Validacao, Backup, Restauracao };
    void montaParametrosConexao(bool separado);
    std::unique_ptr<data::ServiceManager> servico(bool administrador) const;
    QString& errosDe(Servico servico);
    // Runs a service step, collecting its error message before passing the error on.
    template <typename Passo>
    void executaServico(Servico servico, Passo&& passo);
    // Also keeps the service's error lines, where the cause of a failure shows.
    void mostraProgressoServico(QStringList* linhas, bool mostraUsuario, const QString& linha);
    QString enderecoNoServidor(const QString& caminho) const;
    class Executor;
    Executor executor() const;
    void recusaBaseDoSistema() const;
    void recusaRestauracaoEmUso(bool arquivoVistoDaqui) const;
    void recusaBackupSobreBase(const QString& alvo, const QString& base, const QString& pedido) const;
    QString arquivoNesteComputador(const QString& caminho) const;
    QString arquivoDaBase() const;
    void confereRestaurada(const QString& nova) const;
    void substitui(const QString& nova, const QString& destino, const QString& nomeDoUsuario) const;
    void mantemDonoEModo(const QString& nova, const QString& destino, const QString& nomeDoUsuario) const;
    void anotaEspaco(const QString& nova);
    void removeCopia(const QString& nova) const;
    void removeSobras(const QString& alvo, const QString& extensao, QStringList* linhas);
    void avisa(const QString& aviso, QStringList* linhas);
    bool servidorNesteComputador() const;
    void confereEspaco(const QString& alvo, qint64 necessario, const QString& operacao, const QString& regra) const;
    bool pastaVisivel(const QString& caminho) const;
    void substituiPeloServidor(const QString& backup, const QString& nova, const std::function<void(const QString&)>& linha,
                               QStringList* linhas);
    void executaComandoScript(const QString& comando, bool transacoesDoScript, int& erros);

    data::Connection _FDConnection{QStringLiteral("_FDConnection")};
    PartesConexao m_partes;
    int FNroScriptExec = -1;
    QString m_textoScript;
    QStringList m_linhasDeErro;
    QPair<QString, QString> m_copia;   // the running operation's new copy, and the file the user named
    bool m_discoCheio = false;
};

// How long a backup's or restore's lock file beside its target holds when nobody touches it (ten
// minutes); the operation that holds it touches it every tenth of that. For the tests.
void setPrazoDaTravaDeOperacao(std::chrono::milliseconds prazo);

// Joins the rows of connected computers and programs, one per line, "..." after a full page.
QString listaProcessos(const QList<QPair<QString, QString>>& ipProcesso, int limite);

// The statements of a script: ";" ends one unless SET TERM chose another terminator; quotes
// and comments are kept whole.
QStringList comandosScript(const QString& script);

} // namespace zumar
