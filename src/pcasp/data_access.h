#pragma once

#include "core/data/data_set.h"

#include <QString>

namespace zumar::pcasp {

// Every query of the rules object goes through here. Each call answers all rows of its
// result; database errors propagate to the caller. Held by shared_ptr: the rules object and
// its copies share one instance.
class IPCASPDataAccess {
public:
    virtual ~IPCASPDataAccess() = default;
    virtual data::DataSet consultaPCASP(const QString& sql) = 0;   // on the events database
    // On the accounting database; `parametros` fill the statement's ? marks in order.
    virtual data::DataSet consulta(const QString& sql, const QVariantList& parametros = {}) = 0;
    virtual void fechaConexoes() = 0;   // the next query reconnects
};

} // namespace zumar::pcasp
