/*
 * Writes the contracts and the contract amendments of the reference month, each from one query
 * whose rows pass through a callback. In both, preencheCampos first copies the plain columns by
 * the field table, then the callback sets the coded fields from the rules in contract_rules. For
 * contracts, the process type computed in SQL also decides which further fields the record gets.
 * The SQL aliases are the link between query, field tables and callbacks, so renaming one means
 * changing its readers too.
 */
#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/procurement/contract_rules.h"
#include "engine/writers/procurement/processes.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

// The default also covers a contract whose process or modality row was not joined, since
// m.DESCMODLEI is then null. Every use needs the alias m in the query.
const QString kModalidade = u"COALESCE(upper(m.DESCMODLEI),'DISPENSA')"_qs;

// A contract without a process counts as a dispensa; a price registration's process type
// tells whether the entity manages it (3) or joins it, with (4) or without (5) joining bodies.
QString tipoProcesso()
{
    // The order of the branches matters: a dispensa or inexigibilidade gives 2 even when it is
    // also a price registration. Type 4 must be tested before 5, whose condition is the same
    // without the EXISTS. A null REGISTROPRECO matches no branch and ends as 1.
    return u"CASE WHEN "_qs + kModalidade + u" LIKE 'DISPENSA%' or "_qs + kModalidade
        + u" LIKE 'INEXIGIBILIDADE%' THEN 2"
          " WHEN l.REGISTROPRECO = 'S' and COALESCE(l.CARONA, 'N') = 'N' THEN 3"
          " WHEN l.REGISTROPRECO = 'S' and l.CARONA = 'S'"
          " and EXISTS (SELECT 1 FROM CADLIC_CARONA_ENTIDADE ce WHERE ce.NUMLIC = l.NUMLIC) THEN 4"
          " WHEN l.REGISTROPRECO = 'S' and l.CARONA = 'S' THEN 5"
          " ELSE 1 END"_qs;
}

const Campo kContrato[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"NumeroContratacao", "NumeroContratacao"},
    {"NumeroContrato", "NumeroContrato"},
    {"Valor", "Valor", Formato::Valor, 20},
    {"PagamentoAntecipado", "2", Formato::Constante},
    {"Descricao", "Descricao", Formato::Texto, 1024},
    {"CodigoContratado", "CodigoContratado"},
    {"NomeContratado", "NomeContratado", Formato::Texto, 255},
    {"InicioVigencia", "InicioVigencia", Formato::Data, 10},
    {"FimVigencia", "FimVigencia", Formato::Data, 10},
    {"TipoProcessoContratacao", "TipoProcessoContratacao"},
};

// The start of an amendment's validity is written from 2024 on.
const Campo kAditivo[] = {
    {"NumeroContrato", "NumeroContrato"},
    {"NumeroAditivo", "TERMO"},
    {"DataInicioVigencia", "DTLAN", Formato::Data, 10, layouts::from(2024)},
    {"DataFimVigencia", "Vigencia", Formato::Data, 10},
    {"AditivoReforma", "2", Formato::Constante},
    {"DataPublicacao", "DataPublicacao", Formato::Data, 10},
    {"VeiculoPublicacao", "6", Formato::Constante},
};

void preencheProcesso(layouts::RecordTable& tabela, const data::DataSet& linha)
{
    // Type 2 gets a legal basis, types 3 to 5 the number of the price registration record, and
    // type 1 neither. Type 2 means that MODALIDADE begins with DISPENSA or INEXIGIBILIDADE, so
    // referenciaLegalDispensa always finds a modality it knows here.
    const QString tipo = linha.text(u"TipoProcessoContratacao"_qs);
    if (tipo != u"2") {
        if (tipo.toInt() > 2)
            tabela.setField(u"NumeroAtaRegistroPreco"_qs, linha.text(u"CONTROLE_ATA_RP"_qs));
        return;
    }
    tabela.setField(u"ReferenciaLegalDispensa"_qs,
                    compras::referenciaLegalDispensa(linha.text(u"MODALIDADE"_qs), linha.text(u"ARTIGO_INCISO"_qs),
                                                     linha.text(u"TIPOCO"_qs)));
}

void preencheGarantia(layouts::RecordTable& tabela, const data::DataSet& linha, int ano)
{
    // Garantia and TipoGarantia are set for every contract, the kind being empty without a
    // guarantee; the dates follow only when there is one.
    const compras::Garantia g = compras::garantia(linha.text(u"GARANT"_qs));
    tabela.setField(u"Garantia"_qs, g.garantia);
    tabela.setField(u"TipoGarantia"_qs, g.tipo);
    if (!g.comVigencia)
        return;
    // The query's aliases equal the output field names, so one string serves as both column and
    // field.
    for (const QString& data : {u"InicioVigenciaGarantia"_qs, u"FimVigenciaGarantia"_qs})
        tabela.setField(data, siap::formataCampo(u"D"_qs, 10, linha.text(data), ano));
}

} // namespace

// The contracts of the fiscal year signed in the reference month (December for the closing).
void MotorGerador::geraContrato()
{
    const int ano = anoLayout();
    const QString processo = chaves::numeroProcessoCompra(u"l"_qs);
    // The contract's NUMLIC matches NLICITACAO in CADLICITACAO, whose own NUMLIC then leads to
    // CADLIC; the two numbers are not interchangeable. The left joins keep contracts without a
    // process or supplier. The process number appears under two aliases, each in a CASE without
    // ELSE, so it is null where its condition fails. The description is cut to 1024 characters
    // here, the size its field also declares. Sorting goes by column position: EMPRESA, ANO,
    // CODIGO.
    const QString sql = u"select c.EMPRESA, c.ANO, c.CODIGO, "_qs + chaves::numeroContrato(u"c"_qs)
        + u" as NumeroContrato, c.CONTRATONUM, c.CONTRATO_XML, l.NUMLIC, l.PROCLIC,"
          " f.CODTIP, f.AUDESP_NUMERO as CodigoContratado, f.NOMEFOR as NomeContratado,"
          " c.VIGENI as InicioVigencia, c.VIGENF as FimVigencia,"
          " CASE WHEN "_qs + compras::kNaoDireta + u" THEN "_qs + processo + u" END as NumeroLicitacao,"
          " CASE WHEN "_qs + compras::kDireta + u" THEN "_qs + processo + u" END as NumeroContratacao,"
          " c.VALCON as Valor, "_qs + kModalidade + u" as MODALIDADE, l.ARTIGO_INCISO, c.TIPOCO, "_qs + tipoProcesso()
        + u" as TipoProcessoContratacao, l.CONTROLE_ATA_RP, c.GARANT,"
          " c.VIGENI_GARANT as InicioVigenciaGarantia, c.VIGENF_GARANT as FimVigenciaGarantia,"
          " CAST(substring(COALESCE(c.OBJETO_COMPLETO, c.OBJETO) FROM 1 FOR 1024) AS varchar(1024)) as Descricao"
          " from CONTRATOS c"
          " left join CADLICITACAO lc on lc.NLICITACAO = c.NUMLIC and lc.DB = c.DB"
          " left join CADLIC l on l.NUMLIC = lc.NUMLIC and l.DB = lc.DB"
          " left join MODLIC m on m.CODMOD = l.CODMOD and m.DB = l.DB"
          " left join DESFOR f on f.CODIF = c.CODIF and f.DB = c.DB"
          " where c.EMPRESA = "_qs
        + numeroSql(Entidade) + u" and extract(month from c.dtassi) = "_qs + numeroSql(MesRef)
        + u"  and c.ano = (select mexer from cadcli) ORDER BY 1,2,3"_qs;

    geraRegistros(*this, u"Contrato"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kContrato, linha, ano);
        // The same stored type feeds two separate rules: "04" gives Tipo "6" but NaturezaObjeto
        // "3".
        const QString tipoco = linha.text(u"TIPOCO"_qs);
        tabela.setField(u"TipoJuridicoContratado"_qs, compras::tipoJuridicoContratado(linha.text(u"CODTIP"_qs)));
        tabela.setField(u"Tipo"_qs, codigoTipoContrato(tipoco));
        tabela.setField(u"NaturezaObjeto"_qs, compras::naturezaObjetoContrato(tipoco));
        preencheProcesso(tabela, linha);
        preencheGarantia(tabela, linha, ano);
    });
}

// The amendments entered in the reference month, whatever the year of their contract.
void MotorGerador::geraAditivoContrato()
{
    const int ano = anoLayout();
    // The inner join leaves out amendments without a contract row. From 2024 the entry date must
    // also fall in the fiscal year; earlier layouts filter by month alone. The single blank in
    // that other branch keeps the month number apart from ORDER BY. Column 6 of the sort is DTLAN,
    // which orders rows with the same contract and TERMO.
    const QString sql = u"select c.ANO, "_qs + chaves::numeroContrato(u"c"_qs)
        + u" as NumeroContrato, ca.TERMO, ca.TIPOHIST, ca.VALOR, ca.DTLAN, ca.DATAENCERRAMENTO as Vigencia,"
          " ca.DTPUBLICACAO as DataPublicacao"
          " from contratosaditamento ca"
          " inner join CONTRATOS c on c.CODIGO = ca.CONTRATO and c.DB = ca.DB"
          " where c.EMPRESA = "_qs
        + numeroSql(Entidade) + u" and extract(month from ca.dtlan) = "_qs + numeroSql(MesRef)
        + (ano >= 2024 ? u" and  extract(YEAR from ca.dtlan) = (select mexer from cadcli)    "_qs : u" "_qs)
        + u"ORDER BY 1,2,3,6"_qs;

    geraRegistros(*this, u"AditivoContrato"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kAditivo, linha, ano);
        // The sign of VALOR settles both codes: 150.00 gives "5" and "1", -150.00 gives "5" and
        // "2", and zero gives "2" and "3".
        const compras::TipoAditivo tipo = compras::tipoAditivo(linha.asDecimal(u"VALOR"_qs));
        tabela.setField(u"TipoAditivo"_qs, tipo.tipo);
        tabela.setField(u"TipoAlteracaoValor"_qs, tipo.alteracaoValor);
    });
}

} // namespace zumar::engine
