#pragma once

#include "core/data/connection.h"

#include <QStringList>

namespace zumar::test {

// The offsets of the copy that copiaSegundaEntidade makes: keys, and entity codes.
constexpr qint64 kDesvioChaves = 1000000000;
constexpr int kDesvioEntidades = 1000000;

// Puts a second entity into a fixture database: every row of DB 1 of every table that carries
// DB is copied into the first DB above those the database uses (DB 2 for a fixture of one DB).
// The client record stays alone, and the joining bodies of a price registration are not copied:
// their DB names the body, not the owner. Keys (PK_..., the sole column of a primary key, the
// commitment's PKEMP) and the columns that point at them (FK_..., PKEMPA) are shifted by
// kDesvioChaves; entity codes (EMPRESA and its kin) move to the codes kDesvioEntidades above;
// every other value, codes of accounts, fiches, creditors, contracts, processes, bindings and
// orders among them, stays as it is. A query that joins on a code alone meets both copies.
void copiaSegundaEntidade(data::Connection& conexao);

// Files that list the rows of every entity, as their records are defined: the copy adds to them.
const QStringList kArquivosDeTodasAsEntidades = {
    QStringLiteral("JulgamentoContas.xml"), QStringLiteral("RepasseDuodecimo.xml"),
    QStringLiteral("RecebimentoDuodecimo.xml"), QStringLiteral("FonteRecursoProprio.xml"),
    QStringLiteral("LeisOrcamentarias.xml"), QStringLiteral("ProjetoLeisOrcamentarias.xml"),
    QStringLiteral("LimiteCreditoAdicional.xml"), QStringLiteral("InfoRemessa.xml")};

} // namespace zumar::test
