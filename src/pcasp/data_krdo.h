#pragma once

#include "pcasp/data_access.h"

namespace zumar::data {
class Connection;
}

namespace zumar::pcasp {

// The data access over the program's connections. Connections are not owned; a null one
// stands for the main data module's, looked up again at every call.
class TPCASPDataKRDO : public IPCASPDataAccess {
public:
    TPCASPDataKRDO() = default;
    TPCASPDataKRDO(data::Connection* Fdconexao, data::Connection* FdconexaoPCASP)
        : _conexao(Fdconexao), _conexaoPCASP(FdconexaoPCASP) {}

    data::DataSet consultaPCASP(const QString& sql) override;
    data::DataSet consulta(const QString& sql, const QVariantList& parametros = {}) override;
    void fechaConexoes() override;

private:
    data::Connection& getConexao() const;
    data::Connection& getConexaoPCASP() const;

    data::Connection* _conexao = nullptr;
    data::Connection* _conexaoPCASP = nullptr;
};

} // namespace zumar::pcasp
