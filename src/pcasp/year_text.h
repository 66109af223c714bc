#pragma once

#include <QString>

namespace zumar::pcasp {

// The fiscal year held as text, read strictly: anything but a whole number throws Error.
int anoInteiro(const QString& exercicio);

} // namespace zumar::pcasp
