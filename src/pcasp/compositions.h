#pragma once

#include <QString>
#include <QVariant>
#include <span>

namespace zumar::pcasp {

// Fiscal years a fragment applies to.
enum class FaixaAnos { Ate2024, Desde2025, Todas };

// One SQL fragment of an information composition, by the account's information-complement
// class (type) and kind: "S" select items, "L" joins, "G" group-by items.
struct Fragmento {
    int tipo;
    const char* especie;
    FaixaAnos faixa;
    const char* texto;
};

// The columns of the daily balances table that key one value of a composition (kind "A").
struct Chaves {
    int tipo;
    const char* colunas;   // comma separated
};

extern const std::span<const Fragmento> kFragmentos2022;
extern const std::span<const Chaves> kChaves2022;

extern const char* const kChavesPadraoUF;
extern const char* const kSelecaoPadraoUF;
extern const char* const kGrupoPadraoUF;

// The balances-matrix composition from 2022 on: a text for "S", "L" and "G", a list of column
// names for "A", an empty value before 2022 and for any type or kind without one.
QVariant composicaoMSC2022(int ano, int tipo, const QString& especie);
// The composition of a plan state without a builder of its own, whatever the type.
QVariant composicaoPadraoUF(const QString& especie);

} // namespace zumar::pcasp
