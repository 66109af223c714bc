#pragma once

#include "core/data/query.h"
#include "core/log_db.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace zumar {

enum class TAcao { acIncluiu, acAlterou, acExcluiu, acExecutou, acEntrou, acSaiu, acSQL, acErro, acMsg, acLayout,
                   acImplanta, acTermo, acAutoriza, acBackup };

// A changed record as the data-set entry logs it: per field, in field order, its type, the
// value before the change and the value after it (unset when the field was not changed).
struct CampoDelta {
    QString nome;
    data::FieldType tipo = data::FieldType::Text;
    QVariant antigo;
    std::optional<QVariant> novo;
};
using RegistroDelta = std::vector<CampoDelta>;

// The kinds of change of a delta record; any other value logs an executed statement.
enum : int { ukModify = 0, ukInsert = 1, ukDelete = 2 };

// Writes the accounting database's audit log: one LOG_DB row per event, or, when the
// database logs by its own triggers, only the session's log switch and free-text entries
// through the audit-log session. Not owned: the connection. Database errors of an entry reach
// the caller, except those of the logout entry.
class TdmNewLog {
public:
    TdmNewLog();   // IgnoraLog false, the log statement prepared
    TdmNewLog(const TdmNewLog&) = delete;
    TdmNewLog& operator=(const TdmNewLog&) = delete;

    data::Connection* ConexaoProjeto() const { return FCnxProjeto; }
    void setConexaoProjeto(data::Connection* conexao);
    bool IgnoraLog = false;

    void logEstruturaDB();
    bool logPorTriggers();

    void Log(const QString& _Usuario, const QString& _Tabela, const RegistroDelta& _DataSet, int _UpdateKind);
    void Log(const QString& _Usuario, const QString& _CPF, const QString& _Tabela, const RegistroDelta& _DataSet, int _UpdateKind);
    void Log_Login(const QString& _Usuario, const QString& _CPF = {});
    void Log_Login_Completo(const QString& _Usuario, const QString& _Computador, const QString& _UserWindows, const QString& _Ip);
    void Log_Login_Completo(const QString& _Usuario, const QString& _CPF, const QString& _Computador, const QString& _UserWindows,
                            const QString& _Ip);
    void Log_Login_Erro(const QString& _Usuario, const QString& _CPF = {});
    void Log_Logout(const QString& _Usuario, const QString& _CPF = {});
    void Log_SQL(const QString& _Usuario, const QString& _Log, TAcao _Acao);
    void Log_SQL(const QString& _Usuario, const QString& _CPF, const QString& _Log, TAcao _Acao);
    void Log_ExecSQL(const QString& _Usuario, const QString& _Log, const QList<QPair<QString, QVariant>>& _Params);
    void Log_ExecSQL(const QString& _Usuario, const QString& _CPF, const QString& _Log, const QList<QPair<QString, QVariant>>& _Params);
    void Log_Msg(const QString& _Usuario, const QString& _Log);
    void Log_Msg(const QString& _Usuario, const QString& _CPF, const QString& _Log);
    void Log_Implanta(const QString& _Usuario, const QString& _Log);
    void Log_Implanta(const QString& _Usuario, const QString& _CPF, const QString& _Log);

    void setUsuarioCPF(const QString& _vKRDO_Login, const QString& _vKRDO_Usuario, const QString& _vKRDO_UsuarioCPF);
    QVariant getUsuarioCPF(const QString& _Usuario, const QString& _CPF);
    static QString GetEnvVarValue(const QString& VarName);

    QString vUsuarioAtivo;
    QString vUsuarioCPF;

private:
    struct Entrada {
        QString acao;
        QString tabela;   // empty: NULL
        std::function<QString()> texto;   // composed only when a LOG_DB row is written
        TAcaoLogDB acaoTrigger;
        QString textoTrigger;
    };
    void registra(const QString& usuario, const QString& cpf, const Entrada& entrada, bool mudancaDeDados);
    QString textoMudanca(const QString& tabela, const RegistroDelta& delta, int tipo);
    QString linhasChave(data::Query& chaves, const RegistroDelta& delta, int tipo, const QString& antes, const QString& depois);
    bool consultaSenha(const QString& condicao, const QStringList& colunas, QStringList& valores);

    data::Query qrPK{QStringLiteral("qrPK")};
    data::Query qrUnqIXU{QStringLiteral("qrUnqIXU")};
    data::Query sqlLog{QStringLiteral("sqlLog")};
    data::Query sqlAux{QStringLiteral("sqlAux")};
    data::Connection* FCnxProjeto = nullptr;
    QString vCamCnxDataBase;
    bool vLogPorTriggers = false;
};

// The text of a logged value by its field type ("Em branco" when there is none).
QString formataValorLog(data::FieldType tipo, const std::optional<QVariant>& valor);
// The lines that name this computer in a login entry.
QStringList linhasComputador(const QString& computador, const QString& ip, const QString& usuarioWindows);

} // namespace zumar
