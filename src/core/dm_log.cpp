/*
 * Keeps the audit log of logins, executed statements, messages and record changes. The Log methods
 * describe an event as an Entrada and hand it to registra, which chooses the route. If the
 * database has the TLOG_CADCLI trigger, events go to the TLogDB session and record changes are
 * left to the triggers; otherwise a row is inserted into LOG_DB. The long text is a callable, so
 * its cost, including the catalogue queries behind a record change, is paid only for an insert.
 * The last user name and CPF are remembered, which spares a look-up in SENHA for each entry.
 */
#include "core/dm_log.h"

#include "core/dm.h"
#include "core/helpers.h"
#include "core/log_db.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

namespace zumar {

namespace {

// Makes an SQL literal, doubling inner quotes: D'AGUA becomes 'D''AGUA'.
QString quoted(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// A text list's text: every line ended by CR LF.
QString textoDasLinhas(const QStringList& linhas)
{
    // The last line is ended too, so {"A", "B"} gives "A", CR LF, "B", CR LF. Callers append an
    // empty string to get a blank line at the end.
    QString texto;
    for (const QString& l : linhas)
        texto += l + QStringLiteral("\r\n");
    return texto;
}

// Tells a filled CPF from an empty input mask such as "   .   .   -  ". Whatever is left after
// removing dots, hyphens and outer blanks counts; the characters themselves are not checked to be
// digits.
bool temDigitos(const QString& cpf)
{
    return !QString(cpf).remove(u'.').remove(u'-').trimmed().isEmpty();
}

// Pairs the word stored in LOG_DB's ACAO column with the action value given to the trigger
// session.
struct NomeAcao {
    const char* texto;
    TAcaoLogDB trigger;
};

// Indexed by TAcao.
const NomeAcao kAcoes[] = {
    {"INCLUIU", TAcaoLogDB::INCLUIU}, {"ALTEROU", TAcaoLogDB::ALTEROU}, {"EXCLUIU", TAcaoLogDB::EXCLUIU},
    {"EXECUTOU", TAcaoLogDB::EXECUTOU}, {"ENTROU", TAcaoLogDB::ENTROU}, {"SAIU", TAcaoLogDB::SAIU},
    {"SQL", TAcaoLogDB::SQL}, {"ERRO", TAcaoLogDB::ERRO}, {"MSG", TAcaoLogDB::MSG},
    {"LAYOUT", TAcaoLogDB::LAYOUT}, {"IMPLANTA", TAcaoLogDB::IMPLANTA}, {"TERMO", TAcaoLogDB::TERMO},
    {"AUTORIZA", TAcaoLogDB::AUTORIZA}, {"BACKUP", TAcaoLogDB::BACKUP},
};

// The index is not checked, so a new TAcao value needs its entry in kAcoes at the same position.
const NomeAcao& acaoDe(TAcao acao)
{
    return kAcoes[static_cast<int>(acao)];
}

// Key columns of a table from the catalogue; `tipo` picks the primary key or the IXU_ unique keys.
QString sqlChaves(const char* restricao)
{
    // Sorting by index and then by position keeps the columns of a composite key in key order, and
    // the columns of one unique key together. The outer joins keep a key column in the result even
    // when its type is not found.
    return QStringLiteral(
               "SELECT TRIM(RC.RDB$RELATION_NAME) AS TABELA, TRIM(S.RDB$FIELD_NAME) AS CAMPO, S.RDB$FIELD_POSITION AS POSICAO, "
               "F.RDB$FIELD_TYPE AS TIPO, TRIM(T.RDB$TYPE_NAME) AS TIPO_NOME, F.RDB$FIELD_LENGTH AS TAMANHO "
               "FROM RDB$INDEX_SEGMENTS S JOIN RDB$RELATION_CONSTRAINTS RC ON RC.RDB$INDEX_NAME = S.RDB$INDEX_NAME "
               "LEFT JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = RC.RDB$RELATION_NAME AND RF.RDB$FIELD_NAME = S.RDB$FIELD_NAME "
               "LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
               "LEFT JOIN RDB$TYPES T ON T.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' AND T.RDB$TYPE = F.RDB$FIELD_TYPE "
               "WHERE RC.RDB$RELATION_NAME = :TABELA AND %1 ORDER BY RC.RDB$INDEX_NAME, S.RDB$FIELD_POSITION")
        .arg(QLatin1String(restricao));
}

// Returns a pointer into `delta`, valid only as long as that record, or null when the field is
// absent.
const CampoDelta* campoDe(const RegistroDelta& delta, const QString& nome)
{
    for (const CampoDelta& c : delta)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Decimal is exempt from the text test because a variant's toString() gives empty text for a type
// with no registered string conversion, which would make a real amount look blank.
bool vazio(const std::optional<QVariant>& v)
{
    return !v || v->isNull() || (v->typeId() != qMetaTypeId<Decimal>() && v->toString().isEmpty());
}

// Rounds to five decimals and then trims zeros, but keeps at least two places: 1234.5 gives
// "1234.50", 3 gives "3.00" and 0.123456 gives "0.12346".
QString textoDecimal(Decimal d)
{
    QString t = d.rounded(5, Decimal::Rounding::HalfAwayFromZero).toString(u'.');
    if (!t.contains(u'.'))
        t += u'.';
    while (t.section(u'.', 1).size() > 2 && t.endsWith(u'0'))
        t.chop(1);
    while (t.section(u'.', 1).size() < 2)
        t += u'0';
    return t;
}

QString usuarioDaTabela(const QString& usuario)
{
    return usuario.trimmed().left(255);
}

QString caminhoPrograma() { return QCoreApplication::applicationFilePath().trimmed(); }

} // namespace

// The formats are fixed and do not follow FormatSettings, so log text looks the same whatever the
// user's display settings. Unset, null and empty values all read "Em branco".
QString formataValorLog(data::FieldType tipo, const std::optional<QVariant>& valor)
{
    using data::FieldType;
    if (vazio(valor))
        return QStringLiteral("Em branco");
    const QVariant& v = *valor;
    switch (tipo) {
    case FieldType::Integer:
    case FieldType::BigInt:
        return QString::number(v.toLongLong());
    case FieldType::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Float:
        return textoDecimal(Decimal::fromDouble(v.toDouble(), 10));
    case FieldType::Decimal:
        return textoDecimal(v.typeId() == qMetaTypeId<Decimal>() ? v.value<Decimal>()
                                                                  : Decimal::parse(v.toString()).value_or(Decimal{}));
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Time:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case FieldType::Timestamp:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default:
        return v.toString();
    }
}

// The address comes before the Windows user here, while Log_Login_Completo takes them the other
// way round. All are strings, so the compiler will not notice a swap.
QStringList linhasComputador(const QString& computador, const QString& ip, const QString& usuarioWindows)
{
    return {QStringLiteral("Computador utilizado: ") + computador + QStringLiteral(" (") + ip + u')',
            QStringLiteral("Usuário do Windows: ") + usuarioWindows};
}

// The catalogue statements are set once, and textoMudanca supplies TABELA for each use. No
// connection is known yet; setConexaoProjeto gives it to the queries later.
TdmNewLog::TdmNewLog()
{
    qrPK.setSql(sqlChaves("RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
    qrUnqIXU.setSql(sqlChaves("RC.RDB$CONSTRAINT_TYPE = 'UNIQUE' AND RC.RDB$CONSTRAINT_NAME LIKE 'IXU_%'"));
    IgnoraLog = false;
    logEstruturaDB();
}

// The trigger check need not be reset here, because logPorTriggers compares the database path and
// notices a change by itself.
void TdmNewLog::setConexaoProjeto(data::Connection* conexao)
{
    FCnxProjeto = conexao;
    for (data::Query* q : {&qrPK, &qrUnqIXU, &sqlLog, &sqlAux})
        q->setConnection(conexao);
}

// Runs again before each insert, since the client record that decides the table's layout may not
// exist when the log is constructed and can be reloaded later. With EstruturaDB the row also
// carries PK_LOG_DB and the entity number in DB.
void TdmNewLog::logEstruturaDB()
{
    sqlLog.close();
    const bool multiEntidade = DM && DM->CadCli && DM->CadCli->EstruturaDB();
    // The texts are cut to length before quoting; cutting afterwards could split a doubled quote
    // or lose the closing one.
    const QString literais = quoted(caminhoPrograma().left(200)) + QStringLiteral(", ")
        + quoted(QFileInfo(caminhoPrograma()).fileName().trimmed().left(50)) + QStringLiteral(", ") + quoted(versaoExe().left(50));
    const QString comuns = QStringLiteral("TRIM(SUBSTRING(TRIM(:USUARIO) FROM 1 FOR 255)), TRIM(SUBSTRING(TRIM(:CPF) FROM 1 FOR 18)), "
                                          ":ACAO, :TABELA, :LOG, :SQL,");
    if (multiEntidade) {
        sqlLog.setSql(QStringLiteral("INSERT INTO LOG_DB (PK_LOG_DB, DB, USUARIO, CPF, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, "
                                     "VERSAOARQ) VALUES (:PK_LOG_DB, :DB, ")
                      + comuns + literais + u')');
        sqlLog.setParam(QStringLiteral("PK_LOG_DB"), -1);
        sqlLog.setParam(QStringLiteral("DB"), DM->CadCli->DB());
    } else {
        sqlLog.setSql(QStringLiteral("INSERT INTO LOG_DB (USUARIO, CPF, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ) VALUES (")
                      + comuns + literais + u')');
    }
    // Parameters start as null, so one that registra does not fill, such as SQL, is stored as null
    // instead of keeping an older value.
    for (const char* nome : {"USUARIO", "CPF", "ACAO", "TABELA", "LOG", "SQL"})
        sqlLog.setParam(QLatin1String(nome), QVariant());
}

// Tells which route applies. The catalogue is queried only when the database path differs from the
// last one seen, and the answer is kept in vLogPorTriggers. Without an open connection the answer
// is false and the kept one is not touched.
bool TdmNewLog::logPorTriggers()
{
    if (!FCnxProjeto || !FCnxProjeto->connected())
        return false;
    const QString base = FCnxProjeto->parameters().database.trimmed();
    if (base != vCamCnxDataBase) {
        vCamCnxDataBase = base;
        vLogPorTriggers = !FCnxProjeto
                               ->query(QStringLiteral("SELECT FIRST 1 RDB$TRIGGER_NAME AS TRIGGER_NAME FROM RDB$TRIGGERS "
                                                      "WHERE RDB$TRIGGER_NAME = 'TLOG_CADCLI'"))
                               .isEmpty();
    }
    // Not just a query: on the trigger route each call also starts the session's log and gives it
    // the user name, so registra must call this before it uses the session.
    if (vLogPorTriggers)
        TLogDB::GetInstance(FCnxProjeto)->iniciaLog().logNomeUsuarioKRDO(getKRDO_Usuario());
    return vLogPorTriggers;
}

// The one gate for every entry. `mudancaDeDados` marks record changes, which the trigger route
// does not write itself. Errors from the insert pass to the caller.
void TdmNewLog::registra(const QString& usuario, const QString& cpf, const Entrada& entrada, bool mudancaDeDados)
{
    if (logPorTriggers()) {
        std::shared_ptr<ILogDB> sessao = TLogDB::GetInstance(FCnxProjeto);
        // The session keeps its on or off state, so it is set on every call: off here for
        // IgnoraLog, on again below once IgnoraLog is false.
        if (IgnoraLog) {
            sessao->logDesligado();
            return;
        }
        sessao->logLigado();
        if (!mudancaDeDados)   // the database's triggers record data changes themselves
            sessao->addTextoLog(entrada.textoTrigger.trimmed(), entrada.acaoTrigger, -1);
        return;
    }
    if (IgnoraLog)
        return;
    logEstruturaDB();
    sqlLog.setParam(QStringLiteral("USUARIO"), usuarioDaTabela(usuario));
    // This may query SENHA when the user is not the remembered one.
    sqlLog.setParam(QStringLiteral("CPF"), getUsuarioCPF(usuario, cpf));
    sqlLog.setParam(QStringLiteral("ACAO"), entrada.acao);
    sqlLog.setParam(QStringLiteral("TABELA"), entrada.tabela.isEmpty() ? QVariant() : QVariant(entrada.tabela));
    // The text is built only at this point, so neither an ignored entry nor the trigger route pays
    // for it.
    sqlLog.setParam(QStringLiteral("LOG"), entrada.texto());
    sqlLog.execSql();
}

void TdmNewLog::Log(const QString& _Usuario, const QString& _Tabela, const RegistroDelta& _DataSet, int _UpdateKind)
{
    Log(_Usuario, QString(), _Tabela, _DataSet, _UpdateKind);
}

// Describes one key before and after the change. If ID goes from 5 to 7, the primary key line is
// "Old PK: ID=5 -> New PK: ID=7". A delete has only the first half and an insert only the second.
QString TdmNewLog::linhasChave(data::Query& chaves, const RegistroDelta& delta, int tipo, const QString& antes, const QString& depois)
{
    QString linha;
    auto valor = [&](const QString& campo, bool novo) {
        const CampoDelta* c = campoDe(delta, campo);
        // A key column the record does not carry is written as -1, which keeps it visible in the
        // line.
        if (!c)
            return QStringLiteral("-1");
        return formataValorLog(c->tipo, novo ? c->novo : std::optional<QVariant>(c->antigo));
    };
    QStringList campos;
    for (chaves.first(); !chaves.eof(); chaves.next())
        campos << chaves.text(QStringLiteral("CAMPO"));
    if (tipo == ukModify || tipo == ukDelete) {
        linha = antes;
        for (const QString& campo : campos)
            linha += u' ' + campo + u'=' + valor(campo, false);
    }
    if ((tipo == ukModify || tipo == ukInsert) && !campos.isEmpty()) {
        const CampoDelta* primeiro = campoDe(delta, campos.first());
        // The first key column decides for the whole key. If it is in the record but has no new
        // value, the key is taken as unchanged and the line ends after the old part.
        if (!primeiro || (primeiro->novo && !primeiro->novo->isNull())) {
            linha += depois;
            for (const QString& campo : campos)
                linha += u' ' + campo + u'=' + valor(campo, true);
        }
    }
    return linha;
}

void TdmNewLog::Log(const QString& _Usuario, const QString& _CPF, const QString& _Tabela, const RegistroDelta& _DataSet, int _UpdateKind)
{
    // The catalogue stores unquoted names in upper case and the key queries compare exactly, so a
    // lower-case name would find no key.
    const QString tabela = _Tabela.toUpper();
    const QString acao = _UpdateKind == ukInsert ? QStringLiteral("INCLUIU")
        : _UpdateKind == ukModify                ? QStringLiteral("ALTEROU")
        : _UpdateKind == ukDelete                ? QStringLiteral("EXCLUIU")
                                                 : QStringLiteral("EXECUTOU");
    // The callable captures locals by reference, which holds because registra runs it before
    // returning. The trigger text stays empty, as record changes are not sent to the session.
    registra(_Usuario, _CPF, {acao, tabela, [&] { return textoMudanca(tabela, _DataSet, _UpdateKind); }, TAcaoLogDB::EXECUTOU, {}}, true);
}

// Builds the text in order: primary key, IXU unique keys if there are any, a title, then one line
// per field. An update kind other than the three known ones gives empty text.
QString TdmNewLog::textoMudanca(const QString& tabela, const RegistroDelta& delta, int tipo)
{
    if (tipo != ukModify && tipo != ukInsert && tipo != ukDelete)
        return {};
    QStringList linhas;
    qrPK.setParam(QStringLiteral("TABELA"), tabela);
    qrPK.open();
    // An empty result means the catalogue has no primary key under this name, so a table that
    // exists without one gets the same message.
    linhas << (qrPK.isEmpty() ? QStringLiteral("Tabela não existe... Erro no processo de LOG")
                              : linhasChave(qrPK, delta, tipo, QStringLiteral("Old PK:"), QStringLiteral(" -> New PK:")));
    qrPK.close();
    qrUnqIXU.setParam(QStringLiteral("TABELA"), tabela);
    qrUnqIXU.open();
    if (!qrUnqIXU.isEmpty())
        linhas << linhasChave(qrUnqIXU, delta, tipo, QStringLiteral("Old UNQ_IXU:"), QStringLiteral(" -> New UNQ_IXU:"));
    qrUnqIXU.close();

    // Indexed by the update kind, so the titles must stay in the order ukModify, ukInsert,
    // ukDelete, counted from 0. The check at the top of the method keeps the index in range.
    static const QString kTitulos[] = {QStringLiteral("Campo(s) Alterado(s)"), QStringLiteral("Registro Incluído"),
                                       QStringLiteral("Registro Excluído")};
    linhas << QString() << QStringLiteral("---[ ") + kTitulos[tipo] + QStringLiteral(" ]---") << QString();
    // Inserts and deletes list only filled fields. For an update, a field with no new value was
    // not changed and is skipped, while one set to null or empty text reads "Apagou": "VALOR ->
    // Old=10.00 -> New=12.50", or "VALOR -> Old=10.00 -> New=Apagou".
    for (const CampoDelta& c : delta) {
        if (tipo == ukInsert && !vazio(c.novo))
            linhas << c.nome + u'=' + formataValorLog(c.tipo, c.novo);
        else if (tipo == ukDelete && !vazio(c.antigo))
            linhas << c.nome + u'=' + formataValorLog(c.tipo, c.antigo);
        else if (tipo == ukModify && c.novo)
            linhas << c.nome + QStringLiteral(" -> Old=") + formataValorLog(c.tipo, c.antigo) + QStringLiteral(" -> New=")
                    + (vazio(c.novo) ? QStringLiteral("Apagou") : formataValorLog(c.tipo, c.novo));
    }
    return textoDasLinhas(linhas);
}

void TdmNewLog::Log_Login(const QString& _Usuario, const QString& _CPF)
{
    Log_Login_Completo(_Usuario, _CPF, nomeComputador(QSysInfo::machineHostName()), usuarioWindows(), enderecoIP());
}

void TdmNewLog::Log_Login_Completo(const QString& _Usuario, const QString& _Computador, const QString& _UserWindows, const QString& _Ip)
{
    // Only the number of arguments tells the two forms apart; the longer one has the CPF in second
    // place. The empty CPF here makes getUsuarioCPF find it from the user name.
    Log_Login_Completo(_Usuario, QString(), _Computador, _UserWindows, _Ip);
}

void TdmNewLog::Log_Login_Completo(const QString& _Usuario, const QString& _CPF, const QString& _Computador,
                                   const QString& _UserWindows, const QString& _Ip)
{
    const QString texto = textoDasLinhas(linhasComputador(_Computador, _Ip, _UserWindows) << QString());
    registra(_Usuario, _CPF, {QStringLiteral("ENTROU"), {}, [&] { return texto; }, TAcaoLogDB::ENTROU, QStringLiteral("Entrou no sistema.")}, false);
}

// The trigger session gets just the sentence about the attempt, while the LOG_DB row also holds
// the computer, address and Windows user.
void TdmNewLog::Log_Login_Erro(const QString& _Usuario, const QString& _CPF)
{
    const QString tentativa =
        QStringLiteral("Tentativa de acesso com usuário '") + _Usuario + QStringLiteral("' não cadastrado ou senha inválida.");
    const QString texto =
        textoDasLinhas(linhasComputador(nomeComputador(QSysInfo::machineHostName()), enderecoIP(), usuarioWindows()) << tentativa << QString());
    registra(_Usuario, _CPF, {QStringLiteral("ACESSO"), {}, [&] { return texto; }, TAcaoLogDB::ACESSO, tentativa}, false);
}

void TdmNewLog::Log_Logout(const QString& _Usuario, const QString& _CPF)
{
    try {
        // The action alone tells the story in LOG_DB, so its text is empty; the sentence goes only
        // to the trigger session.
        registra(_Usuario, _CPF, {QStringLiteral("SAIU"), {}, [] { return QString(); }, TAcaoLogDB::SAIU, QStringLiteral("Saiu do sistema.")}, false);
    } catch (const Error& e) {
        qWarning("%s", e.what());   // leaving never fails on the log
    }
}

void TdmNewLog::Log_SQL(const QString& _Usuario, const QString& _Log, TAcao _Acao)
{
    Log_SQL(_Usuario, QString(), _Log, _Acao);
}

void TdmNewLog::Log_SQL(const QString& _Usuario, const QString& _CPF, const QString& _Log, TAcao _Acao)
{
    // One look-up in kAcoes serves both routes, giving the word for LOG_DB and the value for the
    // trigger session. The same text goes to either.
    registra(_Usuario, _CPF, {QString::fromLatin1(acaoDe(_Acao).texto), {}, [&] { return _Log; }, acaoDe(_Acao).trigger, _Log}, false);
}

void TdmNewLog::Log_ExecSQL(const QString& _Usuario, const QString& _Log, const QList<QPair<QString, QVariant>>& _Params)
{
    Log_ExecSQL(_Usuario, QString(), _Log, _Params);
}

// The parameters follow the statement as "NOME=valor" lines, but only in the LOG_DB row. The
// trigger session receives the statement alone.
void TdmNewLog::Log_ExecSQL(const QString& _Usuario, const QString& _CPF, const QString& _Log,
                            const QList<QPair<QString, QVariant>>& _Params)
{
    QStringList linhas{_Log};
    if (!_Params.isEmpty()) {
        linhas << QString() << QStringLiteral("---[ Parâmetros ]---") << QString();
        for (const auto& [nome, valor] : _Params)
            linhas << nome + u'=' + valor.toString();
    }
    registra(_Usuario, _CPF, {QStringLiteral("EXECUTOU"), {}, [&] { return textoDasLinhas(linhas); }, TAcaoLogDB::EXECUTOU, _Log}, false);
}

void TdmNewLog::Log_Msg(const QString& _Usuario, const QString& _Log) { Log_SQL(_Usuario, _Log, TAcao::acMsg); }
// As the host product does: the CPF given here is not passed on; it is looked up.
void TdmNewLog::Log_Msg(const QString& _Usuario, const QString&, const QString& _Log) { Log_SQL(_Usuario, _Log, TAcao::acMsg); }
void TdmNewLog::Log_Implanta(const QString& _Usuario, const QString& _Log) { Log_SQL(_Usuario, _Log, TAcao::acImplanta); }
// The CPF is dropped here as well, so the one stored comes from getUsuarioCPF.
void TdmNewLog::Log_Implanta(const QString& _Usuario, const QString&, const QString& _Log) { Log_SQL(_Usuario, _Log, TAcao::acImplanta); }

// Runs a SENHA look-up ("SELECT FIRST 1 <colunas> FROM SENHA WHERE <condicao>"); true with the
// row's values when a row has a CPF with digits.
bool TdmNewLog::consultaSenha(const QString& condicao, const QStringList& colunas, QStringList& valores)
{
    if (!FCnxProjeto || !FCnxProjeto->connected())
        return false;
    // ORDER BY is appended with no blank before it, so `condicao` must end in one, as the callers'
    // conditions do. The entity filter gets its own blank here.
    const QString filtro = DM && DM->CadCli && DM->CadCli->EstruturaDB() ? DM->CadCli->FiltraDB(QString(), QStringLiteral("AND")) + u' '
                                                                          : QString();
    // Several rows may match the name or login; the descending order puts a row with a filled CPF
    // ahead of blank ones, and FIRST 1 takes it.
    sqlAux.open(QStringLiteral("SELECT FIRST 1 ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM SENHA WHERE ") + condicao
                + filtro + QStringLiteral("ORDER BY CPF DESC"));
    valores.clear();
    // The digit check applies only when CPF is among the requested columns. A look-up of NOME
    // alone succeeds with whatever row is found.
    const bool achou = !sqlAux.isEmpty() && (!colunas.contains(QStringLiteral("CPF")) || temDigitos(sqlAux.text(QStringLiteral("CPF"))));
    if (achou)
        for (const QString& c : colunas)
            valores << sqlAux.text(c).trimmed();
    sqlAux.close();
    return achou;
}

// Tries the cheapest source first: a CPF passed in, then the remembered user, then SENHA. The
// result is cut to the 18 characters the insert allows, and is null when nothing is known.
QVariant TdmNewLog::getUsuarioCPF(const QString& _Usuario, const QString& _CPF)
{
    if (!_CPF.trimmed().isEmpty() && temDigitos(_CPF)) {
        vUsuarioAtivo = _Usuario.trimmed();
        vUsuarioCPF = _CPF.trimmed();
        return vUsuarioCPF.left(18);
    }
    // Also answers for a user whose look-up found nothing: the empty CPF is remembered, so SENHA
    // is not queried again for each entry.
    if (_Usuario.toUpper().trimmed() == vUsuarioAtivo.toUpper().trimmed())
        return vUsuarioCPF.isEmpty() ? QVariant() : QVariant(vUsuarioCPF.left(18));
    // Comes before the remembered pair is replaced; otherwise a call without a connection would be
    // remembered as a user with no CPF.
    if (!FCnxProjeto || !FCnxProjeto->connected())
        return {};
    vUsuarioAtivo = _Usuario.trimmed();
    vUsuarioCPF.clear();
    QStringList valores;
    if (!consultaSenha(QStringLiteral("(TRIM(UPPER(NOME)) LIKE ") + quoted(_Usuario.toUpper().trimmed()) + QStringLiteral(") "),
                       {QStringLiteral("CPF")}, valores))
        return {};
    vUsuarioCPF = valores[0];
    return vUsuarioCPF.left(18);
}

// Fills in the user and CPF that getUsuarioCPF reuses, completing from SENHA what the caller does
// not know. If no branch applies or finds a row, the earlier pair stays.
void TdmNewLog::setUsuarioCPF(const QString& _vKRDO_Login, const QString& _vKRDO_Usuario, const QString& _vKRDO_UsuarioCPF)
{
    const QString login = _vKRDO_Login.trimmed();
    const QString usuario = _vKRDO_Usuario.trimmed();
    const QString cpf = _vKRDO_UsuarioCPF.trimmed();
    const bool cpfComDigitos = !cpf.isEmpty() && temDigitos(cpf);
    const QString porLogin = QStringLiteral("(TRIM(LOGIN) LIKE  ") + quoted(login) + QStringLiteral(") ");
    const QString porNome = QStringLiteral("(TRIM(UPPER(NOME)) LIKE ") + quoted(usuario.toUpper()) + QStringLiteral(") ");
    // Both values are set together, because a name paired with another user's CPF would put the
    // wrong person on later entries.
    auto lembra = [&](const QString& u, const QString& c) {
        vUsuarioAtivo = u;
        vUsuarioCPF = c;
    };
    QStringList v;
    // The order is from most to least certain: both values given, CPF with login, login with name,
    // login alone, name alone. Each look-up stands last in its condition, so it runs only when the
    // other tests pass, and one that finds nothing lets the next branch try. The last two need a
    // blank CPF; an unfilled mask like "..-" is not blank, so only the login with name branch can
    // use it.
    if (!usuario.isEmpty() && cpfComDigitos)
        lembra(usuario, cpf);
    else if (!login.isEmpty() && cpfComDigitos && consultaSenha(porLogin, {QStringLiteral("NOME")}, v))
        lembra(v[0], cpf);
    else if (!login.isEmpty() && !usuario.isEmpty() && consultaSenha(porLogin + QStringLiteral("AND ") + porNome, {QStringLiteral("CPF")}, v))
        lembra(usuario, v[0]);
    else if (!login.isEmpty() && cpf.isEmpty() && consultaSenha(porLogin, {QStringLiteral("NOME"), QStringLiteral("CPF")}, v))
        lembra(v[0], v[1]);
    else if (!usuario.isEmpty() && cpf.isEmpty() && consultaSenha(porNome, {QStringLiteral("CPF")}, v))
        lembra(usuario, v[0]);
}

QString TdmNewLog::GetEnvVarValue(const QString& VarName)
{
    return leVariavelAmbiente(VarName);
}

} // namespace zumar
