#pragma once

#include "core/dm_base.h"

namespace zumar::params {

// The entities of TABEMPRESA with their code in the court's register of management units.
// Edits stay in cdsEntidade until botaoConfirmar writes them in one transaction of DM's
// connection; nothing is written when any row fails.
class TdmTolveEntidade : public TdmBase {
public:
    TdmTolveEntidade();

    void iniciaForm();       // reloads every row; errors go to the caller
    void botaoConfirmar();   // reports the outcome itself and never throws

    data::Query cdsEntidade{QStringLiteral("cdsEntidade")};

private:
    void mensagemGravacao(const QString& tipo);
    void cdsEntidadeReconcileError(const data::DatabaseError& erro);
};

} // namespace zumar::params
