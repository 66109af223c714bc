#include "pcasp/compositions.h"

// Composition of a plan state without a builder of its own, over the full table names
// CONDIA_TCE and CONPLA_TCE: the key is the entity, the account and the financial indicator.

namespace zumar::pcasp {

const char* const kChavesPadraoUF = "UG,BALCO,ISF";
const char* const kSelecaoPadraoUF =
    "CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ";
const char* const kGrupoPadraoUF =
    "CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)";

} // namespace zumar::pcasp
