#pragma once

#include <QString>
#include <QStringList>

namespace zumar::pcasp {

// Items of the detailed tied-resource filter; the last two values are the modes (condition of
// the ticked items, fill the list).
enum class TTipoVinculo : quint8 {
    EnsinoInfantilCreche, EnsinoInfantilPreEscola, EnsinoFundamental, EnsinoVinculado,
    FundebProfissionaisCreche, FundebProfissionaisPreEscola, FundebProfissionaisFundamental,
    FundebOutrosCreche, FundebOutrosPreEscola, FundebOutrosFundamental,
    Covid, SaudeProprios, SaudeVinculado, NaoVinculado, EmendaIndividual, EmendaBancada,
    CondicaoMarcados, PreencheLista
};

QString toString(TTipoVinculo tipo);   // empty for the two modes

// Captions of each filter's items, by ordinal.
QStringList legendasEmendaCovid();
QStringList legendasVinculo();
QStringList legendasVinculoDetalhado();

// The SQL condition of one item, with a leading blank; empty for an ordinal without one. Aliases
// are spliced as given (checked by the caller); an empty one leaves column names starting with a point.
QString condicaoEmendaCovid(const QString& uf, int ano, const QString& alias, int ordinal);
QString condicaoVinculo(const QString& uf, int ano, const QString& alias, int ordinal);
QString condicaoVinculoDetalhado(const QString& uf, int ano, const QString& alias1, const QString& alias2, int ordinal);

} // namespace zumar::pcasp
