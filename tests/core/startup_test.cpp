#include "core/data/firebird_client.h"
#include "core/dm.h"
#include "core/startup.h"
#include "support/installed_program.h"
#include "support/recording_messages.h"

#include <QFile>
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::InstalledProgram;
using zumar::test::RecordingMessages;

namespace {

const QString kBaseNaoEncontrada = u"Base de Dados do sistema não encontrada "_qs;

class Startup : public ::testing::Test {
protected:
    void TearDown() override
    {
        finalizaModulos();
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

    EXPECT_EQ(DM->ConexaoPCASP.query(u"select count(*) as N from EVENTO"_qs).text(u"N"_qs), u"0"_qs);
    EXPECT_EQ(DM->ConexaoPCASP.parameters().database, m_program.eventsDatabase());
}

TEST_F(Startup, MissingDatabaseShowsItsMessageAndEndsTheProgram)
{
    QFile::remove(m_program.accountingDatabase());
    iniciaModulos({u"zumar"_qs});
    EXPECT_TRUE(terminoSolicitado());
    ASSERT_GE(m_messages.shown().size(), 1u);
    const Mensagem& first = m_messages.shown().front();
    EXPECT_EQ(first.titulo, u"Erro na Base de Dados"_qs);
    EXPECT_EQ(first.texto, kBaseNaoEncontrada + u"KRDO2026.FDB!!! O Sistema será finalizado."_qs);
    EXPECT_EQ(first.tipo, MsgTipo::Erro);
    ASSERT_NE(DM, nullptr);   // the later start steps still run
    EXPECT_FALSE(DM->Conexao.connected());
}

TEST_F(Startup, WithoutTheYearKeyTheDatabaseOf2007IsLookedFor)
{
    m_program.writeKrdoIni(u"Caminho_Base_Dados="_qs + m_program.folder() + u"KRDO_8/\r\n"_qs);
    iniciaModulos({u"zumar"_qs});
    ASSERT_FALSE(m_messages.shown().empty());
    EXPECT_EQ(m_messages.shown().front().texto, kBaseNaoEncontrada + u"KRDO2007.FDB!!! O Sistema será finalizado."_qs);
}

TEST_F(Startup, MissingClientLibraryIsReportedFirstThenTheDatabase)
{
    QFile zumarIni(m_program.folder() + u"ZUMAR.INI"_qs);
    ASSERT_TRUE(zumarIni.open(QIODevice::Append));
    zumarIni.write("BibliotecaFirebird=biblioteca_que_nao_existe\r\n");
    zumarIni.close();
    iniciaModulos({u"zumar"_qs});
    EXPECT_TRUE(terminoSolicitado());
    ASSERT_GE(m_messages.shown().size(), 2u);
    EXPECT_TRUE(m_messages.shown()[0].texto.startsWith(u"Um arquivo DLL necessário"_qs));
    EXPECT_TRUE(m_messages.shown()[1].texto.startsWith(kBaseNaoEncontrada));
}

TEST_F(Startup, MissingEventsDatabaseShowsItsMessageButDoesNotEndTheProgram)
{
    QFile::remove(m_program.eventsDatabase());
    iniciaModulos({u"zumar"_qs});
    ASSERT_NE(DM, nullptr);
    m_messages.clear();
    EXPECT_THROW(DM->ConexaoPCASP.open(), Error);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].texto,
              u"Base de Dados com os Eventos Contábeis não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado."_qs);
    EXPECT_FALSE(terminoSolicitado());
}

TEST_F(Startup, AfterTheHandlerSetsTag33AMissingFileNoLongerStopsTheConnect)
{
    iniciaModulos({u"zumar"_qs});
    ASSERT_TRUE(DM->Conexao.connected());
    DM->Conexao.close();
    QFile::rename(m_program.accountingDatabase(), m_program.accountingDatabase() + u".away"_qs);
    DM->Conexao.tag = 33;
    m_messages.clear();
    EXPECT_THROW(DM->Conexao.open(), Error);   // the connect itself fails, without the message
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_FALSE(terminoSolicitado());
}

TEST_F(Startup, AYearThatIsNotFourDigitsIsAConfigurationError)
{
    m_program.writeKrdoIni(u"Ano=26\r\nCaminho_Base_Dados="_qs + m_program.folder() + u"KRDO_8/\r\n"_qs);
    iniciaModulos({u"zumar"_qs});
    EXPECT_TRUE(terminoSolicitado());
    ASSERT_FALSE(m_messages.shown().empty());
    EXPECT_TRUE(m_messages.texts().join(u'\n').contains(u"quatro dígitos"_qs));
}

} // namespace
