/*
 * Runs each query on one of two connections, events or accounting, resolved anew at the start of
 * every call. A connection given to the constructor wins, then the one in DM, and with neither the
 * call throws Error before any SQL is sent. Results and database errors pass through unchanged.
 */
#include "pcasp/data_krdo.h"

#include "core/dm.h"

namespace zumar::pcasp {

namespace {

// Only null is caught here; a connection given to the constructor must outlive this object, as its
// pointer is kept without ownership.
data::Connection& existente(data::Connection* conexao)
{
    if (!conexao)
        throw Error(QStringLiteral("Conexão não definida."));
    return *conexao;
}

} // namespace

data::Connection& TPCASPDataKRDO::getConexao() const
{
    // DM itself is tested first, because taking the address of a member through a null DM would be
    // undefined and could yield a non-null pointer that passes the check in existente.
    return existente(_conexao ? _conexao : (DM ? &DM->Conexao : nullptr));
}

data::Connection& TPCASPDataKRDO::getConexaoPCASP() const
{
    // Falls back independently of the accounting connection, so an object may use a given
    // connection for one and DM's for the other.
    return existente(_conexaoPCASP ? _conexaoPCASP : (DM ? &DM->ConexaoPCASP : nullptr));
}

data::DataSet TPCASPDataKRDO::consultaPCASP(const QString& sql)
{
    return getConexaoPCASP().query(sql);
}

data::DataSet TPCASPDataKRDO::consulta(const QString& sql, const QVariantList& parametros)
{
    return getConexao().query(sql, parametros);
}

void TPCASPDataKRDO::fechaConexoes()
{
    // The accounting connection is resolved and closed first; if it is missing, the Error leaves
    // before the events connection is reached.
    getConexao().close();
    getConexaoPCASP().close();
}

} // namespace zumar::pcasp
