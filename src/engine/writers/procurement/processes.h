#pragma once

#include <QString>

namespace zumar::engine {
class MotorGerador;
}

// SQL pieces shared by the procurement files. The bidding process is aliased `l` (CADLIC) and
// its modality `m` (MODLIC).
namespace zumar::engine::compras {

// A modality whose stored text begins "DISP" or "INEX" (case counts) is a direct contracting.
extern const QString kDireta;
extern const QString kNaoDireta;
// Concluded and homologated.
extern const QString kConcluida;

// The cumulative population: the chosen entity's processes dated on or before the last day of
// the reference month, with no lower bound ("l.empresa = 7 and l.datae <= '31.03.2026' ").
QString ateOFimDoMes(const MotorGerador& motor);
// The detailed object, else the short one, cut to `tamanho` characters ("objeto").
QString objeto(int tamanho);
// A day as dd.mm.yyyy between quotes; throws Error for any other text.
QString dataSql(const QString& data);

} // namespace zumar::engine::compras
