/*
 * Stores a data set's pending changes all or nothing, joining a transaction that is already open.
 * With nothing pending it still commits.
 */
#include "params/saving.h"

#include "core/data/query.h"

#include <QtGlobal>
#include <limits>

namespace zumar::params {

void desfaz(data::Connection& conexao)
{
    try {
        if (conexao.inTransaction())
            conexao.rollback();
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}

int gravaAlteracoes(data::Query& cds, data::Connection& conexao)
{
    if (!conexao.inTransaction())
        conexao.beginTransaction();
    const int erros = cds.changeCount() > 0 ? cds.applyUpdates(std::numeric_limits<int>::max()) : 0;
    if (erros > 0) {
        desfaz(conexao);
        return erros;
    }
    // Merging waits for the commit: if that throws, the changes are still pending.
    conexao.commit();
    cds.mergeChangeLog();
    return 0;
}

} // namespace zumar::params
