#pragma once

#include "engine/layouts/record_table.h"

#include <QHash>
#include <vector>

namespace zumar::layouts {

// Layout years: 2023 serves every fiscal year before 2024, 2026 every year from 2026 on.
int anoLeiaute(int exercicio);

// The record tables of one layout year, each empty and owned here; an engine holds one for its run.
class Layout {
public:
    explicit Layout(int exercicio);
    Layout(Layout&&) = default;
    Layout& operator=(Layout&&) = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    int ano() const { return m_ano; }
    const std::vector<RecordTable>& tables() const { return m_tables; }
    bool hasTable(const QString& name) const;   // any case
    RecordTable& table(const QString& name);    // throws Error when the year has no such record
    const RecordTable& table(const QString& name) const;
    void clearTables();   // every table without rows, their memory released

private:
    int m_ano;
    std::vector<RecordTable> m_tables;
    QHash<QString, int> m_byName;   // lower-case name -> position
};

} // namespace zumar::layouts
