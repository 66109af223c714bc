/*
 * Builds the empty record tables of one layout year and finds them by name. The fiscal year is
 * clamped to a known layout year, whose bit selects the tables and fields to keep from the group
 * lists. Lookups go from the lower-case name to a position in the vector, and an unknown name
 * throws.
 */
#include "engine/layouts/layout.h"

#include "core/data/error.h"
#include "engine/layouts/entries.h"

#include <algorithm>

namespace zumar::layouts {

namespace {

constexpr int kPrimeiroAno = 2023;
// Raise this only together with the masks in entries.h: from() and kEveryYear end at 2026, so bit
// 16 of 2027 would match none of their entries.
constexpr int kUltimoAno = 2026;

QString nomeDoAno(int ano)
{
    return ano == kPrimeiroAno ? QStringLiteral("anterior a 2024") : QString::number(ano);
}

} // namespace

int anoLeiaute(int exercicio)
{
    return std::clamp(exercicio, kPrimeiroAno, kUltimoAno);
}

Layout::Layout(int exercicio) : m_ano(anoLeiaute(exercicio))
{
    const Years ano = only(m_ano);
    for (const auto grupo : {tabelasOrcamento, tabelasContabil, tabelasRreo, tabelasRgf, tabelasCompras,
                             tabelasObras, tabelasExigibilidade}) {
        for (const TableEntry& tabela : grupo()) {
            if (!(tabela.years & ano))
                continue;
            std::vector<Field> campos;
            for (const FieldEntry& campo : tabela.fields)
                if (campo.years & ano)
                    campos.push_back({QString::fromLatin1(campo.name), campo.size,
                                      campo.size == Int ? FieldKind::Integer : FieldKind::Text});
            // The size before the append is the position the new table will take.
            m_byName.insert(QString::fromLatin1(tabela.name).toLower(), static_cast<int>(m_tables.size()));
            m_tables.emplace_back(QString::fromLatin1(tabela.name), std::move(campos));
        }
    }
}

bool Layout::hasTable(const QString& name) const
{
    return m_byName.contains(name.toLower());
}

RecordTable& Layout::table(const QString& name)
{
    return const_cast<RecordTable&>(std::as_const(*this).table(name));
}

const RecordTable& Layout::table(const QString& name) const
{
    const int index = m_byName.value(name.toLower(), -1);
    if (index < 0)
        throw Error(QStringLiteral("O registro %1 não existe no leiaute %2.").arg(name, nomeDoAno(m_ano)));
    return m_tables[index];
}

void Layout::clearTables()
{
    for (RecordTable& tabela : m_tables)
        tabela.clear();
}

} // namespace zumar::layouts
