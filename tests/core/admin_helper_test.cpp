#include "core/dm.h"
#include "core/fd_scripts.h"
#include "core/local_service.h"
#include "support/file_tools.h"
#include "support/firebird_server.h"
#include "support/test_databases.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QtEndian>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTest>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace zumar;
using zumar::test::KrdoDatabase;

namespace {

struct Divisao {
    const char* nome;
    QString texto;
    PartesConexao esperado;
};

class ConnectionText : public ::testing::TestWithParam<Divisao> {};

TEST_P(ConnectionText, SplitsServerPortAndDatabase)
{
    const PartesConexao p = separaServidorPortaBase(GetParam().texto, u"localhost"_qs, u"3050"_qs);
    EXPECT_EQ(p.servidor, GetParam().esperado.servidor);
    EXPECT_EQ(p.porta, GetParam().esperado.porta);
    EXPECT_EQ(p.database, GetParam().esperado.database);
    EXPECT_EQ(p.remoto, GetParam().esperado.remoto);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConnectionText,
    ::testing::Values(
        Divisao{"ServerPortAndDrivePath", u"srvcontab/3051:C:\\KRDO_8\\ARQ2026\\KRDO2026.FDB"_qs,
                {u"srvcontab"_qs, u"3051"_qs, u"C:\\KRDO_8\\ARQ2026\\KRDO2026.FDB"_qs, true}},
        Divisao{"DrivePathAloneIsTakenWhole", u"C:\\KRDO_8\\KRDO2026.FDB"_qs, {u"localhost"_qs, u"3050"_qs, u"C:\\KRDO_8\\KRDO2026.FDB"_qs, false}},
        Divisao{"ServerPortAndSlashPath", u" 10.0.0.2 / 3050 : /dados/KRDO2026.FDB "_qs, {u"10.0.0.2"_qs, u"3050"_qs, u"/dados/KRDO2026.FDB"_qs, true}},
        Divisao{"LocalPathIsTakenWhole", u"/dados/KRDO2026.FDB"_qs, {u"localhost"_qs, u"3050"_qs, u"/dados/KRDO2026.FDB"_qs, false}},
        Divisao{"AliasIsTakenWhole", u"KRDO2026"_qs, {u"localhost"_qs, u"3050"_qs, u"KRDO2026"_qs, false}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ConnectedPrograms, OneLinePerRowAndDotsAfterAFullPage)
{
    EXPECT_EQ(listaProcessos({{u" 10.0.0.7/ "_qs, u"krdo.exe "_qs}}, 20), u"10.0.0.7/ krdo.exe\r"_qs);
    const QList<QPair<QString, QString>> cheia(20, {u"10.0.0.7/"_qs, u"zumar"_qs});
    EXPECT_TRUE(listaProcessos(cheia, 20).endsWith(u"zumar\r..."_qs));
    EXPECT_EQ(listaProcessos({}, 20), QString());
}

TEST(ScriptText, StatementsByTerminatorKeepingQuotesAndDroppingComments)
{
    const QString script = u"-- comentário\ncreate table T (A varchar(10));\ninsert into T values ('a;b');\n"
                           "SET TERM ^ ;\ncreate procedure P as begin insert into T values ('x'); end^\nSET TERM ; ^\n"
                           "/* fim */ commit work;\n"_qs;
    EXPECT_EQ(comandosScript(script),
              (QStringList{u"create table T (A varchar(10))"_qs, u"insert into T values ('a;b')"_qs,
                           u"create procedure P as begin insert into T values ('x'); end"_qs, u"commit work"_qs}));
}

// The helper on a copy of the stand-in database, on the embedded engine.
class AdminHelper : public KrdoDatabase {
protected:
    void SetUp() override
    {
        KrdoDatabase::SetUp();
        m_conexao.close();
        m_helper._paramsConfig.Server_Port_Database = m_path;
        m_helper._paramsConfig.User_Name = u"SYSDBA"_qs;
        m_helper.setParamsConfig();
    }
    QStringList rows(const QString& path, const QString& sql)
    {
        data::Connection c;
        c.parameters().database = path;
        const data::DataSet d = c.query(sql);
        QStringList out;
        for (int i = 1; i <= d.recordCount(); ++i)
            out << d.textAt(d.rowOfRecNo(i), 0);
        return out;
    }

    TFDScripts m_helper;
};

TEST_F(AdminHelper, VersionsOfTheEngineAndOfTheDatabase)
{
    EXPECT_TRUE(m_helper.getVrsFD().contains(u"Firebird 3.0"_qs));
    EXPECT_EQ(m_helper._getParams.GetDescFD, u"FireBird 3.0"_qs);
    EXPECT_EQ(m_helper._getParams.GetSiglaFD, u"FB30"_qs);
    EXPECT_TRUE(m_helper._getParams.GetVrsFBClientRequired.isEmpty());
    // Firebird 3 writes ODS 12.0, which the family table does not list
    EXPECT_EQ(m_helper.getVrsDB(), u"FireBird OSD 12.0"_qs);
    EXPECT_EQ(m_helper._getParams.GetSiglaODS, u"12.0"_qs);
    EXPECT_EQ(m_helper._getParams.GetDescPageSize, u"Pag. "_qs + m_helper._getParams.GetPageSize);

    m_helper._paramsConfig.User_Name.clear();
    EXPECT_EQ(m_helper.getVrsFD(), QString());
    EXPECT_TRUE(m_helper._getParams.GetDescFD.isEmpty());
}

TEST_F(AdminHelper, BackupThenRestoreGivesTheSameRows)
{
    const QString sql = u"select CLNT1 || '|' || coalesce(CID, '') from CADCLI"_qs;
    {
        data::Connection c;
        c.parameters().database = m_path;
        c.execute(u"update CADCLI set CID = 'BOA VISTA D''OESTE'"_qs);
    }
    const QString backup = m_dir.filePath(u"copia.fbk"_qs);
    QStringList progresso;
    ASSERT_TRUE(m_helper.execBackup(backup, false, &progresso));
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_FALSE(progresso.isEmpty());
    EXPECT_FALSE(progresso.join(u'\n').contains(u"SYSDBA"_qs));   // user names masked

    const QString restaurada = m_dir.filePath(u"RESTAURADA.FDB"_qs);
    m_helper._paramsConfig.Server_Port_Database = restaurada;
    m_helper.setParamsConfig();
    QStringList linhas;
    ASSERT_TRUE(m_helper.execRestore(backup, true, &linhas));
    EXPECT_TRUE(m_helper.pErrorRestoreExec.isEmpty()) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(rows(restaurada, sql), rows(m_path, sql));
    EXPECT_EQ(rows(restaurada, sql).value(0).section(u'|', 1), u"BOA VISTA D'OESTE"_qs);
    EXPECT_FALSE(m_helper.execBackup(u"  "_qs));   // no file: nothing done
}

TEST_F(AdminHelper, RestoreNeverReplacesADatabaseInUseNorTheProgramsOwn)
{
    const QString backup = m_dir.filePath(u"copia.fbk"_qs);
    ASSERT_TRUE(m_helper.execBackup(backup));
    const QString antes = rows(m_path, u"select count(*) from RDB$RELATIONS"_qs).join(u',');
    {
        data::Connection emUso;
        emUso.parameters().database = m_path;
        emUso.open();
        EXPECT_THROW(m_helper.execRestore(backup), Error);
        EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"em uso"_qs)) << m_helper.pErrorRestoreExec.toStdString();
    }
    {
        TDM dm;   // the program's own connection names the same file, even while closed
        dm.Conexao.parameters().database = m_path;
        EXPECT_THROW(m_helper.execRestore(backup), Error);
        EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"que o sistema está usando"_qs));
    }
    EXPECT_EQ(rows(m_path, u"select count(*) from RDB$RELATIONS"_qs).join(u','), antes);
    EXPECT_TRUE(m_helper.execRestore(backup));   // nobody uses it any more
}

TEST_F(AdminHelper, ValidationAndSweepOfAHealthyDatabaseReportNothing)
{
    QStringList linhas;
    EXPECT_TRUE(m_helper.execAnalyze(false, &linhas));
    EXPECT_TRUE(m_helper.pErrorValidateExec.isEmpty());
    EXPECT_TRUE(linhas.isEmpty()) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(m_helper.execSweep(false, &linhas));
    EXPECT_TRUE(m_helper.pErrorValidateExec.isEmpty());
    EXPECT_TRUE(linhas.isEmpty()) << linhas.join(u'\n').toStdString();
}

TEST_F(AdminHelper, ValidationOfADamagedCopyReportsIt)
{
    {
        data::Connection c;
        c.parameters().database = m_path;
        c.executeDirect(u"create table DANO (A varchar(200))"_qs);
        for (int i = 0; i < 200; ++i)   // varied text, so that it is stored as written
            c.execute(u"insert into DANO values (?)"_qs,
                      {u"ZDANO"_qs + QString::fromLatin1(QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Sha1).toHex())});
    }
    QFile arquivo(m_path);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    const QByteArray bytes = arquivo.readAll();
    const qsizetype pagina = bytes.lastIndexOf("ZDANO");
    ASSERT_GT(pagina, 0);
    arquivo.seek(pagina - pagina % 8192);   // the data page that holds a row of the table
    arquivo.write(QByteArray(64, '\xEE'));
    arquivo.close();

    // The report names the damaged table or page, wherever it arrives.
    QStringList linhas;
    try {
        m_helper.execAnalyze(false, &linhas);
    } catch (const Error&) {
    }
    const QString relato = linhas.join(u'\n') + u'\n' + m_helper.pErrorValidateExec;
    EXPECT_TRUE(relato.contains(u"DANO"_qs) || relato.contains(u"page"_qs, Qt::CaseInsensitive)) << relato.toStdString();
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// A restore that fails at any step leaves the database byte for byte as it was, readable,
// and no new file beside it.
class FailedRestore : public AdminHelper {
protected:
    void SetUp() override
    {
        AdminHelper::SetUp();
        m_backup = m_dir.filePath(u"copia.fbk"_qs);
        ASSERT_TRUE(m_helper.execBackup(m_backup));
        m_antes = digest(m_path);
    }
    void expectUntouched(bool semSobras = true)
    {
        EXPECT_EQ(digest(m_path), m_antes);
        expectReadable(semSobras);
    }
    void expectReadable(bool semSobras = true)
    {
        EXPECT_EQ(rows(m_path, u"select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'CADCLI'"_qs), QStringList{u"1"_qs});
        if (semSobras)
            EXPECT_EQ(QDir(m_dir.path()).entryList({u".*.fdb"_qs}, QDir::Files | QDir::Hidden), QStringList());
    }

    QString m_backup;
    QByteArray m_antes;
};

// A backup cut anywhere, even before the engine has made the new database, is told as cut.
TEST_F(FailedRestore, AnIncompleteBackupFailsLoudly)
{
    QFile inteira(m_backup);
    ASSERT_TRUE(inteira.open(QIODevice::ReadOnly));
    const QByteArray bytes = inteira.readAll();
    for (const qsizetype corte : {qsizetype(20), bytes.size() / 2}) {
        const QString metade = m_dir.filePath(u"metade.fbk"_qs);
        test::escreve(metade, bytes.left(corte));
        m_antes = digest(m_path);   // the last round's reading moved its header
        EXPECT_THROW(m_helper.execRestore(metade), Error);
        EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(
            u"A restauração não chegou ao fim: a cópia de segurança está incompleta ou danificada. A base de dados de destino não foi alterada."_qs))
            << corte << " bytes: " << m_helper.pErrorRestoreExec.toStdString();
        expectUntouched();
    }
}

TEST_F(FailedRestore, ADatabaseThatAServerHoldsIsRefused)
{
    test::FirebirdServer servidor;
    data::Connection peloServidor;
    peloServidor.parameters().database = servidor.address(m_path);
    peloServidor.parameters().password = test::FirebirdServer::password();
    ASSERT_EQ(peloServidor.query(u"select count(*) as N from CADCLI"_qs).text(u"N"_qs), u"1"_qs);
    m_antes = digest(m_path);

    EXPECT_THROW(m_helper.execRestore(m_backup), Error);
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"está em uso por outro programa ou servidor"_qs))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(digest(m_path), m_antes);
    EXPECT_EQ(peloServidor.query(u"select count(*) as N from CADCLI"_qs).text(u"N"_qs), u"1"_qs);
    peloServidor.close();
    servidor.stop();
    expectReadable();
}

// A disk that fills up, without root: no file of this process or its children grows past
// `bytes` while it lives; past it a write fails (SIGXFSZ ignored) as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

void addVolume(const QString& path)
{
    data::Connection c;
    c.parameters().database = path;
    test::addVolume(c);
}

QStringList hiddenFiles(const QString& folder)
{
    return QDir(folder).entryList({u".*"_qs}, QDir::Files | QDir::Hidden);
}

// The engine that fails on the full disk (it may abort) runs in the helper's own child
// process: this program goes on, the database stays, the partial copy goes, the cause is told.
TEST_F(FailedRestore, AFullDiskLeavesTheDatabase)
{
    const rlim_t limite = 2 << 20;   // above the engine's lock files, below the database
    ASSERT_GT(QFileInfo(m_path).size(), qint64(limite));
    {
        const FileSizeLimit cheio(limite);
        EXPECT_THROW(m_helper.execRestore(m_backup), Error);
    }
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"A restauração falhou: "_qs)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"faltou espaço em disco"_qs)
                || m_helper.pErrorRestoreExec.contains(u"terminou de forma anormal"_qs))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"\rDetalhe: "_qs));
    expectUntouched();
}

// A real file system that fills up during the restore: the room rule lets it start (the backup
// restores into more than twice its size), the disk runs out half-way.
TEST_F(FailedRestore, ARealDiskThatFillsUpLeavesTheDatabase)
{
    addVolume(m_path);
    const QString volume = m_dir.filePath(u"volume.fbk"_qs);
    ASSERT_TRUE(m_helper.execBackup(volume));
    const qint64 copia = QFileInfo(volume).size();
    test::SmallDisk disco(QFileInfo(test::templateDatabase(u"krdo"_qs)).size() + 2 * copia + (1 << 20));
    if (!disco.mounted())
        GTEST_SKIP() << "a real full disk needs a tmpfs mount, which only root may make; the file-size limit test covers the rest";
    const QString alvo = test::copyTemplate(u"krdo"_qs, disco.path(), u"ALVO.FDB"_qs);
    const QByteArray antes = digest(alvo);
    m_helper._paramsConfig.Server_Port_Database = alvo;
    m_helper.setParamsConfig();

    EXPECT_THROW(m_helper.execRestore(volume), Error);
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"A restauração falhou: "_qs)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"faltou espaço em disco"_qs)
                || m_helper.pErrorRestoreExec.contains(u"terminou de forma anormal"_qs))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(digest(alvo), antes);
    EXPECT_EQ(hiddenFiles(disco.path()), QStringList());
    EXPECT_GT(disco.available(), 2 * copia);   // the room is back
}

// Before anything is written, a folder without room for the new copy is refused with the
// folder, the room needed and the room free.
TEST_F(AdminHelper, AFolderWithoutRoomIsRefusedBeforeAnything)
{
    test::SmallDisk disco(QFileInfo(m_path).size() + (5 << 20));
    if (!disco.mounted())
        GTEST_SKIP() << "a real full disk needs a tmpfs mount, which only root may make";
    const QString pasta = QDir::cleanPath(disco.path());
    const QString backup = m_dir.filePath(u"copia.fbk"_qs);
    ASSERT_TRUE(m_helper.execBackup(backup));
    const QString antigo = disco.path() + u"copia.fbk"_qs;
    ASSERT_TRUE(QFile::copy(backup, antigo));
    const QString alvo = test::copyTemplate(u"krdo"_qs, disco.path(), u"ALVO.FDB"_qs);
    disco.fillUntil(3 << 20);   // less than the database, more than its records
    ASSERT_LT(disco.available(), QFileInfo(m_path).size());
    EXPECT_TRUE(m_helper.execBackup(antigo)) << m_helper.pErrorBackupExec.toStdString();
    disco.fillUntil(1 << 20);
    const QByteArray alvoAntes = digest(alvo), antigoAntes = digest(antigo);

    EXPECT_THROW(m_helper.execBackup(antigo), Error);   // a backup needs room for the database's records
    const QRegularExpression semEspaco(u"^Não há espaço para a cópia de segurança na pasta \"%1\": são necessários 1,3 MB "
                                       "\\(as páginas de registros da base, que a cópia leva\\) e há (1(,0)? MB|1\\.0\\d\\d,\\d kB) livres\\. "
                                       "Nada foi alterado\\.$"_qs
                                           .arg(QRegularExpression::escape(pasta)));
    EXPECT_TRUE(semEspaco.match(m_helper.pErrorBackupExec).hasMatch()) << m_helper.pErrorBackupExec.toStdString();

    m_helper._paramsConfig.Server_Port_Database = alvo;
    m_helper.setParamsConfig();
    EXPECT_THROW(m_helper.execRestore(backup), Error);   // a restore needs at least the current database's size
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"Não há espaço para a restauração na pasta \"%1\": são necessários 5,9 MB"_qs.arg(pasta)))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(digest(alvo), alvoAntes);
    EXPECT_EQ(digest(antigo), antigoAntes);
    EXPECT_EQ(hiddenFiles(disco.path()), QStringList());
}

// Only the helper's own hidden copies beside the target, open by no engine, are removed, and named.
TEST_F(FailedRestore, LeftoversOfInterruptedRunsAreRemovedAndNamed)
{
    struct Sobra {
        QString nome;
        int idadeEmSegundos;   // negative: written after the operation began
        bool removida;
    };
    const Sobra sobras[] = {
        {u".KRDO2026.FDB.0123abcd.fdb"_qs, 3600, true},
        {u".KRDO2026.FDB.89abcdef.fdb"_qs, -3600, true},     // newer, but no running operation holds the target
        {u".OUTRA.FDB.0123abcd.fdb"_qs, 3600, false},        // beside another database
        {u".KRDO2026.FDB.0123abcd.fdb.old"_qs, 3600, false},
        {u"KRDO2026.FDB.0123abcd.fdb"_qs, 3600, false},
        {u".KRDO2026.FDB.0123ABCD.fdb"_qs, 3600, false},
        {u".KRDO2026.FDB.00000001.fdb"_qs, 3600, false},     // held open below
    };
    for (const Sobra& s : sobras) {
        ASSERT_TRUE(QFile::copy(m_path, m_dir.filePath(s.nome)));
        QFile arquivo(m_dir.filePath(s.nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
        arquivo.setFileTime(QDateTime::currentDateTime().addSecs(-s.idadeEmSegundos), QFileDevice::FileModificationTime);
    }
    data::Connection aberta;   // an engine has it open: a restore still running
    aberta.parameters().database = m_dir.filePath(u".KRDO2026.FDB.00000001.fdb"_qs);
    aberta.open();

    QStringList linhas;
    ASSERT_TRUE(m_helper.execRestore(m_backup, false, &linhas)) << m_helper.pErrorRestoreExec.toStdString();
    const QString aviso = u"Removidas sobras de operações anteriores interrompidas, na pasta \"%1\": \".KRDO2026.FDB.0123abcd.fdb\", "
                          "\".KRDO2026.FDB.89abcdef.fdb\"."_qs
                              .arg(QDir::cleanPath(m_dir.path()));
    EXPECT_EQ(m_helper.pAvisosExec, aviso);
    EXPECT_TRUE(linhas.contains(aviso));
    for (const Sobra& s : sobras)
        EXPECT_EQ(QFile::exists(m_dir.filePath(s.nome)), !s.removida) << s.nome.toStdString();

    const QString velha = m_dir.filePath(u".copia.fbk.0badf00d.fbk"_qs);   // a backup's own
    ASSERT_TRUE(QFile::copy(m_backup, velha));
    QFile arquivo(velha);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    arquivo.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    arquivo.close();
    ASSERT_TRUE(m_helper.execBackup(m_backup));
    EXPECT_FALSE(QFile::exists(velha));
    EXPECT_TRUE(m_helper.pAvisosExec.contains(u"\".copia.fbk.0badf00d.fbk\""_qs)) << m_helper.pAvisosExec.toStdString();
}

// A backup over an older one on a disk that fills up (a file-size limit, without root) keeps
// the older one whole.
TEST_F(AdminHelper, ABackupThatFailsKeepsTheOlderOne)
{
    const QString backup = m_dir.filePath(u"copia.fbk"_qs);
    ASSERT_TRUE(m_helper.execBackup(backup));
    const QByteArray antes = digest(backup);
    addVolume(m_path);
    {
        const FileSizeLimit cheio(3 << 20);   // above the engine's lock files, below the new backup
        EXPECT_THROW(m_helper.execBackup(backup), Error);
    }
    EXPECT_TRUE(m_helper.pErrorBackupExec.startsWith(u"A cópia de segurança falhou: faltou espaço em disco"_qs))
        << m_helper.pErrorBackupExec.toStdString();
    EXPECT_EQ(digest(backup), antes);
    EXPECT_EQ(hiddenFiles(m_dir.path()), QStringList());
}

QString cidade(const QString& base)
{
    data::Connection c;
    c.parameters().database = base;
    return c.query(u"select CID from CADCLI"_qs).text(u"CID"_qs);
}

void mudaCidade(const QString& base, const QString& nome)
{
    data::Connection c;
    c.parameters().database = base;
    c.execute(u"update CADCLI set CID = ?"_qs, {nome});
}

// A backup never goes over the database it copies, nor over a database an engine has open;
// both stay as they were and go on working.
TEST_F(AdminHelper, ABackupOverADatabaseIsRefused)
{
    const QByteArray antes = digest(m_path);
    EXPECT_THROW(m_helper.execBackup(m_path), Error);
    EXPECT_TRUE(m_helper.pErrorBackupExec.startsWith(u"A cópia de segurança foi recusada: o arquivo \"%1\" é a própria base de dados."_qs
                                                         .arg(m_path)))
        << m_helper.pErrorBackupExec.toStdString();
    EXPECT_EQ(digest(m_path), antes);

    const QString outra = test::copyTemplate(u"krdo"_qs, m_dir.path(), u"OUTRA.FDB"_qs);
    data::Connection emUso;
    emUso.parameters().database = outra;
    emUso.open();
    const QByteArray outraAntes = digest(outra);
    EXPECT_THROW(m_helper.execBackup(outra), Error);
    EXPECT_TRUE(m_helper.pErrorBackupExec.contains(u"é uma base de dados em uso"_qs)) << m_helper.pErrorBackupExec.toStdString();
    EXPECT_EQ(digest(outra), outraAntes);
    EXPECT_EQ(emUso.query(u"select count(*) as N from CADCLI"_qs).text(u"N"_qs), u"1"_qs);
    EXPECT_EQ(hiddenFiles(m_dir.path()), QStringList());
}

// A target reached through a link: the file the link points to gets the new contents and the
// link stays a link, for a restore and for a backup.
TEST_F(AdminHelper, ALinkedTargetReplacesTheFileItPointsTo)
{
    mudaCidade(m_path, u"DA COPIA"_qs);
    const QString backup = m_dir.filePath(u"copia.fbk"_qs);
    ASSERT_TRUE(m_helper.execBackup(backup));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"real"_qs));
    const QString real = test::copyTemplate(u"krdo"_qs, m_dir.filePath(u"real"_qs), u"BASE.FDB"_qs);
    const QString link = m_dir.filePath(u"BASE.FDB"_qs);
    ASSERT_TRUE(QFile::link(real, link));
    m_helper._paramsConfig.Server_Port_Database = link;
    m_helper.setParamsConfig();

    ASSERT_TRUE(m_helper.execRestore(backup)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(cidade(real), u"DA COPIA"_qs);

    const QString copiaReal = m_dir.filePath(u"real/copia-real.fbk"_qs);
    const QString copiaLink = m_dir.filePath(u"copia-link.fbk"_qs);
    ASSERT_TRUE(QFile::copy(backup, copiaReal));
    ASSERT_TRUE(QFile::link(copiaReal, copiaLink));
    mudaCidade(m_path, u"NOVA COPIA"_qs);
    m_helper._paramsConfig.Server_Port_Database = m_path;
    m_helper.setParamsConfig();
    ASSERT_TRUE(m_helper.execBackup(copiaLink)) << m_helper.pErrorBackupExec.toStdString();
    EXPECT_TRUE(QFileInfo(copiaLink).isSymLink());
    EXPECT_NE(digest(copiaReal), digest(backup));
    m_helper._paramsConfig.Server_Port_Database = real;
    m_helper.setParamsConfig();
    ASSERT_TRUE(m_helper.execRestore(copiaLink)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(cidade(real), u"NOVA COPIA"_qs);
}

// The file a backup or restore replaces keeps its owner, group and permissions (owner and group
// only where this process may give a file away: root); a name that ends in a blank is that
// file's name, not the one without it.
TEST_F(AdminHelper, AReplacedFileKeepsItsOwnerGroupModeAndName)
{
    const QString backup = m_dir.filePath(u"copia.fbk"_qs);
    ASSERT_TRUE(m_helper.execBackup(backup));
    const QString alvo = test::copyTemplate(u"krdo"_qs, m_dir.path(), u"ALVO.FDB"_qs);
    const bool root = ::geteuid() == 0;
    const uid_t dono = root ? 65534 : ::geteuid();   // nobody
    const gid_t grupo = root ? 65534 : ::getegid();
    for (const auto& [arquivo, modo] : {std::pair{alvo, 0604}, std::pair{backup, 0640}}) {
        ASSERT_EQ(::chown(QFile::encodeName(arquivo).constData(), dono, grupo), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(arquivo).constData(), modo), 0);
    }
    ASSERT_TRUE(m_helper.execBackup(backup)) << m_helper.pErrorBackupExec.toStdString();
    m_helper._paramsConfig.Server_Port_Database = alvo;
    m_helper.setParamsConfig();
    ASSERT_TRUE(m_helper.execRestore(backup)) << m_helper.pErrorRestoreExec.toStdString();
    for (const auto& [arquivo, modo] : {std::pair{alvo, 0604}, std::pair{backup, 0640}}) {
        struct stat dados {};
        ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &dados), 0);
        EXPECT_EQ(dados.st_mode & 07777, static_cast<mode_t>(modo)) << arquivo.toStdString();
        EXPECT_EQ(dados.st_uid, dono) << arquivo.toStdString();
        EXPECT_EQ(dados.st_gid, grupo) << arquivo.toStdString();
    }

    m_helper._paramsConfig.Server_Port_Database = m_path;
    m_helper.setParamsConfig();
    const QByteArray antes = digest(backup);
    ASSERT_TRUE(m_helper.execBackup(backup + u"  "_qs)) << m_helper.pErrorBackupExec.toStdString();
    EXPECT_EQ(digest(backup), antes);
    EXPECT_TRUE(QFileInfo(backup + u"  "_qs).isFile());
}

// An analysis reports and mends nothing: a damaged pointer page that sends the engine's mending
// far past the file's end leaves every page as it was (but the header and the transaction
// inventory, which any attachment that reads moves), and the message blames no disk.
TEST_F(AdminHelper, AnalysisOfADamagedDatabaseChangesNothing)
{
    {
        data::Connection c;
        c.parameters().database = m_path;
        c.executeDirect(u"create table DANO (A varchar(200))"_qs);
        c.executeDirect(u"execute block as declare i int = 0; begin while (i < 2000) do begin "
                         "insert into DANO values ('ZDANO' || hash(:i) || 'x' || :i); i = i + 1; end end"_qs);
    }
    const qsizetype pagina = 8192;
    QFile arquivo(m_path);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    QByteArray bytes = arquivo.readAll();
    const quint16 relacao = rows(m_path, u"select RDB$RELATION_ID from RDB$RELATIONS where RDB$RELATION_NAME = 'DANO'"_qs).value(0).toUShort();
    qsizetype ponteiros = -1;   // the table's pointer page (type 4): its slots start at byte 32
    for (qsizetype p = 0; p + pagina <= bytes.size() && ponteiros < 0; p += pagina)
        if (bytes[p] == 4 && qFromLittleEndian<quint16>(bytes.constData() + p + 26) == relacao)
            ponteiros = p;
    ASSERT_GT(ponteiros, 0);
    const quint16 paginas = qFromLittleEndian<quint16>(bytes.constData() + ponteiros + 24);
    ASSERT_GT(paginas, 0);
    qToLittleEndian<quint32>(0x7ff00000, bytes.data() + ponteiros + 32 + 4 * (paginas - 1));   // a data page 17 TB away
    arquivo.seek(ponteiros);
    arquivo.write(bytes.mid(ponteiros, pagina));
    arquivo.close();

    QStringList linhas;
    try {
        m_helper.execAnalyze(false, &linhas);
    } catch (const Error&) {
    }
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray depois = arquivo.readAll();
    EXPECT_EQ(depois.size(), bytes.size());
    QStringList mudadas;   // page number and type, but the header and the transaction inventory
    for (qsizetype p = 0; p < std::min(depois.size(), bytes.size()); p += pagina)
        if (bytes[p] != 1 && bytes[p] != 3 && depois.mid(p, pagina) != bytes.mid(p, pagina))
            mudadas << u"%1:%2"_qs.arg(p / pagina).arg(int(bytes[p]));
    EXPECT_EQ(mudadas, QStringList()) << "the analysis changed the database";
    const QString relato = linhas.join(u'\n') + u'\n' + m_helper.pErrorValidateExec;
    EXPECT_FALSE(relato.contains(u"espaço"_qs)) << relato.toStdString();
    EXPECT_FALSE(relato.trimmed().isEmpty());
}

struct Dano {
    const char* nome;
    qint64 tamanho;   // bytes kept of the database; -1: random bytes instead
};

class DamagedTarget : public AdminHelper, public ::testing::WithParamInterface<Dano> {};

// Restoring over a damaged database is the usual reason to restore: no engine holds it, so it
// is replaced.
TEST_P(DamagedTarget, IsReplacedByTheRestore)
{
    mudaCidade(m_path, u"RESTAURADA"_qs);
    const QString backup = m_dir.filePath(u"copia.fbk"_qs);
    ASSERT_TRUE(m_helper.execBackup(backup));
    QFile base(m_path);
    ASSERT_TRUE(base.open(QIODevice::ReadWrite));
    if (GetParam().tamanho < 0) {
        QByteArray lixo(64 * 1024, '\0');
        for (qsizetype i = 0; i < lixo.size(); ++i)
            lixo[i] = static_cast<char>((i * 7919 + 13) % 251);
        base.resize(0);
        base.write(lixo);
    } else {
        base.resize(GetParam().tamanho);
    }
    base.close();

    ASSERT_TRUE(m_helper.execRestore(backup)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(cidade(m_path), u"RESTAURADA"_qs);
    EXPECT_EQ(hiddenFiles(m_dir.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedTarget,
                         ::testing::Values(Dano{"Truncated", 3 * 8192}, Dano{"Empty", 0}, Dano{"NotADatabase", -1}),
                         [](const auto& info) { return std::string(info.param.nome); });

// File names beyond ASCII (a pt-BR desktop folder), as targets and as sources, and target
// names as long as the helper's own files beside them allow.
struct Nomes {
    const char* caso;
    QString pasta, base, copia;
    bool comoOrigem;   // also backed up from and restored from
    const char* ambiente = nullptr;   // the environment's locale (LC_ALL), when it is not this process's
};

class FileNames : public AdminHelper, public ::testing::WithParamInterface<Nomes> {};

TEST_P(FileNames, BackupAndRestoreWork)
{
    const QByteArray ambienteAntes = qgetenv("LC_ALL");
    if (GetParam().ambiente)
        qputenv("LC_ALL", GetParam().ambiente);   // read by the tool, started after it
    const auto volta = qScopeGuard([&] { ambienteAntes.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", ambienteAntes); });
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(GetParam().pasta));
    const QString pasta = m_dir.filePath(GetParam().pasta);
    const QString base = test::copyTemplate(u"krdo"_qs, pasta, GetParam().base);
    const QString copia = QDir(pasta).filePath(GetParam().copia);
    mudaCidade(m_path, u"SÃO JOÃO"_qs);
    ASSERT_TRUE(m_helper.execBackup(copia)) << m_helper.pErrorBackupExec.toStdString();
    ASSERT_TRUE(m_helper.execBackup(copia)) << m_helper.pErrorBackupExec.toStdString();   // over the older one
    m_helper._paramsConfig.Server_Port_Database = base;
    m_helper.setParamsConfig();
    ASSERT_TRUE(m_helper.execRestore(copia)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(cidade(base), u"SÃO JOÃO"_qs);
    if (GetParam().comoOrigem) {
        mudaCidade(base, u"AÇAÍ"_qs);
        ASSERT_TRUE(m_helper.execBackup(copia)) << m_helper.pErrorBackupExec.toStdString();
        m_helper._paramsConfig.Server_Port_Database = m_path;
        m_helper.setParamsConfig();
        ASSERT_TRUE(m_helper.execRestore(copia)) << m_helper.pErrorRestoreExec.toStdString();
        EXPECT_EQ(cidade(m_path), u"AÇAÍ"_qs);
    }
    EXPECT_EQ(hiddenFiles(pasta), QStringList());
}

// A backup records its database's path, which Firebird keeps within 255 bytes: the long names
// are targets only.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNames,
    ::testing::Values(Nomes{"BeyondAscii", u"ação"_qs, u"Ñandú ç.FDB"_qs, u"cópia.fbk"_qs, true},
                      Nomes{"DesktopFolder", u"Área de Trabalho/ação"_qs, u"KRDO2026.FDB"_qs, u"cópia.fbk"_qs, true},
                      Nomes{"BeyondAsciiUnderTheCLocale", u"ação"_qs, u"Ñandú ç.FDB"_qs, u"cópia.fbk"_qs, true, "C"},
                      Nomes{"LongestNames", u"longos"_qs, QString(245, u'b') + u".FDB"_qs, QString(245, u'c') + u".FBK"_qs, false}),
    [](const auto& info) { return std::string(info.param.caso); });

// A pipe never holds the helper: whoever still waits on one past the deadline is released (the
// test then fails instead of hanging), and told so.
class DesprendeFilas {
public:
    explicit DesprendeFilas(QStringList filas) : m_filas(std::move(filas))
    {
        m_linha = std::thread([this] {
            for (const QDeadlineTimer prazo(10000); !m_fim;) {
                if (!prazo.hasExpired()) {
                    std::this_thread::yield();
                    continue;
                }
                for (const QString& fila : m_filas) {
                    const int fd = ::open(QFile::encodeName(fila).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        m_preso = true;
                        ::close(fd);
                    }
                }
            }
        });
    }
    ~DesprendeFilas() { fim(); }
    // Whether someone had to be released.
    bool fim()
    {
        m_fim = true;
        if (m_linha.joinable())
            m_linha.join();
        return m_preso;
    }

private:
    QStringList m_filas;
    std::atomic<bool> m_fim{false}, m_preso{false};
    std::thread m_linha;
};

// What a target path may name that is no regular file.
enum class Especial { Fila, Pasta, Dispositivo };

struct AlvoEspecial {
    const char* caso;
    Especial tipo;
    bool restauracao;   // the database's path, else the backup's
    const char* palavras;
};

class SpecialTarget : public FailedRestore, public ::testing::WithParamInterface<AlvoEspecial> {};

int tipoDoArquivo(const QString& caminho)
{
    struct stat dados {};
    return ::lstat(QFile::encodeName(caminho).constData(), &dados) == 0 ? static_cast<int>(dados.st_mode & S_IFMT) : -1;
}

// Only a regular file, or none yet, is replaced: a pipe, a folder or a device named as target is
// refused at once, before the operation runs, and stays what it was.
TEST_P(SpecialTarget, IsRefusedBeforeTheOperationRuns)
{
    const AlvoEspecial caso = GetParam();
    const QString alvo = m_dir.filePath(caso.restauracao ? u"ALVO.FDB"_qs : u"alvo.fbk"_qs);
    const QByteArray nome = QFile::encodeName(alvo);
    switch (caso.tipo) {
    case Especial::Fila:
        ASSERT_EQ(::mkfifo(nome.constData(), 0600), 0);
        break;
    case Especial::Pasta:
        ASSERT_TRUE(QDir().mkdir(alvo));
        break;
    case Especial::Dispositivo:
        if (::mknod(nome.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)   // the null device
            GTEST_SKIP() << "making a device node needs root";
        break;
    }
    const int tipo = tipoDoArquivo(alvo);
    DesprendeFilas filas({alvo});
    QStringList linhas;
    if (caso.restauracao) {
        m_helper._paramsConfig.Server_Port_Database = alvo;
        m_helper.setParamsConfig();
        EXPECT_THROW(m_helper.execRestore(m_backup, false, &linhas), Error);
    } else {
        EXPECT_THROW(m_helper.execBackup(alvo, false, &linhas), Error);
    }
    EXPECT_FALSE(filas.fim()) << "stuck opening the pipe";
    const QString& erro = caso.restauracao ? m_helper.pErrorRestoreExec : m_helper.pErrorBackupExec;
    EXPECT_EQ(erro, u"%1 foi recusada: \"%2\" é %3, não um arquivo comum. Escolha um arquivo. Nada foi alterado."_qs.arg(
                        caso.restauracao ? u"A restauração"_qs : u"A cópia de segurança"_qs, alvo, QString::fromUtf8(caso.palavras)));
    EXPECT_EQ(linhas, QStringList());   // nothing ran
    EXPECT_EQ(tipoDoArquivo(alvo), tipo);
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialTarget,
    ::testing::Values(AlvoEspecial{"BackupIntoAPipe", Especial::Fila, false, "um pipe (FIFO)"},
                      AlvoEspecial{"BackupIntoAFolder", Especial::Pasta, false, "uma pasta"},
                      AlvoEspecial{"BackupIntoADevice", Especial::Dispositivo, false, "um dispositivo"},
                      AlvoEspecial{"RestoreOverAPipe", Especial::Fila, true, "um pipe (FIFO)"},
                      AlvoEspecial{"RestoreOverAFolder", Especial::Pasta, true, "uma pasta"},
                      AlvoEspecial{"RestoreOverADevice", Especial::Dispositivo, true, "um dispositivo"}),
    [](const auto& info) { return std::string(info.param.caso); });

// A pipe beside the target named like the helper's leftovers, or like its lock file, holds
// nothing: the leftover is not the helper's and stays; the lock is refused and named.
TEST_F(FailedRestore, PipesNamedLikeTheHelpersOwnFilesHoldNothing)
{
    const QString sobra = m_dir.filePath(u".KRDO2026.FDB.0123abcd.fdb"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(sobra).constData(), 0600), 0);
    const QString trava = m_dir.filePath(u".KRDO2026.FDB.lock"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(trava).constData(), 0600), 0);
    {
        DesprendeFilas filas({sobra, trava});
        EXPECT_THROW(m_helper.execRestore(m_backup), Error);
        EXPECT_FALSE(filas.fim()) << "stuck opening a pipe";
    }
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"O arquivo de trava \"%1\", que marca a cópia de segurança ou restauração de "
                                                      "\"%2\" em andamento, é um pipe (FIFO). Remova-o"_qs.arg(trava, m_path)))
        << m_helper.pErrorRestoreExec.toStdString();
    expectUntouched();

    ASSERT_TRUE(QFile::remove(trava));
    mudaCidade(m_path, u"DEPOIS"_qs);
    DesprendeFilas filas({sobra});
    EXPECT_TRUE(m_helper.execRestore(m_backup)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_FALSE(filas.fim()) << "stuck opening a pipe";
    EXPECT_NE(cidade(m_path), u"DEPOIS"_qs);
    EXPECT_EQ(tipoDoArquivo(sobra), S_IFIFO);
}

// A lock file beside the target that another computer's program left (it crashed), or that a
// power cut left empty or garbled: refused while it is younger than the lock's term, naming the
// file and its computer; taken over once older.
struct TravaDeixada {
    const char* caso;
    QByteArray conteudo;
    int idadeEmMinutos;
    const char* mensagem;   // the refusal's start; none: taken over
};

class LeftLock : public FailedRestore, public ::testing::WithParamInterface<TravaDeixada> {};

TEST_P(LeftLock, IsNamedWhileYoungAndTakenOverOnceOld)
{
    const TravaDeixada caso = GetParam();
    const QString trava = m_dir.filePath(u".KRDO2026.FDB.lock"_qs);
    test::escreve(trava, caso.conteudo);
    QFile arquivo(trava);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    ASSERT_TRUE(arquivo.setFileTime(QDateTime::currentDateTime().addSecs(-60 * caso.idadeEmMinutos), QFileDevice::FileModificationTime));
    arquivo.close();
    mudaCidade(m_path, u"DEPOIS"_qs);

    if (caso.mensagem == nullptr) {
        EXPECT_TRUE(m_helper.execRestore(m_backup)) << m_helper.pErrorRestoreExec.toStdString();
        EXPECT_NE(cidade(m_path), u"DEPOIS"_qs);
        EXPECT_FALSE(QFile::exists(trava));
        return;
    }
    m_antes = digest(m_path);
    EXPECT_THROW(m_helper.execRestore(m_backup), Error);
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(QString::fromUtf8(caso.mensagem).arg(m_path, trava)))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"deixa de valer 10 minutos depois da última alteração"_qs))
        << m_helper.pErrorRestoreExec.toStdString();
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LeftLock,
    ::testing::Values(TravaDeixada{"OtherComputerRecent", "4242\nzumar\noutro-pc\n\n", 2,
                                   "Outra cópia de segurança ou restauração de \"%1\" está em andamento no computador \"outro-pc\" "
                                   "(programa \"zumar\", processo 4242), segundo o arquivo de trava \"%2\""},
                      TravaDeixada{"OtherComputerOld", "4242\nzumar\noutro-pc\n\n", 11, nullptr},
                      TravaDeixada{"EmptyRecent", "", 2,
                                   "O arquivo de trava \"%2\", que marca a cópia de segurança ou restauração de \"%1\" em andamento, "
                                   "está vazio ou danificado e não diz de que computador é."},
                      TravaDeixada{"EmptyOld", "", 11, nullptr},
                      TravaDeixada{"GarbledOld", QByteArray("\xff\x00\x13garbage", 10), 11, nullptr}),
    [](const auto& info) { return std::string(info.param.caso); });

// Two operations on one target: while the first runs (its tool held at a gate before it
// starts the engine), a second restore of the same target is refused, naming the lock file and
// this computer, and touches nothing; the first then ends well. (Without the refusal the second
// runs through and replaces the target.) The first keeps its lock fresh while it runs: a lock
// file made to look older than the lock's term is touched again before the second comes.
TEST_F(FailedRestore, ASecondOperationOnTheSameTargetIsRefusedWhileTheFirstRuns)
{
    setPrazoDaTravaDeOperacao(std::chrono::seconds(2));
    mudaCidade(m_path, u"DA PRIMEIRA"_qs);
    ASSERT_TRUE(m_helper.execBackup(m_backup));
    mudaCidade(m_path, u"ANTES"_qs);
    const QString portao = m_dir.filePath(u"portao"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(portao).constData(), 0600), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"ferramenta"_qs));
    const QString ferramenta = m_dir.filePath(u"ferramenta/zumar-servico"_qs);
    // only the first tool started waits at the gate
    test::escreve(ferramenta, u"#!/bin/sh\nif mkdir \"%1.primeiro\" 2>/dev/null; then read linha < \"%1\"; fi\nexec \"%2\" \"$@\"\n"_qs
                                  .arg(portao, QStringLiteral(ZUMAR_SERVICE_TOOL))
                                  .toUtf8());
    QFile::setPermissions(ferramenta, QFile::ReadOwner | QFile::ExeOwner);
    setFerramentaServicoLocal(ferramenta);
    TFDScripts primeira;
    primeira._paramsConfig = m_helper._paramsConfig;
    primeira.setParamsConfig();
    bool primeiraOk = false;
    QThread* linha = QThread::create([&] {
        try {
            primeiraOk = primeira.execRestore(m_backup);
        } catch (const Error&) {
        }
    });
    linha->start();
    QFile aberto(portao);
    ASSERT_TRUE(aberto.open(QIODevice::WriteOnly));   // returns once the first operation's tool waits at the gate
    const QString trava = m_dir.filePath(u".KRDO2026.FDB.lock"_qs);
    {
        QFile arquivo(trava);
        EXPECT_TRUE(arquivo.open(QIODevice::ReadWrite));
        EXPECT_TRUE(arquivo.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(trava).lastModified().secsTo(QDateTime::currentDateTime()) < 60; }, 3000))
        << "the running operation did not touch its lock file";

    const QString outra = m_dir.filePath(u"outra.fbk"_qs);
    ASSERT_TRUE(QFile::copy(m_backup, outra));
    EXPECT_THROW(m_helper.execRestore(outra), Error);
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"Outra cópia de segurança ou restauração de \"%1\" está em andamento no "
                                                      "computador \"%2\" (programa \"%3\", processo %4), segundo o arquivo de trava \"%5\""_qs
                                                          .arg(m_path, QSysInfo::machineHostName(), QCoreApplication::applicationName(),
                                                               QString::number(QCoreApplication::applicationPid()), trava)))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(cidade(m_path), u"ANTES"_qs);

    aberto.write("\n");
    aberto.close();
    EXPECT_TRUE(linha->wait(QDeadlineTimer(60000)));
    delete linha;
    setFerramentaServicoLocal(QStringLiteral(ZUMAR_SERVICE_TOOL));
    setPrazoDaTravaDeOperacao(std::chrono::minutes(10));
    EXPECT_TRUE(primeiraOk) << primeira.pErrorRestoreExec.toStdString();
    EXPECT_EQ(cidade(m_path), u"DA PRIMEIRA"_qs);
    EXPECT_EQ(hiddenFiles(m_dir.path()), QStringList());
}

// The cause of a failure, told from the engine's codes (a path that holds words of an error
// does not change it), in Portuguese, with the engine's own text as detail.
struct Causa {
    const char* caso;
    const char* inicio;   // the message's start
};

class ServiceCause : public FailedRestore, public ::testing::WithParamInterface<Causa> {};

TEST_P(ServiceCause, IsToldByItsCode)
{
    const std::string caso = GetParam().caso;
    const QString copia = m_dir.filePath(u"outra.fbk"_qs);
    QFile arquivo(copia);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    QFile inteira(m_backup);
    ASSERT_TRUE(inteira.open(QIODevice::ReadOnly));
    QByteArray bytes = inteira.readAll();
    if (caso == "RandomBytes") {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
        arquivo.write(bytes);
    } else if (caso == "NewerFormat") {
        bytes[3] = static_cast<char>(99);   // the format's number, after the record type, its attribute and length
        arquivo.write(bytes);
    }
    arquivo.close();
    QString* erros = &m_helper.pErrorRestoreExec;
    if (caso == "MissingDatabaseInAFolderOfWords") {
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"admin users"_qs));
        m_helper._paramsConfig.Server_Port_Database = m_dir.filePath(u"admin users/FALTA.FDB"_qs);
        m_helper.setParamsConfig();
        EXPECT_THROW(m_helper.execBackup(copia), Error);
        erros = &m_helper.pErrorBackupExec;
    } else {
        EXPECT_THROW(m_helper.execRestore(copia), Error);
    }
    EXPECT_TRUE(erros->startsWith(QString::fromUtf8(GetParam().inicio))) << erros->toStdString();
    EXPECT_TRUE(erros->contains(u"\rDetalhe: "_qs)) << erros->toStdString();
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ServiceCause,
    ::testing::Values(Causa{"MissingDatabaseInAFolderOfWords", "A cópia de segurança falhou: o arquivo ou a pasta não existe."},
                      Causa{"RandomBytes", "A restauração falhou: o arquivo não é uma cópia de segurança do Firebird"},
                      Causa{"NewerFormat", "A restauração falhou: a cópia de segurança foi feita por uma versão do Firebird mais nova"},
                      Causa{"EmptyFile", "A restauração falhou: o arquivo não é uma cópia de segurança do Firebird"}),
    [](const auto& info) { return std::string(info.param.caso); });

// A good backup restored at a page size too small for its index keys: the engine's reasons are
// in the detail, and the backup is not called damaged.
TEST_F(FailedRestore, AnIndexKeyTooLongForThePageSizeIsToldWithTheEnginesLines)
{
    m_helper._paramsConfig.PageSize = u"16384"_qs;
    ASSERT_TRUE(m_helper.execRestore(m_backup)) << m_helper.pErrorRestoreExec.toStdString();
    {
        data::Connection c;
        c.parameters().database = m_path;
        c.executeDirect(u"create table CHAVES (A varchar(2000) character set WIN1252)"_qs);
        c.executeDirect(u"create index IX_CHAVES on CHAVES (A)"_qs);
        c.execute(u"insert into CHAVES values (?)"_qs, {QString(1900, u'k')});
    }
    ASSERT_TRUE(m_helper.execBackup(m_backup));
    m_antes = digest(m_path);
    m_helper._paramsConfig.PageSize = u"4096"_qs;

    EXPECT_THROW(m_helper.execRestore(m_backup), Error);
    EXPECT_FALSE(m_helper.pErrorRestoreExec.contains(u"incompleta ou danificada"_qs)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"\rDetalhe: "_qs)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"IX_CHAVES"_qs)) << m_helper.pErrorRestoreExec.toStdString();
    expectUntouched();
}

// Whether the engine's line for a cut backup arrives depends on timing; when it does, it comes
// glued to the next line. The message is the same either way, the glued lines come apart.
// (A stand-in tool writes that line and leaves a database shut down, as the engine does.)
TEST_F(FailedRestore, ACutBackupIsToldTheSameWhenTheEnginesLineArrives)
{
    const QString parada = m_dir.filePath(u"parada.fdb"_qs);
    ASSERT_TRUE(QFile::copy(m_path, parada));
    QFile arquivo(parada);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    arquivo.seek(42);
    const char bandeiras = arquivo.read(1).at(0);
    arquivo.seek(42);
    arquivo.write(QByteArray(1, static_cast<char>(bandeiras | 0x80)));   // shut down
    arquivo.close();
    const QString ferramenta = m_dir.filePath(u"zumar-servico"_qs);
    test::escreve(ferramenta, u"#!/bin/sh\necho 'gbak:    restoring table CADCLI'\n"
                              "echo 'gbak: ERROR: Backup incompletegbak:    restoring column PKEMP'\ncp '%1' \"$5\"\n"_qs.arg(parada).toUtf8());
    QFile::setPermissions(ferramenta, QFile::ReadOwner | QFile::ExeOwner);
    setFerramentaServicoLocal(ferramenta);
    QStringList linhas;
    EXPECT_THROW(m_helper.execRestore(m_backup, false, &linhas), Error);
    setFerramentaServicoLocal(QStringLiteral(ZUMAR_SERVICE_TOOL));
    EXPECT_EQ(m_helper.pErrorRestoreExec, u"A restauração não chegou ao fim: a cópia de segurança está incompleta ou danificada. "
                                          "A base de dados de destino não foi alterada.\rDetalhe: gbak: ERROR: Backup incomplete"_qs);
    EXPECT_EQ(linhas, (QStringList{u"gbak:    restoring table CADCLI"_qs, u"gbak: ERROR: Backup incomplete"_qs,
                                   u"gbak:    restoring column PKEMP"_qs}));
    expectUntouched();
}

// A disk that fills up is told as such whatever the engine makes of it: on a few megabytes it
// gives an I/O error, or "invalid argument". The engine's lines come one a line.
TEST_F(FailedRestore, AFullDiskIsToldAsAFullDiskWhateverTheEngineSays)
{
    for (const int megabytes : {4, 5}) {
        test::SmallDisk disco(qint64(megabytes) << 20);
        if (!disco.mounted())
            GTEST_SKIP() << "a real full disk needs a tmpfs mount, which only root may make";
        m_helper._paramsConfig.Server_Port_Database = disco.path() + u"NOVA.FDB"_qs;
        m_helper.setParamsConfig();
        EXPECT_THROW(m_helper.execRestore(m_backup), Error);
        EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"A restauração falhou: faltou espaço em disco.\rDetalhe: "_qs))
            << megabytes << " MB: " << m_helper.pErrorRestoreExec.toStdString();
        EXPECT_FALSE(m_helper.pErrorRestoreExec.contains(u'\n')) << "engine lines not one a line: " << m_helper.pErrorRestoreExec.toStdString();
        EXPECT_EQ(QDir(disco.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << megabytes << " MB";
    }
}

// An engine that aborts on a full disk leaves no cause behind: the disk is told full all the
// same, and the message names the user's file, not the helper's hidden copy. (A stand-in tool
// fills the disk with the copy and aborts, as the engine does at "committing metadata".)
TEST_F(FailedRestore, AnEngineThatAbortsOnAFullDiskIsToldAsAFullDisk)
{
    test::SmallDisk disco(2 * QFileInfo(m_backup).size() + (4 << 20));
    if (!disco.mounted())
        GTEST_SKIP() << "a real full disk needs a tmpfs mount, which only root may make";
    const QString ferramenta = m_dir.filePath(u"zumar-servico"_qs);
    test::escreve(ferramenta, "#!/bin/sh\n"
                              "echo \"gbak:committing metadata\"\n"
                              "echo \"I/O error for file $5\" >&2\n"
                              "cat /dev/zero > \"$5\" 2>/dev/null\n"
                              "kill -ABRT $$\n");
    QFile::setPermissions(ferramenta, QFile::ReadOwner | QFile::ExeOwner);
    setFerramentaServicoLocal(ferramenta);
    const QString alvo = disco.path() + u"NOVA.FDB"_qs;
    m_helper._paramsConfig.Server_Port_Database = alvo;
    m_helper.setParamsConfig();

    EXPECT_THROW(m_helper.execRestore(m_backup), Error);
    setFerramentaServicoLocal(QStringLiteral(ZUMAR_SERVICE_TOOL));
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"A restauração falhou: faltou espaço em disco.\rDetalhe: "_qs))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"I/O error for file %1"_qs.arg(alvo))) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_FALSE(m_helper.pErrorRestoreExec.contains(u".NOVA.FDB."_qs)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_FALSE(QFile::exists(alvo));
    EXPECT_EQ(hiddenFiles(disco.path()), QStringList());
}

// The child of this process that runs the tool, once it has started: its pid and blocked signals.
std::pair<pid_t, unsigned long long> toolChild()
{
    const test::Filho filho = test::filhoRodando(u"zumar-servico"_qs);
    return {static_cast<pid_t>(filho.pid), filho.bloqueados};
}

// When the tool is stopped: as soon as it exists (before the engine's library is loaded), or
// once the engine runs the restore and waits for the backup's first bytes.
enum class Momento { AoIniciar, ComOMotorCarregado };

class LocalServiceStop : public ::testing::TestWithParam<std::pair<Momento, int>> {};

// SIGTERM or SIGINT, whatever this program blocks and whatever the engine's library installs,
// end the tool at once, and the operation is told as stopped.
TEST_P(LocalServiceStop, TheToolEndsAtOnceAndIsToldAsStopped)
{
    const auto [momento, sinal] = GetParam();
    QTemporaryDir pasta;
    const QString fila = pasta.filePath(u"fila.fbk"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fila).constData(), 0600), 0);   // the restore waits on it
    sigset_t sinais, antes;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &sinais, &antes);

    // The tool's own mask once the engine runs (while it attaches, the data layer holds both
    // signals back for a moment in that thread).
    unsigned long long bloqueados = 0;
    QElapsedTimer desdeOSinal;
    bool sinalEnviado = false, morto = false;
    std::thread vigia([&] {
        const QDeadlineTimer prazo(20000);
        pid_t pid = 0;
        while (pid == 0 && !prazo.hasExpired())
            pid = toolChild().first;
        if (pid == 0)
            return;
        if (momento == Momento::ComOMotorCarregado) {
            // opening the writing end returns once the engine has opened the reading end
            const int escrita = ::open(QFile::encodeName(fila).constData(), O_WRONLY | O_CLOEXEC);
            if (escrita < 0)
                return;
            // a moment inside an attach aside, the tool blocks neither signal
            for (const QDeadlineTimer mascara(2000); (bloqueados = toolChild().second) != 0 && !mascara.hasExpired();) {
            }
            desdeOSinal.start();
            ::kill(pid, sinal);
            sinalEnviado = true;
            ::close(escrita);
        } else {
            desdeOSinal.start();
            ::kill(pid, sinal);
            sinalEnviado = true;
        }
        // a tool that does not end: killed, so that the check below fails instead of hanging
        for (const QDeadlineTimer limite(10000); !limite.hasExpired();)
            if (::kill(pid, 0) != 0 || toolChild().first != pid)
                return;
        morto = true;
        ::kill(pid, SIGKILL);
    });
    qint64 ateOFim = -1;
    try {
        executaServicoLocal(u"SYSDBA"_qs, {u"restore"_qs, fila, pasta.filePath(u"NOVA.FDB"_qs), u"8192"_qs}, {});
        ADD_FAILURE() << "the stopped restore did not fail";
    } catch (const FalhaServicoLocal& e) {
        ateOFim = desdeOSinal.elapsed();
        EXPECT_EQ(e.fim(), FalhaServicoLocal::Fim::Parado) << e.message().toStdString();
    }
    vigia.join();
    ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    ASSERT_TRUE(sinalEnviado);
    EXPECT_FALSE(morto) << "the tool did not end within 10 s of the signal";
    RecordProperty("msFromSignalToEnd", static_cast<int>(ateOFim));
    EXPECT_LT(ateOFim, 1000);
    EXPECT_EQ(bloqueados & ((1ULL << (SIGTERM - 1)) | (1ULL << (SIGINT - 1))), 0ULL);
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"NOVA.FDB"_qs)));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LocalServiceStop,
    ::testing::Values(std::pair{Momento::AoIniciar, SIGTERM}, std::pair{Momento::ComOMotorCarregado, SIGTERM},
                      std::pair{Momento::ComOMotorCarregado, SIGINT}),
    [](const auto& info) {
        return std::string(info.param.first == Momento::AoIniciar ? "AtStart" : "WithTheEngineLoaded")
            + (info.param.second == SIGTERM ? "Sigterm" : "Sigint");
    });

TEST_F(AdminHelper, ScriptsRunInATransactionOrStatementByStatement)
{
    const QString script = u"create table T1 (A varchar(20));\ncommit;\ninsert into T1 values ('um');\n"
                           "insert into TABELA_QUE_NAO_EXISTE values (1);\ninsert into T1 values ('dois');\n"_qs;
    EXPECT_FALSE(m_helper.execScripts(script, 7, true, true, QString()));
    EXPECT_TRUE(m_helper.pErrorScriptExec.contains(u"TABELA_QUE_NAO_EXISTE"_qs));
    EXPECT_TRUE(m_helper.pErrorScriptExec.endsWith(u"Erro script 7"_qs)) << m_helper.pErrorScriptExec.toStdString();
    // the table was committed by the script; the rows of the failed transaction were not
    EXPECT_EQ(rows(m_path, u"select count(*) from T1"_qs), QStringList{u"0"_qs});

    EXPECT_TRUE(m_helper.execScripts(u"insert into T1 values ('três');\ninsert into NAO_EXISTE values (1);\n"_qs, 8, false, true, QString()));
    EXPECT_TRUE(m_helper.pErrorScriptExec.contains(u"NAO_EXISTE"_qs));
    EXPECT_EQ(rows(m_path, u"select A from T1"_qs), QStringList{u"três"_qs});
    EXPECT_TRUE(m_helper.execScripts(u"   "_qs, 9, true, true, QString()));
}

TEST_F(AdminHelper, ScriptRunsNameTheUserAndSwitchTheLog)
{
    ASSERT_TRUE(m_helper.execScripts(u"SET TERM ^ ;\ncreate procedure P_TESTE as begin end^\nSET TERM ; ^\n"_qs, 1, true, false, u"ANA"_qs));
    const QStringList recebidos = rows(m_path, u"select NOME || '=' || coalesce(VALOR, '') from CONTEXTO_RECEBIDO "
                                                "where NOME in ('SESSION_USER', 'SESSION_LOG') order by SEQ"_qs);
    EXPECT_EQ(recebidos, (QStringList{u"SESSION_USER=ANA"_qs, u"SESSION_LOG=N"_qs}));
    EXPECT_EQ(rows(m_path, u"select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'P_TESTE'"_qs), QStringList{u"1"_qs});
}

} // namespace
