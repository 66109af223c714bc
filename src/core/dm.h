#pragma once

#include "core/cad_cli.h"
#include "core/data/query.h"

#include <QString>
#include <memory>

namespace zumar {

// The main data module: the two Firebird connections and the data sets shared by the
// whole program. One instance, reached through DM, lives from start to end.
class TDM {
public:
    TDM();    // sets DM; DataModuleCreate then opens Conexao and loads the client record
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    void DataModuleCreate();
    void ConexaoBeforeConnect(data::Connection& sender);
    void ConexaoPCASPBeforeConnect(data::Connection& sender);

    data::Connection Conexao{QStringLiteral("Conexao")};
    data::Connection ConexaoPCASP{QStringLiteral("ConexaoPCASP")};
    data::Query CdsAux{QStringLiteral("CdsAux"), &Conexao};
    data::Query CdsGeral{QStringLiteral("CdsGeral"), &Conexao};   // the writers' query, fetched whole
    data::Query QrAtualiza{QStringLiteral("QrAtualiza"), &Conexao};
    data::Query cdsVer{QStringLiteral("cdsVer"), &Conexao};
    data::Query qrLogo{QStringLiteral("qrLogo"), &Conexao};
    data::Query QrCliente{QStringLiteral("QrCliente"), &Conexao};
    data::Query cdsEventos{QStringLiteral("cdsEventos"), &ConexaoPCASP};
    data::Query CdsPCasp{QStringLiteral("CdsPCasp"), &ConexaoPCASP};
    data::Query cdsJulgamento_Contas{QStringLiteral("cdsJulgamento_Contas"), &Conexao};
    data::DataSet CdsLog{QStringLiteral("CdsLog")};
    data::DataSet CdsXml{QStringLiteral("CdsXml")};

    QString CNX_VRS_FIREBIRD;
    QString DB_VRS_FIREBIRD;
    QString ano;
    QString mExercicio;
    std::unique_ptr<TCadCli> CadCli;
};

inline TDM* DM = nullptr;

// The four columns of an error-log data set (ARQUIVO, TIPOERRO, PROBLEMA, CORRECAO),
// defined on a closed data set that has no fields yet.
void defineCamposLog(data::DataSet& log);

// Session values of the host product; nothing in this program assigns them.
QString getKRDO_Empresa();
QString getKRDO_Login();
QString getKRDO_Usuario();
QString getKRDO_Codigo();
QString getKRDO_Pk_Senha();

} // namespace zumar
