/*
 * Keeps the audit-log session of a borrowed connection by calling stored procedures of the
 * database. Starting the session sends one context value at a time about the program, computer and
 * user, then a proof derived from the client record. Later calls change single context values, the
 * skip list or add entries. Context values travel as quoted literals, entry texts as bound
 * parameters. The connection must outlive the session object, and its state is checked again at
 * each send.
 */
#include "core/log_db.h"

#include "core/text_cipher.h"
#include "core/data/sql_params.h"
#include "core/fd_scripts.h"
#include "core/helpers.h"
#include "core/ini_file.h"
#include "core/installation.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace zumar {

namespace {

// Makes an SQL literal: d'Oeste becomes 'd''Oeste'. The copy is needed because replace() changes
// the string it is called on.
QString quoted(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Indexed by the enumerator's ordinal, so the order must match TAcaoLogDB: MSG is 8 and finds the
// ninth name. A new enumerator needs its name at the same position, or nome() returns the wrong
// one or reads past the end.
const char* const kAcoes[] = {"INCLUIU", "ALTEROU", "EXCLUIU", "EXECUTOU", "ENTROU", "SAIU", "SQL",
                              "ERRO", "MSG", "BACKUP", "IMPLANTA", "REIMPL", "ACESSO", "TERMO",
                              "AUTORIZA", "LAYOUT", "INCORPDE", "DESINCDE", "DESINCLE", "TABDEF"};

} // namespace

QString TEnumConverter::nome(TAcaoLogDB acao)
{
    return QString::fromLatin1(kAcoes[ordinal(acao)]);
}

// "S" when the file name contains ".dll" in any case, or when the path holds two backslashes in a
// row; otherwise "N".
QString sessaoWeb(const QString& caminhoPrograma)
{
    const QString arquivo = QFileInfo(caminhoPrograma).fileName().toUpper();
    return arquivo.contains(QLatin1String(".DLL")) || caminhoPrograma.contains(QLatin1String("\\\\")) ? QStringLiteral("S")
                                                                                                   : QStringLiteral("N");
}

// Either part may be blank: the other then stands alone, without parentheses. With both, the form
// is "PC1 (address)".
QString computadorComIp(const QString& computador, const QString& ip)
{
    if (computador.trimmed().isEmpty())
        return ip;
    if (ip.trimmed().isEmpty())
        return computador;
    return computador + QStringLiteral(" (") + ip + u')';
}

// 19 characters is the longest name kept; an empty name also gives "Unknown".
QString usuarioSistema(const QString& nome)
{
    return nome.isEmpty() || nome.size() >= 20 ? QStringLiteral("Unknown") : nome;
}

// 15 characters is the longest name kept. A longer one is dropped rather than cut, and
// computadorComIp then reports the address alone.
QString nomeComputador(const QString& nome)
{
    return nome.size() >= 16 ? QString() : nome;
}

// Each IPv4 address overwrites the one before, so the order in which Qt lists them decides. Empty
// when there is none.
QString enderecoIP()
{
    QString ultimo;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            ultimo = a.toString();
    return ultimo;
}

QString usuarioWindows()
{
    // Null when the user id has no entry in the password database; the empty name then becomes
    // "Unknown".
    const passwd* pw = ::getpwuid(::getuid());
    return usuarioSistema(pw ? QString::fromLocal8Bit(pw->pw_name) : QString());
}

QString descricaoSistemaOperacional()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion() + u')';
}

// The constructor is private, hence `new` instead of make_shared. A closed connection without a
// database name stays closed, and the session's calls send nothing until it is opened. If opening
// or starting the session throws, the caller gets no object.
std::shared_ptr<ILogDB> TLogDB::GetInstance(data::Connection* conexao)
{
    if (!conexao)
        throw Error(QStringLiteral("Obrigado informar a conexão!!!"));
    std::shared_ptr<TLogDB> log(new TLogDB(conexao));
    if (!conexao->connected() && !conexao->parameters().database.trimmed().isEmpty()) {
        conexao->open();
        log->iniciaLog();
    }
    return log;
}

// Silently does nothing while the connection is closed, so callers need no check of their own.
void TLogDB::executaSQL(const QString& sql)
{
    if (conectada())
        FConexaoFD->executeDirect(sql);
}

// `nomes` and `valores` are paired by position, then reordered to follow the placeholders of the
// SQL. The count is checked before the connection, so a mismatch throws even while nothing would
// be sent.
void TLogDB::executaComParametros(const QString& sql, const QStringList& nomes, const QVariantList& valores)
{
    if (nomes.size() != valores.size())
        throw Error(QStringLiteral("Quantidade de parametros e valores diferente."));
    if (!conectada())
        return;
    const data::PositionalSql posicional = data::toPositional(sql);
    QVariantList ordenados;
    for (const QString& nome : posicional.names) {
        const qsizetype i = nomes.indexOf(nome, 0);
        // A placeholder absent from `nomes` is bound as null. The match is case-sensitive.
        ordenados << (i >= 0 ? valores[i] : QVariant());
    }
    FConexaoFD->execute(posicional.sql, ordenados);
}

// A failure here is swallowed, so the chain of calls goes on and the caller cannot tell whether
// the skip list changed.
void TLogDB::executaExceptTables(const QString& texto)
{
    try {
        executaSQL(QStringLiteral("EXECUTE PROCEDURE EXEC_SESSION_EXCEPT_TABLES(") + quoted(texto.trimmed()) + QStringLiteral(");"));
    } catch (const Error&) {
    }
}

// Only the value is trimmed and quoted. `nome` goes into the SQL as it is, so it must be a fixed
// name without apostrophes.
void TLogDB::enviaContexto(const QString& nome, const QString& valor)
{
    executaSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('") + nome + QStringLiteral("', ") + quoted(valor.trimmed())
               + QStringLiteral(");"));
}

// The tool object gets the connection's own database and login, so these must be filled in before
// setParamsConfig. Without a connection it keeps its own values.
QString TLogDB::versaoClienteFirebird()
{
    TFDScripts scripts;
    if (FConexaoFD) {
        scripts._paramsConfig.Server_Port_Database = FConexaoFD->parameters().database.trimmed();
        scripts._paramsConfig.User_Name = FConexaoFD->parameters().user;
        scripts._paramsConfig.Password = FConexaoFD->parameters().password;
    }
    scripts.setParamsConfig();
    return scripts.getVrsFD();
}

// The client record and the session's id and time, enciphered: the database can tell that
// the session context came from this program.
QString TLogDB::provaSessao(QString& idConexao)
{
    // Stays -1 when the connection is closed or CADCLI has no row; the text to encipher is then
    // empty.
    idConexao = QStringLiteral("-1");
    QString registro;
    if (conectada()) {
        // The session id and the time come from the server in the same row as the client data, not
        // from this computer's clock.
        const data::DataSet cadcli = FConexaoFD->query(
            QStringLiteral("SELECT FIRST 1 X.PK_CADCLI, X.CGC, X.CLNT1, X.CID, X.EST, X.MEXER, CURRENT_CONNECTION AS IDSESSION, "
                           "CURRENT_TIMESTAMP AS DTHR FROM CADCLI X"));
        if (!cadcli.isEmpty()) {
            idConexao = cadcli.text(QStringLiteral("IDSESSION")).trimmed();
            // The id opens the text and follows each field: id 7 with fields A and B gives
            // "7A7B7". The order of the columns is part of the proof.
            registro = idConexao;
            for (const char* coluna : {"PK_CADCLI", "CGC", "CLNT1", "CID", "EST", "MEXER", "DTHR"})
                registro += cadcli.text(QLatin1String(coluna)).trimmed() + idConexao;
        }
    }
    // The fields were trimmed at their ends only; this removes inner spaces too, so "SAO PAULO"
    // counts as "SAOPAULO".
    registro.remove(u' ');
    return TEvCriptografa(Installation::current().sessionProofKey).TextToCriptoHex(registro);
}

// Each value is its own statement. An error stops the sequence and reaches the caller with the
// earlier values already sent. SESSION_LOG is not among them: logLigado and logDesligado set it.
ILogDB& TLogDB::iniciaLog()
{
    const QString caminho = QCoreApplication::applicationFilePath().trimmed();
    const QString arquivo = QFileInfo(caminho).fileName().trimmed();
    const QString so = descricaoSistemaOperacional();
    const IniFile ini(IniFile::findNoCase(diretorioIni(QStringLiteral("KRDO.INI")), QStringLiteral("krdo.ini")));
    // A missing file or key gives "TERMINAL".
    const QString tipo = ini.readString(QStringLiteral("KRDO"), QStringLiteral("Tipo"), QStringLiteral("TERMINAL"));
    const QString cabecalho = so.trimmed().isEmpty() ? QString() : QStringLiteral("Versão SO: ") + so;

    enviaContexto(QStringLiteral("SESSION_WEB"), sessaoWeb(caminho));
    enviaContexto(QStringLiteral("SESSION_PROCESSO_CAM"), caminho);
    enviaContexto(QStringLiteral("SESSION_PROCESSO_NOME"), arquivo);
    enviaContexto(QStringLiteral("SESSION_PROCESSO_VRS"), versaoExe());
    enviaContexto(QStringLiteral("SESSION_COMPUTADOR"), computadorComIp(nomeComputador(QSysInfo::machineHostName()), enderecoIP()));
    enviaContexto(QStringLiteral("SESSION_TIPOCNX"), tipo);
    enviaContexto(QStringLiteral("SESSION_USER_SO"), usuarioWindows());
    enviaContexto(QStringLiteral("SESSION_CONECTADO_FB"), versaoClienteFirebird());
    // Cut to 255 characters here, whereas logAddHeaderLog sends its text under the same context
    // name without cutting it.
    if (!cabecalho.trimmed().isEmpty())
        enviaContexto(QStringLiteral("SESSION_ADD_HEADER_LOG"), cabecalho.left(255));

    QString idConexao;
    // Must come before CH2 is built, because it also fills in `idConexao`.
    const QString hex = provaSessao(idConexao);
    enviaContexto(QStringLiteral("CH1"), hex.left(200));
    // With a proof of 200 characters or more and a four-digit id, 25 + 200 + 4 makes 229, and the
    // last piece fills the 26 left up to 255. The id therefore starts at a fixed offset, 225.
    enviaContexto(QStringLiteral("CH2"), (hex.left(25) + hex.left(200) + idConexao + hex.left(200)).left(255));
    return *this;
}

ILogDB& TLogDB::logLigado()
{
    executaSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'S');"));
    return *this;
}

ILogDB& TLogDB::logDesligado()
{
    executaSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N');"));
    return *this;
}

ILogDB& TLogDB::logNomeUsuarioKRDO(const QString& ANomeUsuarioKRDO)
{
    enviaContexto(QStringLiteral("SESSION_USER"), ANomeUsuarioKRDO);
    return *this;
}

ILogDB& TLogDB::logCpfUsuarioKRDO(const QString& ACpfUsuarioKRDO)
{
    enviaContexto(QStringLiteral("SESSION_CPF"), ACpfUsuarioKRDO);
    return *this;
}

ILogDB& TLogDB::logAddHeaderLog(const QString& ATexto)
{
    enviaContexto(QStringLiteral("SESSION_ADD_HEADER_LOG"), ATexto);
    return *this;
}

ILogDB& TLogDB::addTabelaIgnoraLog(const QString& ATabela)
{
    executaExceptTables(ATabela);
    return *this;
}

// Removal uses the same procedure with a '-' before the name: "CADCLI" is sent as "-CADCLI". A
// name that already starts with '-' is ignored, so no double sign is sent, and an empty name goes
// without the sign.
ILogDB& TLogDB::removeTabelaIgnoraLog(const QString& ATabela)
{
    const QString tabela = ATabela.trimmed();
    if (!tabela.startsWith(u'-'))
        executaExceptTables(tabela.isEmpty() ? tabela : u'-' + tabela);
    return *this;
}

// A blank text adds no entry. The text is bound as a parameter, so apostrophes in it need no
// doubling; only the integer `ADB` is written into the SQL.
ILogDB& TLogDB::addTextoLog(const QString& ATexto, int ADB)
{
    if (!ATexto.trimmed().isEmpty())
        executaComParametros(QStringLiteral("EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, 'MSG', NULL, %1);").arg(ADB),
                             {QStringLiteral("TEXTOLOG")}, {ATexto.trimmed()});
    return *this;
}

// As above, with the action's name in place of the fixed 'MSG'; the table stays NULL.
ILogDB& TLogDB::addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, int ADB)
{
    if (!ATexto.trimmed().isEmpty())
        executaComParametros(QStringLiteral("EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, %1, NULL, %2);")
                                 .arg(quoted(TEnumConverter::nome(AAcao).toUpper().trimmed()))
                                 .arg(ADB),
                             {QStringLiteral("TEXTOLOG")}, {ATexto.trimmed()});
    return *this;
}

ILogDB& TLogDB::addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, const QString& ATabela, int ADB)
{
    if (ATexto.trimmed().isEmpty())
        return *this;
    // A blank table becomes the bare word NULL, not a quoted string; "cadcli" becomes 'CADCLI'.
    const QString tabela = ATabela.trimmed().isEmpty() ? QStringLiteral("NULL") : quoted(ATabela.toUpper().trimmed());
    executaComParametros(QStringLiteral("EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, %1, %2, %3);")
                             .arg(quoted(TEnumConverter::nome(AAcao)), tabela)
                             .arg(ADB),
                         {QStringLiteral("TEXTOLOG")}, {ATexto.trimmed()});
    return *this;
}

} // namespace zumar
