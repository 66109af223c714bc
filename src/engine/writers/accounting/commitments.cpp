#include "core/data/data_set.h"
#include "core/helpers.h"
#include "engine/engine.h"
#include "engine/writers/accounting/commitment_rules.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::before;
using layouts::from;
using layouts::only;

// The commitment's own source of funds, else its allocation's.
const QString kFonte = u"COALESCE(dp.FONRO, dd.FONRO)"_qs;
// Trailing blanks are no part of the budget code.
const QString kOrcamento = u"trim(trailing from substring("_qs + kFonte + u" from 5 for 4))"_qs;
const QString kProcesso = chaves::numeroProcesso(u"l"_qs);

// Columns of the commitment query: aliases dp (DESPES), dd (DESDIS), te (TABEMPRESA),
// f (DESFOR), l (CADLIC), m (MODLIC), ct (CONTRATOS), cv (CADCONV).
const TrechoSql kColunasEmpenho[] = {
    {chaves::numeroEmpenho(u"dp"_qs) + u" as NumeroEmpenho"_qs},
    {u"dp.tpem as TpEm"_qs, before(2024)},
    {u"COALESCE(dp.TPEM_RESTO, dp.tpem) as TpEm"_qs, from(2024)},
    {u"EXTRACT(YEAR FROM dp.datae) as Ano"_qs},
    {u"te.codaudesp as CodigoUnidadeGestora"_qs},
    {u"dd.codlo as CodigoUnidadeOrcamentaria"_qs, before(2024)},
    {u"COALESCE(dp.codlo_ant, dd.codlo) as CodigoUnidadeOrcamentaria"_qs, from(2024)},
    {u"COALESCE(RPAD(substring(dp.FONRO from 1 for 11),11,'0'), RPAD(substring(dd.FONRO from 1 for 11),11,'0'))"
     " as FONTERECURSO"_qs, from(2025)},
    {u"COALESCE(substring(dp.FONRO FROM 1 FOR 4), substring(dd.FONRO FROM 1 FOR 4)) as CodigoFonteRecursoProprio"_qs,
     only(2024)},
    {u"dd.funcao||dd.subfuncao as FuncaoSubfuncao"_qs, before(2024)},
    {u"dd.programa as CodigoPrograma"_qs, before(2024)},
    {u"dd.projativ as Acao"_qs, before(2024)},
    {u"CASE WHEN dp.ANO_RESTO > 0 THEN substring(dp.cfpro_ant FROM 13 FOR 4) ELSE dd.projativ END as Acao"_qs, from(2024)},
    {u"dp.catec as NaturezaDespesa"_qs, before(2024)},
    {u"COALESCE(dp.CATEC_ANT, dp.catec) as NaturezaDespesa"_qs, from(2024)},
    {u"dp.datae as dataEmissao"_qs},
    {u"dp.pkemp as PKEMP"_qs, from(2024)},
    {chaves::numeroContratacao(u"l"_qs, u"m"_qs) + u" as NumeroContratacao"_qs},
    {chaves::numeroLicitacao(u"l"_qs, u"m"_qs) + u" as NumeroLicitacao"_qs},
    {chaves::numeroContrato(u"ct"_qs) + u" as NumeroContrato"_qs},
    {chaves::numeroConvenio(u"cv"_qs) + u" as NumeroConvenio"_qs},
    {kProcesso + u" as NumeroProcesso"_qs, before(2024)},
    {u"coalesce("_qs + kProcesso + u", "_qs + chaves::preenche(u"dp.nempg"_qs, 9) + u") as NumeroProcesso"_qs, from(2024)},
    {u"f.AUDESP_NUMERO as Credor"_qs},
    {u"dp.vadem as valor"_qs},
    // Characters 5 to 8 of the source; none, or zero, is no budget code. Text that is no number
    // is kept as stored and logged by the writer.
    {u"CASE WHEN COALESCE("_qs + kOrcamento + u", '') = '' THEN NULL WHEN "_qs + inteiroDoTexto(kOrcamento)
     + u" = 0 THEN NULL ELSE "_qs + kOrcamento + u" END as CodigoOrcamentario"_qs, only(2026)},
};

// Wide columns, read by key once the rows are sorted (d, the commitment's DESPES row): the sort
// carries every column its rows read, and the description alone would make its temporary file
// several times as large (gigabytes for a large city).
const TrechoSql kColunasLargasEmpenho[] = {
    {u"cast(substring(d.produ FROM 1 FOR 1024) AS varchar(1024)) as Descricao"_qs, only(2026)},
};

const char* const kDeEmpenho =
    " from DESPES dp"
    " inner join DESDIS dd on dd.ficha = dp.ficha and dd.DB = dp.DB"
    " inner join DESFOR f on f.CODIF = dp.CODIF and f.DB = dp.DB"
    " inner join TABEMPRESA te on te.EMPRESA = dd.EMPRESA"
    " left join CADLICITACAO cl on cl.NLICITACAO = dp.numlic and cl.DB = dp.DB"
    " left join CADLIC l on l.NUMLIC = cl.NUMLIC AND l.comp = 3 AND l.dthom IS NOT NULL and l.DB = cl.DB"
    " left join MODLIC m on m.codmod = l.CODMOD and m.DB = l.DB"
    " left join CONTRATOS ct on ct.CODIGO = dp.CONTRATO and ct.DB = dp.DB"
    " left join CADCONV cv on cv.CONVENIO = dp.CONVENIO and cv.DB = dp.DB"
    " where coalesce(dp.reforco, 'N') <> 'S' and cast(dp.vadem as numeric(14,2)) > 0 and dd.EXTRA = 'N'";

// Tipo, TipoContratacao, NumeroProcesso and Descricao follow rules of their own.
const Campo kEmpenho[] = {
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"Ano", "Ano"},
    {"CodigoUnidadeGestora", "CodigoUnidadeGestora"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria"},
    {"CodigoFonteRecurso", "FONTERECURSO", Formato::Lido, 0, from(2025)},
    {"CodigoFonteRecursoProprio", "CodigoFonteRecursoProprio", Formato::Lido, 0, only(2024)},
    {"FuncaoSubfuncao", "FuncaoSubfuncao", Formato::Lido, 0, before(2024)},
    {"CodigoPrograma", "CodigoPrograma", Formato::Lido, 0, before(2024)},
    {"ContaContabil", "522920101", Formato::Constante, 0, before(2024)},
    {"NumeroAcao", "Acao"},
    {"NaturezaDespesa", "NaturezaDespesa", Formato::Digitos},
    {"DataEmissao", "dataEmissao", Formato::Data, 10},
    {"NumeroContratacao", "NumeroContratacao"},
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroContrato", "NumeroContrato"},
    {"NumeroConvenio", "NumeroConvenio"},
    {"Credor", "Credor"},
    {"Valor", "valor", Formato::Valor, 20},
    {"CodigoOrcamentario", "CodigoOrcamentario", Formato::Lido, 0, only(2026)},
};

// Reinforcements and annulments: a the row itself, f the commitment it belongs to,
// b its allocation (reached by its key from each row), c the allocation's entity, e its creditor.
const QString kDeMovimento = u" from DESPES a"_qs
    + regras::juncaoDotacao(regras::JuncaoDotacao::PelaChave, u"a"_qs, u"b"_qs)
    + u" inner join TABEMPRESA c on c.empresa = b.empresa"
      " inner join DESFOR e on e.pk_desfor = a.fk_desfor"
      " inner join DESPES f on f.pk_despes = a.fk_despes"
      " where b.extra = 'N' and b.empresa = "_qs;

// The row's text once: its first 255 characters where the description alone is written, the whole
// text where the justification is too. "S" keeps the first characters before it replaces or
// drops any, so the description is the same from either.
const TrechoSql kTextoMovimento[] = {
    {u"cast(substring(a.produ from 1 for 255) as varchar(255)) as Texto"_qs, before(2026)},
    {u"A.PRODU as Texto"_qs, from(2026)},
};

const Campo kReforco[] = {
    {"NumeroReforco", "NumeroReforco"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"Data", "Data", Formato::Data, 10},
    {"ContaContabil", "522920102", Formato::Constante, 0, before(2024)},
    {"ValorReforco", "valorReforco", Formato::Valor, 20},
    {"Descricao", "Texto", Formato::Texto, 255},
    {"CodigoUnidadeGestora", "CodigoUnidadeGestora", Formato::Lido, 0, only(2026)},
    {"JustificativaReforco", "Texto", Formato::Texto, 4096, only(2026)},
};

const Campo kAnulacao[] = {
    {"Numero", "NumeroAnulacao"},
    {"NumeroEmpenho", "NumeroEmpenho"},
    {"CodigoUnidadeOrcamentaria", "CodigoUnidadeOrcamentaria", Formato::Lido, 0, before(2024)},
    {"Data", "Data", Formato::Data, 10},
    {"ContaContabil", "522920103", Formato::Constante, 0, before(2024)},
    {"AnulacaoParcial", "AnulacaoParcial"},
    {"ValorAnulacao", "valorAnulado", Formato::Valor, 20},
    {"Descricao", "Texto", Formato::Texto, 255},
    {"CodigoUnidadeGestora", "CodigoUnidadeGestora", Formato::Lido, 0, only(2026)},
    {"JustificativaAnulacao", "Texto", Formato::Texto, 4096, only(2026)},
};

QString tipoContratacao(const data::DataSet& linha)
{
    if (!linha.text(u"NumeroLicitacao"_qs).isEmpty())
        return u"3"_qs;
    if (!linha.text(u"NumeroContratacao"_qs).isEmpty())
        return u"1"_qs;
    // On the digits: a nature stored with its dots ("3.1.90…") is a personnel expense all the same.
    if (somenteNumeros(linha.text(u"NaturezaDespesa"_qs)).startsWith(u"31"))
        return u"4"_qs;
    return u"2"_qs;
}

// The process falls back to the commitment's number, so the check fires only for a commitment
// without one: it is then named by its date and its key in the host product.
QString identificaEmpenho(const data::DataSet& linha)
{
    const QString numero = linha.text(u"NumeroEmpenho"_qs);
    if (!numero.isEmpty())
        return numero + u'/' + linha.text(u"Ano"_qs);
    return u"Empenho sem número de "_qs + linha.text(u"dataEmissao"_qs) + u" (código "_qs + linha.text(u"PKEMP"_qs)
        + u')';
}

} // namespace

QString regras::tipoEmpenho(const QString& tpem)
{
    if (tpem == u"GL")
        return u"3"_qs;
    if (tpem == u"ES")
        return u"2"_qs;
    return u"1"_qs;
}

void MotorGerador::geraEmpenho()
{
    const int ano = anoLayout();
    const QStringList largas = trechosDoAno(kColunasLargasEmpenho, ano);
    QString sql = u"select "_qs + trechosDoAno(kColunasEmpenho, ano).join(u", "_qs)
        + (largas.isEmpty() ? QString() : u", dp.PK_DESPES as CHAVE_LARGAS"_qs) + QLatin1String(kDeEmpenho);
    if (ano >= 2025)
        sql += u" and EXTRACT(YEAR FROM dp.datae) = "_qs + numeroSql(Ano);
    sql += u" and extract(month from dp.datae) = "_qs + numeroSql(MesRef) + u" and dd.empresa = "_qs
        + numeroSql(Entidade) + u" ORDER BY dp.datae, dp.pkemp"_qs;
    // Firebird runs an outer join from its left side: the rows keep the order of the sort.
    if (!largas.isEmpty())
        sql = u"select k.*, "_qs + largas.join(u", "_qs) + u" from ("_qs + sql
            + u") k left join DESPES d on d.PK_DESPES = k.CHAVE_LARGAS"_qs;

    geraRegistros(*this, u"Empenho"_qs, sql, [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        const QString processo = linha.text(u"NumeroProcesso"_qs);
        if (ano >= 2024 && processo.isEmpty())
            gravaErro(u"E"_qs, u"Numero do processo vazio! "_qs + identificaEmpenho(linha), u"Preencha no Empenho"_qs);
        const QString orcamentario = ano >= 2026 ? linha.text(u"CodigoOrcamentario"_qs) : QString();
        if (!soDigitos(orcamentario))
            gravaErro(u"E"_qs,
                      u"Código orçamentário da fonte de recurso não numérico ("_qs + orcamentario + u")! Empenho "_qs
                          + linha.text(u"NumeroEmpenho"_qs),
                      u"Corrija os caracteres 5 a 8 da fonte de recurso no Empenho ou na sua Ficha de despesa"_qs);
        preencheCampos(tabela, kEmpenho, linha, ano);
        tabela.setField(u"Tipo"_qs, regras::tipoEmpenho(linha.text(u"TpEm"_qs)));
        tabela.setField(u"TipoContratacao"_qs, tipoContratacao(linha));
        const QString contrato = linha.text(u"NumeroContrato"_qs);
        tabela.setField(u"NumeroProcesso"_qs, ano >= 2024 && !contrato.trimmed().isEmpty() ? contrato : processo);
        if (ano >= 2026)   // accents replaced, line breaks kept
            tabela.setField(u"Descricao"_qs, removeAcentosAnsi(linha.text(u"Descricao"_qs)));
    });
}

void MotorGerador::geraReforcoEmpenho()
{
    const int ano = anoLayout();
    const QString sql = u"select a.nempg as NumeroReforco, "_qs + chaves::numeroEmpenho(u"f"_qs)
        + u" as NumeroEmpenho, a.datae as Data, cast(a.vadem as numeric(14,2)) as valorReforco, "_qs
        + trechosDoAno(kTextoMovimento, ano).join(QString())
        + u", c.codaudesp as CodigoUnidadeGestora, b.codlo as CodigoUnidadeOrcamentaria"_qs
        + kDeMovimento + numeroSql(Entidade)
        + u" and coalesce(a.reforco, 'N') = 'S' and cast(a.vadem as numeric(14,2)) > 0"
          " and extract(month from a.datae) = "_qs + numeroSql(MesRef);
    geraRegistros(*this, u"ReforcoEmpenho"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kReforco, linha, ano);
    });
}

// "2" annuls the whole amount of the annulled commitment, "1" part of it (or one not found).
void MotorGerador::geraAnulacaoEmpenho()
{
    const int ano = anoLayout();
    const QString sql = u"select a.nempg as NumeroAnulacao, "_qs + chaves::numeroEmpenho(u"f"_qs)
        + u" as NumeroEmpenho, a.datae as Data, cast(a.vadem * -1 as numeric(14,2)) as valorAnulado, "_qs
        + trechosDoAno(kTextoMovimento, ano).join(QString())
        + u", c.codaudesp as CodigoUnidadeGestora, b.codlo as CodigoUnidadeOrcamentaria, "
          "CASE WHEN EXISTS (SELECT 1 FROM DESPES x WHERE x.pkemp = a.pkempa and x.db = a.db AND coalesce(x.reforco, 'N') <> 'S'"
          " AND cast(x.vadem as numeric(14,2)) > 0 AND cast(x.vadem as numeric(14,2)) = cast(a.vadem * -1 as numeric(14,2)))"
          " THEN '2' ELSE '1' END as AnulacaoParcial"_qs
        + kDeMovimento + numeroSql(Entidade)
        + u" and cast(a.vadem as numeric(14,2)) < 0 and extract(month from a.datae) = "_qs + numeroSql(MesRef);
    geraRegistros(*this, u"AnulacaoEmpenho"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kAnulacao, linha, ano);
    });
}

} // namespace zumar::engine
