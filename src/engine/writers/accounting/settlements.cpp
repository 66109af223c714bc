#include "core/data/data_set.h"
#include "core/helpers.h"
#include "engine/engine.h"
#include "engine/writers/accounting/commitment_rules.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::before;
using layouts::only;

// Aliases: a the VIEWLIQ row, b its commitment (DESPES), c the commitment's allocation (DESDIS).
const QString kNumero = chaves::numeroLiquidacao(u"b"_qs, u"a.numsub"_qs);
const QString kNotas = u" from nota n where n.pkemp = a.pkemp and n.numsub = a.numsub and n.db = b.db"_qs;
const QString kDocumentos = u" from viewliq_docfiscal v where v.fk_despes = a.fk_despes and v.numsub = a.numsub"_qs;
const QString kTemNota = u"upper(a.doc) like '%NOTA%'"_qs;
const QString kTemFolha = u"upper(a.doc) like '%FOLHA%'"_qs;
const QString kTemRecibo = u"upper(a.doc) like '%RECIBO%'"_qs;

const TrechoSql kFonteLiquidacao[] = {
    {u" from VIEWLIQ a inner join DESPES b on b.pk_despes = a.fk_despes"_qs
     + regras::juncaoDotacao(regras::JuncaoDotacao::PelaChave)},
    {u" inner join TABEMPRESA T on T.empresa = C.EMPRESA"_qs, only(2026)},
};

// NumeroDocumentoFiscal, ChaveAcesso and SerieDocumentoFiscal take digits by rules of their own.
const Campo kLiquidacao[] = {
    {"Numero", "Numero"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"ContaContabil", "622920103", Formato::Constante, 0, before(2024)},
    {"Data", "Data", Formato::Data, 10},
    {"TipoDocumento", "TipoDocumento"},
    {"NumeroDocumentoFiscal", "NumeroDocumentoFiscal", Formato::Digitos},
    {"SerieDocumentoFiscal", "serie", Formato::Digitos},
    {"Valor", "ValorLiquidacao", Formato::Valor, 20},
    // "S" keeps the first 10240 characters before it replaces or drops any, so the whole text
    // gives what its first 10240 characters would.
    {"Justificativa", "Descricao", Formato::Texto, 10240},
    {"CodigoUnidadeGestora", "CodigoUnidadeGestora", Formato::Lido, 0, only(2026)},
    {"Descricao", "Descricao", Formato::Texto, 4096, only(2026)},
};

const Campo kAnulacao[] = {
    {"Numero", "Numero"},
    {"NumeroLiquidacaoEmpenho", "NumeroLiquidacao"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"ContaContabil", "622920103", Formato::Constante, 0, before(2024)},
    {"Data", "Data", Formato::Data, 10},
    {"AnulacaoParcial", "AnulacaoParcial"},
    {"Valor", "ValorAnulacaoLiquidacao", Formato::Valor, 20},
    {"JustificativaAnulacao", "JustificativaAnulacao", Formato::Texto, 4096, only(2026)},
};

} // namespace

// The settlement's first invoice, in order of its number.
QString regras::primeiraNota(const char* coluna)
{
    return u"(select first 1 n."_qs + QLatin1String(coluna) + kNotas + u" order by n.nota)"_qs;
}

// An invoice or a receipt only when the settlement has one.
QString regras::tipoDocumentoLiquidacao()
{
    return u"CASE WHEN "_qs + kTemNota + u" THEN (CASE WHEN EXISTS (select 1"_qs + kNotas
        + u") THEN '1' ELSE '4' END) WHEN "_qs + kTemFolha + u" THEN '2' WHEN "_qs + kTemRecibo
        + u" THEN (CASE WHEN EXISTS (select 1"_qs + kDocumentos + u") THEN '3' ELSE '4' END) ELSE '4' END"_qs;
}

// The tests go in the order of the kind's: a payroll that also says receipt is numbered as a payroll.
QString regras::numeroDocumentoLiquidacao()
{
    return u"CASE WHEN "_qs + kTemNota + u" THEN (CASE WHEN EXISTS (select 1"_qs + kNotas + u") THEN "_qs
        + primeiraNota("nota") + u" ELSE "_qs + kNumero + u" END) WHEN "_qs + kTemFolha + u" THEN "_qs + kNumero + u" WHEN "_qs + kTemRecibo
        + u" AND EXISTS (select 1"_qs + kDocumentos + u") THEN (select first 1 v.numdoc"_qs + kDocumentos
        + u" order by v.numdoc) ELSE "_qs + kNumero + u" END"_qs;
}

// Ordinary settlements of the month and, from 2024 on, every positive settlement of a personnel
// commitment in a month in which the commitment has a payment split.
void MotorGerador::geraLiquidacaoEmpenho()
{
    const int ano = anoLayout();
    const QString mes = numeroSql(MesRef);
    QString sql = u"select "_qs + kNumero + u" as Numero, "_qs + chaves::numeroEmpenho(u"b"_qs)
        + u" as NumeroEmpenho, a.datae as Data, "_qs + regras::tipoDocumentoLiquidacao() + u" as TipoDocumento, "_qs + regras::numeroDocumentoLiquidacao()
        + u" as NumeroDocumentoFiscal, "_qs + regras::primeiraNota("nfe_chave_acesso") + u" as danfe, "_qs + regras::primeiraNota("serie")
        + u" as serie, cast(a.vadem as numeric(14,2)) as ValorLiquidacao, "_qs
        + (ano >= 2026 ? u"T.codaudesp as CodigoUnidadeGestora, "_qs : QString())
        + u"A.PRODU as Descricao, c.codlo as CodigoUnidadeOrcamentaria"_qs + trechosDoAno(kFonteLiquidacao, ano).join(QString())
        + u" where ((c.extra = 'N' and cast(a.vadem as numeric(14,2)) > 0 and extract(month from a.datae) = "_qs + mes
        + u')';
    if (ano >= 2024)
        sql += u" or (c.BALCO like '3211%' and exists (select 1 from rateio_pagamento rp where rp.pkemp = b.PKEMP"
               " and rp.db = b.db and extract(month from rp.dtlan) = "_qs + mes
            + u") and cast(a.vadem as numeric(14,2)) > 0)"_qs;
    sql += u") and c.empresa = "_qs + numeroSql(Entidade);
    if (ano >= 2025)
        sql += u" and extract(year from a.datae) = "_qs + numeroSql(Ano);
    sql += u" order by 1"_qs;

    geraRegistros(*this, u"LiquidacaoEmpenho"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kLiquidacao, linha, ano);
        const QString chave = somenteNumeros(linha.text(u"danfe"_qs));
        if (chave.size() == 44)
            tabela.setField(u"ChaveAcesso"_qs, chave);
    });
}

// The annulled settlement is the commitment's settlement with the annulled sub-number; for the
// return of an advance ("DA") it is the commitment's first settlement row.
void MotorGerador::geraAnulacaoLiquidacaoEmpenho()
{
    const int ano = anoLayout();
    const QString primeira = u"(SELECT first 1 K.%1 FROM VIEWLIQ K WHERE K.fk_despes = a.fk_despes order by K.NUMSUB)"_qs;
    const QString anulado = u"cast(a.vadem * -1 as numeric(14,2))"_qs;
    const QString sql = u"select "_qs + kNumero + u" as Numero, CASE WHEN b.tpem = 'DA' THEN "_qs
        + chaves::numeroLiquidacao(u"b"_qs, primeira.arg(u"numsub"_qs)) + u" ELSE "_qs
        + chaves::numeroLiquidacao(u"b"_qs, u"a.numsuba"_qs) + u" END as NumeroLiquidacao, "_qs
        + chaves::numeroEmpenho(u"b"_qs) + u" as NumeroEmpenho, a.datae as Data, "
          "CASE WHEN b.tpem = 'DA' THEN (CASE WHEN cast("_qs + primeira.arg(u"vadem"_qs) + u" as numeric(14,2)) = "_qs
        + anulado + u" THEN 2 ELSE 1 END) WHEN EXISTS (select 1 from VIEWLIQ k where k.fk_despes = a.fk_despes"
          " and k.numsub = a.numsuba and cast(k.vadem as numeric(14,2)) = "_qs + anulado
        + u") THEN 2 ELSE 1 END as AnulacaoParcial, "_qs + anulado
        + u" as ValorAnulacaoLiquidacao, "_qs + (ano >= 2026 ? u"A.PRODU as JustificativaAnulacao, "_qs : QString())
        + u"c.codlo as CodigoUnidadeOrcamentaria"
          " from VIEWLIQ a inner join DESPES b on b.pk_despes = a.fk_despes"_qs
        + regras::juncaoDotacao(regras::JuncaoDotacao::PelaChave)
        + u" where c.extra = 'N' and cast(a.vadem as numeric(14,2)) < 0 and c.empresa = "_qs + numeroSql(Entidade)
        + u" and extract(month from a.datae) = "_qs + numeroSql(MesRef) + u" order by 1"_qs;
    geraRegistros(*this, u"AnulacaoLiquidacaoEmpenho"_qs, sql,
                  [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, kAnulacao, linha, ano);
                  });
}

} // namespace zumar::engine
