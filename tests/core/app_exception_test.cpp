/*
 * Feeds errors to AppException and trataErroEspecifico and checks the message boxes that come out:
 * their text, caption, type and detail. The errors come from tables of fixed texts, from
 * statements a real Firebird database refuses, and from simulated shortages of memory. A
 * RecordingMessages object stands in for the screen in these tests, so it must exist before the
 * handler is called, and the assertions then read its list. The Reconnect tests also start the
 * application modules, because there the handler has to reopen the connection held by the global
 * DM.
 */
#include "core/app_exception.h"
#include "core/data/connection.h"
#include "core/dm.h"
#include "core/installation.h"
#include "core/startup.h"
#include "support/installed_program.h"
#include "support/qt_printers.h"
#include "support/recording_messages.h"
#include "support/test_databases.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <functional>
#include <new>

using namespace zumar;
using zumar::data::DatabaseError;
using zumar::test::RecordingMessages;

namespace {

struct LibraryCase {
    const char* name;
    const char* message;
    const char* shown;      // whole text, or its start when `prefix`
    const char* caption;
    bool prefix;
};
// GoogleTest finds this overload through the argument's type and prints the case name in a
// failure, instead of dumping the bytes of the struct.
void PrintTo(const LibraryCase& c, std::ostream* os) { *os << c.name; }


class LibraryMessages : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(LibraryMessages, AreShownInPortuguese)
{
    RecordingMessages messages;
    // The texts are narrow literals with accents, so both the input and the expected strings go
    // through fromUtf8.
    AppException(DatabaseError(QString::fromUtf8(GetParam().message)));
    // Fatal on purpose: the next line indexes the first box, which does not exist when nothing was
    // shown.
    ASSERT_EQ(messages.shown().size(), 1u);
    const Mensagem& m = messages.shown()[0];
    const QString expected = QString::fromUtf8(GetParam().shown);
    if (GetParam().prefix)
        EXPECT_TRUE(m.texto.startsWith(expected)) << m.texto.toStdString();
    else
        EXPECT_EQ(m.texto, expected);
    EXPECT_EQ(m.titulo, QString::fromUtf8(GetParam().caption));
}

// Recognition depends on more than the key phrase. "Key violation" as the whole text gives the
// insertion message, while the same words inside a longer text give the primary key message with
// the original text after "\r". In the range case 150 comes out as "150%" and the upper limit as
// "100%", the lower limit stays a bare 0, and PercPerda is replaced by a readable label. A text
// that matches nothing passes through unchanged. Rows ending in true compare just the start of the
// message.
INSTANTIATE_TEST_SUITE_P(Table, LibraryMessages, ::testing::Values(
    LibraryCase{"KeyViolationAlone", "Key violation", "Não foi possível inserir este Registro. Violação de Chave!!", "Atenção", false},
    LibraryCase{"KeyViolationInside", "Erro: Key violation.", "Violação de chave primária! Código já existe! Verifique! \rErro: Key violation.", "Atenção", false},
    LibraryCase{"FieldNotFound", "CdsX: Field 'NOME' not found", "O Campo \"NOME\" não foi encontrado na tabela CdsX!! \rAtualize a estrutura dos arquivos!!!", "ERRO DE ESTRUTURA", true},
    LibraryCase{"FieldType", "CdsX: Field 'VALOR' is not of the expected type", "O Tipo do Campo \"VALOR\" foi modificado !!  \r", "ERRO DE ESTRUTURA", true},
    LibraryCase{"MustHaveAValue", "Field 'NOME' must have a value", "O Campo 'NOME' deve ser preenchido!!", "Atenção", false},
    LibraryCase{"InvalidDate", "'31/02/2026' is not a valid date", "Data inválida, favor redigitá-la.", "Atenção", false},
    LibraryCase{"Range", "150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100",
                "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar entre  <0>  e  <100%>", "Atenção", false},
    LibraryCase{"EmptyDataSet", "Cannot perform this operation on an empty dataset", "Operação inválida em uma tabela vazia!!", "Atenção", false},
    LibraryCase{"Other", "Algo diferente", "Algo diferente", "Atenção", false}),
    [](const auto& info) { return std::string(info.param.name); });

class FirebirdErrors : public zumar::test::KrdoDatabase {
protected:
    // Runs one statement that is expected to fail and returns the box its error produced. The
    // recorder is local, so a test can call this several times without earlier boxes being
    // counted. A statement that succeeds throws nothing, leaves the list empty and fails the count
    // check.
    Mensagem shownFor(const QString& sql)
    {
        RecordingMessages messages;
        try {
            m_conexao.executeDirect(sql);
        } catch (const std::exception& e) {
            AppException(e);
        }
        EXPECT_EQ(messages.shown().size(), 1u);
        // ASSERT macros need a void function, so the check above cannot stop here; the empty
        // Mensagem avoids indexing an empty list.
        return messages.shown().empty() ? Mensagem{} : messages.shown()[0];
    }
};

TEST_F(FirebirdErrors, StructureErrorsNameTheTableAndTheColumn)
{
    const Mensagem table = shownFor(u"select * from TABELA_SUMIDA"_qs);
    EXPECT_EQ(table.titulo, u"ERRO DE ESTRUTURA"_qs);
    EXPECT_TRUE(table.texto.startsWith(u"A Tabela \"TABELA_SUMIDA\" não foi encontrada no banco de dados !! "_qs)) << table.texto.toStdString();

    // Unlike the table case, the message for a missing column names no table, even though the
    // statement reads from CADCLI.
    const Mensagem column = shownFor(u"select COLUNA_SUMIDA from CADCLI"_qs);
    EXPECT_EQ(column.titulo, u"ERRO DE ESTRUTURA"_qs);
    EXPECT_TRUE(column.texto.startsWith(u"O Campo \"COLUNA_SUMIDA\" não foi encontrado na tabela !! "_qs)) << column.texto.toStdString();
}

TEST_F(FirebirdErrors, StatusCodesOfTheTableGiveTheirMessages)
{
    // This row takes key 1, so the next insert fails on the duplicate key; EMPRESA differs (1,
    // then 2) to keep that column from repeating too.
    m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA) values (1, 1)"_qs);
    EXPECT_EQ(shownFor(u"insert into TABEMPRESA (PK_TABEMPRESA, EMPRESA) values (1, 2)"_qs).texto,
              u"Chave Primária já existente. Regitro não pode ser duplicado"_qs);
    // The reference has no delete rule, so Firebird refuses to delete a parent row while the child
    // inserted next still points to it.
    m_conexao.executeDirect(u"create table FILHA (PK_FILHA integer not null primary key, FK_PAI bigint references TABEMPRESA)"_qs);
    m_conexao.execute(u"insert into FILHA values (1, 1)"_qs);
    EXPECT_EQ(shownFor(u"delete from TABEMPRESA"_qs).texto,
              u"Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram excluídos"_qs);
}

TEST_F(FirebirdErrors, MissingFieldOfADataSetIsAStructureError)
{
    RecordingMessages messages;
    data::DataSet ds = m_conexao.query(u"select EMPRESA from TABEMPRESA"_qs);
    // The data set's name ends up in the message in the place of a table name, so it has to be set
    // before the failing read.
    ds.setName(u"cdsEntidade"_qs);
    try {
        // The column was not selected, so the data set itself raises the error when the field is
        // read, not when the query runs.
        ds.text(u"CODAUDESP"_qs);
    } catch (const std::exception& e) {
        AppException(e);
    }
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].titulo, u"ERRO DE ESTRUTURA"_qs);
    EXPECT_TRUE(messages.shown()[0].texto.startsWith(u"O Campo \"CODAUDESP\" não foi encontrado na tabela cdsEntidade!! "_qs));
}

TEST(AppExceptionConversion, ConversionErrorsExplainTheRange)
{
    RecordingMessages messages;
    AppException(ConversionError(u"'x' não é um valor inteiro válido"_qs));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].texto, u"Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
                                         "O seguinte Erro Ocorreu:'x' não é um valor inteiro válido"_qs);
}

// Memory that ran out is said in Portuguese, whoever met it; the database engine's text is the
// detail (it showed raw, "unable to allocate memory from operating system", or as "std::bad_alloc").
struct MemoryCase {
    const char* name;
    // Throws the error under test; it runs inside the test's try block.
    std::function<void()> falha;
    // Expected detail of each box; empty when there is no engine text to pass on.
    const char* detalhe;
};
void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

const char* const kLinhaNaoIniciada = "lock manager error\n-operating system directive pthread_create failed\n"
                                      "-Resource temporarily unavailable\n-blocking thread failed to start";

class OutOfMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(OutOfMemory, IsToldInPortugueseWithTheEnginesTextAsDetail)
{
    const auto diz = [](const Mensagem& m) {
        EXPECT_TRUE(m.texto.startsWith(u"Falta de memória no computador"_qs)) << m.texto.toStdString();
        // Catches both "bad_alloc" and the engine's "allocate": raw text belongs in the detail and
        // must not leak into the main message.
        EXPECT_FALSE(m.texto.contains(u"alloc"_qs)) << m.texto.toStdString();
        EXPECT_EQ(m.tipo, MsgTipo::Erro);
        EXPECT_EQ(m.detalhe, QString::fromUtf8(GetParam().detalhe));
    };
    RecordingMessages messages;
    try {
        GetParam().falha();
    } catch (const std::exception& e) {
        AppException(e);
        // The cast gives null for std::bad_alloc, so only database errors also go through the
        // second handler; its boxes must pass the same checks.
        if (const auto* banco = dynamic_cast<const DatabaseError*>(&e))
            trataErroEspecifico(*banco);   // a save the database refused
    }
    // Without this, a handler that shows nothing would pass, because the loop below would have
    // nothing to check.
    ASSERT_FALSE(messages.shown().empty());
    for (const Mensagem& m : messages.shown())
        diz(m);
}

// The first case asks for 2^60 bytes, which operator new cannot supply, so it throws
// std::bad_alloc. The other two throw ready-made errors, since a real shortage inside the engine
// cannot be provoked reliably.
INSTANTIATE_TEST_SUITE_P(Kinds, OutOfMemory, ::testing::Values(
    MemoryCase{"OurOwnAllocation", [] { ::operator delete(::operator new(std::size_t{1} << 60)); }, ""},
    MemoryCase{"TheDatabaseEngine",
               [] { throw DatabaseError(u"unable to allocate memory from operating system"_qs, {335544430}); },
               "unable to allocate memory from operating system"},
    // what the embedded engine says, under a memory limit, when its lock manager's thread cannot start
    MemoryCase{"AThreadTheEngineCouldNotStart",
               [] { throw DatabaseError(QString::fromLatin1(kLinhaNaoIniciada), {335544432, 335544373, 335544382}, EAGAIN); },
               kLinhaNaoIniciada}),
    [](const auto& info) { return std::string(info.param.name); });

// The same system answer to another call is no memory: a lock another program holds.
TEST(OutOfMemory, AnotherCallThatMustWaitIsNotMemory)
{
    // Only the name of the failed call changes here. With the same codes and EAGAIN the answer
    // turns to false, so EAGAIN alone must not count as a memory shortage; ENOMEM does, even with
    // the fcntl text.
    const QString texto = QString::fromLatin1(kLinhaNaoIniciada).replace(u"pthread_create"_qs, u"fcntl"_qs);
    EXPECT_FALSE(faltaDeMemoria(DatabaseError(texto, {335544432, 335544373, 335544382}, EAGAIN)));
    EXPECT_TRUE(faltaDeMemoria(DatabaseError(texto, {335544432, 335544373}, ENOMEM)));
}

class Reconnect : public ::testing::Test {
protected:
    void SetUp() override
    {
        iniciaModulos({u"zumar"_qs});
        // A fatal failure in SetUp skips the test body, which uses DM without checking it.
        ASSERT_TRUE(DM && DM->Conexao.connected());
    }
    // Runs before the members are destroyed, so the modules shut down while the installed program
    // and the recorder still exist.
    void TearDown() override { finalizaModulos(); }

    zumar::test::InstalledProgram m_program;
    RecordingMessages m_messages;
};

TEST_F(Reconnect, ALostConnectionReopensWithoutShowingItsParameters)
{
    // A recognisable value, so that the search below can tell whether the password reached the
    // message.
    Installation::current().databasePassword = u"segredo"_qs;
    AppException(DatabaseError(u"Unable to complete network request to host \"srv\""_qs));
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_TRUE(m_messages.shown()[0].texto.startsWith(u"FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete"_qs));
    EXPECT_FALSE(m_messages.shown()[0].texto.contains(u"segredo"_qs));
    EXPECT_FALSE(m_messages.shown()[0].texto.contains(m_program.accountingDatabase()));
    EXPECT_TRUE(DM->Conexao.connected());
    // The tag tells which reopening path ran: 1 after a DatabaseError, 33 after the plain Error
    // below.
    EXPECT_EQ(DM->Conexao.tag, 1);

    m_messages.clear();
    AppException(Error(u"Erro: unable to complete the request"_qs));   // other errors: the variant that skips the file test
    EXPECT_TRUE(DM->Conexao.connected());
    EXPECT_EQ(DM->Conexao.tag, 33);
}

// An error a screen has told already (a stopped run, its raw text as the detail) gets no second
// box; a lost connection behind it is still reopened.
TEST_F(Reconnect, AnErrorAlreadyToldIsNotShownAgainButStillReconnects)
{
    // The first wrapped error has nothing to do with the connection and must simply stay silent.
    // The second must be unwrapped to be recognised as a lost connection, and it leaves the same
    // tag 1 as an unwrapped DatabaseError.
    AppException(ErroInformado(std::make_exception_ptr(DatabaseError(u"multiple rows in singleton select"_qs, {335544652}))));
    AppException(ErroInformado(std::make_exception_ptr(DatabaseError(u"Unable to complete network request to host \"srv\""_qs))));
    EXPECT_TRUE(m_messages.shown().empty()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(DM->Conexao.connected());
    EXPECT_EQ(DM->Conexao.tag, 1);
}

TEST_F(Reconnect, SpecificSaveErrorsAreExplainedStepByStep)
{
    // The text mentions both a foreign key and a PK_ name, so two boxes are expected, the foreign
    // key one first.
    trataErroEspecifico(u"violation of FOREIGN KEY constraint \"FK_X\" and PK_Y"_qs);
    ASSERT_EQ(m_messages.shown().size(), 2u);
    EXPECT_TRUE(m_messages.shown()[0].texto.endsWith(u"Erro de chave estrangeira:\nFK_X\""_qs));
    EXPECT_TRUE(m_messages.shown()[1].texto.contains(u"Violação de Chave Primária!"_qs));
    EXPECT_EQ(m_messages.shown()[1].titulo, u"Erro"_qs);

    m_messages.clear();
    trataErroEspecifico(u"nada conhecido"_qs);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].texto, u"Ocorreram Problemas...\rnada conhecido"_qs);

    m_messages.clear();
    // The name and the message in the expected box come from these columns, so the handler has to
    // query the database while handling the error.
    DM->Conexao.execute(u"update CADCLI set BLOQBANCO = 'S', BLOQNOME = 'Ana', BLOQMSG = 'Backup'"_qs);
    trataErroEspecifico(u"Operação não permitida, banco de dados bloqueado!"_qs);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_TRUE(m_messages.shown()[0].texto.contains(u"Usuário responsável pelo bloqueio: Ana\rMensagem do usuário: Backup"_qs));

    m_messages.clear();
    trataErroEspecifico(u"deadlock\nupdate conflicts"_qs);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    // A conflict between updates is reported as a warning, not as an error.
    EXPECT_EQ(m_messages.shown()[0].tipo, MsgTipo::Aviso);
}

} // namespace
