/*
 * Undoes the connection's open transaction, or does nothing when idle; no std::exception escapes
 * into the caller's error handling.
 */
#include "params/rollback.h"

#include "core/data/connection.h"

#include <QtGlobal>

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

} // namespace zumar::params
