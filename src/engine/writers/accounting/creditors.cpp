/*
 * Writes a record for each creditor active in the entity's month, found by one query over DESFOR,
 * and two further files that take no rows from the database here.
 */
#include "engine/engine.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

// No entry has a year mask, so the fields are the same in every layout.
const Campo kFornecedor[] = {
    {"Codigo", "codigo"},
    {"Nome", "nome", Formato::Texto, 255},
    {"CNAE", "cnae"},
    {"Tipo", "tipo_credor"},
};

// A creditor named in the month by a commitment row of any kind, a signed contract or a bid
// of the entity; the fiscal year comes from CADCLI itself.
QString sqlFornecedor(const QString& entidade, const QString& mes)
{
    // Used as a scalar value in all three tests, so CADCLI must hold a single row: several make
    // Firebird fail, and none gives NULL, which matches no creditor.
    const QString ano = u"(select cadcli.mexer from cadcli)"_qs;
    // EXISTS rather than joins keeps a creditor with five commitments to one row. Type codes swap,
    // 1 to 2 and 2 to 1, and any other gives NULL. The activity with the lowest key supplies cnae.
    // Both arguments are spliced in as SQL text, so callers must pass formatted numbers.
    return u"select a.audesp_numero as codigo, a.nomefor as nome, "
           "case when a.codtip = 1 then 2 when a.codtip = 2 then 1 end as tipo_credor, "
           "(select first 1 (select h.numero from pega_numero(x.classe) h) from desfor_ativ x "
           "inner join desfor_atividades y on y.fk_desfor_ativ = x.pk_desfor_ativ "
           "where y.fk_desfor = a.pk_desfor order by y.pk_desfor_atividades) as cnae "
           "from DESFOR a where ("
           "exists (select 1 from despes g inner join desdis gd on gd.pk_desdis = g.fk_desdis "
           "where g.fk_desfor = a.pk_desfor and gd.empresa = "_qs + entidade
        + u" and extract(month from g.datae) = "_qs + mes + u" and extract(year from g.datae) = "_qs + ano
        + u") or exists (select 1 from contratos g where g.fk_codif = a.pk_desfor and g.empresa = "_qs + entidade
        + u" and extract(month from g.dtassi) = "_qs + mes + u" and extract(year from g.dtassi) = "_qs + ano
        + u") or exists (select 1 from prolics ab "
           "inner join cadlic_sessao bb on bb.pk_cadlic_sessao = ab.fk_cadlic_sessao "
           "inner join cadlic cb on cb.pk_cadlic = bb.fk_cadlic "
           "where ab.fk_desfor = a.pk_desfor and cb.empresa = "_qs + entidade
        + u" and extract(month from cb.datae) = "_qs + mes + u" and extract(year from cb.datae) = "_qs + ano + u"))"_qs;
}

} // namespace

void MotorGerador::geraFornecedor()
{
    const int ano = anoLayout();
    geraRegistros(*this, u"Fornecedor"_qs, sqlFornecedor(numeroSql(Entidade), numeroSql(MesRef)),
                  [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, kFornecedor, linha, ano);
                  });
}

// Runs no query: only the file and element names are passed on.
void MotorGerador::geraListaFornecedor()
{
    geraSoEnvelope(u"ListaFornecedor.xml"_qs, u"ListaFornecedor"_qs);
}

void MotorGerador::geraModificacaoPrograma()
{
    geraSoEnvelope(u"ModificacaoPrograma.xml"_qs, u"ModificacaoPrograma"_qs);
}

} // namespace zumar::engine
