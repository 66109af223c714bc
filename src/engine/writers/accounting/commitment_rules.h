#pragma once

#include <QString>

// Rules that the current year's commitment files and the carried-over ones apply alike.
namespace zumar::engine::regras {

// "GL" gives "3", "ES" "2", anything else "1"; compared exactly, so "gl" or "GL " is "1".
QString tipoEmpenho(const QString& tpem);

// The settlement's document, for a VIEWLIQ row a of the commitment b: its kind ("1" invoice,
// "2" payroll, "3" receipt, "4" other), its number, and a column of its first invoice by number.
QString tipoDocumentoLiquidacao();
QString numeroDocumentoLiquidacao();
QString primeiraNota(const char* coluna);

// FROM and joins of the withholdings of completed payment orders: a the payment splits (one row
// per split that differs in more than its amount), b the commitment, c its allocation, d the
// order, dc the withholding of the paid sub-commitment, rd the revenue account record.
QString fonteRetencao();

// What the payment splits of a sub-commitment paid (0 when none), within the entity of row a.
QString totalPago(const QString& pkemp, const QString& numsub);

// A payment annulment names the payment it annuls: the order that paid the annulled
// sub-commitment or, for the return of an advance ("DA"), the advance's sub-commitment. The
// latest order is taken, so a sub-commitment paid by several orders does not fail the query.
QString ordemQuePagou(const QString& pkemp, const QString& numsub);

} // namespace zumar::engine::regras
