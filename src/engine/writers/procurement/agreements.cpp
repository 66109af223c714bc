/*
 * Builds one SQL query for the agreements of the month and turns each row into a record of the
 * agreements file. The query computes the derived columns (total value, modality code, yield), the
 * field table maps columns to output fields by layout year, and the row callback adds the one
 * field that depends on a comparison. The layout year steers the query text, the field table, the
 * callback and the file name, so a change at the 2024 boundary has to be made in all four
 * together.
 */
#include "core/data/data_set.h"
#include "core/data/decimal.h"
#include "engine/engine.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::before;
using layouts::from;

// The yield credited in the month of the agreement's date to its first own (not counterpart)
// account of code 3114… with a balance; the first by the account row's key, so reruns agree.
const QString kRendimento =
    u"COALESCE((SELECT SUM(RECEIT.VAREC) FROM RECEIT"
    " INNER JOIN RECDIS ON recdis.ficha  = receit.FICHA AND RECEIT.FK_FICHA = RECDIS.PK_RECDIS"
    " INNER JOIN RECTAB ON RECTAB.PK_RECTAB = recdis.FK_RECTAB"
    " WHERE RECEIT.FK_DESCON_DETALHE = (SELECT FIRST 1 DESCON_DETALHE.PK_DESCON_DETALHE"
    " FROM CADCONV_DETALHE"
    " INNER JOIN DESCON_DETALHE ON DESCON_DETALHE.VINGRUPO = CADCONV_DETALHE.VINGRUPO"
    " AND DESCON_DETALHE.VINCODIGO = CADCONV_DETALHE.VINCODIGO AND DESCON_DETALHE.DB = CADCONV_DETALHE.DB"
    " INNER JOIN DESCON ON DESCON.PK_DESCON = DESCON_DETALHE.FK_DESCON"
    " WHERE CADCONV_DETALHE.FK_CADCONV = cv.PK_CADCONV AND CADCONV_DETALHE.CONTRAPARTIDA = 'N'"
    " AND SUBSTRING(DESCON_DETALHE.BALCO_KRDO  FROM 1 FOR 4) = '3114'"
    " AND COALESCE(DESCON_DETALHE.SALDO, 0) <> 0"
    " ORDER BY DESCON_DETALHE.PK_DESCON_DETALHE)"
    " AND RECTAB.CODRE LIKE '1321.01%'"
    " AND EXTRACT(MONTH FROM RECEIT.DTLAN) = EXTRACT(MONTH FROM cv.\"DATA\")"
    " AND EXTRACT(YEAR FROM RECEIT.DTLAN) = EXTRACT(YEAR FROM cv.\"DATA\")), 0) as ValorRendimentoMensal"_qs;

// Each row gives the output field, its source column (or the literal text for Constante), the
// format, a size and the layout years. One column may feed several fields: DATA fills both the
// signing date and the start of validity, and TermoConvenio goes out under a different field name
// from 2024.
const Campo kConvenio[] = {
    {"TermoConvenio", "TermoConvenio", Formato::Lido, 0, before(2024)},
    {"NumeroConvenio", "TermoConvenio", Formato::Lido, 0, from(2024)},
    {"Ano", "ANO"},
    {"Modalidade", "Modalidade"},
    {"DataCelebracao", "DATA", Formato::Data, 10},
    {"DataInicioVigencia", "DATA", Formato::Data, 10},
    {"DataFimVigencia", "DTVENC", Formato::Data, 10},
    {"DataAssinatura", "DTASSI", Formato::Data, 10},
    {"DataPublicacao", "DTPUB", Formato::Data, 10},
    {"VeiculoPublicacao", "6", Formato::Constante},
    {"CNPJConcedente", "CNPJConcedente"},
    {"NomeConvenente", "NomeConvenente", Formato::Texto, 255},
    {"CNPJConvenente", "CNPJConvenente"},
    {"Objeto", "Objeto", Formato::Texto, 10240},
    {"ValorGlobal", "ValorGlobal", Formato::Valor, 20},
    {"ValorRepasse", "valor", Formato::Valor, 20},
    {"ValorContrapartida", "ValorContrapartida", Formato::Valor, 20},
    {"ValorRendimentoMensal", "ValorRendimentoMensal", Formato::Valor, 20, from(2024)},
};

} // namespace

// The fiscal year's agreements dated in the reference month; from 2024 the file is named
// "Convenios.xml" and its records after it.
void MotorGerador::geraConvenio()
{
    const int ano = anoLayout();
    // The month is tested on the agreement's date but the year on its ano column. Left joins keep
    // an agreement whose grantor or supplier row is not found, with those columns null. ORDER BY
    // 1,2,3 counts columns (EMPRESA, ANO, CONVENIO), so new columns must go after these. The yield
    // subquery refers to the alias cv, which must keep that name. A null counterpart counts as
    // zero: 1000 and null give a ValorGlobal of 1000.
    const QString sql = u"select cv.EMPRESA, cv.ANO, cv.CONVENIO, cv.NUMCONV, "_qs + chaves::numeroConvenio(u"cv"_qs)
        + u" as TermoConvenio, COALESCE(cv.valor,0) as valor, COALESCE(cv.VALORCONTRAPARTIDA,0) as ValorContrapartida,"
          " cv.\"DATA\", cv.DTVENC, cv.DTPUB, cv.DTASSI,"
          " CASE WHEN cv.tipo = '10' THEN '3' WHEN cv.tipo = '9' THEN '4' ELSE '2' END as Modalidade,"
          " (COALESCE(cv.valor,0) + COALESCE(cv.VALORCONTRAPARTIDA,0)) as ValorGlobal,"
          " f.AUDESP_NUMERO as CNPJConcedente, COALESCE(f2.NOMEFOR,f2.NOME) as NomeConvenente,"
          " f2.AUDESP_NUMERO as CNPJConvenente, COALESCE(cv.ESPECIF,cv.nome) as Objeto"_qs
        + (ano >= 2024 ? u", "_qs + kRendimento : QString())
        + u" from CADCONV cv"
          " left join DESFOR f on f.CODIF = cv.CODIF_CONC and f.DB = cv.DB"
          " left join DESFOR f2 on f2.CODIF = cv.CODIF and f2.DB = cv.DB"
          " where cv.EMPRESA = "_qs
        + numeroSql(Entidade) + u" and extract(month from cv.\"DATA\") = "_qs + numeroSql(MesRef)
        + u" and cv.ano= (select mexer from cadcli) ORDER BY 1,2,3"_qs;
    const QString arquivo = ano >= 2024 ? u"Convenios"_qs : u"Convenio"_qs;

    geraRegistros(
        *this, u"Convenio"_qs, sql,
        [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
            preencheCampos(tabela, kConvenio, linha, ano);
            if (ano < 2024)
                return;
            // The query has this column only from 2024, hence the return above for earlier years.
            const Decimal rendimento = linha.asDecimal(u"ValorRendimentoMensal"_qs);
            // "1" needs a yield above zero; the query's COALESCE turns a missing yield into 0,
            // which gives "2".
            tabela.setField(u"AplicadoInvestimento"_qs,
                            rendimento.isZero() || rendimento.isNegative() ? u"2"_qs : u"1"_qs);
        },
        {arquivo + u".xml"_qs, {}});
}

} // namespace zumar::engine
