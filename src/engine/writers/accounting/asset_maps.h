#pragma once

#include <QString>

namespace zumar::engine {

// The court's category ("1" to "48") of an asset from its account's title (or description)
// and its patrimonial account; empty when no rule matches. The first matching rule wins, by
// account (digits only, exact) or by keyword (anywhere in the name, case and accents aside).
QString codigoNaturezaBem(const QString& nome, const QString& conta);

// The asset's classifications as the asset query computes them.
struct ClassesDoBem {
    QString tipoPropriedade;   // "1" own, "2" of origin O, L or E
    QString naturezaBem;       // "1" movable, "2" real estate, "3" intangible, "" other
    QString tipoUtilizacao;    // "1" dominical, "2" common use, "3" special use, ""
};

// The court's movement type of a movement of the given kind letter; empty for a kind the
// court does not know. `valor` is the movement's amount as the data layer renders it.
QString codigoTipoMovimentacaoBem(const QString& origem, const QString& tipo, const QString& depreciacao,
                                  const ClassesDoBem& classes, const QString& valor);

} // namespace zumar::engine
