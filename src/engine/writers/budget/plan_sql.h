#pragma once

#include <QString>

// SQL pieces shared by the writers of the budget structure. In all of them `A` is the
// allocation (DESDIS); run values arrive already formatted for SQL (numeroSql, textoSql).
namespace zumar::engine::plano {

// Joins the allocation to the plan actions of its classification and to their act, aliased D:
// PPA_ACOES and PPA_CADASTRO in 2024 and 2025, the initial plan by source and AUTORCAM from
// 2026. Before 2024 an allocation needs no plan: empty.
QString juntaAoPlano(int anoLayout);
// The act's publication date in that join (its law number is D.LEI).
QString dataDoAto(int anoLayout);

// The one planning cycle of the fiscal year for the database of the plan rows `lista`, read
// own-first. A cycle of other years, or a second cycle, would repeat every plan row.
QString cicloDoAno(const QString& exercicio, const QString& lista);

// The changes made by decree under a registered budget law, with their allocation A, its
// entity C and its project or activity `projativ` (an alias), and the law chosen for the
// branch in LL (LEI, DTPUBL): the LOA whose `data` column falls in the year. Both acts are
// read own-first for the allocation's database.
QString deDecretos(const QString& projativ, const QString& data, const QString& exercicio);

// The allocation's action is absent from the multi-year plan, by action, function, subfunction
// and unit (PPA_ACOES in 2025, the initial plan with its units from 2026).
QString acaoForaDoPlano(int anoLayout);
// The allocation matches no row of the initial plan by source on its seven classification columns.
QString classificacaoForaDoPlano();

} // namespace zumar::engine::plano
