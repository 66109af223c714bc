#pragma once

#include <Qt>
#include <QtGlobal>

namespace zumar::engine {

// Each file-list row keeps its state image, the status picture's index in the original's
// image list (0 indicative, 1 success, 2 no records, 4 blocking), under this role.
inline constexpr int kImagemEstado = Qt::UserRole + 1;

// Columns of the file list.
enum ColunaArquivos { ColArquivo, ColStatus, ColTipo, ColRegistros, ColData, ColTamanho };

// Test seam: the clock, in milliseconds, by which serveTela serves the screen (null
// restores the steady clock).
using RelogioBomba = qint64 (*)();
void defineRelogioBomba(RelogioBomba relogio);

} // namespace zumar::engine
