// Internal plans, allocations and own sources of funds: the initial budget of group ORÇAMENTO
// and, from 2024, the budget in execution of group CONTÁBIL with the act of each record.
#include "engine/engine.h"
#include "engine/writers/budget/budget_fields.h"
#include "engine/writers/budget/plan_sql.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::before;
using layouts::from;
using layouts::only;
using layouts::upTo;

const Campo kPlanoInicial[] = {
    {"Numero", "FICHA"},
    {"NumeroAcao", "PROJATIV", Formato::Digitos, 0, before(2026)},
    {"NumeroAcaoInicial", "PROJATIV", Formato::Digitos, 0, only(2026)},
    {"Descricao", "NOME", Formato::Texto, 255},
};

const Campo kPlanoExecucao[] = {
    {"Numero", "FICHA"},
    {"NumeroAcao", "PROJATIV", Formato::Digitos},
    {"Descricao", "NOME", Formato::Texto, 255},
};

// The 2026 initial layout names the elements that point at the other initial files anew.
const Campo kDotacaoInicial[] = {
    {"NumeroAcao", "ACAO", Formato::Lido, 0, before(2026)},
    {"NumeroAcaoInicial", "ACAO", Formato::Lido, 0, only(2026)},
    {"NumeroPlanoInterno", "NUMEROPLANOINTERNO", Formato::Lido, 0, before(2026)},
    {"NumeroPlanoInternoInicial", "NUMEROPLANOINTERNO", Formato::Lido, 0, only(2026)},
    {"CodigoUnidadeGestora", "CODIGOUNIDADEGESTORA"},
    {"CodigoUnidadeOrcamentaria", "CODIGOUNIDADEORCAMENTARIA", Formato::Lido, 0, before(2026)},
    {"CodigoUnidadeOrcamentariaInicial", "CODIGOUNIDADEORCAMENTARIA", Formato::Lido, 0, only(2026)},
    {"ContaContabil", "622110000", Formato::Constante, 0, upTo(2024)},
    {"CodigoFonteRecursoProprio", "FONTERECURSOPROPRIO", Formato::Lido, 0, upTo(2024)},
    {"CodigoFonteRecurso", "FONTERECURSO", Formato::Lido, 0, from(2025)},
    {"Valor", "VALOR", Formato::Valor, 18},
};

const Campo kDotacaoExecucao[] = {
    {"NumeroAcao", "ACAO"},
    {"NumeroPlanoInterno", "NUMEROPLANOINTERNO"},
    {"CodigoUnidadeGestora", "CODIGOUNIDADEGESTORA"},
    {"CodigoUnidadeOrcamentaria", "CODIGOUNIDADEORCAMENTARIA"},
    {"ContaContabil", "622110000", Formato::Constante, 0, only(2024)},
    {"CodigoFonteRecursoProprio", "FONTERECURSOPROPRIO", Formato::Lido, 0, only(2024)},
    {"CodigoFonteRecurso", "FONTERECURSO", Formato::Lido, 0, from(2025)},
    {"Valor", "VALOR", Formato::Valor, 18},
};

const Campo kFonteRecursoProprio[] = {
    {"CodigoPrincipal", "FONTERECURSOPROPRIO", Formato::Digitos},
    {"Nomenclatura", "NOME", Formato::Texto, 255},
    {"Especificacao", "NOME", Formato::Texto, 1024},
    {"CodigoSTN", "FONTE_STN", Formato::Digitos},
    {"CodigoExecucaoOrcamentaria", "", Formato::Constante, 0, from(2024)},
};

// Every allocation of the entity that belongs to the plan (any allocation before 2024), once
// per plan row it matches, with the plan's act from 2024. The rows come in the allocations'
// order: "+ 0" keeps Firebird from starting at the actions through the foreign key's index.
QString sqlPlanosDoPlano(int ano, const QString& entidade, bool distintos = false)
{
    return (distintos ? u"select distinct"_qs : u"select"_qs) + u" A.FICHA, A.PROJATIV, B.NOME"_qs
        + (ano >= 2024 ? u", D.LEI, "_qs + plano::dataDoAto(ano) + u" as DTPUBL"_qs : QString())
        + u" from DESDIS A inner join TABACAO B on B.PK_TABACAO = A.FK_TABACAO + 0"_qs + plano::juntaAoPlano(ano)
        + u" where A.EXTRA = 'N' and A.EMPRESA = "_qs + entidade;
}

// From 2025 the allocations a decree reached outside the plan join the planned ones; their act
// is the year's budget law, by publication date in 2025 and by start of validity from 2026.
QString sqlPlanosExecucao(int ano, const QString& entidade, const QString& exercicio)
{
    if (ano < 2025)
        return sqlPlanosDoPlano(ano, entidade);
    const QString foraDoPlano = ano >= 2026 ? plano::classificacaoForaDoPlano() : plano::acaoForaDoPlano(ano);
    return sqlPlanosDoPlano(ano, entidade, true)
        + u" union select distinct A.FICHA, A.PROJATIV, B.NOME, LL.LEI, LL.DTPUBL"_qs
        + plano::deDecretos(u"PA"_qs, ano >= 2026 ? u"DTVIG"_qs : u"DTPUB"_qs, exercicio)
        + u" inner join TABACAO B on B.PK_TABACAO = A.FK_TABACAO where A.EMPRESA = "_qs + entidade
        + u" and A.EXTRA = 'N'"_qs + foraDoPlano;
}

// Each allocation of the entity (that belongs to the plan, from 2024) with its initial value
// plus its changes dated up to `mes`.
QString sqlDotacoes(int ano, const QString& entidade, const QString& mes)
{
    return u"select A.PROJATIV as ACAO, A.FICHA as NUMEROPLANOINTERNO, B.CODAUDESP as CODIGOUNIDADEGESTORA,"
           " A.CODLO as CODIGOUNIDADEORCAMENTARIA, "_qs
        + (ano >= 2025 ? u"RPAD(substring(A.FONRO from 1 for 11), 11, '0') as FONTERECURSO"_qs
                       : u"substring(A.FONRO from 1 for 4) as FONTERECURSOPROPRIO"_qs)
        + u", coalesce(A.DOTAC, 0) + coalesce((select sum(X.VALOR) from DESALD X where X.FK_DESDIS = A.PK_DESDIS"
          " and extract(month from X.DTLAN) <= "_qs
        + mes + u"), 0) as VALOR"_qs
        + (ano >= 2024 ? u", D.LEI, "_qs + plano::dataDoAto(ano) + u" as DTPUBL"_qs : QString())
        + u" from DESDIS A inner join TABEMPRESA B on B.EMPRESA = A.EMPRESA"_qs + plano::juntaAoPlano(ano)
        + u" where A.EXTRA = 'N' and A.EMPRESA = "_qs + entidade;
}

// Every source of every entity, in the table's own order.
const QString kSqlFontes = u"select substring(FONRO from 1 for 4) as FONTERECURSOPROPRIO,"
                           " substring(FONRO from 1 for 4) as FONTE_STN, DESCRICAO as NOME from FONRO"_qs;

} // namespace

void MotorGerador::geraPlanoInterno()
{
    const int ano = anoLayout();
    geraRegistros(*this, orcamento::registroInicial("PlanoInterno", ano), sqlPlanosDoPlano(ano, numeroSql(Entidade)),
                  orcamento::preenche(kPlanoInicial, ano));
}

// Also the CONTÁBIL copy before 2024, under its own box. From 2026 the initial allocation
// counts the changes of January alone, whatever the month.
void MotorGerador::geraDotacao()
{
    const int ano = anoLayout();
    const QString mes = ano >= 2026 ? u"1"_qs : numeroSql(MesRef);
    geraRegistros(*this, orcamento::registroInicial("Dotacao", ano), sqlDotacoes(ano, numeroSql(Entidade), mes),
                  orcamento::preenche(kDotacaoInicial, ano));
}

void MotorGerador::geraFonteRecursoProprio()
{
    geraRegistros(*this, u"FonteRecursoProprio"_qs, kSqlFontes, orcamento::preenche(kFonteRecursoProprio, anoLayout()));
}

void MotorGerador::geraPlanoInternoExecucao()
{
    const int ano = anoLayout();
    geraRegistros(*this, u"PlanoInternoExecucao"_qs, sqlPlanosExecucao(ano, numeroSql(Entidade), numeroSql(Ano)),
                  orcamento::preencheComAto(kPlanoExecucao, ano), {u"PlanoInterno.xml"_qs, {}});
}

void MotorGerador::geraDotacaoExecucao()
{
    const int ano = anoLayout();
    geraRegistros(*this, u"DotacaoExecucao"_qs, sqlDotacoes(ano, numeroSql(Entidade), numeroSql(MesRef)),
                  orcamento::preencheComAto(kDotacaoExecucao, ano), {u"Dotacao.xml"_qs, {}});
}

void MotorGerador::geraFonteRecursoProprioExecucao()
{
    geraRegistros(*this, u"FonteRecursoProprioExecucao"_qs, kSqlFontes,
                  orcamento::preenche(kFonteRecursoProprio, anoLayout()), {u"FonteRecursoProprio.xml"_qs, {}});
}

} // namespace zumar::engine
