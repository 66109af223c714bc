#pragma once

#include "core/data/connection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace zumar {

enum class TAcaoLogDB {
    INCLUIU, ALTEROU, EXCLUIU, EXECUTOU, ENTROU, SAIU, SQL, ERRO, MSG, BACKUP,
    IMPLANTA, REIMPL, ACESSO, TERMO, AUTORIZA, LAYOUT, INCORPDE, DESINCDE, DESINCLE, TABDEF
};

// Ordinal and enumerator name of a log action; the name is what the database receives.
struct TEnumConverter {
    static int ordinal(TAcaoLogDB acao) { return static_cast<int>(acao); }
    static QString nome(TAcaoLogDB acao);
};

// The audit-log session of one connection: the session context the database's triggers read,
// the log switch, the user, the tables the log skips, and free-text entries. Every operation
// answers the session again so that calls chain. Database errors reach the caller, except
// those of the skip list. Nothing is sent while the connection is not open.
class ILogDB {
public:
    virtual ~ILogDB() = default;
    virtual ILogDB& iniciaLog() = 0;
    virtual ILogDB& logLigado() = 0;
    virtual ILogDB& logDesligado() = 0;
    virtual ILogDB& logNomeUsuarioKRDO(const QString& ANomeUsuarioKRDO) = 0;
    virtual ILogDB& logCpfUsuarioKRDO(const QString& ACpfUsuarioKRDO) = 0;
    virtual ILogDB& logAddHeaderLog(const QString& ATexto) = 0;
    virtual ILogDB& addTabelaIgnoraLog(const QString& ATabela) = 0;
    virtual ILogDB& removeTabelaIgnoraLog(const QString& ATabela) = 0;
    virtual ILogDB& addTextoLog(const QString& ATexto, int ADB) = 0;
    virtual ILogDB& addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, int ADB) = 0;
    virtual ILogDB& addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, const QString& ATabela, int ADB) = 0;
};

class TLogDB : public ILogDB {
public:
    // A new session object over `conexao` (not owned). A connection that is closed but names
    // a database is opened and its session started; an open one is left to the caller's
    // iniciaLog. Throws for no connection.
    static std::shared_ptr<ILogDB> GetInstance(data::Connection* conexao);

    ILogDB& iniciaLog() override;
    ILogDB& logLigado() override;
    ILogDB& logDesligado() override;
    ILogDB& logNomeUsuarioKRDO(const QString& ANomeUsuarioKRDO) override;
    ILogDB& logCpfUsuarioKRDO(const QString& ACpfUsuarioKRDO) override;
    ILogDB& logAddHeaderLog(const QString& ATexto) override;
    ILogDB& addTabelaIgnoraLog(const QString& ATabela) override;
    ILogDB& removeTabelaIgnoraLog(const QString& ATabela) override;
    ILogDB& addTextoLog(const QString& ATexto, int ADB) override;
    ILogDB& addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, int ADB) override;
    ILogDB& addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, const QString& ATabela, int ADB) override;

private:
    explicit TLogDB(data::Connection* conexao) : FConexaoFD(conexao) {}
    bool conectada() const { return FConexaoFD && FConexaoFD->connected(); }
    void executaSQL(const QString& sql);
    void executaComParametros(const QString& sql, const QStringList& nomes, const QVariantList& valores);
    void executaExceptTables(const QString& texto);
    void enviaContexto(const QString& nome, const QString& valor);
    QString provaSessao(QString& idConexao);
    QString versaoClienteFirebird();

    data::Connection* FConexaoFD;
};

// What the session start reports about this computer and program, each by the rule of the
// session context.
QString sessaoWeb(const QString& caminhoPrograma);
QString computadorComIp(const QString& computador, const QString& ip);
QString usuarioSistema(const QString& nome);    // "Unknown" for a name that does not fit 20 characters
QString nomeComputador(const QString& nome);    // empty for a name that does not fit 16 characters
QString enderecoIP();                           // last IPv4 address of this computer's interfaces
QString usuarioWindows();
QString descricaoSistemaOperacional();

} // namespace zumar
