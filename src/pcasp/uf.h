#pragma once

#include <QString>

namespace zumar::pcasp {

// The 27 federative units in the alphabetical order of their codes; the per-state tables follow it.
enum class TPCASPUF {
    UfAC, UfAL, UfAM, UfAP, UfBA, UfCE, UfDF, UfES, UfGO, UfMA, UfMG, UfMS, UfMT, UfPA,
    UfPB, UfPE, UfPI, UfPR, UfRJ, UfRN, UfRO, UfRR, UfRS, UfSC, UfSE, UfSP, UfTO
};

inline constexpr int kQuantidadeUF = 27;

// Ordinal of a two-letter code, any letter case; -1 for a text that is not one of the 27.
int getIndiceUF(const QString& uf);

// Sub-item an expense class without one receives in the rule tables ("00", "0000", ...).
QString subdesdobroPadrao(TPCASPUF uf);
// Characters of a revenue code the state keeps in the fiscal year.
int tamanhoCodre(TPCASPUF uf, int ano);

} // namespace zumar::pcasp
