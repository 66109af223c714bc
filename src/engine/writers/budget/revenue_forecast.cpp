#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::upTo;

const Campo kPrevisao[] = {
    {"Exercicio", "EXERCICIO"},
    {"NaturezaReceita", "CODRE", Formato::Digitos},
    {"ContaContabil", "CONTACONTABIL", Formato::Lido, 0, upTo(2024)},
    {"Valor", "VALOR", Formato::Valor, 0},
};

// The deduction's account follows the code it deducts from, not its own.
const char* const kContaDeducao =
    "CASE WHEN A.CODRE_REF LIKE '95%' THEN '621310100' WHEN A.CODRE_REF LIKE '91%' THEN '621320000'"
    " ELSE '621390000' END";

} // namespace

// The forecast per revenue code up to the month: each account's initial forecast plus its
// alterations, and each deduction plus the alterations that deduct from it.
void MotorGerador::geraPrevisaoReceita()
{
    const int ano = anoLayout();
    const bool conta = ano <= 2024;
    const QString mes = numeroSql(MesRef);
    const QString entidade = numeroSql(Entidade);
    // The entity's fiches D of the code a deduction A deducts from: the deduction counts once,
    // however many there are, with the alterations of all of them.
    const QString fichasDeduzidas = u"D.CODRE = A.CODRE_REF and D.db = A.db and D.EMPRESA = "_qs + entidade;
    const QString sql =
        u"WITH RECURSIVE TABELA AS ("
        "select (SELECT CADCLI.MEXER FROM CADCLI) as EXERCICIO, B.codre_origem as CODRE, "_qs
        + (conta ? u"'621100000' as CONTACONTABIL, "_qs : QString())
        + u"cast(A.TOTOR as NUMERIC(14,2)) + COALESCE((select sum(cast(X.VALOR as NUMERIC(14,2))) from RECALP X"
          " where X.FK_RECDIS = A.PK_RECDIS and EXTRACT(MONTH FROM X.DTLAN) <= "_qs + mes + u"), 0) as VALOR"
          " from RECDIS A inner join RECTAB B on B.pk_rectab = A.FK_RECTAB"
          " where A.EXTRA = 'N' and A.CODRE NOT LIKE '9%' and A.empresa = "_qs + entidade
        + u" UNION ALL "
          "select (SELECT CADCLI.MEXER FROM CADCLI), C.codre_origem, "_qs
        + (conta ? QLatin1String(kContaDeducao) + u", "_qs : QString())
        + u"cast(A.VALOR as NUMERIC(14,2)) + COALESCE((select sum(X.VALOR) from RECALP X"
          " inner join RECDIS D on D.PK_RECDIS = X.FK_RECDIS"
          " where "_qs + fichasDeduzidas + u" and X.FICHA_DEDUZ = A.FICHA and EXTRACT(MONTH FROM X.DTLAN) <= "_qs + mes
        + u"), 0)"
          " from RECORC_DEDUCOES A"
          " left join RECDIS B on B.FICHA = A.FICHA and B.db = A.db"
          " left join RECTAB C on C.pk_rectab = B.FK_RECTAB"
          " where exists (select 1 from RECDIS D where "_qs + fichasDeduzidas
        + u")) select EXERCICIO, CODRE, "_qs + (conta ? u"CONTACONTABIL, "_qs : QString())
        + u"sum(VALOR) as VALOR from TABELA "_qs + agrupaPelas(conta ? 3 : 2);

    geraRegistros(*this, u"PrevisaoReceita"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kPrevisao, linha, ano);
    });
}

} // namespace zumar::engine
