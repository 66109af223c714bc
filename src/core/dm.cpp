/*
 * Opens the program's two Firebird databases and prepares the data sets that depend on them. The
 * constructor sets the global DM and installs a hook on each connection; the hook runs before a
 * connect, fills in path and credentials, or throws so that the connect does not happen.
 * DataModuleCreate then opens the main connection, whose hook takes the year from KRDO.INI and
 * derives the file name from it, and only afterwards builds the client record. Data sets learn the
 * current entity through a callback that reads that record.
 */
#include "core/dm.h"

#include "core/data/firebird_client.h"
#include "core/ini_file.h"
#include "core/installation.h"
#include "core/paths.h"
#include "core/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace zumar {

namespace {

QString iniKrdo(const QString& nome)
{
    return IniFile::findNoCase(diretorioIni(QStringLiteral("KRDO.INI")), nome);
}

// Runs in the constructor and again in each connect hook, so a connect uses the credentials
// Installation holds at that moment.
void aplicaCredenciais(data::Connection& conexao)
{
    conexao.parameters().user = Installation::current().databaseUser;
    conexao.parameters().password = Installation::current().databasePassword;
}

// "não encontrada" only for a file that is not there: one held by another program, one that
// cannot be read, or a server that does not answer, says so.
QString mensagemBase(SituacaoBase situacao, const QString& base, const QString& nome, const QString& pasta)
{
    switch (situacao) {
    case SituacaoBase::ServidorSemResposta:
        // The server name is the part of the path before the first colon: "servidor:/dados/" gives
        // "servidor". No other case reads `pasta`, so callers may leave it empty for them.
        return base + u' ' + nome + QStringLiteral(" não pôde ser aberta: o servidor de banco de dados \"%1\" não responde!!! "
                                                   "O Sistema será finalizado.")
                                        .arg(pasta.section(u':', 0, 0));
    case SituacaoBase::EmUso:
        return base + u' ' + nome + QStringLiteral(" está em uso por outro programa e não pôde ser aberta!!! O Sistema será finalizado.");
    case SituacaoBase::Ilegivel:
        return base + u' ' + nome
            + QStringLiteral(" não pôde ser aberta: o arquivo não pode ser lido ou não é uma base de dados!!! O Sistema será finalizado.");
    default:
        return base + QStringLiteral(" não encontrada ") + nome + QStringLiteral("!!! O Sistema será finalizado.");
    }
}

} // namespace

TDM::TDM()
{
    DM = this;
    defineCamposLog(CdsLog);
    CdsLog.createDataSet();
    CdsXml.createDataSet();
    Conexao.setBeforeConnect([this](data::Connection& c) { ConexaoBeforeConnect(c); });
    ConexaoPCASP.setBeforeConnect([this](data::Connection& c) { ConexaoPCASPBeforeConnect(c); });
    aplicaCredenciais(Conexao);
    aplicaCredenciais(ConexaoPCASP);
    cdsEventos.setSql(QStringLiteral("SELECT EVENTO, NOME, SEQ_EVENTO FROM EVENTO\r\nWHERE\r\n    ANO =:ANO\r\nAND UF =:UF\r\nORDER BY SEQ_EVENTO"));
    qrLogo.setSql(QStringLiteral("select * from logo"));
    QrCliente.setSql(QStringLiteral("select * from cadcli"));
    cdsJulgamento_Contas.setSql(QStringLiteral("SELECT\r\n*\r\nFROM JULGAMENTO_CONTAS"));
    // The callback goes through DM on every call, so it follows a reloaded client record. It
    // answers -1 while there is none, which includes the time TCadCli is being built.
    data::DataSet::setEntitySource([] { return DM && DM->CadCli ? DM->CadCli->DB() : -1; });
}

// The client record was built on Conexao, so it is released while the connection still exists. The
// entity callback goes next, and DM is cleared only if it still points to this instance.
TDM::~TDM()
{
    CadCli.reset();
    data::DataSet::setEntitySource({});
    if (DM == this)
        DM = nullptr;
}

void defineCamposLog(data::DataSet& log)
{
    const std::pair<const char*, int> colunas[] = {{"ARQUIVO", 100}, {"TIPOERRO", 30}, {"PROBLEMA", 255}, {"CORRECAO", 255}};
    for (const auto& [nome, tamanho] : colunas) {
        data::Field campo;
        campo.name = campo.label = QString::fromLatin1(nome);
        campo.size = tamanho;
        log.addField(campo);
    }
}

// The old record is dropped first, so if open() or its hook throws, CadCli stays null instead of
// describing an earlier connection.
void TDM::DataModuleCreate()
{
    CadCli.reset();
    Conexao.open();
    CadCli = std::make_unique<TCadCli>(Conexao, -1);
}

// Checks run from the most basic up: client library, INI file, year, database file. Each relies on
// the one before, and the first failure throws. The parameters are filled in only after the
// checks.
void TDM::ConexaoBeforeConnect(data::Connection& sender)
{
    CNX_VRS_FIREBIRD.clear();
    DB_VRS_FIREBIRD.clear();
    // A database that cannot be opened ends the program with one message: the connect is not
    // attempted, so the driver's own text never follows it.
    if (!data::fb::clientLibraryAvailable()) {
        solicitaTermino();
        throw BaseIndisponivel(
            QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado "
                           "(dbxfb.dlll) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o atualizador "
                           "automático e marque a opção \"Biblioteca para Conexão Nova\" .\r\rO Sistema será finalizado."));
    }
    const QString arquivoIni = iniKrdo(QStringLiteral("Krdo.ini"));
    if (!QFileInfo::exists(arquivoIni)) {
        solicitaTermino();
        throw BaseIndisponivel(QStringLiteral("O arquivo KRDO.INI não foi encontrado na pasta \"%1\"!!! O Sistema será finalizado.")
                                   .arg(QDir::toNativeSeparators(QFileInfo(arquivoIni).absolutePath())));
    }
    const IniFile ini = IniFile::cached(arquivoIni);
    // "2007" is passed as the default for the year. The value feeds the file name below, so "2024"
    // leads to KRDO2024.FDB.
    ano = ini.readString(QStringLiteral("KRDO"), QStringLiteral("ano"), QStringLiteral("2007"));
    mExercicio = ano;
    static const QRegularExpression quatroDigitos(QStringLiteral("^\\d{4}$"));
    if (!quatroDigitos.match(ano).hasMatch())
        throw ConfigurationError(
            QStringLiteral("O ano \"%1\" do arquivo KRDO.INI não é válido: informe quatro dígitos na chave Ano.").arg(ano));
    const QString nome = QStringLiteral("KRDO") + ano + QStringLiteral(".FDB");
    const SituacaoBase situacao = verificaBase(nome, QStringLiteral("D"));
    // A connection tagged 33 goes on even when the check did not report Aberta. With another tag,
    // the tag is reset, termination is requested and the connect is abandoned.
    if (situacao != SituacaoBase::Aberta && sender.tag != 33) {
        sender.tag = 0;
        solicitaTermino();
        throw BaseIndisponivel(mensagemBase(situacao, QStringLiteral("Base de Dados do sistema"), nome,
                                            situacao == SituacaoBase::ServidorSemResposta ? caminhoBase(QStringLiteral("B")) : QString()));
    }
    // Path and file name are joined as they are, so caminhoBase must return text that already ends
    // in a separator.
    sender.parameters().database = caminhoBase(QStringLiteral("B")) + nome;
    aplicaCredenciais(sender);
    sender.parameters().pageBuffers = Installation::current().databaseCachePages;
}

// The events database has a fixed name with no year in it, so this hook does not need KRDO.INI.
// Page buffers are left as they were, unlike on the main connection.
void TDM::ConexaoPCASPBeforeConnect(data::Connection& sender)
{
    const QString nome = QStringLiteral("TCE_PCASP.FDB");
    const SituacaoBase situacao = verificaBase(nome, QStringLiteral("TD"));
    if (situacao == SituacaoBase::Aberta) {
        sender.parameters().database = caminhoBase(QStringLiteral("TB")) + nome;
        aplicaCredenciais(sender);
        return;
    }
    throw BaseIndisponivel(mensagemBase(situacao, QStringLiteral("Base de Dados com os Eventos Contábeis"), nome,
                                        situacao == SituacaoBase::ServidorSemResposta ? caminhoBase(QStringLiteral("TB")) : QString()));
}

// These five return a null string, so the Krdo_ accessors of TdmBase are empty, as is the user
// name the audit log hands to its trigger session.
QString getKRDO_Empresa() { return {}; }
QString getKRDO_Login() { return {}; }
QString getKRDO_Usuario() { return {}; }
QString getKRDO_Codigo() { return {}; }
QString getKRDO_Pk_Senha() { return {}; }

} // namespace zumar
