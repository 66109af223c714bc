/*
 * Checks the base data module against the test database supplied by the parent fixture. Each test
 * starts with that fixture's connection handed to the module, then looks at what the module
 * returns, at its accumulated message text, or at rows read back over the same connection. The
 * save test goes further and passes datasets of its own to the module.
 */
#include "core/data/format_settings.h"
#include "core/dm_base.h"
#include "support/test_databases.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::KrdoDatabase;

namespace {

class BaseModule : public KrdoDatabase {
protected:
    void SetUp() override
    {
        KrdoDatabase::SetUp();
        m_base.setConexao(&m_conexao);
    }
    TdmBase m_base;
};

TEST_F(BaseModule, ErrorMessagesAreCollectedOnce)
{
    m_base.Tratar_Erro_Base(u"Operation aborted"_qs);
    m_base.Tratar_Erro_Base(u"Operation aborted"_qs);
    m_base.Tratar_Erro_Base(u"  "_qs);
    m_base.Tratar_Erro_Base(u"Outro"_qs);
    // Four calls leave two entries: the repeat is dropped, the blank text is ignored, and the
    // engine's English text comes out in Portuguese. Two carriage returns separate the entries.
    EXPECT_EQ(m_base.MsgErro, u"Operação Cancelada\r\rOutro"_qs);
    m_base.LimparMsgs();
    EXPECT_TRUE(m_base.MsgErro.isEmpty());
}

TEST_F(BaseModule, NumbersFormattedWithTheMask)
{
    EXPECT_EQ(m_base.FormataComMascara(u"0.00"_qs, QVariant()), u"0,00"_qs);
    EXPECT_EQ(m_base.FormataComMascara(u"0.00"_qs, 1234567.891), u"1.234.567,89"_qs);
    // Unscaled -1005 with scale 3 is exactly -1.005, a true half that goes away from zero. The
    // nearest double lies slightly nearer zero, so the decimal type matters here.
    EXPECT_EQ(m_base.FormataComMascara(u"0.00"_qs, QVariant::fromValue(Decimal{-1005, 3})), u"-1,01"_qs);
    EXPECT_EQ(m_base.FormataComMascara(u"0"_qs, 999.5), u"1.000"_qs);
}

TEST_F(BaseModule, NextKeyComesFromTheDatabaseOrIsMinusOne)
{
    EXPECT_EQ(m_base.Gerar_PGE(u" tabempresa "_qs).toLongLong(), 1);
    EXPECT_EQ(m_base.Gerar_PGE(u"TABEMPRESA"_qs).toLongLong(), 2);
    // Both spellings share one counter row, stored trimmed and in upper case.
    EXPECT_EQ(m_conexao.query(u"select TABELA from PK_CONTADOR"_qs).text(u"TABELA"_qs), u"TABEMPRESA"_qs);
    m_base.setConexao(nullptr);
    EXPECT_EQ(m_base.Gerar_PGE(u"TABEMPRESA"_qs).toInt(), -1);
}

TEST_F(BaseModule, SaveWritesAllOrNothing)
{
    data::Query first(u"first"_qs, &m_conexao);
    data::Query second(u"second"_qs, &m_conexao);
    first.open(u"select PK_TABEMPRESA, EMPRESA, NOME from TABEMPRESA"_qs);
    second.open(u"select PK_AUTORCAM, LEI, TIPOLEI from AUTORCAM"_qs);
    first.append();
    first.setValue(u"EMPRESA"_qs, 1);
    first.post();
    second.append();
    second.setValue(u"LEI"_qs, u"10/2026"_qs);
    second.setValue(u"TIPOLEI"_qs, u"LOA-TOO-LONG"_qs);   // does not fit: the second apply fails
    second.post();
    EXPECT_FALSE(m_base._Salvar({&first, &second}));
    EXPECT_FALSE(m_base.MsgErro.isEmpty());
    EXPECT_FALSE(first.active());
    // The first insert was valid on its own, so a count of 0 shows it was undone with the second.
    EXPECT_EQ(m_conexao.query(u"select count(*) as N from TABEMPRESA"_qs).text(u"N"_qs), u"0"_qs);

    first.open();
    first.append();
    first.setValue(u"EMPRESA"_qs, 1);
    first.post();
    second.open();   // no changes: nothing to apply
    EXPECT_TRUE(m_base._Salvar({&first, &second}));
    // The test never sets PK_TABEMPRESA; a value above zero shows that a key was assigned on the
    // way to the database.
    EXPECT_EQ(m_conexao.query(u"select count(*) as N from TABEMPRESA where PK_TABEMPRESA > 0"_qs).text(u"N"_qs), u"1"_qs);
}

} // namespace
