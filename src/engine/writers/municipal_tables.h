#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The tables the municipality keeps once for all its entities: the law register, the PPA cycle,
// the guidelines law's targets and the transfer schedule. An entity may keep rows of its own in
// them; where it has none it reads the municipality's.
namespace zumar::engine::municipio {

inline const QStringList kTabelasDoMunicipio = {QStringLiteral("AUTORCAM"), QStringLiteral("PLA_CICLOPPA"),
                                                QStringLiteral("LDO_META"), QStringLiteral("CROTRAN")};

// The key of the one row of `tabela` (one of the above) that meets `condicao`, written on the
// alias PROPRIA, for the entity of database `db` (an SQL expression): its own row when it has
// one, else the municipality's (the client's DB), else any; within each, the first by key. A
// sub-select: a join on it gives one row, never two, and drops the row only when none meets it.
inline QString linhaPropria(const QString& tabela, const QString& condicao, const QString& db)
{
    Q_ASSERT(kTabelasDoMunicipio.contains(tabela));
    const QString chave = QStringLiteral("PROPRIA.PK_") + tabela;
    return QStringLiteral("(select first 1 ") + chave + QStringLiteral(" from ") + tabela + QStringLiteral(" PROPRIA where ")
        + condicao + QStringLiteral(" order by case PROPRIA.DB when ") + db
        + QStringLiteral(" then 0 when (select C.DB from CADCLI C) then 1 else 2 end, ") + chave + u')';
}

} // namespace zumar::engine::municipio
