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
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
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

TEST_F(FailedRestore, AnIncompleteBackupFailsLoudly)
{
    QFile inteira(m_backup);
    ASSERT_TRUE(inteira.open(QIODevice::ReadOnly));
    const QString metade = m_dir.filePath(u"metade.fbk"_qs);
    QFile parte(metade);
    ASSERT_TRUE(parte.open(QIODevice::WriteOnly));
    parte.write(inteira.readAll().chopped(inteira.size() / 2));
    parte.close();

    EXPECT_THROW(m_helper.execRestore(metade), Error);
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"incompleta ou danificada"_qs)) << m_helper.pErrorRestoreExec.toStdString();
    expectUntouched();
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
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"não pôde ser aberta"_qs)) << m_helper.pErrorRestoreExec.toStdString();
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
    test::SmallDisk disco(QFileInfo(m_path).size() + (2 << 20));
    if (!disco.mounted())
        GTEST_SKIP() << "a real full disk needs a tmpfs mount, which only root may make";
    const QString pasta = QDir::cleanPath(disco.path());
    const QString backup = m_dir.filePath(u"copia.fbk"_qs);
    ASSERT_TRUE(m_helper.execBackup(backup));
    const QString antigo = disco.path() + u"copia.fbk"_qs;
    ASSERT_TRUE(QFile::copy(backup, antigo));
    const QString alvo = test::copyTemplate(u"krdo"_qs, disco.path(), u"ALVO.FDB"_qs);
    disco.fillUntil(1 << 20);
    const QByteArray alvoAntes = digest(alvo), antigoAntes = digest(antigo);

    EXPECT_THROW(m_helper.execBackup(antigo), Error);   // a backup needs the database's size
    const QRegularExpression semEspaco(u"^Não há espaço para a cópia de segurança na pasta \"%1\": são necessários 5,9 MB "
                                       "\\(o tamanho atual da base\\) e há 1(,0)? MB livres\\. Nada foi alterado\\.$"_qs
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

// Only the helper's own hidden copies beside the target, older than the operation and open by
// no engine, are removed, and named.
TEST_F(FailedRestore, LeftoversOfInterruptedRunsAreRemovedAndNamed)
{
    struct Sobra {
        QString nome;
        int idadeEmSegundos;   // negative: written after the operation began
        bool removida;
    };
    const Sobra sobras[] = {
        {u".KRDO2026.FDB.0123abcd.fdb"_qs, 3600, true},
        {u".KRDO2026.FDB.89abcdef.fdb"_qs, -3600, false},    // a run that is still writing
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
    const QString aviso = u"Removidas sobras de operações anteriores interrompidas, na pasta \"%1\": \".KRDO2026.FDB.0123abcd.fdb\"."_qs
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

// The child of this process that runs the tool, once it has started: its pid and blocked signals.
std::pair<pid_t, unsigned long long> toolChild()
{
    for (const QString& pid : QDir(u"/proc"_qs).entryList(QDir::Dirs)) {
        QFile status(u"/proc/%1/status"_qs.arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromLatin1(status.readAll());
        const auto campo = [&](const char* nome) {
            return QRegularExpression(u"^%1:\\s*(\\S+)$"_qs.arg(QLatin1String(nome)), QRegularExpression::MultilineOption)
                .match(texto)
                .captured(1);
        };
        if (campo("Name") == u"zumar-servico"_qs && campo("PPid").toInt() == ::getpid())
            return {pid.toInt(), campo("SigBlk").toULongLong(nullptr, 16)};
    }
    return {0, 0};
}

// Stopping the tool's process, whatever this program blocks, ends the operation as a failure.
TEST(LocalService, TheChildTakesStopSignalsAndItsEndIsAFailure)
{
    QTemporaryDir pasta;
    const QString fila = pasta.filePath(u"fila.fbk"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fila).constData(), 0600), 0);   // the restore waits on it for ever
    sigset_t sinais, antes;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &sinais, &antes);

    unsigned long long bloqueados = ~0ULL;
    std::thread vigia([&] {
        const QDeadlineTimer prazo(20000);
        for (auto [pid, mascara] = toolChild(); !prazo.hasExpired(); std::tie(pid, mascara) = toolChild())
            if (pid > 0) {
                bloqueados = mascara;
                ::kill(pid, SIGTERM);
                if (mascara & (1ULL << (SIGTERM - 1)))
                    ::kill(pid, SIGKILL);   // it would never end: the check below fails instead
                return;
            }
    });
    try {
        executaServicoLocal(u"SYSDBA"_qs, {u"restore"_qs, fila, pasta.filePath(u"NOVA.FDB"_qs), u"8192"_qs}, {});
        ADD_FAILURE() << "the stopped restore did not fail";
    } catch (const FalhaServicoLocal& e) {
        EXPECT_TRUE(e.interrompido()) << e.message().toStdString();
    }
    vigia.join();
    ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    EXPECT_EQ(bloqueados & ((1ULL << (SIGTERM - 1)) | (1ULL << (SIGINT - 1))), 0ULL);
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"NOVA.FDB"_qs)));
}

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
