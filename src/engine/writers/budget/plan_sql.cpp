/*
 * Builds SQL fragments that tie allocations to the multi-year plan and to the acts behind them.
 * They are not whole statements: they count on aliases the surrounding query must declare, and the
 * joins in turn bring aliases it may select from. juntaAoPlano and dataDoAto must get the same
 * year, or the date names a column the joined act lacks.
 */
#include "engine/writers/budget/plan_sql.h"

#include "engine/writers/municipal_tables.h"

namespace zumar::engine::plano {

namespace {

QString mesmaClassificacao(const QString& alias)
{
    // Eight equalities, DB last, so rows of another database do not match. A null on either side
    // matches nothing.
    QString condicao;
    for (const char* coluna : {"CATEGORIA", "PROJATIV", "FUNCAO", "SUBFUNCAO", "EMPRESA", "FONCODIGO", "FONGRUPO", "DB"})
        condicao += (condicao.isEmpty() ? u""_qs : u" and "_qs) + alias + u'.' + QLatin1String(coluna) + u" = A."_qs
            + QLatin1String(coluna);
    return condicao;
}

} // namespace

QString juntaAoPlano(int anoLayout)
{
    // From 2024 the joins are inner: an allocation without a plan row drops out and one with
    // several is repeated, so callers need distinct or grouping. Before 2024 alias D does not
    // exist.
    if (anoLayout < 2024)
        return {};
    if (anoLayout < 2026)
        // "+ 0": the plan's act is read by its key from each plan row, in the plan rows' order;
        // the index on the foreign key would start from the acts and list the rows in theirs.
        return u" inner join PPA_ACOES C on "_qs + mesmaClassificacao(u"C"_qs)
            + u" inner join PPA_CADASTRO D on D.PK_PPA_CADASTRO = C.FK_PPA_CADASTRO + 0"_qs;
    return u" inner join PLA_PPA_LISTA_ACOES_DET('I', null) LISTADET on "_qs + mesmaClassificacao(u"LISTADET"_qs)
        + u" inner join AUTORCAM D on D.PK_AUTORCAM = LISTADET.FK_AUTORCAM"_qs;
}

QString dataDoAto(int anoLayout)
{
    return anoLayout < 2026 ? u"D.DTPUBL"_qs : u"D.DTPUB"_qs;
}

QString cicloDoAno(const QString& exercicio, const QString& lista)
{
    // The inner join drops every plan row when no cycle covers the year; 2027 fits a cycle from
    // 2026 to 2029.
    return u" inner join PLA_CICLOPPA CI on CI.PK_PLA_CICLOPPA = "_qs
        + municipio::linhaPropria(u"PLA_CICLOPPA"_qs,
                                  u"PROPRIA.ANO1 is not null and PROPRIA.ANO4 is not null and "_qs + exercicio
                                      + u" between PROPRIA.ANO1 and PROPRIA.ANO4"_qs,
                                  lista + u".DB"_qs);
}

QString deDecretos(const QString& projativ, const QString& data, const QString& exercicio)
{
    // X only filters, keeping changes whose decree cites a registered LOA. LL is a left join, so a
    // year without a LOA leaves its columns null and keeps the change.
    return u" from DESALD Z"
           " inner join CADDECRETO K on K.PK_CADDECRETO = Z.FK_DECRETO"
           " inner join DESDIS A on A.PK_DESDIS = Z.FK_DESDIS"
           " inner join TABPROJATIV "_qs + projativ + u" on "_qs + projativ + u".PROJATIV = A.PROJATIV and "_qs + projativ
        + u".DB = A.DB"
          " inner join TABEMPRESA C on C.EMPRESA = A.EMPRESA"
          " inner join AUTORCAM X on X.PK_AUTORCAM = "_qs
        + municipio::linhaPropria(u"AUTORCAM"_qs, u"PROPRIA.LEI = cast(K.LEI as varchar(20)) and PROPRIA.TIPOLEI = 'LOA'"_qs,
                                  u"A.DB"_qs)
        + u" left join (select PK_AUTORCAM, LEI, "_qs + data + u" as DTPUBL from AUTORCAM) LL on LL.PK_AUTORCAM = "_qs
        + municipio::linhaPropria(u"AUTORCAM"_qs,
                                  u"PROPRIA.TIPOLEI = 'LOA' and extract(year from PROPRIA."_qs + data + u") = "_qs + exercicio,
                                  u"A.DB"_qs);
}

QString acaoForaDoPlano(int anoLayout)
{
    const QString unidade = u"A.PODER || A.ORGAO || A.UNIDADE"_qs;
    if (anoLayout < 2026)
        return u" and not exists (select 1 from PPA_ACOES P where P.DB = A.DB and P.PROJATIV = A.PROJATIV and P.FUNCAO = A.FUNCAO"
               " and P.SUBFUNCAO = A.SUBFUNCAO and P.PODER || P.ORGAO || P.UNIDADE = "_qs + unidade + u')';
    return u" and not exists (select 1 from PLA_PPA_LISTA_ACOES('I', null) P"
           " inner join TABUNIDADE U on U.PK_TABUNIDADE = P.FK_TABUNIDADE"
           " where P.DB = A.DB and P.PROJATIV = A.PROJATIV and P.FUNCAO = A.FUNCAO and P.SUBFUNCAO = A.SUBFUNCAO"
           " and U.PODER || U.ORGAO || U.UNIDADE = "_qs + unidade + u')';
}

QString classificacaoForaDoPlano()
{
    // Unlike acaoForaDoPlano, this also compares category and source.
    return u" and not exists (select 1 from PLA_PPA_LISTA_ACOES_DET('I', null) P where "_qs + mesmaClassificacao(u"P"_qs)
        + u')';
}

} // namespace zumar::engine::plano
