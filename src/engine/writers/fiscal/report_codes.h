#pragma once

#include "core/data/error.h"

#include <QString>

// The reporting periods of the fiscal reports and the court's report line codes (CodigoLRF):
// pure functions of their arguments.
namespace zumar::engine::fiscal {

// A line number whose code does not fit the prefix's digits; `codigo` is the code as the
// record keeps it (its first six characters).
class CodigoForaDaFaixa : public Error {
public:
    CodigoForaDaFaixa(const QString& mensagem, const QString& codigo) : Error(mensagem), m_codigo(codigo) {}
    const QString& codigo() const { return m_codigo; }

private:
    QString m_codigo;
};

// Bimester "1" to "6" of a reference month "01" to "12"; any other text gives "6".
QString bimestreDoMes(const QString& mesRef);
// Four-month period "1" to "3"; any other text gives "3".
QString quadrimestreDoMes(const QString& mesRef);
// The month as a number without leading zero ("05" gives "5"), and as two digits ("05");
// both throw Error for a text that is no number.
QString mesNumero(const QString& mesRef);
QString mesDoisDigitos(const QString& mesRef);

// The prefix followed by the number with at least `digitos` digits; throws CodigoForaDaFaixa
// when the number is negative or needs more digits.
QString codigoLRF(const char* prefixo, qint64 numero, int digitos);

QString codigoLRFReceitasPrevidenciarias(qint64 linha, const QString& tipoPlano);
QString codigoLRFDespesasPrevidenciarias(qint64 linha, const QString& tipoPlano, const QString& secao);
QString codigoLRFDespesasPrimarias(qint64 linha, const QString& secao);
QString codigoLRFDemonstrativoSimplificado(qint64 linha, const QString& secao);
// One of five fixed codes for a level code; empty when the level has none.
QString codigoLRFRestosAPagarRREO(const QString& nivel);

} // namespace zumar::engine::fiscal
