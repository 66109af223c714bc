#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::before;
using layouts::from;
using layouts::upTo;

// Aliases: a the change (DESALD), b its allocation (DESDIS), c the allocation's entity
// (TABEMPRESA), d the decree (CADDECRETO, joined from 2024 on).
const char* const kDeAlteracoes =
    " from desald a"
    " inner join desdis b on b.pk_desdis = a.fk_desdis"
    " inner join tabempresa c on c.empresa = b.empresa";
const char* const kComDecreto = " inner join caddecreto d on d.pk_caddecreto = a.fk_decreto";

const QString kFonte = u"RPAD( substring(b.FONRO from 1 for 11),11,'0') as codigofonterecurso"_qs;
const QString kTipoAto = u"CASE WHEN d.decretotipo = 'D' THEN 2 ELSE 1 END"_qs;

// The columns of the allocation and its act. The credits sum the month's changes between
// the source and the act columns; the reductions add the allocation's balance.
const TrechoSql kAlocacao[] = {
    {u"b.projativ as acao"_qs},
    {u"b.ficha as numeroplanointerno"_qs},
    {u"c.CODAUDESP as codigounidadegestora"_qs},
    {u"b.codlo as codigounidadeorcamentaria"_qs},
    {u"'622110000' as contacontabil"_qs, upTo(2024)},
    {kFonte, from(2025)},
};
const TrechoSql kAto[] = {
    {kTipoAto + u" as tipo_ato"_qs, from(2024)},
    {u"d.decretonum"_qs, from(2024)},
    {u"d.datapub"_qs, from(2024)},
    {u"d.veicpub"_qs, from(2024)},
};

const Campo kCredito[] = {
    {"NumeroAcao", "acao"},
    {"NumeroPlanoInterno", "numeroplanointerno"},
    {"CodigoUnidadeGestora", "codigounidadegestora"},
    {"CodigoUnidadeOrcamentaria", "codigounidadeorcamentaria"},
    {"ContaContabil", "contacontabil", Formato::Lido, 0, upTo(2024)},
    {"CodigoFonteRecursoProprio", "codigofonterecursoproprio", Formato::Lido, 0, upTo(2024)},
    {"CodigoFonteRecurso", "codigofonterecurso", Formato::Lido, 0, from(2025)},
    {"Tipo", "origemrecurso", Formato::Lido, 0, before(2024)},
    {"TipoCredito", "1", Formato::Constante, 0, from(2024)},
    {"OrigemRecurso", "origemrecurso", Formato::Lido, 0, from(2024)},
    {"Valor", "valor", Formato::Valor, 20},
    {"TipoAto", "tipo_ato", Formato::Lido, 0, from(2024)},
    {"NumeroAto", "decretonum", Formato::Lido, 0, from(2024)},
    {"DataPublicacaoAto", "datapub", Formato::Data, 10, from(2024)},
    {"VeiculoPublicacaoAto", "5", Formato::Constante, 0, from(2024)},
};

const Campo kAnulacao[] = {
    {"NumeroAcao", "acao"},
    {"NumeroPlanoInterno", "numeroplanointerno"},
    {"CodigoUnidadeGestora", "codigounidadegestora"},
    {"CodigoUnidadeOrcamentaria", "codigounidadeorcamentaria"},
    {"ContaContabil", "contacontabil", Formato::Lido, 0, upTo(2024)},
    {"CodigoFonteRecurso", "codigofonterecurso", Formato::Lido, 0, from(2025)},
    {"Tipo", "tipo"},
    {"Valor", "saldodotacao", Formato::Valor, 20},
    {"TipoAto", "tipo_ato", Formato::Lido, 0, from(2024)},
    {"NumeroAto", "decretonum", Formato::Lido, 0, from(2024)},
    {"DataPublicacaoAto", "datapub", Formato::Data, 10, from(2024)},
    {"VeiculoPublicacaoAto", "5", Formato::Constante, 0, from(2024)},
};

// "group by" every column but the one at `soma` (1-based).
QString agrupaMenos(int colunas, int soma)
{
    QStringList ordinais;
    for (int i = 1; i <= colunas; ++i)
        if (i != soma)
            ordinais << QString::number(i);
    return u" group by "_qs + ordinais.join(u',');
}

} // namespace

// Kinds 2 to 4, and kind 1 when positive, are credits; a month's changes of one allocation,
// origin and decree make one record. Before 2024 decrees are not joined.
void MotorGerador::geraCreditoAdicional()
{
    const int ano = anoLayout();
    QStringList colunas = trechosDoAno(kAlocacao, ano);
    if (ano <= 2024)
        colunas << u"substring(b.FONRO from 1 for 4) as codigofonterecursoproprio"_qs;
    colunas << u"CASE a.ie WHEN 3 THEN 1 WHEN 2 THEN 2 WHEN 1 THEN 3 WHEN 4 THEN 4 END as origemrecurso"_qs
            << u"sum(a.valor) as valor"_qs;
    const int soma = static_cast<int>(colunas.size());
    colunas << trechosDoAno(kAto, ano);
    const QString sql = u"select "_qs + colunas.join(u", "_qs) + QLatin1String(kDeAlteracoes)
        + (ano >= 2024 ? QLatin1String(kComDecreto) : QLatin1String(""))
        + u" where ((a.ie > 1 and a.ie < 5) or (a.ie = 1 and cast(a.valor as numeric(14,2)) > 0))"
          " and extract(month from a.dtlan) = "_qs + numeroSql(MesRef) + u" and b.empresa = "_qs + numeroSql(Entidade)
        + agrupaMenos(static_cast<int>(colunas.size()), soma);

    geraRegistros(*this, ano >= 2024 ? u"CreditoAdicional"_qs : u"CreditoSuplementar"_qs, sql,
                  [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, kCredito, linha, ano);
                  });
}

// One record per allocation and decree reduced in the month (kind 1, negative); the record
// carries the allocation's balance at the end of the month, not the amount reduced.
void MotorGerador::geraAnulacaoDotacao()
{
    const int ano = anoLayout();
    const QString mes = numeroSql(MesRef);
    QStringList colunas = trechosDoAno(kAlocacao, ano);
    if (ano <= 2024)
        colunas << u"b.FONRO as codigofonterecursoproprio"_qs;
    colunas << trechosDoAno(kAto, ano)
            << u"COALESCE(b.dotac, 0) + COALESCE((select sum(x.valor) from desald x where x.fk_desdis = a.fk_desdis and x.db = a.db"
               " and extract(month from x.dtlan) <= "_qs + mes + u"), 0) as saldodotacao"_qs;
    const QString sql = u"with tabela as (select distinct "_qs + colunas.join(u", "_qs) + QLatin1String(kDeAlteracoes)
        + (ano >= 2024 ? QLatin1String(kComDecreto) : QLatin1String(""))
        + u" where a.ie = 1 and cast(a.valor as numeric(14,2)) < 0 and extract(month from a.dtlan) = "_qs + mes
        + u" and b.empresa = "_qs + numeroSql(Entidade)
        + u") select t.*, CASE WHEN t.saldodotacao = 0 THEN 2 ELSE 1 END as tipo from tabela t"_qs;

    geraRegistros(*this, u"AnulacaoDotacao"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kAnulacao, linha, ano);
        if (ano <= 2024)   // the source of funds as its first four characters
            tabela.setField(u"CodigoFonteRecursoProprio"_qs, linha.text(u"codigofonterecursoproprio"_qs).left(4));
    });
}

} // namespace zumar::engine
