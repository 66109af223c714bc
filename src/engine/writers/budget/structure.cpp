// Budget units, programmes and actions: the initial budget of group ORÇAMENTO and, from 2024,
// the budget in execution of group CONTÁBIL with the act that authorises each record.
#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/writers/budget/budget_fields.h"
#include "engine/writers/budget/plan_sql.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::before;
using layouts::only;

// Types 1 and 2 pass through; any other, null included, becomes 3. Every query using this must
// alias TABPROJATIV as B.
const QString kTipoAcao = u"case coalesce(B.TIPO, 0) when 1 then 1 when 2 then 2 else 3 end as TIPO"_qs;
// A null class counts as 2. Here TABPROGRAMA must be aliased D.
const QString kFinalistico = u"case when coalesce(D.CLASSIF, 0) = 1 then 1 else 2 end as FINALISTICO"_qs;

// Serves both the initial and the execution file, as kPrograma does; in execution, preencheComAto
// adds the act's fields after these.
const Campo kUnidade[] = {
    {"Codigo", "CODLO"},
    {"Descricao", "DESCRICAO", Formato::Texto, 255},
};

const Campo kPrograma[] = {
    {"Codigo", "PROGRAMA"},
    {"Descricao", "DESCRICAO", Formato::Texto, 255},
    {"Objetivo", "OBJETIVO", Formato::Texto, 255},
    {"Finalistico", "FINALISTICO"},
    {"Valor", "VALOR", Formato::Valor, 18},
};

// The 2026 initial layout names the elements that point at the other initial files anew.
const Campo kAcaoInicial[] = {
    {"Numero", "PROJATIV"},
    {"Descricao", "NOMEPROJATIV", Formato::Texto, 255},
    {"Tipo", "TIPO"},
    {"CodigoUnidadeGestora", "CODIGOUNIDADEGESTORA"},
    {"CodigoUnidadeOrcamentaria", "CODIGOUNIDADEORCAMENTARIA", Formato::Lido, 0, before(2026)},
    {"CodigoUnidadeOrcamentariaInicial", "CODIGOUNIDADEORCAMENTARIA", Formato::Lido, 0, only(2026)},
    {"CodigoFuncao", "FUNCAO"},
    {"CodigoSubfuncao", "SUBFUNCAO"},
    {"CodigoPrograma", "PROGRAMA", Formato::Lido, 0, before(2026)},
    {"CodigoProgramaInicial", "PROGRAMA", Formato::Lido, 0, only(2026)},
};

// The execution record keeps the plain element names in 2026 too, so it cannot share kAcaoInicial,
// whose unit and programme elements change name that year.
const Campo kAcaoExecucao[] = {
    {"Numero", "PROJATIV"},
    {"Descricao", "NOMEPROJATIV", Formato::Texto, 255},
    {"Tipo", "TIPO"},
    {"CodigoUnidadeGestora", "CODIGOUNIDADEGESTORA"},
    {"CodigoUnidadeOrcamentaria", "CODIGOUNIDADEORCAMENTARIA"},
    {"CodigoFuncao", "FUNCAO"},
    {"CodigoSubfuncao", "SUBFUNCAO"},
    {"CodigoPrograma", "PROGRAMA"},
};

// Units of the allocations and of the plan. Up to 2025 both selections stand; from 2026 an
// allocation's unit counts only when the initial plan lacks it.
QString sqlUnidadesIniciais(int ano, const QString& entidade)
{
    // Many allocations share a unit, hence the distinct.
    const QString deAlocacoes = u"select distinct A.CODLO, B.NOME as DESCRICAO from DESDIS A"
                                " inner join TABUNIDADE B on B.PK_TABUNIDADE = A.FK_TABUNIDADE"_qs;
    const QString alocacoesDaEntidade = u" where A.EXTRA = 'N' and A.EMPRESA = "_qs + entidade;
    // The union lists a unit found on both sides once. Before 2024 juntaAoPlano adds nothing, so
    // an allocation's unit counts even without a plan; in 2024 and 2025 the first select takes it
    // only through a matching plan row. The "group by" belongs to the second select alone, while
    // "order by 1" sorts the whole result.
    if (ano < 2026)
        return deAlocacoes + plano::juntaAoPlano(ano) + alocacoesDaEntidade
            + u" union select distinct B.CODLO, B.NOME from PPA_ACOES A"
              " inner join TABUNIDADE B on B.PK_TABUNIDADE = A.FK_TABUNIDADE where A.EMPRESA = "_qs
            + entidade + (ano >= 2024 ? u" group by 1, 2"_qs : QString()) + u" order by 1"_qs;
    // A unit counts as planned when code, entity and database all agree. The left join keeps a
    // planned unit that has no TABUNIDADE row, with a null description.
    return deAlocacoes + alocacoesDaEntidade
        + u" and not exists (select 1 from PLA_PPA_LISTA_ACOES('I', '') L"
          " where L.CODLO = A.CODLO and L.EMPRESA = A.EMPRESA and L.DB = A.DB)"
          " union select distinct L.CODLO, B.NOME from PLA_PPA_LISTA_ACOES('I', '') L"
          " left join TABUNIDADE B on B.PK_TABUNIDADE = L.FK_TABUNIDADE where L.EMPRESA = "_qs
        + entidade + u" group by 1, 2 order by 1"_qs;
}

// Units of the allocations that belong to the plan, with the greatest act of each.
QString sqlUnidadesExecucao(int ano, const QString& entidade)
{
    // Needs 2024 or later: before that the plan join is empty and D.LEI would refer to no table.
    // Grouping by code and name leaves one record per unit however many acts its allocations have,
    // and each max is taken on its own column.
    return u"select A.CODLO, B.NOME as DESCRICAO, max(D.LEI) as LEI, max("_qs + plano::dataDoAto(ano)
        + u") as DTPUBL from DESDIS A inner join TABUNIDADE B on B.PK_TABUNIDADE = A.FK_TABUNIDADE"_qs
        + plano::juntaAoPlano(ano) + u" where A.EXTRA = 'N' and A.EMPRESA = "_qs + entidade + u" group by 1, 2 order by 1"_qs;
}

// Programmes of the plan before 2026: one record per programme, the final values of its four
// years (a year without any value leaves the programme without a value).
QString sqlProgramasAte2025(int ano, const QString& entidade, const QString& dtfim)
{
    // From 2024 the act's columns and its join come together, for the initial file as well. There
    // kPrograma ignores the two extra columns, but the inner join still drops actions without a
    // PPA_CADASTRO row.
    const bool comAto = ano >= 2024;
    // sum skips nulls within a year, but a year with nothing but nulls sums to null, and adding
    // null gives null. With 10 and null in the first year that year is 10; if the fourth year
    // holds only nulls, the whole value is null.
    return u"select A.PROGRAMA, A.NOMEPROGRAMA as DESCRICAO, D.OBJETIVO, "_qs + kFinalistico
        + u", cast(sum(A.ANO1_FINAL) + sum(A.ANO2_FINAL) + sum(A.ANO3_FINAL) + sum(A.ANO4_FINAL) as numeric(14,2)) as VALOR"_qs
        + (comAto ? u", max(E.LEI) as LEI, max(E.DTPUBL) as DTPUBL"_qs : QString())
        + u" from PPA_LISTA_ACOES('A', "_qs + dtfim
        + u") A"
          " inner join PPA_ACOES B on B.CODACAO = A.CODACAO and B.DB = A.DB"
          " inner join PPA_PROGRAMA C on C.PK_PPA_PROGRAMA = B.FK_PPA_PROGRAMA"
          " inner join TABPROGRAMA D on D.PK_TABPROGRAMA = C.FK_TABPROGRAMA"_qs
        + (comAto ? u" inner join PPA_CADASTRO E on E.PK_PPA_CADASTRO = B.FK_PPA_CADASTRO"_qs : QString())
        + u" where A.EMPRESA = "_qs + entidade + u" group by 1, 2, 3, 4"_qs;
}

// 2026: the plan list from `lista` (a call of PLA_PPA_LISTA_ACOES) with its act, cycle, entity
// and programme; one record per programme and law (and date, in the execution file).
QString sqlProgramas2026(const QString& lista, bool comData, const QString& entidade, const QString& exercicio)
{
    // Unlike the earlier query, a missing year counts as zero here: 10, null, 5 and 5 give 20. The
    // first two years use final values and the last two initial ones. VALOR is the aggregate and
    // stays last, after five grouping columns, or six with the date; a new grouping column must go
    // before it and raise the count. The left join keeps a programme without an act, with a null
    // law.
    return u"select distinct LISTA.PROGRAMA, LISTA.NOMEPROGRAMA as DESCRICAO, D.OBJETIVO, "_qs + kFinalistico
        + u", A.LEI"_qs + (comData ? u", A.DTPUB as DTPUBL"_qs : QString())
        + u", cast(sum(coalesce(LISTA.ANO1_FINAL, 0) + coalesce(LISTA.ANO2_FINAL, 0) + coalesce(LISTA.ANO3_INICIAL, 0)"
          " + coalesce(LISTA.ANO4_INICIAL, 0)) as numeric(14,2)) as VALOR"
          " from "_qs + lista
        + u" LISTA left join AUTORCAM A on A.PK_AUTORCAM = LISTA.FK_AUTORCAM"_qs
        + plano::cicloDoAno(exercicio, u"LISTA"_qs)
        + u" inner join TABEMPRESA T on T.EMPRESA = LISTA.EMPRESA and T.DB = LISTA.DB"
          " inner join TABPROGRAMA D on D.PK_TABPROGRAMA = LISTA.FK_TABPROGRAMA"
          " where LISTA.PPA = 'S' and LISTA.EMPRESA = "_qs
        + entidade + u' ' + agrupaPelas(comData ? 6 : 5);
}

// The planned actions of the month's plan before 2026, with their greatest act in the
// execution file. Columns 5 to 8 (unit, function, subfunction, programme) order the files.
QString sqlAcoesPlanejadasAte2025(int ano, bool comAto, const QString& entidade, const QString& dtfim)
{
    // The act's columns depend on `comAto` but its joins depend on the year, so `comAto` needs
    // 2024 or later, or E would be read without being joined. From 2024 the initial file also
    // loses actions without a PPA_CADASTRO row. Grouping is needed only with the maxima; otherwise
    // distinct removes the repeats.
    return u"select distinct A.PROJATIV, A.NOMEPROJATIV, "_qs + kTipoAcao
        + u", C.CODAUDESP as CODIGOUNIDADEGESTORA, A.PODER || A.ORGAO || A.UNIDADE as CODIGOUNIDADEORCAMENTARIA,"
          " A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA"_qs
        + (comAto ? u", max(E.LEI) as LEI, max(E.DTPUBL) as DTPUBL"_qs : QString()) + u" from PPA_LISTA_ACOES('A', "_qs
        + dtfim
        + u") A"
          " inner join TABPROJATIV B on B.PROJATIV = A.PROJATIV and B.DB = A.DB"
          " inner join TABEMPRESA C on C.EMPRESA = A.EMPRESA"_qs
        + (ano >= 2024 ? u" inner join PPA_ACOES D on D.CODACAO = A.CODACAO and D.DB = A.DB"
                         " inner join PPA_CADASTRO E on E.PK_PPA_CADASTRO = D.FK_PPA_CADASTRO"_qs
                       : QString())
        + u" where A.EMPRESA = "_qs + entidade + (comAto ? u' ' + agrupaPelas(8) : QString());
}

QString sqlAcoesPlanejadas2026(bool comAto, const QString& entidade, const QString& dtfim, const QString& exercicio)
{
    // The unit code is LISTA.CODLO, where the earlier query joins PODER, ORGAO and UNIDADE. P
    // supplies no column, yet its inner join drops actions whose programme is not in TABPROGRAMA.
    // An action without an act stays, since AUTORCAM is a left join, and its maxima are null if no
    // row of its group has one.
    return u"select distinct LISTA.PROJATIV, B.NOME as NOMEPROJATIV, "_qs + kTipoAcao
        + u", T.CODAUDESP as CODIGOUNIDADEGESTORA, LISTA.CODLO as CODIGOUNIDADEORCAMENTARIA,"
          " LISTA.FUNCAO, LISTA.SUBFUNCAO, LISTA.PROGRAMA"_qs
        + (comAto ? u", max(A.LEI) as LEI, max(A.DTPUB) as DTPUBL"_qs : QString())
        + u" from PLA_PPA_LISTA_ACOES('A', "_qs + dtfim
        + u") LISTA left join AUTORCAM A on A.PK_AUTORCAM = LISTA.FK_AUTORCAM"_qs
        + plano::cicloDoAno(exercicio, u"LISTA"_qs)
        + u" inner join TABEMPRESA T on T.EMPRESA = LISTA.EMPRESA and T.DB = LISTA.DB"
          " inner join TABPROGRAMA P on P.PK_TABPROGRAMA = LISTA.FK_TABPROGRAMA"
          " inner join TABPROJATIV B on B.PK_TABPROJATIV = LISTA.FK_TABPROJATIV"
          " where LISTA.PPA = 'S' and LISTA.EMPRESA = "_qs
        + entidade + (comAto ? u' ' + agrupaPelas(8) : QString());
}

// Actions that a decree gave allocations to, absent from the plan, whatever the decree's date.
QString sqlAcoesDeDecreto(int ano, const QString& entidade, const QString& exercicio)
{
    // Second half of a union, so its ten columns must follow the order of the planned actions with
    // their act; the names come from that first select. DTPUB is passed in 2025 too, because the
    // law in LL is read from AUTORCAM in every year, while the planned actions of 2025 take DTPUBL
    // from PPA_CADASTRO.
    return u"select A.PROJATIV, B.NOME, "_qs + kTipoAcao
        + u", C.CODAUDESP, A.PODER || A.ORGAO || A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA,"
          " max(LL.LEI), max(LL.DTPUBL)"_qs
        + plano::deDecretos(u"B"_qs, u"DTPUB"_qs, exercicio) + u" where A.EMPRESA = "_qs + entidade
        + u" and A.EXTRA = 'N'"_qs + plano::acaoForaDoPlano(ano) + u' ' + agrupaPelas(8);
}

// Function, subfunction, programme, then unit. Positions serve the single selects and the unions
// alike, but a column added before the eighth would shift them.
const QString kOrdemAcoes = u" order by 6, 7, 8, 5"_qs;

QString sqlAcoesIniciais(int ano, const QString& entidade, const QString& dtfim, const QString& exercicio)
{
    // From 2026 the plan alone supplies the initial actions; allocations add nothing.
    if (ano >= 2026)
        return sqlAcoesPlanejadas2026(false, entidade, dtfim, exercicio) + kOrdemAcoes;
    // Actions of allocations are added whether or not they are planned. The union drops a row only
    // when all eight columns agree with another's.
    return sqlAcoesPlanejadasAte2025(ano, false, entidade, dtfim)
        + u" union select distinct A.PROJATIV, B.NOME, "_qs + kTipoAcao
        + u", C.CODAUDESP, A.PODER || A.ORGAO || A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA from DESDIS A"
          " inner join TABPROJATIV B on B.PROJATIV = A.PROJATIV and B.DB = A.DB"
          " inner join TABEMPRESA C on C.EMPRESA = A.EMPRESA"
          " where A.EMPRESA = "_qs
        + entidade + u" and A.EXTRA = 'N'"_qs + kOrdemAcoes;
}

QString sqlAcoesExecucao(int ano, const QString& entidade, const QString& dtfim, const QString& exercicio)
{
    // Compared for equality because 2024 alone has no decree part; from 2025 the actions created
    // by decree are added. Both paths ask for the act's columns, so earlier years must not come
    // here.
    if (ano == 2024)
        return sqlAcoesPlanejadasAte2025(ano, true, entidade, dtfim) + kOrdemAcoes;
    const QString planejadas = ano >= 2026 ? sqlAcoesPlanejadas2026(true, entidade, dtfim, exercicio)
                                           : sqlAcoesPlanejadasAte2025(ano, true, entidade, dtfim);
    // The single order clause closes the union and sorts planned and decree actions together.
    return planejadas + u" union "_qs + sqlAcoesDeDecreto(ano, entidade, exercicio) + kOrdemAcoes;
}

// Logged as blocking; the record is still written, with an empty objective.
void confereObjetivo(MotorGerador& motor, const data::DataSet& linha)
{
    // The programme's code ends the message so the user can find it: programme 12 gives "Objetivo
    // do programa vazio! 12".
    if (linha.text(u"OBJETIVO"_qs).isEmpty())
        motor.gravaErro(u"E"_qs, u"Objetivo do programa vazio! "_qs + linha.text(u"PROGRAMA"_qs),
                        u"Preencha no Cadastro do Projeto"_qs);
}

} // namespace

void MotorGerador::geraUnidadeOrcamentaria()
{
    const int ano = anoLayout();
    // The table is UnidadeOrcamentaria for 2024 and UnidadeOrcamentariaInicial for 2025.
    geraRegistros(*this, orcamento::registroInicial("UnidadeOrcamentaria", ano),
                  sqlUnidadesIniciais(ano, numeroSql(Entidade)), orcamento::preenche(kUnidade, ano));
}

void MotorGerador::geraPrograma()
{
    const int ano = anoLayout();
    const QString entidade = numeroSql(Entidade);
    // The initial file asks for the 'I' list and leaves the date out of the grouping, so acts with
    // the same law number but different dates do not split a programme. The execution file asks
    // for the 'A' list and includes the date.
    const QString sql = ano >= 2026
        ? sqlProgramas2026(u"PLA_PPA_LISTA_ACOES('I', null)"_qs, false, entidade, numeroSql(Ano))
        : sqlProgramasAte2025(ano, entidade, textoSql(dtfim));
    geraRegistros(*this, orcamento::registroInicial("Programa", ano), sql,
                  [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      // Before 2024 an empty objective goes unlogged.
                      if (ano >= 2024)
                          confereObjetivo(*this, linha);
                      preencheCampos(tabela, kPrograma, linha, ano);
                  });
}

void MotorGerador::geraAcao()
{
    const int ano = anoLayout();
    geraRegistros(*this, orcamento::registroInicial("Acao", ano),
                  sqlAcoesIniciais(ano, numeroSql(Entidade), textoSql(dtfim), numeroSql(Ano)),
                  orcamento::preenche(kAcaoInicial, ano));
}

void MotorGerador::geraUnidadeOrcamentariaExecucao()
{
    const int ano = anoLayout();
    // The table name carries "Execucao", while the XML name passed at the end does not.
    geraRegistros(*this, u"UnidadeOrcamentariaExecucao"_qs, sqlUnidadesExecucao(ano, numeroSql(Entidade)),
                  orcamento::preencheComAto(kUnidade, ano), {u"UnidadeOrcamentaria.xml"_qs, {}});
}

void MotorGerador::geraProgramaExecucao()
{
    const int ano = anoLayout();
    const QString entidade = numeroSql(Entidade);
    const QString sql = ano >= 2026
        ? sqlProgramas2026(u"PLA_PPA_LISTA_ACOES('A', '')"_qs, true, entidade, numeroSql(Ano))
        : sqlProgramasAte2025(ano, entidade, textoSql(dtfim));
    // Kept in a local so the objective can be checked before each fill. The lambda holds it by
    // reference, so it may run only until this method returns; to keep the callback longer,
    // capture it by value.
    const PreencheRegistro preenche = orcamento::preencheComAto(kPrograma, ano);
    geraRegistros(*this, u"ProgramaExecucao"_qs, sql,
                  [this, &preenche](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      // No year condition here, unlike geraPrograma: every year that reaches this
                      // file has the check.
                      confereObjetivo(*this, linha);
                      preenche(tabela, linha);
                  },
                  {u"Programa.xml"_qs, {}});
}

void MotorGerador::geraAcaoExecucao()
{
    const int ano = anoLayout();
    // `dtfim` goes to the plan list only; the decree part uses the year, and just to choose the
    // law.
    geraRegistros(*this, u"AcaoExecucao"_qs,
                  sqlAcoesExecucao(ano, numeroSql(Entidade), textoSql(dtfim), numeroSql(Ano)),
                  orcamento::preencheComAto(kAcaoExecucao, ano), {u"Acao.xml"_qs, {}});
}

} // namespace zumar::engine
