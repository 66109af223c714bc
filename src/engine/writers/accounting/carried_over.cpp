/*
 * Builds the SQL for four record kinds about carried-over commitments: the commitments themselves,
 * their annulments, their settlements and the annulments of those settlements. Each generator
 * method assembles its query text from the entity, the month and the layout year, then hands it to
 * geraRegistros with a callback that fills a record from a row. The Campo tables tie both halves
 * together: their source names have to match the column aliases in the query, and their year
 * ranges have to suit the same layout year. Amounts are stored signed in one column, so positive
 * rows are read as settlements and negative rows as annulments.
 */
#include "core/data/data_set.h"
#include "core/helpers.h"
#include "engine/engine.h"
#include "engine/writers/accounting/carried_over.h"
#include "engine/writers/accounting/commitment_rules.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::before;
using layouts::from;
using layouts::only;
using layouts::upTo;

// The balances are always those of 31 December of the database's fiscal year.
const QString kData = u"'31.12.'||(select cast(mexer as varchar(11)) from CADCLI)"_qs;

// Columns of the carried-over commitment: a the commitment (DESPES), b its allocation (DESDIS),
// c the allocation's entity (TABEMPRESA), e the creditor (DESFOR), l and m the linked process and
// its modality, ct the contract, cv the agreement.
struct Coluna {
    // The alias in the inner select, the column the outer select reads back and the source name in
    // kRestos are all this one string, so a rename has to reach kRestos as well.
    const char* nome;
    // SQL text that may use only the table aliases deRestos sets up.
    QString expressao;
};

// The classification kept on the commitment (the _ANT columns) wins over that of its present
// allocation. CFPRO_ANT is cut by fixed positions with one separator between the parts:
// "04.122.0005.2010" gives "04" and "122" for FuncaoSubfuncao, "0005" for CodigoPrograma and
// "2010" for NumeroAcao. COALESCE falls back to the allocation only on null, so a CFPRO_ANT that
// is present but too short yields a short or empty part instead.
const Coluna kColunasRestos[] = {
    {"Numero", chaves::numeroEmpenho(u"a"_qs)},
    {"CodigoUnidadeGestora", u"c.codaudesp"_qs},
    {"CodigoUnidadeOrcamentaria", u"COALESCE(a.codlo_ant,b.codlo)"_qs},
    {"FuncaoSubfuncao",
     u"SUBSTRING(COALESCE(a.CFPRO_ANT,b.funcao) FROM 1 FOR 2)||COALESCE(SUBSTRING(a.CFPRO_ANT FROM 4 FOR 3),b.subfuncao)"_qs},
    {"CodigoPrograma", u"COALESCE(SUBSTRING(a.CFPRO_ANT FROM 8 FOR 4),b.programa)"_qs},
    {"NumeroAcao", u"COALESCE(SUBSTRING(a.CFPRO_ANT FROM 13 FOR 4),b.projativ)"_qs},
    {"NaturezaDespesa", u"coalesce(a.catec_ant, a.catec)"_qs},
    {"AnoEmissaoEmpenho", u"EXTRACT(YEAR FROM a.datae)"_qs},
    {"DataEmissao", u"a.datae"_qs},
    {"NumeroContratacao", chaves::numeroContratacao(u"l"_qs, u"m"_qs)},
    {"NumeroLicitacao", chaves::numeroLicitacao(u"l"_qs, u"m"_qs)},
    {"NumeroContrato", chaves::numeroContrato(u"ct"_qs)},
    {"NumeroConvenio", chaves::numeroConvenio(u"cv"_qs)},
    {"NumeroProcesso", chaves::numeroProcesso(u"l"_qs)},
    {"Credor", u"REPLACE(REPLACE(REPLACE(e.insmf, '.', ''), '-', ''), '/', '')"_qs},
    {"VALOR", u"coalesce(a.vaoriginal, a.vadem)"_qs},
    {"TpEm", u"coalesce(a.tpem_resto, a.tpem)"_qs},
};

// `situacao` is the balance procedure joined as ca.
QString deRestos(const QString& situacao)
{
    // The inner joins drop a commitment that has no balance row, allocation, entity or creditor.
    // The process, modality, contract and agreement are optional, hence left joins. The tests on
    // l.comp and l.dthom sit in the ON clause for the same reason: in the WHERE clause they would
    // discard every commitment without such a process.
    return u" from DESPES a"
           " inner join "_qs + situacao + u"("_qs + kData + u") ca on (ca.pkemp=a.PKEMP AND ca.db=a.db)"
           " inner join DESDIS b on b.pk_desdis = a.fk_desdis"
           " inner join TABEMPRESA c on c.empresa = b.empresa"
           " inner join DESFOR e on e.pk_desfor = a.fk_desfor"
           " left join CADLICITACAO cl on cl.NLICITACAO = A.numlic and cl.db = a.db"
           " left join CADLIC l on l.NUMLIC = cl.NUMLIC AND l.comp = 3 AND l.dthom IS NOT NULL and l.db = cl.db"
           " left join MODLIC m on m.codmod = l.CODMOD and m.db = l.db"
           " left join CONTRATOS ct on ct.pk_contratos = A.fk_contratos"
           " left join CADCONV cv on cv.pk_cadconv = a.fk_cadconv"_qs;
}

// One balance of the commitment a, summed over what the procedure gives for it.
QString saldo(const QString& expressao, const char* nome)
{
    // A subquery tied to the outer row through a.PKEMP, so it works only where a is the
    // commitment, and `expressao` must name its columns through s. When the procedure returns no
    // row the sum is null rather than zero, which is why later tests on these balances use
    // COALESCE.
    return u"(select sum("_qs + expressao + u") from CALCULA_SITUACAO_EMPENHO("_qs + kData
        + u", a.PKEMP) s) as "_qs + QLatin1String(nome);
}

// The account of a commitment by its balances, first match wins.
QString regraConta(const QString& processado, const QString& apagar, const QString& naoProcessado,
                   const QString& liquidado)
{
    // Takes SQL expressions, not values, so it serves both plain columns and SUM(...) terms. With
    // 200 processed and 600 unpaid the first branch gives 632100000; with nothing processed, 400
    // not processed and nothing settled the third gives 631100000. A null balance makes its
    // comparison unknown, so that branch is passed over and the row may end in the ELSE.
    return u"CASE WHEN "_qs + processado + u" <> 0 AND "_qs + apagar + u" <> 0 THEN '632100000' WHEN "_qs + processado
        + u" <> 0 AND "_qs + apagar + u" = 0 THEN '632200000' WHEN "_qs + naoProcessado + u" <> 0 AND "_qs + liquidado
        + u" = 0 THEN '631100000' WHEN "_qs + naoProcessado + u" <> 0 AND "_qs + liquidado
        + u" <> 0 THEN '631200000' ELSE '631990000' END"_qs;
}

// TipoEmpenho follows the commitment-type rule.
const Campo kRestos[] = {
    {"Numero", "Numero"},
    {"NumeroEmpenho", "Numero"},
    {"Tipo", "Tipo"},
    {"CodigoUnidadeGestora", "CodigoUnidadeGestora"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Digitos, 0, before(2024)},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, from(2024)},
    {"FuncaoSubfuncao", "FuncaoSubfuncao"},
    {"CodigoPrograma", "CodigoPrograma"},
    {"NumeroAcao", "NumeroAcao"},
    {"ContaContabil", "ContaContabil", Formato::Lido, 0, upTo(2024)},
    {"NaturezaDespesa", "NaturezaDespesa", Formato::Digitos},
    {"AnoEmissaoEmpenho", "AnoEmissaoEmpenho"},
    {"DataEmissao", "DataEmissao", Formato::Data, 10},
    {"NumeroContratacao", "NumeroContratacao"},
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroContrato", "NumeroContrato"},
    {"NumeroConvenio", "NumeroConvenio"},
    {"NumeroProcesso", "NumeroProcesso"},
    {"Credor", "Credor"},
    {"Valor", "VALOR", Formato::Valor, 20},
};

// The account of an annulment of a commitment or a settlement (layouts before 2024).
const QString kContaAnulacao = u"CASE WHEN c.RPROC = 'S' THEN '632990000' ELSE '631990000' END"_qs;

// The query in geraAnulacaoRestosPagar selects every one of these columns for all layout years;
// the ranges here alone decide which of them a given year carries.
const Campo kAnulacao[] = {
    {"Numero", "Numero"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"NumeroRestosPagar", "NumeroRestosPagar"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Digitos, 0, before(2024)},
    {"Tipo", "Tipo"},
    {"Ano", "Ano"},
    {"Data", "Data", Formato::Data, 10},
    {"ContaContabil", "ContaContabil", Formato::Lido, 0, before(2024)},
    {"AnulacaoParcial", "AnulacaoParcial"},
    {"Valor", "Valor", Formato::Valor, 20},
    {"JustificativaAnulacao", "JustificativaAnulacao", Formato::Texto, 4096, only(2026)},
};

// ChaveAcesso and SerieDocumentoFiscal keep the digits of their columns.
const Campo kLiquidacao[] = {
    {"Numero", "Numero"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"NumeroRestosPagar", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"Tipo", "2", Formato::Constante},
    {"Ano", "ANO_RESTO"},
    {"ContaContabil", "631300000", Formato::Constante, 0, before(2024)},
    {"Data", "Data", Formato::Data, 10},
    {"TipoDocumento", "TipoDocumento"},
    {"ChaveAcesso", "danfe", Formato::Digitos, 0, from(2024)},
    {"NumeroDocumentoFiscal", "NumeroDocumentoFiscal"},
    {"SerieDocumentoFiscal", "serie", Formato::Digitos},
    {"Valor", "valor", Formato::Valor, 20},
    {"Descricao", "Descricao", Formato::Texto, 4096, only(2026)},
};

// Unlike in kLiquidacao, Tipo is computed by the query, and the date belongs only to the layouts
// from 2024 on although the query selects it in every year.
const Campo kAnulacaoLiquidacao[] = {
    {"Numero", "Numero"},
    {"NumeroLiquidacaoRestosPagar", "NumeroLiquidacaoRestosPagar"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"Tipo", "Tipo"},
    {"Data", "Data", Formato::Data, 10, from(2024)},
    {"Ano", "ANO_RESTO"},
    {"ContaContabil", "ContaContabil", Formato::Lido, 0, before(2024)},
    {"AnulacaoParcial", "AnulacaoParcial"},
    {"Valor", "Valor", Formato::Valor, 20},
    {"JustificativaAnulacao", "JustificativaAnulacao", Formato::Texto, 4096, only(2026)},
};

// The aliases shift here: a is the settlement row, b its commitment and c the allocation, whereas
// in deRestos a is the commitment and b the allocation. kContaAnulacao reads c.RPROC, so c has to
// remain the allocation in each query that uses it.
const QString kFonteLiquidacao = u" from VIEWLIQ a inner join DESPES b on b.pk_despes = a.fk_despes"
                                 " inner join DESDIS c on c.pk_desdis = b.fk_desdis"_qs;

// Every carried-over commitment in January, else those with a not-processed balance; the closing
// package adds the unpaid commitments of the fiscal year.
QString sqlRestosPagar(const MotorGerador& motor)
{
    const int ano = motor.anoLayout();
    QStringList colunas;
    // Filled in step with `colunas`, one entry per descriptive column. The balances added to
    // `colunas` later are left out on purpose, since the outer select sums them instead of
    // grouping by them.
    QStringList externas;
    for (const Coluna& coluna : kColunasRestos) {
        colunas << coluna.expressao + u" as "_qs + QLatin1String(coluna.nome);
        externas << u"A."_qs + QLatin1String(coluna.nome);
    }
    // The test depends on which procedure is joined as ca: CALCULA_APAGAR before 2024 supplies
    // APAGAR, while for CALCULA_SITUACAO the unpaid amount is worked out as VADEM less VAPAG.
    // Change this together with the deRestos calls below.
    const QString aberto = ano < 2024 ? u"ca.APAGAR > 0"_qs : u"CA.VADEM-CA.VAPAG>0"_qs;
    // The outer parenthesis opened here is closed only after the optional closing condition. AND
    // binds tighter than OR, so without it the entity filter would apply to the last alternative
    // alone and commitments of other entities would get in.
    QString filtro = u" WHERE ((b.extra = 'S' AND b.balco LIKE '3211%') OR (b.extra IS null)"_qs;
    if (motor.Encerramento)
        filtro += u" OR (extract(year from a.datae) = (select cast(mexer as varchar(11)) from CADCLI) AND "_qs + aberto
            + u" and coalesce(a.TPEM, '') <> 'EX')"_qs;   // a commitment without a type is no "EX" one
    filtro += u") AND b.empresa = "_qs + numeroSql(motor.Entidade);

    if (ano < 2024)   // one row of the procedure per commitment, every row kept
        return u"select "_qs + colunas.join(u", "_qs) + u", CASE WHEN ca.PROCESSADO <> 0 THEN 1 ELSE 2 END as Tipo, "_qs
            + regraConta(u"ca.PROCESSADO"_qs, u"ca.APAGAR"_qs, u"ca.NPROCESSADO"_qs, u"ca.VALIQ"_qs)
            + u" as ContaContabil"_qs + deRestos(u"CALCULA_APAGAR"_qs) + filtro;

    // The formulas reduce to simple differences: PROCESSADO is VALIQ - VAPAG (settled but unpaid)
    // and NPROCESSADO is VADEM - VALIQ (not yet settled). With VADEM 1000, VALIQ 600 and VAPAG 400
    // they give APAGAR 600, PROCESSADO 200 and NPROCESSADO 400, hence Tipo 1 and account
    // 632100000.
    colunas << saldo(u"s.VADEM - s.VAPAG"_qs, "APAGAR")
            << saldo(u"(s.VADEM - s.VAPAG) - (s.VADEM - s.VALIQ)"_qs, "PROCESSADO")
            << saldo(u"(s.VADEM - s.VAPAG) - (s.VALIQ - s.VAPAG)"_qs, "NPROCESSADO") << u"ca.VALIQ"_qs;
    const QString processado = u"SUM(A.PROCESSADO)"_qs;
    QString tipo = processado + u" <> 0"_qs;
    if (ano >= 2026)   // no balance at all counts as processed
        tipo += u" OR (COALESCE(SUM(A.PROCESSADO),0) = 0 AND COALESCE(SUM(A.NPROCESSADO),0) = 0)"_qs;
    // The descriptive columns must come first in the outer select, because the grouping is given
    // only their count. Tipo and the account are built on sums and have to follow them. The HAVING
    // clause keeps groups with at least one cent not processed.
    QString sql = u"select "_qs + externas.join(u", "_qs) + u", CASE WHEN "_qs + tipo + u" THEN 1 ELSE 2 END as Tipo, "_qs
        + regraConta(processado, u"SUM(A.APAGAR)"_qs, u"SUM(A.NPROCESSADO)"_qs, u"SUM(A.VALIQ)"_qs)
        + u" as ContaContabil from (select "_qs + colunas.join(u", "_qs) + deRestos(u"CALCULA_SITUACAO"_qs) + filtro
        + u") A "_qs + agrupaPelas(externas.size()) + u"HAVING COALESCE(SUM(A.NPROCESSADO),0) >= 0.01"_qs;
    // Continues the HAVING clause, so nothing may be appended between the two. A commitment of 500
    // that is fully settled has NPROCESSADO 0 and is left out in other months, but its VALOR of
    // 500 lets it through here. It is also the only way a commitment without any balance gets
    // reported. MesRef is compared as two-digit text.
    if (ano >= 2026 && motor.MesRef == u"01")
        sql += u" or  COALESCE(SUM(A.VALOR),0) >= 0.01"_qs;
    return sql;
}

} // namespace

// Both shapes of the query, before 2024 and after, deliver the same column names, so one callback
// and one field table serve every year.
void MotorGerador::geraRestosPagar()
{
    const int ano = anoLayout();
    geraRegistros(*this, u"RestosPagar"_qs, sqlRestosPagar(*this), [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kRestos, linha, ano);
        // TpEm is selected only as input to this rule and therefore has no entry in kRestos.
        tabela.setField(u"TipoEmpenho"_qs, regras::tipoEmpenho(linha.text(u"TpEm"_qs)));
    });
}

// "2" when the annulment takes what was left of the annulled commitment x: its amount and the
// earlier annulments of it (negative) up to this one's date.
void MotorGerador::geraAnulacaoRestosPagar()
{
    const int ano = anoLayout();
    // Annulments are stored as negative amounts, so the sign is turned both for the reported value
    // and for the comparison below. Casting both sides to two decimals lets the equality test work
    // on whole cents.
    const QString anulado = u"cast(a.vadem * -1 as numeric(14,2))"_qs;
    // Here a is the annulling row and da the commitment it annuls, found through PKEMPA. For a
    // commitment of 1000 with an earlier annulment of -300, an annulment of -700 equals the
    // remaining 700 and gives '2', while one of -200 gives '1'. The row itself is excluded by its
    // key, and another annulment on the same date counts as earlier. Without earlier ones the sum
    // is null, which COALESCE turns into 0.
    const QString sql = u"select a.nempg as Numero, "_qs + chaves::numeroEmpenho(u"a"_qs) + u" as NumeroEmpenho, "_qs
        + chaves::numeroEmpenho(u"da"_qs) + u" as NumeroRestosPagar, "_qs + restos::tipo()
        + u" as Tipo, da.ANO_RESTO as Ano, a.datae as Data, "_qs + kContaAnulacao
        + u" as ContaContabil, CASE WHEN EXISTS (SELECT 1 FROM DESPES x WHERE x.pkemp = a.pkempa and x.db = a.db"
          " AND coalesce(x.reforco, 'N') <> 'S' AND cast(x.vadem as numeric(14,2)) > 0"
          " AND cast(x.vadem + coalesce((SELECT sum(y.vadem) FROM DESPES y WHERE y.pkempa = x.pkemp and y.db = x.db"
          " AND y.pk_despes <> a.pk_despes AND y.datae <= a.datae), 0) as numeric(14,2)) = "_qs
        + anulado + u") THEN '2' ELSE '1' END as AnulacaoParcial, "_qs + anulado
        + u" as Valor, a.PRODU as JustificativaAnulacao, a.codlo_ant as CodigoUnidadeOrcamentaria"
          " from DESPES a"
          " inner join DESPES da on da.PKEMP = a.PKEMPA and da.db = a.db"
          " inner join DESDIS c on c.pk_desdis = a.fk_desdis"
          " inner join TABEMPRESA t on t.empresa = c.empresa"
          " inner join DESFOR e on e.pk_desfor = a.fk_desfor"
          " where "_qs + restos::selecao(numeroSql(Entidade))
        + u" and cast(a.vadem as numeric(14,2)) < 0 and extract(month from a.datae) = "_qs + numeroSql(MesRef);
    geraRegistros(*this, u"AnulacaoRestosPagar"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kAnulacao, linha, ano);
    });
}

// A settlement is reported in its own month (of any year) and, from 2025 on, again in every
// month of the fiscal year in which it is annulled or paid with a withholding; the 2026 January
// package repeats every settlement of earlier years.
void MotorGerador::geraLiquidacaoRestosPagar()
{
    const int ano = anoLayout();
    const QString entidade = numeroSql(Entidade);
    const QString mes = numeroSql(MesRef);
    const QString exercicio = numeroSql(Ano);
    // Tests year and month together, for the later events that bring a settlement back. The
    // settlement's own date is tested by month alone.
    const auto noMes = [&](const QString& data) {
        return u"extract(year from "_qs + data + u") = "_qs + exercicio + u" and extract(month from "_qs + data + u") = "_qs
            + mes;
    };
    // Numero and NumeroEmpenho must stay the first two columns, because the final ordering refers
    // to them by position. Only positive amounts are taken; the negative rows of the same view are
    // reported by geraAnulacaoLiquidacaoRestosPagar.
    QString sql = u"select "_qs + chaves::numeroLiquidacaoRestos(u"b"_qs, u"a.numsub"_qs) + u" as Numero, "_qs
        + chaves::numeroEmpenho(u"b"_qs) + u" as NumeroEmpenho, a.datae as Data, cast(a.vadem as numeric(14,2)) as valor, "
          "b.ANO_RESTO, A.PRODU as Descricao, b.codlo_ant as CodigoUnidadeOrcamentaria, "_qs
        + regras::tipoDocumentoLiquidacao() + u" as TipoDocumento, "_qs + regras::numeroDocumentoLiquidacao()
        + u" as NumeroDocumentoFiscal, "_qs + regras::primeiraNota("nfe_chave_acesso") + u" as danfe, "_qs
        + regras::primeiraNota("serie") + u" as serie"_qs + kFonteLiquidacao + u" where "_qs
        + restos::selecao(entidade) + u" and cast(a.vadem as numeric(14,2)) > 0"_qs;
    // Layouts before 2025 take only allocations marked 'N', which also leaves out those where
    // RPROC is null. Later layouts apply no such limit here.
    if (ano < 2025)
        sql += u" AND c.RPROC ='N'"_qs;
    // Opens the group of alternative reasons for reporting a settlement, closed just before the
    // ordering. Every alternative added in between stays subject to the entity and amount
    // conditions above.
    sql += u" and (extract(month from a.datae) = "_qs + mes;
    // For fiscal year 2026 the limit is '01.01.2026', so a settlement dated 31 December 2025 is
    // repeated in the January package whatever its own month.
    if (ano >= 2026 && MesRef == u"01")
        sql += u" or a.datae < '01.01."_qs + exercicio + u'\'';
    // A settlement of March 2025 annulled in June 2025 is reported in both months. The annulment
    // is recognised by its numsuba pointing to this settlement's numsub; the payment counts only
    // with a positive DESCSUB amount for the same settlement. EXISTS is used rather than joins so
    // that several annulments or payments in one month don't multiply the settlement's row.
    if (ano >= 2025)
        sql += u" or exists (select 1 from VIEWLIQ AA inner join DESPES BB on BB.pk_despes = AA.fk_despes"
               " inner join DESDIS CC on CC.pk_desdis = BB.fk_desdis where CC.extra = 'S' AND CC.BALCO LIKE '3211%'"
               " and CC.empresa = "_qs + entidade + u" and cast(AA.vadem as numeric(14,2)) < 0"
               " and AA.pkemp = a.pkemp AND AA.numsuba = a.numsub and "_qs + noMes(u"AA.datae"_qs)
            + u") or exists (select 1 from RATEIO_PAGAMENTO aa inner join ORDPAG dd on dd.ordpg = aa.ordpg and dd.db = aa.db"
              " inner join DESPES bb on bb.pkemp = aa.pkemp and bb.db = aa.db"
              " inner join DESDIS cc on cc.pk_desdis = bb.fk_desdis"
              " where aa.pkemp = b.pkemp and aa.db = b.db AND aa.NUMSUB = a.NUMSUB and dd.comp = 'S' and cc.extra = 'S'"
              " AND cc.BALCO LIKE '3211%' and cc.empresa = "_qs + entidade + u" and "_qs + noMes(u"aa.dtlan"_qs)
            + u" and exists (select 1 from DESCSUB dc where dc.pkemp = a.pkemp and dc.numsub = a.numsub and dc.db = b.db"
              " and cast(dc.valor as numeric(14,2)) > 0))"_qs;
    // Sorts by commitment number, then by settlement number.
    sql += u" ) order BY 2,1"_qs;
    geraRegistros(
        *this, u"LiquidacaoRestosPagar"_qs, sql,
        [ano](layouts::RecordTable& tabela, const data::DataSet& linha) { preencheCampos(tabela, kLiquidacao, linha, ano); },
        {.soEstaConsultaNoEco = ano >= 2026});
}

// The annulled settlement is the commitment row's settlement with the annulled sub-number; for
// the return of an advance ("DA") it is the commitment row's first settlement by sub-number.
void MotorGerador::geraAnulacaoLiquidacaoRestosPagar()
{
    const int ano = anoLayout();
    // A template whose %1 is replaced by the wanted column. It is used once for the sub-number and
    // once for the amount, and the shared ordering by numsub is what makes both come from the same
    // settlement.
    const QString primeira = u"(SELECT first 1 K.%1 FROM VIEWLIQ K WHERE K.fk_despes = a.fk_despes ORDER BY K.numsub)"_qs;
    // Used in both CASE expressions below, so the settlement that is named and the one whose
    // amount is compared are chosen by the same test. A null TPEM_RESTO takes the ordinary branch.
    const QString devolucao = u"b.TPEM_RESTO = 'DA'"_qs;
    const QString anulado = u"cast(a.vadem * -1 as numeric(14,2))"_qs;
    // AnulacaoParcial compares this annulment with the settlement's full amount, without counting
    // other annulments, unlike geraAnulacaoRestosPagar. For a settlement of 500, an annulment of
    // -500 gives 2 and one of -200 gives 1. An allocation whose RPROC is null gets Tipo 3, like
    // any value other than 'S'.
    const QString sql = u"select "_qs + chaves::numeroLiquidacao(u"b"_qs, u"a.numsub"_qs) + u" as Numero, CASE WHEN "_qs
        + devolucao + u" THEN "_qs + chaves::numeroLiquidacaoRestos(u"b"_qs, primeira.arg(u"numsub"_qs)) + u" ELSE "_qs
        + chaves::numeroLiquidacaoRestos(u"b"_qs, u"a.numsuba"_qs) + u" END as NumeroLiquidacaoRestosPagar, "_qs
        + chaves::numeroEmpenho(u"b"_qs) + u" as NumeroEmpenho, CASE WHEN c.RPROC = 'S' THEN 1 ELSE 3 END as Tipo, "
          "a.datae as Data, b.ANO_RESTO, "_qs + kContaAnulacao + u" as ContaContabil, CASE WHEN "_qs + devolucao
        + u" THEN (CASE WHEN cast("_qs + primeira.arg(u"vadem"_qs) + u" as numeric(14,2)) = "_qs + anulado
        + u" THEN 2 ELSE 1 END) WHEN EXISTS (select 1 from VIEWLIQ k where k.fk_despes = a.fk_despes"
          " and k.numsub = a.numsuba and cast(k.vadem as numeric(14,2)) = "_qs + anulado + u") THEN 2 ELSE 1 END"
          " as AnulacaoParcial, "_qs + anulado
        + u" as Valor, A.PRODU as JustificativaAnulacao, b.codlo_ant as CodigoUnidadeOrcamentaria"_qs + kFonteLiquidacao
        + u" where "_qs + restos::selecao(numeroSql(Entidade))
        + u" and cast(a.vadem as numeric(14,2)) < 0 and extract(month from a.datae) = "_qs + numeroSql(MesRef)
        + u" order by 1"_qs;
    geraRegistros(*this, u"AnulacaoLiquidacaoRestosPagar"_qs, sql,
                  [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, kAnulacaoLiquidacao, linha, ano);
                  });
}

} // namespace zumar::engine
