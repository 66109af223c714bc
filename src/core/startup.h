#pragma once

#include <QStringList>

namespace zumar {

// A termination asked for during start does not stop the steps that follow it; the
// program ends when the message loop would start.
void solicitaTermino();
bool terminoSolicitado();
void limpaTermino();

// Start steps up to the data modules: switches, locale, installation settings, TDM, TdmBase.
// Errors of these steps are shown (through the message seam) and end in a requested termination.
void iniciaModulos(const QStringList& arguments);
void finalizaModulos();

} // namespace zumar
