/*
 * Writes three files on the budget laws: the bills, the enacted laws and the acts that changed the
 * credit limit. The first two give one record per PARAMORC row, aliased `p`, and read each plan or
 * guidelines law through a scalar subquery, so a missing law leaves a null column instead of
 * dropping the row. Both add the columns of valoresComuns to their own, and kValoresComuns reads
 * them back by alias, so the two must change together. Their rows go through verifica before the
 * record is filled; the third file is filled without checks.
 */
#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/writers/municipal_tables.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::only;

// The column of the one row of a table the municipality keeps, read own-first for the
// parameter row's database.
QString daLinhaPropria(const QString& tabela, const QString& coluna, const QString& condicao)
{
    // The row is picked by key: linhaPropria supplies the expression compared with the primary
    // key, and this subquery reads one column of that row. Conditions name the candidate row
    // PROPRIA, and the outer query must have `p` in scope. For AUTORCAM and LEI the text starts
    // "(select x.LEI from AUTORCAM x where x.PK_AUTORCAM = ".
    return u"(select x."_qs + coluna + u" from "_qs + tabela + u" x where x.PK_"_qs + tabela + u" = "_qs
        + municipio::linhaPropria(tabela, condicao, u"p.db"_qs) + u')';
}

// A law row of the kind given: from the budget-law register (2026) or from the plan register
// of the parameter row's own entity (before 2026). The first by key, so that several rows of
// one kind give the same file every time.
QString leiDoTipo(int ano, const char* coluna, const char* tipo)
{
    // The two registers name their columns differently and nothing is translated here, so the
    // caller passes the name that fits the year: DTVIG and DTPUB for AUTORCAM, dtenvio and DTPUBL
    // for PPA_CADASTRO.
    if (ano >= 2026)
        return daLinhaPropria(u"AUTORCAM"_qs, QLatin1String(coluna),
                              u"PROPRIA.TIPOLEI = '"_qs + QLatin1String(tipo) + u'\'');
    // Besides fixing the choice, "first 1" keeps the subquery scalar: two rows of one MODULO would
    // otherwise make the whole statement fail.
    return u"(select first 1 c."_qs + QLatin1String(coluna) + u" from PPA_CADASTRO c where c.db = p.db and c.MODULO = '"_qs
        + QLatin1String(tipo) + u"' order by c.PK_PPA_CADASTRO)"_qs;
}

// The columns both law records share after their own: limits, totals and, in 2026, the
// duodécimo forecast and the fiscal targets of the guidelines law for the year.
QStringList valoresComuns(int ano, const QString& exercicio)
{
    // Both totals are limited to the database of the parameter row. Without any revenue or expense
    // row there, sum gives null, not zero.
    QStringList colunas = {
        u"p.PERCE as LimiteSuplementacao"_qs,
        u"p.LIMITE_REMANEJAMENTO as LimiteOperacoesCredito"_qs,
        u"p.INDICE_ENSINO as LimiteMinimoEducacao"_qs,
        u"p.PORCENTO as LimiteMaximoPessoal"_qs,
        u"cast((select sum(r.totor) from recorc r where r.db = p.db) as numeric(14,2)) as ValorReceitaPrevista"_qs,
        u"cast((select sum(d.dotac) from desorc d where d.db = p.db) as numeric(14,2)) as ValorDespesaFixada"_qs,
    };
    // `exercicio` is not used on this path, which is why the callers may pass an empty string
    // before 2026. From 2026 it must hold the year ready for SQL, since it ends a condition below.
    if (ano < 2026)
        return colunas;
    // The entity type is not read from CROTRAN but looked up in TABEMPRESA. With exists, several
    // TABEMPRESA rows of one code cannot repeat the candidate row.
    colunas << u"cast("_qs
            + daLinhaPropria(u"CROTRAN"_qs, u"TOTAL"_qs,
                             u"PROPRIA.TIPO = 4 and exists (select 1 from TABEMPRESA e where e.empresa = PROPRIA.EMPRESA"
                             " and e.TIPO = 2)"_qs)
            + u" as numeric(14,2)) as ValorPrevisaoRepasseDuodecimo"_qs;
    // Each pair is a code of LDO_META and the alias its value gets. The alias for code 23 ends in
    // "Prev", while the output field ends in "Prevista"; kValoresComuns ties the two names
    // together.
    const std::pair<int, const char*> metas[] = {
        {2, "ReceitaPrimariaPrevista"}, {9, "DespesaPrimariaPrevista"}, {19, "ResultadoPrimarioPrevisto"},
        {25, "ResultadoNominalPrevisto"}, {23, "DividaPublicaConsolidadaPrev"}, {24, "DividaConsolidadaLiquida"}};
    // With `exercicio` 2026, code 9 gives the condition "PROPRIA.COD = 9 and PROPRIA.ANO = 2026"
    // and the column DespesaPrimariaPrevista. A target that is not registered gives a null column
    // and the record still comes out.
    for (const auto& [cod, coluna] : metas)
        colunas << u"cast("_qs
                       + daLinhaPropria(u"LDO_META"_qs, u"VCRRA"_qs,
                                        u"PROPRIA.COD = "_qs + QString::number(cod) + u" and PROPRIA.ANO = "_qs + exercicio)
                       + u" as numeric(14,2)) as "_qs + QLatin1String(coluna);
    return colunas;
}

// In each entry the output field comes first and the query column second. The entries restricted
// to 2026 read columns that valoresComuns does not select for earlier years, so without the
// restriction those years would ask the row for columns it lacks.
const Campo kValoresComuns[] = {
    {"LimiteSuplementacao", "LimiteSuplementacao", Formato::Valor, 20},
    {"LimiteOperacoesCredito", "LimiteOperacoesCredito", Formato::Valor, 20},
    {"LimiteMinimoEducacao", "LimiteMinimoEducacao", Formato::Valor, 20},
    {"LimiteMaximoPessoal", "LimiteMaximoPessoal", Formato::Valor, 20},
    {"ValorReceitaPrevista", "ValorReceitaPrevista", Formato::Valor, 20},
    {"ValorDespesaFixada", "ValorDespesaFixada", Formato::Valor, 20},
    {"ValorPrevisaoRepasseDuodecimo", "ValorPrevisaoRepasseDuodecimo", Formato::Valor, 20, only(2026)},
    {"ReceitaPrimariaPrevista", "ReceitaPrimariaPrevista", Formato::Valor, 20, only(2026)},
    {"DespesaPrimariaPrevista", "DespesaPrimariaPrevista", Formato::Valor, 20, only(2026)},
    {"ResultadoPrimarioPrevisto", "ResultadoPrimarioPrevisto", Formato::Valor, 20, only(2026)},
    {"ResultadoNominalPrevisto", "ResultadoNominalPrevisto", Formato::Valor, 20, only(2026)},
    {"DividaPublicaConsolidadaPrevista", "DividaPublicaConsolidadaPrev", Formato::Valor, 20, only(2026)},
    {"DividaConsolidadaLiquida", "DividaConsolidadaLiquida", Formato::Valor, 20, only(2026)},
};

// VeiculoPublicacaoPLOA is an ordinary column here because the query itself supplies the '6'.
// NumeroPLOA goes through Digitos, while NumeroLOA in the laws file does not, though both come
// from p.LEI.
const Campo kProjeto[] = {
    {"Exercicio", "Exercicio"},
    {"DataEnvioPPPA", "DataEnvioPPPA", Formato::Data, 10},
    {"DataEnvioPLDO", "DataEnvioPLDO", Formato::Data, 10},
    {"DataEnvioPLOA", "DataEnvioPLOA", Formato::Data, 10},
    {"DataPublicacaoLDO", "DataPublicacaoLDO", Formato::Data, 10},
    {"ArtigoPLOASuplementacao", "ArtigoPLOASuplementacao", Formato::Texto, 255},
    {"NumeroPLOA", "NumeroPLOA", Formato::Digitos},
    {"DataPublicacaoPLOA", "DataPublicacaoPLOA", Formato::Data, 10},
    {"VeiculoPublicacaoPLOA", "VeiculoPublicacaoPLOA"},
};

// The PPA, the LDO, the LOA and the detailing act share the single column VeiculoPublicacao, so a
// change to its value in the query reaches all four.
const Campo kLeis[] = {
    {"NumeroPPA", "NumeroPPA"},
    {"DataPublicacaoPPA", "DataPublicacaoPPA", Formato::Data, 10},
    {"VeiculoPublicacaoPPA", "VeiculoPublicacao"},
    {"NumeroLDO", "NumeroLDO"},
    {"DataPublicacaoLDO", "DataPublicacaoLDO", Formato::Data, 10},
    {"VeiculoPublicacaoLDO", "VeiculoPublicacao"},
    {"NumeroLOA", "NumeroLOA"},
    {"DataPublicacaoLOA", "DataPublicacaoLOA", Formato::Data, 10},
    {"VeiculoPublicacaoLOA", "VeiculoPublicacao"},
    {"NumeroAtoDetalhamentoDespesa", "NumeroAtoDetalhamentoDespesa"},
    {"DataPublicacaoDetalhamentoDespesa", "DtPubDetalhamentoDespesa", Formato::Data, 10},
    {"VeiculoPublicacaoDetalhamentoDespesa", "VeiculoPublicacao"},
    {"ArtigoLoaSuplementacao", "ArtigoLoaSuplementacao"},
};

// An empty column is a blocking problem; the record is written all the same. The texts go
// to the log exactly as the user has always seen them, blanks included.
struct Verificacao {
    // The query's column, not the output field: DtPubDetalhamentoDespesa, for instance, and not
    // DataPublicacaoDetalhamentoDespesa.
    const char* coluna;
    const char* problema;
    const char* correcao;
};

const char* const kParametros = "Informe no Módulo ORÇAMENTO, Parâmetros/Orçamentário";
const char* const kLdo = "Informe no Módulo PPA, LDO/Lei LDO";

// Kept apart from the two lists below because both law records run it after their own list, so the
// problems with limits come last for each row.
const Verificacao kLimites[] = {
    {"LimiteSuplementacao", " Percentual de Limite de suplementação orçamentaria deve ser informada ", kParametros},
    {"LimiteOperacoesCredito", " Percentual de Limite de remanejamento orçamentaria deve ser informada ", kParametros},
    {"LimiteMinimoEducacao", " Percentual de gasto mínimo com a Educação deve ser informada ", kParametros},
    {"LimiteMaximoPessoal", " Percentual de gasto máximo com Despesa de Pessoal, deve ser informada ", kParametros},
};

// ArtigoPLOASuplementacao needs no entry: it is null only when p.PERCE is, since concatenation
// with null gives null, and the empty PERCE is already reported through LimiteSuplementacao.
const Verificacao kVerificaProjeto[] = {
    {"DataEnvioPPPA", "Data da Envio ao Legislativo do Projeto do PPA deve ser informada ",
     "Informe no Módulo PPA, PPA/Lei PPA"},
    {"DataEnvioPLDO", " Data de Envio ao Legislativo do Projeto de LDO deve ser informada ", kLdo},
    {"DataEnvioPLOA", " Data da Lei do Orçamento deve ser informada ", kParametros},
    {"DataPublicacaoLDO", " Data de Publicação da LDO deve ser informada ", kLdo},
    {"NumeroPLOA", " Lei do Orçamento deve ser informada ", kParametros},
    {"DataPublicacaoPLOA", " Data da Publicação da Lei do Orçamento deve ser informada ", kParametros},
};

// NumeroAtoDetalhamentoDespesa has no entry because it repeats p.LEI, already checked as
// NumeroLOA. The detailing date does have one, so a single empty p.DTPUBLICACAO logs two problems,
// one as DataPublicacaoLOA and one as DtPubDetalhamentoDespesa.
const Verificacao kVerificaLeis[] = {
    {"NumeroPPA", " Lei do PPA deve ser informada ", kParametros},
    {"DataPublicacaoPPA", " Data de Publicação do PPA deve ser informada ", "Informe no Módulo PPA, PPA/Lei PPA"},
    {"NumeroLDO", " Lei de Diretrizes Orçamentarias deve ser informada ", kLdo},
    {"DataPublicacaoLDO", " Data de Publicação da LDO deve ser informada ", kLdo},
    {"NumeroLOA", " Lei do Orçamento deve ser informada ", kParametros},
    {"DataPublicacaoLOA", " Data da Publicação da Lei do Orçamento deve ser informada ", kParametros},
    {"DtPubDetalhamentoDespesa", " Data da Lei do Orçamento deve ser informada ", kParametros},
    {"ArtigoLoaSuplementacao", " Artigo da LOA que define limite de suplementação deve ser informada ",
     "Parâmetros/Orçamentário/..."},
};

void verifica(MotorGerador& motor, std::span<const Verificacao> verificacoes, const data::DataSet& linha)
{
    // The loop does not stop at the first problem: a row with three empty columns logs three, in
    // list order. The messages hold accented letters in UTF-8, so fromUtf8 is needed;
    // QLatin1String would turn each accented letter into two wrong characters.
    for (const Verificacao& v : verificacoes)
        if (linha.text(QString::fromUtf8(v.coluna)).isEmpty())
            motor.gravaErro(u"E"_qs, QString::fromUtf8(v.problema), QString::fromUtf8(v.correcao));
}

} // namespace

// One record per row of the budget parameters, whatever the month or the entity chosen.
void MotorGerador::geraProjetoLeisOrcamentarias()
{
    const int ano = anoLayout();
    // CADCLI is read without condition or limit, so it must hold at most one row or the statement
    // fails. When PERCE reads 30, the article becomes "Fica o Executivo autorizado a abrir
    // créditos suplementares até o limite de 30 % do total da Despesa Fixada".
    const QStringList colunas = QStringList{
        u"(select CADCLI.MEXER from CADCLI) as Exercicio"_qs,
        leiDoTipo(ano, ano >= 2026 ? "DTVIG" : "dtenvio", "PPA") + u" as DataEnvioPPPA"_qs,
        leiDoTipo(ano, ano >= 2026 ? "DTVIG" : "dtenvio", "LDO") + u" as DataEnvioPLDO"_qs,
        u"p.dtlei as DataEnvioPLOA"_qs,
        leiDoTipo(ano, ano >= 2026 ? "DTPUB" : "DTPUBL", "LDO") + u" as DataPublicacaoLDO"_qs,
        u"'Fica o Executivo autorizado a abrir créditos suplementares até o limite de ' || p.PERCE"
        " || ' % do total da Despesa Fixada' as ArtigoPLOASuplementacao"_qs,
        u"p.LEI as NumeroPLOA"_qs,
        u"p.DTPUBLICACAO as DataPublicacaoPLOA"_qs,
        u"'6' as VeiculoPublicacaoPLOA"_qs,
    } + valoresComuns(ano, ano >= 2026 ? numeroSql(Ano) : QString());
    const QString sql = u"select "_qs + colunas.join(u", "_qs) + u" from PARAMORC p order by p.PK_PARAMORC"_qs;

    // The checks look at the query row and not at the record, so they depend on the aliases above
    // and not on what preencheCampos writes.
    geraRegistros(*this, u"ProjetoLeisOrcamentarias"_qs, sql,
                  [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      verifica(*this, kVerificaProjeto, linha);
                      verifica(*this, kLimites, linha);
                      preencheCampos(tabela, kProjeto, linha, ano);
                      preencheCampos(tabela, kValoresComuns, linha, ano);
                  });
}

void MotorGerador::geraLeisOrcamentarias()
{
    const int ano = anoLayout();
    const bool autorcam = ano >= 2026;
    // The article is looked up in AUTORCAM in every year, even before 2026, when the PPA and LDO
    // come from PPA_CADASTRO. It needs a LOA row whose LEI equals p.LEI and whose article is
    // filled in; otherwise the column is null and the missing article is logged.
    const QStringList colunas = QStringList{
        leiDoTipo(ano, autorcam ? "LEI" : "lei", "PPA") + u" as NumeroPPA"_qs,
        leiDoTipo(ano, autorcam ? "DTPUB" : "DTPUBL", "PPA") + u" as DataPublicacaoPPA"_qs,
        u"'6' as VeiculoPublicacao"_qs,
        leiDoTipo(ano, autorcam ? "LEI" : "lei", "LDO") + u" as NumeroLDO"_qs,
        leiDoTipo(ano, autorcam ? "DTPUB" : "DTPUBL", "LDO") + u" as DataPublicacaoLDO"_qs,
        u"p.LEI as NumeroLOA"_qs,
        u"p.DTPUBLICACAO as DataPublicacaoLOA"_qs,
        u"p.LEI as NumeroAtoDetalhamentoDespesa"_qs,
        u"p.DTPUBLICACAO as DtPubDetalhamentoDespesa"_qs,
        daLinhaPropria(u"AUTORCAM"_qs, u"ARTIGO"_qs,
                       u"PROPRIA.TIPOLEI = 'LOA' and PROPRIA.LEI = p.LEI and PROPRIA.ARTIGO is not null"_qs)
            + u" as ArtigoLoaSuplementacao"_qs,
    } + valoresComuns(ano, autorcam ? numeroSql(Ano) : QString());
    const QString sql = u"select "_qs + colunas.join(u", "_qs) + u" from PARAMORC p order by p.PK_PARAMORC"_qs;

    geraRegistros(*this, u"LeisOrcamentarias"_qs, sql,
                  [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      verifica(*this, kVerificaLeis, linha);
                      verifica(*this, kLimites, linha);
                      preencheCampos(tabela, kLeis, linha, ano);
                      preencheCampos(tabela, kValoresComuns, linha, ano);
                  });
}

// Every act of the LOA kind other than the budget law itself changed the credit limit.
void MotorGerador::geraLimiteCreditoAdicional()
{
    // Static, so the lambda below can use the array without capturing it.
    static const Campo kLimite[] = {
        {"PercentualLimiteInicial", "PercentualLimiteInicial", Formato::Valor, 10},
        {"PercentualLimiteAtualizado", "PercentualLimiteAtualizado", Formato::Valor, 10},
        {"NumeroAtoAlteracao", "NumeroAtoAlteracao"},
        {"DataPublicacaoAto", "DataPublicacaoAto", Formato::Data, 10},
        {"VeiculoPublicacaoAto", "6", Formato::Constante},
    };
    // The initial limit comes from the first PARAMORC row by key and is the same in every record.
    // LEI_AUTORIZADA, when present, stands for the act both in the number written and in the
    // exclusion: an act with LEI 20 and LEI_AUTORIZADA 10 is left out if some PARAMORC row has LEI
    // 10. An act with neither number equals no budget law and stays in, with a null number.
    const QString sql =
        u"select (select first 1 x.PERCE from PARAMORC x order by x.PK_PARAMORC) as PercentualLimiteInicial,"
        " A.AUTPERC as PercentualLimiteAtualizado,"
        " COALESCE(A.LEI_AUTORIZADA, A.LEI) as NumeroAtoAlteracao,"
        " A.DTPUB as DataPublicacaoAto"
        " from AUTORCAM A"
        " where A.TIPOLEI = 'LOA'"
        " and not exists (select 1 from PARAMORC p where p.LEI = COALESCE(A.LEI_AUTORIZADA, A.LEI))"
        " order by A.PK_AUTORCAM"_qs;
    const int ano = anoLayout();
    geraRegistros(*this, u"LimiteCreditoAdicional"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kLimite, linha, ano);
    });
}

} // namespace zumar::engine
