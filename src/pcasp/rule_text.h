#pragma once

#include <QString>
#include <initializer_list>

namespace zumar::pcasp {

// A value placed between quotes in SQL text, its quotes doubled.
QString literal(const QString& valor);

// A table alias handed in by a caller, trimmed; blank gives the empty alias. Anything but an SQL
// identifier throws Error: the alias is spliced into the condition.
QString apelidoSql(const QString& alias);

bool soDigitosPontos(const QString& texto);

bool umDe(const QString& uf, std::initializer_list<const char*> ufs);

} // namespace zumar::pcasp
