/*
 * Tests the program's start against real Firebird files in an installation built for each test.
 * iniciaModulos() reads the settings, creates DM and opens the accounting database; the tests then
 * look at DM, at the recorded messages and at terminoSolicitado(), which tells whether the start
 * asked the program to end. The cases cover a normal start, a database in use elsewhere, the ways
 * opening can fail, memory running out, the events database that is opened later, and the size of
 * the page cache. Startup undoes the process-wide effects after each test, so a failed start does
 * not leak into the next one.
 */
#include "core/app_exception.h"
#include "core/data/firebird_client.h"
#include "core/dm.h"
#include "core/installation.h"
#include "core/startup.h"
#include "support/installed_program.h"
#include "support/recording_messages.h"
#include "support/test_databases.h"

#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <ibase.h>
#include <new>
#include <optional>

#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::InstalledProgram;
using zumar::test::RecordingMessages;

namespace {

class Startup : public ::testing::Test {
protected:
    void TearDown() override
    {
        finalizaModulos();
        // The request to end outlives the test that caused it; left set, it would fail the next
        // test that expects a start to go through.
        limpaTermino();
        // Puts the usual library name back, since the MissingClientLibrary case makes the start
        // use one that does not exist.
        data::fb::setClientLibraryName(QStringLiteral("fbclient"));
    }

    InstalledProgram m_program;
    RecordingMessages m_messages;
};

TEST_F(Startup, ConnectsOnTheEmbeddedEngineAndLoadsTheClientRecord)
{
    iniciaModulos({u"zumar"_qs});
    ASSERT_NE(DM, nullptr);
    EXPECT_TRUE(m_messages.shown().empty()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_FALSE(terminoSolicitado());
    EXPECT_TRUE(DM->Conexao.connected());
    EXPECT_EQ(DM->Conexao.parameters().database, m_program.accountingDatabase());
    EXPECT_EQ(DM->CadCli->Exercicio(), u"2026"_qs);
    EXPECT_EQ(DM->CadCli->CLNT1(), u"PREFEITURA MUNICIPAL DE SÃO JOÃO"_qs);
    EXPECT_EQ(DM->CadCli->DB(), -1);
    EXPECT_FALSE(DM->ConexaoPCASP.connected());   // opened on first use

    // The query opens the connection by itself; no call to open() comes first. The path is
    // compared afterwards, once the connection has been used.
    EXPECT_EQ(DM->ConexaoPCASP.query(u"select count(*) as N from EVENTO"_qs).text(u"N"_qs), u"0"_qs);
    EXPECT_EQ(DM->ConexaoPCASP.parameters().database, m_program.eventsDatabase());
}

// Another program's embedded engine holding a database: isql-fb, attached once it has answered
// a query. With a server mode of its own it runs on a configuration folder of its own.
class OutroPrograma {
public:
    // Returns once the other program is attached, so a test can start the module knowing that the
    // database is held. The checks are EXPECT because GoogleTest's ASSERT macros return from the
    // function and do not compile in a constructor.
    explicit OutroPrograma(const QString& base, const QByteArray& modo = {})
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        if (!modo.isEmpty()) {
            QFile conf(m_raiz.filePath(u"firebird.conf"_qs));
            EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
            conf.write("ServerMode = " + modo + "\n");
            conf.close();
            // Firebird looks for firebird.conf in the folder this variable names, so the mode
            // applies to this process and the test's own engine keeps its configuration.
            ambiente.insert(u"FIREBIRD"_qs, m_raiz.path());
        }
        m_isql.setProcessEnvironment(ambiente);
        // Errors then arrive in the same stream as the answers, where the loop below can see
        // "failed" and stop early.
        m_isql.setProcessChannelMode(QProcess::MergedChannels);
        m_isql.start(QStandardPaths::findExecutable(u"isql-fb"_qs), {u"-user"_qs, u"SYSDBA"_qs, base});
        m_isql.write("select 'CONECTADO' from rdb$database;\n");
        QByteArray saida;
        // Gives up when 20 seconds pass without output or the process ends; the check after the
        // loop then prints what was received.
        while (!saida.contains("CONECTADO") && !saida.contains("failed") && m_isql.waitForReadyRead(20000))
            saida += m_isql.readAll();
        EXPECT_TRUE(saida.contains("CONECTADO")) << saida.toStdString();
    }
    ~OutroPrograma()
    {
        // End of input makes isql quit and let go of the database. Waiting for it keeps the file
        // from still being held when the destructor returns.
        m_isql.closeWriteChannel();
        m_isql.waitForFinished(20000);
    }

private:
    // Declared before m_isql so that the configuration folder is destroyed after the process
    // object that uses it.
    QTemporaryDir m_raiz;
    QProcess m_isql;
};

// The host product keeps the database open while this module starts, as on Windows.
TEST_F(Startup, OpensTheDatabaseAnotherProgramHasOpen)
{
    // No mode is given, so both programs run on the same Firebird configuration and can share the
    // file. The HeldExclusivelyByAnotherProgram case passes "Super" and is shut out.
    OutroPrograma host(m_program.accountingDatabase());
    iniciaModulos({u"zumar"_qs});
    EXPECT_TRUE(m_messages.shown().empty()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_FALSE(terminoSolicitado());
    EXPECT_EQ(DM->CadCli->Exercicio(), u"2026"_qs);
}

struct FailureCase {
    const char* name;
    // Spoils the installation before the start. The optional belongs to the test, so a case can
    // place another program there and have it stay attached after this function returns.
    std::function<void(InstalledProgram&, std::optional<OutroPrograma>&)> prepara;
    const char* titulo;
    // nullptr stands for the missing KRDO.INI text, which names the temporary folder and so cannot
    // be written in the table.
    const char* texto;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class StartupFailure : public Startup, public ::testing::WithParamInterface<FailureCase> {};

// Each way the database cannot be opened gets one message that names the file, and the start
// asks to end: no driver text, no second box.
TEST_P(StartupFailure, ShowsOneMessageAndEndsTheProgram)
{
    // Lives until the test ends, so the database is still held while iniciaModulos() tries to open
    // it.
    std::optional<OutroPrograma> outro;
    GetParam().prepara(m_program, outro);
    iniciaModulos({u"zumar"_qs});
    EXPECT_TRUE(terminoSolicitado());
    // An ASSERT, because front() below must not be called on an empty list.
    ASSERT_EQ(m_messages.shown().size(), 1u) << m_messages.texts().join(u'\n').toStdString();
    const Mensagem& m = m_messages.shown().front();
    EXPECT_EQ(m.titulo, QString::fromUtf8(GetParam().titulo));
    // The message shows the folder without its closing slash, while folder() ends in one;
    // cleanPath() removes it.
    const QString texto = GetParam().texto ? QString::fromUtf8(GetParam().texto)
                                           : u"O arquivo KRDO.INI não foi encontrado na pasta \"%1\"!!! O Sistema será finalizado."_qs
                                                 .arg(QDir::cleanPath(m_program.folder()));
    EXPECT_EQ(m.texto, texto);
    // DM exists even after a failed start, and the next line relies on that.
    ASSERT_NE(DM, nullptr);
    EXPECT_FALSE(DM->Conexao.connected());
}

// ano is a whole line with its line ending, or empty to leave the Ano key out.
void escreveIni(InstalledProgram& p, const QString& ano, const QString& pasta)
{
    p.writeKrdoIni(ano + u"Caminho_Base_Dados="_qs + pasta + u"\r\n"_qs);
}

// The year from the INI builds the file name, so Ano=2026 leads to KRDO2026.FDB and a missing key
// to KRDO2007.FDB. A year that is not four digits is reported as a fault of the INI, under another
// title, and no database file is named. A file that is absent, unreadable, in use or behind a
// silent server gets a text of its own.
INSTANTIATE_TEST_SUITE_P(Causes, StartupFailure, ::testing::Values(
    FailureCase{"MissingFile",
                [](InstalledProgram& p, auto&) { QFile::remove(p.accountingDatabase()); },
                "Erro na Base de Dados", "Base de Dados do sistema não encontrada KRDO2026.FDB!!! O Sistema será finalizado."},
    FailureCase{"NotADatabase",
                [](InstalledProgram& p, auto&) {
                    // Truncating keeps the file in place with other content, so the start must
                    // tell an unreadable file from a missing one.
                    QFile f(p.accountingDatabase());
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    f.write("isto não é uma base de dados");
                },
                "Erro na Base de Dados",
                "Base de Dados do sistema KRDO2026.FDB não pôde ser aberta: o arquivo não pode ser lido ou não é uma base "
                "de dados!!! O Sistema será finalizado."},
    FailureCase{"HeldExclusivelyByAnotherProgram",
                [](InstalledProgram& p, auto& outro) { outro.emplace(p.accountingDatabase(), "Super"); },
                "Erro na Base de Dados",
                "Base de Dados do sistema KRDO2026.FDB está em uso por outro programa e não pôde ser aberta!!! "
                "O Sistema será finalizado."},
    FailureCase{"IniPointsToAnotherFolder",
                [](InstalledProgram& p, auto&) { escreveIni(p, u"Ano=2026\r\n"_qs, u"/nao/existe/KRDO_8/"_qs); },
                "Erro na Base de Dados", "Base de Dados do sistema não encontrada KRDO2026.FDB!!! O Sistema será finalizado."},
    FailureCase{"IniWithoutYearLooksFor2007",
                [](InstalledProgram& p, auto&) { escreveIni(p, {}, p.folder() + u"KRDO_8/"_qs); },
                "Erro na Base de Dados", "Base de Dados do sistema não encontrada KRDO2007.FDB!!! O Sistema será finalizado."},
    FailureCase{"MissingKrdoIni",   // regression: "não encontrada KRDO2007.FDB" named the wrong file
                [](InstalledProgram& p, auto&) { QFile::remove(p.folder() + u"KRDO.INI"_qs); },
                "Erro na Base de Dados", nullptr},
    FailureCase{"ServerThatDoesNotAnswer",   // regression: "não encontrada" for a server that is down
                [](InstalledProgram& p, auto&) {
                    // The number after the slash is the port. Port 1 normally has no listener, so
                    // the connection is refused, and the message repeats the server as the INI
                    // writes it.
                    p.writeKrdoIni(u"Ano=2026\r\nServidor=127.0.0.1/1\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/KRDO_8/\r\n"_qs);
                },
                "Erro na Base de Dados",
                "Base de Dados do sistema KRDO2026.FDB não pôde ser aberta: o servidor de banco de dados \"127.0.0.1/1\" não "
                "responde!!! O Sistema será finalizado."},
    FailureCase{"IniYearNotFourDigits",
                [](InstalledProgram& p, auto&) { escreveIni(p, u"Ano=26\r\n"_qs, p.folder() + u"KRDO_8/"_qs); },
                "Atenção",
                "O seguinte erro ocorreu...\rErro:O ano \"26\" do arquivo KRDO.INI não é válido: informe quatro dígitos na "
                "chave Ano."},
    FailureCase{"MissingClientLibrary",
                [](InstalledProgram& p, auto&) {
                    QFile zumarIni(p.folder() + u"ZUMAR.INI"_qs);
                    // Appending adds the key to the last section of the file and leaves the
                    // existing settings as they are.
                    ASSERT_TRUE(zumarIni.open(QIODevice::Append));
                    zumarIni.write("BibliotecaFirebird=biblioteca_que_nao_existe\r\n");
                },
                "Erro na Base de Dados",
                "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (dbxfb.dlll) !!! "
                "\r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o atualizador automático e marque a opção "
                "\"Biblioteca para Conexão Nova\" .\r\rO Sistema será finalizado."}),
    [](const auto& info) { return std::string(info.param.name); });

// Regression: memory that ran out while the accounting database opened was blamed on the file
// ("KRDO2026.FDB não pôde ser aberta: o arquivo não pode ser lido...") when the engine said it,
// and ended the program with std::bad_alloc and no message when our own allocation met it. Both
// are told once as memory, and the start ends.
class MemoryAtStart : public Startup, public ::testing::WithParamInterface<test::MemoryCase> {};

TEST_P(MemoryAtStart, IsToldOnceAsMemoryAndEndsTheStart)
{
    // A named object, because its effect has to last through the start; an unnamed temporary would
    // be gone before the next line.
    const test::FalhaAoAbrir falha(u"KRDO2026.FDB"_qs, GetParam().esgota);
    iniciaModulos({u"zumar"_qs});
    // Stops here unless there is one text, since the next line reads element 0.
    ASSERT_EQ(m_messages.texts().size(), 1) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(m_messages.texts()[0].startsWith(u"Falta de memória no computador"_qs)) << m_messages.texts()[0].toStdString();
    EXPECT_TRUE(terminoSolicitado());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MemoryAtStart, test::formasDeFaltarMemoria(), test::nomeDaForma);

// Its message reaches the user through the global handler, with no driver text after it.
TEST_F(Startup, MissingEventsDatabaseShowsItsMessageButDoesNotEndTheProgram)
{
    // The start still succeeds without this file, because the events connection is not opened
    // until something uses it.
    QFile::remove(m_program.eventsDatabase());
    iniciaModulos({u"zumar"_qs});
    ASSERT_NE(DM, nullptr);
    m_messages.clear();
    try {
        DM->ConexaoPCASP.open();
        ADD_FAILURE() << "opened a missing database";
    } catch (const Error& e) {
        // Hands the error to the handler directly, as no event loop runs here to pass it on.
        AppException(e);
    }
    ASSERT_EQ(m_messages.shown().size(), 1u) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(m_messages.shown()[0].titulo, u"Erro na Base de Dados"_qs);
    EXPECT_EQ(m_messages.shown()[0].texto,
              u"Base de Dados com os Eventos Contábeis não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado."_qs);
    EXPECT_FALSE(terminoSolicitado());
}

TEST_F(Startup, AfterTheHandlerSetsTag33AMissingFileNoLongerStopsTheConnect)
{
    iniciaModulos({u"zumar"_qs});
    ASSERT_TRUE(DM->Conexao.connected());
    // The connection has to be closed first, so that the open() below is a new connect that meets
    // the missing file.
    DM->Conexao.close();
    QFile::rename(m_program.accountingDatabase(), m_program.accountingDatabase() + u".away"_qs);
    // With this tag the check that shows the "não encontrada" message and asks to end, as in the
    // MissingFile case, no longer steps in. What is left is the Error thrown by the connect.
    DM->Conexao.tag = 33;
    m_messages.clear();
    EXPECT_THROW(DM->Conexao.open(), Error);   // the connect itself fails, without the message
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_FALSE(terminoSolicitado());
}

struct CacheCase {
    const char* name;
    const char* linha;   // added to ZUMAR.INI's [Instalacao]
    int paginas;
};

void PrintTo(const CacheCase& c, std::ostream* os) { *os << c.name; }

class PageCache : public Startup, public ::testing::WithParamInterface<CacheCase> {
protected:
    // Asks Firebird's monitoring table for the number of cache pages, as seen by the connection
    // passed in. It opens that connection if it is closed.
    static int paginasDe(data::Connection& conexao)
    {
        return conexao.query(u"select MON$PAGE_BUFFERS as P from MON$DATABASE"_qs).asInteger(u"P"_qs);
    }
};

// The program's own connection gets the cache the installation asks for; the database keeps its
// own size, which any other connection (the host's) still gets.
TEST_P(PageCache, TheProgramsConnectionHasTheCacheTheSettingAsks)
{
    data::Connection outra;
    outra.parameters().database = m_program.accountingDatabase();
    const int doMotor = paginasDe(outra);
    outra.close();
    // If the engine's own size equalled the requested one, the test would pass even with the
    // setting ignored.
    ASSERT_NE(doMotor, GetParam().paginas);

    QFile zumar(m_program.folder() + u"ZUMAR.INI"_qs);
    ASSERT_TRUE(zumar.open(QIODevice::Append));
    zumar.write(QByteArray(GetParam().linha) + "\r\n");
    zumar.close();
    // The INI was changed after the installation had been set up, so the settings are loaded again
    // before the start.
    Installation::current() = Installation::load(m_program.folder());
    iniciaModulos({u"zumar"_qs});
    ASSERT_TRUE(m_messages.shown().empty()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(paginasDe(DM->Conexao), GetParam().paginas);
    // outra was closed above and opens again here while DM's connection is still open: the larger
    // or smaller cache must not have been stored in the database.
    EXPECT_EQ(paginasDe(outra), doMotor);
}

// A value that is not a number or lies outside Firebird's range gives the default of 2048, not the
// nearest limit: both 10 and 1000000 end as 2048. Blanks around a number are ignored, so " 600 "
// counts as 600.
INSTANTIATE_TEST_SUITE_P(Settings, PageCache, ::testing::Values(
    CacheCase{"Default", "", 2048},
    CacheCase{"Larger", "PaginasCacheBanco=4096", 4096},
    CacheCase{"SmallerWithBlanks", "PaginasCacheBanco= 600 ", 600},
    CacheCase{"NotANumber", "PaginasCacheBanco=muitas", 2048},
    CacheCase{"BelowFirebirdsLeast", "PaginasCacheBanco=10", 2048},
    CacheCase{"AboveFirebirdsMost", "PaginasCacheBanco=1000000", 2048}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
