/*
 * Runs the program and its administration helper against a real Firebird server started by the
 * tests. One group starts the program's modules from INI files and checks that they connect over
 * the network; the others configure the helper with an address, user and password, run backups and
 * restores, and compare file digests, folder listings and a marker value in CADCLI.CID. Failures
 * are checked twice, by the exception and by the text left in the helper's error field. The later
 * groups vary what the server and this process can see of each other's files. Cases that need a
 * mount are skipped where the machine refuses one.
 */
#include "core/dm.h"
#include "core/fd_scripts.h"
#include "core/installation.h"
#include "core/startup.h"
#include "support/file_tools.h"
#include "support/firebird_server.h"
#include "support/installed_program.h"
#include "support/qt_printers.h"
#include "support/recording_messages.h"
#include "support/test_databases.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::FirebirdServer;
using zumar::test::InstalledProgram;
using zumar::test::RecordingMessages;

namespace {

// An installation whose databases are reached through a Firebird server of the test's own.
class ServerInstallation : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program.writeKrdoIni(u"Ano=2026\r\nServidor=%1\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=%2KRDO_8/\r\n"_qs
                                   .arg(m_server.host(), m_program.folder()));
        QFile zumar(m_program.folder() + u"ZUMAR.INI"_qs);
        ASSERT_TRUE(zumar.open(QIODevice::WriteOnly | QIODevice::Truncate));
        zumar.write(u"[Instalacao]\r\nUsuarioBanco=%1\r\nSenhaBanco=%2\r\n"_qs.arg(FirebirdServer::user(), FirebirdServer::password()).toUtf8());
        zumar.close();
        // Comes last, once both INI files are written and closed. current() is assigned through,
        // so this replaces the installation that later callers get from it.
        Installation::current() = Installation::load(m_program.folder());
    }
    // Runs before the fixture's members are destroyed, so the modules are finalised while the
    // server and the program folder still exist.
    void TearDown() override { finalizaModulos(); }

    InstalledProgram m_program;
    FirebirdServer m_server;
    RecordingMessages m_messages;
};

TEST_F(ServerInstallation, TheProgramConnectsByHostPortAndPath)
{
    iniciaModulos({u"zumar"_qs});
    ASSERT_NE(DM, nullptr);
    // Startup problems are recorded as messages, so an empty list is required before the
    // connections are looked at; otherwise the messages themselves become the failure text.
    ASSERT_TRUE(m_messages.shown().empty()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(DM->Conexao.parameters().database, m_server.address(m_program.accountingDatabase()));
    EXPECT_EQ(DM->CadCli->Exercicio(), u"2026"_qs);
    // Asks the server about the very connection that runs the query. An attachment through the
    // embedded engine has no remote protocol, so TCPv4 proves that the path went over the network.
    const QString protocolo = u"select MON$REMOTE_PROTOCOL as P from MON$ATTACHMENTS where MON$ATTACHMENT_ID = CURRENT_CONNECTION"_qs;
    EXPECT_EQ(DM->Conexao.query(protocolo).text(u"P"_qs), u"TCPv4"_qs);
    EXPECT_EQ(DM->ConexaoPCASP.query(protocolo).text(u"P"_qs), u"TCPv4"_qs);
    EXPECT_EQ(DM->ConexaoPCASP.parameters().database, m_server.address(m_program.eventsDatabase()));
}

// The administration helper against the server: versions, path, users, backup and restore.
class ServerHelper : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::copyTemplate(u"krdo"_qs, m_server.folder() + u"dados"_qs, u"KRDO2026.FDB"_qs);
        m_helper._paramsConfig.Server_Port_Database = m_server.address(m_path);
        m_helper._paramsConfig.User_Name = FirebirdServer::user();
        m_helper._paramsConfig.Password = FirebirdServer::password();
        m_helper._paramsConfig.Default_Password = FirebirdServer::password();
        // Applies the fields set above. Tests that point the helper at another database, or change
        // the password before a backup, call it again.
        m_helper.setParamsConfig();
    }
    // Writes a marker that tells the states of a database apart. The connection is local to the
    // call, so it does not stay open to make a later restore refuse the database as in use.
    void mudaCidade(const QString& nome)
    {
        data::Connection c;
        c.parameters().database = m_server.address(m_path);
        c.parameters().password = FirebirdServer::password();
        c.execute(u"update CADCLI set CID = ?"_qs, {nome});
    }
    // Takes the database as an argument because a restore may have gone to another file than
    // m_path; server.address() turns the path into what the client needs.
    QString cidade(const QString& base)
    {
        data::Connection c;
        c.parameters().database = m_server.address(base);
        c.parameters().password = FirebirdServer::password();
        return c.query(u"select CID from CADCLI"_qs).text(u"CID"_qs);
    }

    FirebirdServer m_server;
    QString m_path;
    TFDScripts m_helper;
};

TEST_F(ServerHelper, VersionsPathAndTheDatabaseUser)
{
    EXPECT_TRUE(m_helper.partes().remoto);
    EXPECT_EQ(m_helper.partes().porta, QString::number(m_server.port()));
    EXPECT_TRUE(m_helper.getVrsFD().contains(u"Firebird 3.0"_qs));
    EXPECT_EQ(m_helper._getParams.GetSiglaFD, u"FB30"_qs);
    // On-disk structure 12.0 is the one of Firebird 3.0, so this must agree with FB30 above.
    EXPECT_EQ(m_helper.getVrsDB(), u"FireBird OSD 12.0"_qs);
    EXPECT_FALSE(m_helper.getCaminhoFD().isEmpty());
    EXPECT_EQ(m_helper.getListaProcessosConectados(), QString());   // nobody else connected

    m_helper._paramsConfig.User_Name = u"BJPLBSV3"_qs;
    m_helper._paramsConfig.Password = u"senha-nova"_qs;
    EXPECT_TRUE(m_helper.verifFD_addUsrDB());
    EXPECT_TRUE(m_helper.verifFD_addUsrDB());   // there now: nothing to add
    // Logging in with the new name and password proves that the account exists on the server,
    // beyond the helper's own answer.
    data::Connection novo;
    novo.parameters().database = m_server.address(m_path);
    novo.parameters().user = u"BJPLBSV3"_qs;
    novo.parameters().password = u"senha-nova"_qs;
    EXPECT_NO_THROW(novo.open());
}

TEST_F(ServerHelper, BackupThenRestoreThroughTheServer)
{
    mudaCidade(u"PELO SERVIDOR"_qs);
    const QString backup = m_server.folder() + u"dados/copia.fbk"_qs;
    QStringList linhas;
    ASSERT_TRUE(m_helper.execBackup(backup, false, &linhas));
    EXPECT_FALSE(linhas.isEmpty());
    // The target does not exist yet, so this covers a restore that creates a database. The marker
    // read from it can only have come through the backup.
    const QString restaurada = m_server.folder() + u"dados/RESTAURADA.FDB"_qs;
    m_helper._paramsConfig.Server_Port_Database = m_server.address(restaurada);
    m_helper.setParamsConfig();
    ASSERT_TRUE(m_helper.execRestore(backup));
    EXPECT_EQ(cidade(restaurada), u"PELO SERVIDOR"_qs);

    // The restored database in use by another connection is not replaced.
    data::Connection emUso;
    emUso.parameters().database = m_server.address(restaurada);
    emUso.parameters().password = FirebirdServer::password();
    // Stays open until the end of the test, so the restore below meets a live attachment on its
    // target.
    emUso.open();
    EXPECT_THROW(m_helper.execRestore(backup), Error);
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"em uso"_qs));
}

// A restore over an alias of the server's alias list replaces the file the alias names, as a
// path would, and leaves nothing else behind.
TEST_F(ServerHelper, ARestoreOverAnAliasReplacesTheFileItNames)
{
    mudaCidade(u"DA COPIA"_qs);
    const QString backup = m_server.folder() + u"dados/copia.fbk"_qs;
    ASSERT_TRUE(m_helper.execBackup(backup));
    // The live database now differs from the backup. If the restore went to some other file,
    // m_path would still say "DEPOIS DA COPIA" at the end.
    mudaCidade(u"DEPOIS DA COPIA"_qs);
    QFile apelidos(m_server.folder() + u"databases.conf"_qs);
    // Appending keeps the entries already in the list. The server is not restarted, so the new
    // alias has to be picked up while it runs.
    ASSERT_TRUE(apelidos.open(QIODevice::WriteOnly | QIODevice::Append));
    const QString apelido = u"CONTABIL_%1"_qs.arg(m_server.port());   // a name no file of an earlier run has
    apelidos.write(u"%1 = %2\n"_qs.arg(apelido, m_path).toUtf8());
    apelidos.close();
    m_helper._paramsConfig.Server_Port_Database = m_server.address(apelido);
    m_helper.setParamsConfig();

    ASSERT_TRUE(m_helper.execRestore(backup)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(cidade(m_path), u"DA COPIA"_qs);
    // An exact listing, so a leftover working file fails the test. QDir sorts by name ignoring
    // case by default, which puts "copia.fbk" before "KRDO2026.FDB".
    EXPECT_EQ(QDir(m_server.folder() + u"dados"_qs).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"copia.fbk"_qs, u"KRDO2026.FDB"_qs}));
    // A name that is not resolved as an alias can be taken for a relative file name, which would
    // leave a stray database in a working folder. The wildcards also catch names with something
    // added before or after the alias.
    for (const QString& pasta : {QDir::currentPath(), QDir::tempPath(), m_server.folder()})   // the working folders
        EXPECT_EQ(QDir(pasta).entryList({u"*"_qs + apelido + u'*'}, QDir::Files | QDir::Hidden), QStringList()) << pasta.toStdString();

    const QString semArquivo = u"NENHUM_%1"_qs.arg(m_server.port());   // an alias the list lacks
    m_helper._paramsConfig.Server_Port_Database = m_server.address(semArquivo);
    m_helper.setParamsConfig();
    EXPECT_THROW(m_helper.execRestore(backup), Error);
    // An unresolved alias is reported as such, with its name in the message, and does not end up
    // as a new database.
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"O apelido \"%1\" não pôde ser levado ao arquivo"_qs.arg(semArquivo)))
        << m_helper.pErrorRestoreExec.toStdString();
}

// The server's failures are told in Portuguese, with the server's own text as detail.
TEST_F(ServerHelper, FailuresSayTheCauseInPortugueseWithTheServersText)
{
    const QString backup = m_server.folder() + u"dados/copia.fbk"_qs;
    // A backup that works first shows that the setup is sound, and leaves the file that the
    // restore below names.
    ASSERT_TRUE(m_helper.execBackup(backup));
    m_helper._paramsConfig.Password = u"senha-errada"_qs;
    m_helper.setParamsConfig();
    EXPECT_THROW(m_helper.execBackup(backup), Error);
    // The message has two parts split by a carriage return: the cause in Portuguese, then
    // "Detalhe: " with the server's text, which the next check looks for.
    EXPECT_TRUE(m_helper.pErrorBackupExec.startsWith(u"A cópia de segurança falhou: o servidor recusou o usuário ou a senha.\rDetalhe: "_qs))
        << m_helper.pErrorBackupExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorBackupExec.contains(u"user name and password are not defined"_qs));

    // Puts the right password back, so that the stopped server is the one cause left for the next
    // failure.
    m_helper._paramsConfig.Password = FirebirdServer::password();
    m_helper.setParamsConfig();
    m_server.stop();
    EXPECT_THROW(m_helper.execRestore(backup), Error);
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"A restauração falhou: o servidor de banco de dados não respondeu.\rDetalhe: "_qs))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"Unable to complete network request"_qs));
}

// A restore that ended early is told by the helper, or by the engine's own lines when it wrote them.
bool contaIncompleta(const QString& mensagem)
{
    // The opening sentence is required in both cases; what varies is the explanation, either the
    // helper's wording or the engine's ERROR line directly after "Detalhe: ".
    return mensagem.startsWith(u"A restauração não chegou ao fim: "_qs)
        && (mensagem.contains(u"incompleta ou danificada"_qs) || mensagem.contains(u"\rDetalhe: ERROR: Backup incomplete"_qs));
}

// Hashes the whole content, so a single changed byte shows. A file that cannot be opened gives an
// empty array, which never equals a real 32-byte digest.
QByteArray digest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// A restore through the server that fails at any step leaves the database byte for byte as it
// was, readable, and no new file beside it.
class FailedServerRestore : public ServerHelper {
protected:
    void SetUp() override
    {
        ServerHelper::SetUp();
        m_backup = m_server.folder() + u"dados/copia.fbk"_qs;
        ASSERT_TRUE(m_helper.execBackup(m_backup));
        // Taken after the backup, because a connection that merely reads may still change the
        // file, for instance its transaction counters. Anything that connects between this point
        // and the comparison would spoil it.
        m_antes = digest(m_path);
    }
    // Call this after comparing digests, not before: it connects to the database and may change
    // its bytes. It also looks for names starting with a dot, the form a leftover working file
    // would have.
    void expectReadable()
    {
        EXPECT_EQ(cidade(m_path), cidade(m_path));   // opens and reads
        EXPECT_NO_THROW(cidade(m_path));
        EXPECT_EQ(QDir(m_server.folder() + u"dados"_qs).entryList({u".*"_qs}, QDir::Files | QDir::Hidden), QStringList());
    }

    QString m_backup;
    QByteArray m_antes;
};

TEST_F(FailedServerRestore, AnIncompleteBackupFailsLoudly)
{
    QFile inteira(m_backup);
    ASSERT_TRUE(inteira.open(QIODevice::ReadOnly));
    QFile parte(m_server.folder() + u"dados/metade.fbk"_qs);
    ASSERT_TRUE(parte.open(QIODevice::WriteOnly));
    // Drops the second half: of 1001 bytes, 500 are cut and 501 stay. The start of the backup is
    // valid, so the restore can begin and fails later, when the data runs out.
    parte.write(inteira.readAll().chopped(inteira.size() / 2));
    parte.close();

    EXPECT_THROW(m_helper.execRestore(parte.fileName()), Error);
    EXPECT_TRUE(contaIncompleta(m_helper.pErrorRestoreExec)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(digest(m_path), m_antes);
    expectReadable();
}

TEST_F(FailedServerRestore, ADatabaseThatAnotherEngineHoldsIsRefused)
{
    data::Connection embutida;   // this process's own engine holds the file
    // A plain path without a host opens the file inside this process, past the server. The query
    // makes the engine attach and confirms that CADCLI has its one row.
    embutida.parameters().database = m_path;
    ASSERT_EQ(embutida.query(u"select count(*) as N from CADCLI"_qs).text(u"N"_qs), u"1"_qs);
    // Replaces the digest from SetUp(), since the embedded connection may have touched the file.
    m_antes = digest(m_path);

    EXPECT_THROW(m_helper.execRestore(m_backup), Error);
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"está em uso por outro programa ou servidor"_qs))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(digest(m_path), m_antes);
    // Has to come before expectReadable(), which needs the server to open the same file.
    embutida.close();
    expectReadable();
}

TEST_F(FailedServerRestore, AFullDiskLeavesTheDatabase)
{
    // The limit below is 2 MiB (2 << 20 = 2,097,152 bytes). A smaller database could be restored
    // under it, and the test would prove nothing.
    ASSERT_GT(QFileInfo(m_path).size(), 2 << 20);
    m_server.limitFileSize(2 << 20);   // above the server's own files, below the database
    EXPECT_THROW(m_helper.execRestore(m_backup), Error);
    // Only the opening and the presence of a detail are checked, as the cause named may vary with
    // how the server reacts to the failed write.
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"A restauração falhou: "_qs)) << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_TRUE(m_helper.pErrorRestoreExec.contains(u"\rDetalhe: "_qs));
    EXPECT_EQ(digest(m_path), m_antes);
    m_server.stop();   // Firebird 3 may end the server on the failed write: a fresh one reads it
    m_server.start();
    expectReadable();
}

// Lists dot files in a given folder, for targets that lie outside the server's "dados" folder.
QStringList hiddenFiles(const QString& folder)
{
    return QDir(folder).entryList({u".*"_qs}, QDir::Files | QDir::Hidden);
}

// A real disk that fills up under the server (root only): a folder without room is refused
// before anything is written; a restore that the room rule lets start and that fills the disk
// fails with its cause, the database stays and no copy is left.
TEST_F(FailedServerRestore, ARealDiskThatFillsUp)
{
    {
        // The inner block closes this connection before the backup starts.
        data::Connection c;
        c.parameters().database = m_server.address(m_path);
        c.parameters().password = FirebirdServer::password();
        test::addVolume(c);
    }
    const QString volume = m_server.folder() + u"volume.fbk"_qs;
    ASSERT_TRUE(m_helper.execBackup(volume));
    const qint64 copia = QFileInfo(volume).size();
    // Room for the target, twice the backup and 1 MiB more. With a template of 10 MiB and a backup
    // of 4 MiB the disk has 19 MiB, and 9 MiB are free once the target is on it.
    test::SmallDisk disco(QFileInfo(test::templateDatabase(u"krdo"_qs)).size() + 2 * copia + (1 << 20));
    if (!disco.mounted())
        GTEST_SKIP() << "a real full disk needs a tmpfs mount, which only root may make; the file-size limit test covers the rest";
    // The target is a plain template without the added volume, so it fits on the disk, while the
    // restored copy with the volume does not.
    const QString alvo = test::copyTemplate(u"krdo"_qs, disco.path(), u"ALVO.FDB"_qs);
    const QByteArray antes = digest(alvo);
    m_helper._paramsConfig.Server_Port_Database = m_server.address(alvo);
    m_helper.setParamsConfig();

    EXPECT_THROW(m_helper.execRestore(volume), Error);
    // Two causes are accepted: the server reports the full disk, or it ends on the failed write
    // and the client sees a lost connection.
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"A restauração falhou: faltou espaço em disco"_qs)
                || m_helper.pErrorRestoreExec.startsWith(u"A restauração falhou: a conexão com o servidor de banco de dados foi"_qs))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(digest(alvo), antes);
    EXPECT_EQ(hiddenFiles(disco.path()), QStringList());

    // The server may have ended during the restore above, and the next one needs it running.
    if (!m_server.running())
        m_server.start();
    disco.fillUntil(1 << 20);
    EXPECT_THROW(m_helper.execRestore(volume), Error);
    // This refusal comes before any writing, so it has its own wording with the folder and the
    // space needed. cleanPath() brings the folder to the normalised form the message uses.
    EXPECT_TRUE(m_helper.pErrorRestoreExec.startsWith(u"Não há espaço para a restauração na pasta \"%1\": são necessários "_qs
                                                          .arg(QDir::cleanPath(disco.path()))))
        << m_helper.pErrorRestoreExec.toStdString();
    EXPECT_EQ(digest(alvo), antes);
    EXPECT_EQ(hiddenFiles(disco.path()), QStringList());
}

// A server on another computer whose folder this one sees (NFS, SMB): nothing here meets its
// hold on the database, so only the server can tell that it has the target open. (Here: the
// server sees a file of its own at the target's path.) A restore refuses it and leaves the
// file as it was; once the server has let it go, the same restore replaces it.
TEST(RemoteServer, ARestoreAsksTheServerWhetherItHasTheTargetOpen)
{
    std::unique_ptr<FirebirdServer> servidor;
    try {
        servidor = std::make_unique<FirebirdServer>(u"KRDO2026.FDB"_qs);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "this machine lets no server have a mount of its own (needs root or user namespaces): " << e.what();
    }
    const QString alvo = servidor->dataFolder() + u"KRDO2026.FDB"_qs;
    QFile modelo(test::templateDatabase(u"krdo"_qs));
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    const QByteArray bytes = modelo.readAll();
    test::escreve(alvo, bytes);   // written in place: a new file would take the server's mount away
    // One path now stands for two files: this process sees the first, the server sees its own.
    // Both start with the same bytes, so the server finds a valid database there.
    test::escreve(servidor->ownFile(), bytes);
    TFDScripts helper;
    helper._paramsConfig.Server_Port_Database = servidor->address(alvo);
    helper._paramsConfig.User_Name = FirebirdServer::user();
    helper._paramsConfig.Password = FirebirdServer::password();
    helper.setParamsConfig();
    const QString backup = servidor->dataFolder() + u"copia.fbk"_qs;
    ASSERT_TRUE(helper.execBackup(backup)) << helper.pErrorBackupExec.toStdString();
    const QByteArray antes = digest(alvo);

    {
        // The block holds the server's attachment open for the refused restore and releases it at
        // its end; the same call after it must then succeed.
        data::Connection aberta;
        aberta.parameters().database = servidor->address(alvo);
        aberta.parameters().password = FirebirdServer::password();
        aberta.open();
        EXPECT_THROW(helper.execRestore(backup), Error);
        EXPECT_EQ(helper.pErrorRestoreExec, u"A restauração foi recusada: a base de dados de destino está em uso por outra conexão."_qs);
        EXPECT_EQ(digest(alvo), antes);
    }
    EXPECT_TRUE(helper.execRestore(backup)) << helper.pErrorRestoreExec.toStdString();
    // The server does not write to the file this process sees at that path, so a changed digest
    // shows that the restore replaced it from here.
    EXPECT_NE(digest(alvo), antes);
    EXPECT_EQ(QDir(servidor->dataFolder()).entryList({u".*"_qs}, QDir::Files | QDir::Hidden), QStringList());
}

// A server whose data folder this computer cannot see (here: the server's own mount). Nothing
// it writes can be renamed from here, so nothing may be left to rename.
class HiddenServerFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        try {
            // The constructor throws where the machine allows no private mount. Skipping here in
            // SetUp() also keeps the test body from running with a null m_server.
            m_server = std::make_unique<FirebirdServer>(FirebirdServer::DataFolder::Hidden);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "this machine lets no server have a mount of its own (needs root or user namespaces): " << e.what();
        }
        // The same folder has two names: dataFiles() is where this process reaches the files,
        // dataFolder() is the path the server knows. Addresses and backup names use the second,
        // listings and digests the first.
        test::copyTemplate(u"krdo"_qs, m_server->dataFiles(), u"KRDO2026.FDB"_qs);
        m_path = m_server->dataFolder() + u"KRDO2026.FDB"_qs;
        ASSERT_FALSE(QFileInfo::exists(m_path));   // the server sees it; this process does not
        m_helper._paramsConfig.Server_Port_Database = m_server->address(m_path);
        m_helper._paramsConfig.User_Name = FirebirdServer::user();
        m_helper._paramsConfig.Password = FirebirdServer::password();
        m_helper.setParamsConfig();
    }
    // Writes first when a value is given, then reads back over the same connection. An empty
    // argument means read only, so this cannot set the city to an empty text.
    QString cidade(const QString& nova = {})
    {
        data::Connection c;
        c.parameters().database = m_server->address(m_path);
        c.parameters().password = FirebirdServer::password();
        if (!nova.isEmpty())
            c.execute(u"update CADCLI set CID = ?"_qs, {nova});
        return c.query(u"select CID from CADCLI"_qs).text(u"CID"_qs);
    }
    QStringList files() const
    {
        QStringList nomes = QDir(m_server->dataFiles()).entryList(QDir::Files | QDir::Hidden);
        // QStringList::sort() respects case, so "KRDO2026.FDB" comes before the "copia_..." names,
        // unlike in QDir's default order.
        nomes.sort();
        return nomes;
    }

    std::unique_ptr<FirebirdServer> m_server;
    QString m_path;
    TFDScripts m_helper;
};

TEST_F(HiddenServerFolder, BackupsCompleteUnderTheNamesTheMessagesGiveAndRestoresReplaceTheTarget)
{
    const QString original = cidade();
    // Matches a name such as "copia_2026-01-31_142530_007.fbk" at the end of the notice and
    // captures its full path. The folder is escaped because a path may hold characters with a
    // meaning in a pattern.
    const QRegularExpression nomeDado(u"foi gravada no servidor como \"(%1copia_\\d{4}-\\d\\d-\\d\\d_\\d{6}_\\d{3}\\.fbk)\"\\.$"_qs
                                          .arg(QRegularExpression::escape(m_server->dataFolder())));
    QStringList copias;
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // The same name is asked for each time; the notice tells the name the backup really got.
        // Restores further down must use that one.
        ASSERT_TRUE(m_helper.execBackup(m_server->dataFolder() + u"copia.fbk"_qs)) << m_helper.pErrorBackupExec.toStdString();
        const QRegularExpressionMatch nome = nomeDado.match(m_helper.pAvisosExec);
        ASSERT_TRUE(nome.hasMatch()) << m_helper.pAvisosExec.toStdString();
        copias << QFileInfo(nome.captured(1)).fileName();
        EXPECT_TRUE(QFileInfo::exists(m_server->dataFiles() + copias.last()));
    }
    const QStringList esperados = QStringList{u"KRDO2026.FDB"_qs} + copias;
    // The date and time in the names make them sort in the order they were made, so the list built
    // in the loop matches the sorted listing. Two backups under one name would leave a file too
    // few.
    EXPECT_EQ(files(), esperados);   // three backups, nothing hidden

    for (const QString& copia : copias) {
        // Changes the marker before each round, so that reading the original city again proves
        // this restore worked and not the one before.
        ASSERT_EQ(cidade(u"ALTERADA"_qs), u"ALTERADA"_qs);
        ASSERT_TRUE(m_helper.execRestore(m_server->dataFolder() + copia)) << m_helper.pErrorRestoreExec.toStdString();
        // The finished copy cannot be renamed over the target from here, so the server restores
        // onto the target itself and the helper says so in its notices.
        EXPECT_TRUE(m_helper.pAvisosExec.contains(u"foi restaurada de novo pelo próprio servidor"_qs)) << m_helper.pAvisosExec.toStdString();
        EXPECT_EQ(cidade(), original);
        EXPECT_EQ(files(), esperados);
    }
}

TEST_F(HiddenServerFolder, ARestoreThatFailsLeavesTheTargetAndNothingElse)
{
    ASSERT_TRUE(m_helper.execBackup(m_server->dataFolder() + u"copia.fbk"_qs));
    const QStringList antes = files();
    // The backup's name carries a time, so it is found by its extension. Without a match value(0)
    // is an empty string, the path names the folder, and the open below fails the test.
    QFile inteira(m_server->dataFiles() + antes.filter(u".fbk"_qs).value(0));
    ASSERT_TRUE(inteira.open(QIODevice::ReadOnly));
    // Lies outside the data folder, so the half file does not show up in files().
    const QString metade = m_server->folder() + u"metade.fbk"_qs;
    QFile parte(metade);
    ASSERT_TRUE(parte.open(QIODevice::WriteOnly));
    parte.write(inteira.readAll().chopped(inteira.size() / 2));
    parte.close();
    const QByteArray alvo = digest(m_server->dataFiles() + u"KRDO2026.FDB"_qs);

    // Repeated because a leftover of one failed attempt could also get in the way of the next;
    // target and listing must be unchanged after each.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        EXPECT_THROW(m_helper.execRestore(metade), Error);
        EXPECT_TRUE(contaIncompleta(m_helper.pErrorRestoreExec)) << m_helper.pErrorRestoreExec.toStdString();
        EXPECT_EQ(digest(m_server->dataFiles() + u"KRDO2026.FDB"_qs), alvo);
        EXPECT_EQ(files(), antes);
    }
}

} // namespace
