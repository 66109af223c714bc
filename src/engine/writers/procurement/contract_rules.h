#pragma once

#include <QString>

namespace zumar {
struct Decimal;
}

namespace zumar::engine {

// The court's contract type from the stored type (trimmed): the first of "01" to "11" found
// anywhere in it decides; none gives "1".
QString codigoTipoContrato(const QString& tipoco);

} // namespace zumar::engine

// The court's codes of a contract and of its amendments, from the stored values.
namespace zumar::engine::compras {

// The contractor's legal kind: a person type "01" (individual) gives "2", "02" gives "1",
// anything else, no supplier included, "3".
QString tipoJuridicoContratado(const QString& codtip);

// The object's nature from the stored contract type, compared as stored (not trimmed).
QString naturezaObjetoContrato(const QString& tipoco);

// Whether the contract has a guarantee ("1"/"2"), its kind, and whether its dates are written.
struct Garantia {
    QString garantia;
    QString tipo;
    bool comVigencia = false;
};
Garantia garantia(const QString& garant);

// The legal basis of a contract without tender ("2" processes): the legal-basis table first,
// then the modality's default ("1"/"2" by the contract type for a dispensa, "58" for an
// inexigibilidade). Empty for any other modality.
QString referenciaLegalDispensa(const QString& modalidade, const QString& artigoInciso, const QString& tipoco);

// An amendment's kind and value change from the sign of its value at two decimals.
struct TipoAditivo {
    QString tipo;
    QString alteracaoValor;
};
TipoAditivo tipoAditivo(const Decimal& valor);

} // namespace zumar::engine::compras
