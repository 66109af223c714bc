/*
 * Gives a test its own copies of the accounting and PCASP databases in a temporary directory.
 * SetUp points the two connections at the copies, configura() writes a state's row, and acesso()
 * hands both connections to the rules under test.
 */
#pragma once

#include "core/data/connection.h"
#include "pcasp/data_krdo.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zumar::test {

// Both stand-in databases, reached through the two-connection data access.
class RulesDatabases : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_krdo.parameters().database = copyTemplate(QStringLiteral("krdo"), m_dir.path(), QStringLiteral("KRDO.FDB"));
        m_eventos.parameters().database = copyTemplate(QStringLiteral("pcasp"), m_dir.path(), QStringLiteral("TCE_PCASP.FDB"));
    }

    // The object receives the addresses of fixture members, so it must not be used after the test
    // ends.
    std::shared_ptr<pcasp::TPCASPDataKRDO> acesso() { return std::make_shared<pcasp::TPCASPDataKRDO>(&m_krdo, &m_eventos); }

    // One configuration row; columns in the order receita, despesa, plano ("SNS").
    void configura(const QString& uf, const QString& padroes, const QString& inicio = {})
    {
        // The row is always for 2024. The flags are split by position, so "SNS" stores S, N and S;
        // an empty start year is stored as null.
        m_eventos.execute(QStringLiteral("insert into ESTADOS_PCASP (UF, ANO, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                                         "UTILIZA_PLANO_PADRAO, EXERC_INICIAL) values (?, 2024, ?, ?, ?, ?)"),
                          {uf, padroes.mid(0, 1), padroes.mid(1, 1), padroes.mid(2, 1), inicio.isEmpty() ? QVariant() : inicio});
        m_eventos.close();
    }

    // Declared before the connections, so it is destroyed after them and the database files are
    // removed last.
    QTemporaryDir m_dir;
    data::Connection m_krdo{QStringLiteral("Conexao")};
    data::Connection m_eventos{QStringLiteral("ConexaoPCASP")};
};

} // namespace zumar::test
