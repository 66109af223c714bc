#pragma once

#include "core/data/connection.h"

#include <QStringList>

namespace zumar::test {

// The offsets of the copy that copiaSegundaEntidade makes into DB 2: keys, and entity codes. A copy
// into DB n moves n - 1 times as far.
constexpr qint64 kDesvioChaves = 100000000;
constexpr int kDesvioEntidades = 1000000;

// How the second entity differs from the first, beyond its DB and its entity codes.
struct Copia {
    // The tables the municipality keeps once (the writers' list) are copied too; without them the
    // copy reads the municipality's rows, as an entity of its own does.
    bool tabelasDoMunicipio = true;
    // The commitment's older key (PKEMP, PKEMPA), a number per DB, is kept: the copy's commitments
    // repeat the first entity's numbers.
    bool empenhosIguais = false;
    // Keys go kDesvioChaves below the first entity's instead of above (the copy is found first
    // by key).
    bool chavesMenores = false;
    // Amounts grow by one, dates move one day inside their month and long texts (40 characters
    // and more) begin with "Z": the copy's rows never fold into the first entity's.
    bool outrosValores = false;
};

// Puts a second entity into a fixture database: every row of DB 1 of every table that carries
// DB is copied into the first DB above those the database uses (DB 2 for a fixture of one DB),
// which it returns. The client record stays alone, and the joining bodies of a price registration
// are not copied: their DB names the body, not the owner. Keys (PK_..., the sole column of a
// primary key, the commitment's PKEMP) and the columns that point at them (FK_..., PKEMPA) are
// shifted by kDesvioChaves; entity codes (EMPRESA and its kin) move to the codes kDesvioEntidades
// above; every other value, codes of accounts, fiches, creditors, contracts, processes, bindings
// and orders among them, stays as it is unless `copia` says otherwise. A query that joins on a
// code alone meets both copies.
int copiaSegundaEntidade(data::Connection& conexao, const Copia& copia = {});

// Three more entities, copies of DB 1 with other values: one keeps the commitment keys, one has
// its keys below the first entity's, one only the values differ (equal values would fold into a
// DISTINCT and hide a row that should never have come). The first entity's files stay as they were.
void copiaOutrasEntidades(data::Connection& conexao);

// Files that list the rows of every entity, as their records are defined: the copy adds to them.
const QStringList kArquivosDeTodasAsEntidades = {
    QStringLiteral("JulgamentoContas.xml"), QStringLiteral("RepasseDuodecimo.xml"),
    QStringLiteral("RecebimentoDuodecimo.xml"), QStringLiteral("FonteRecursoProprio.xml"),
    QStringLiteral("LeisOrcamentarias.xml"), QStringLiteral("ProjetoLeisOrcamentarias.xml"),
    QStringLiteral("LimiteCreditoAdicional.xml"), QStringLiteral("InfoRemessa.xml")};

} // namespace zumar::test
