// The accounting balances matrix of December over a generated year of 500,000 journal entries:
// a package run through the real screen (offscreen) with only the matrix ticked, against the
// same queries run and read by the data layer alone, and against the earlier form of one query
// per pass. Each case counts the journal scans it cost (Firebird's own count of the journal's
// sequential reads, over the number of entries).
#include "core/dm.h"
#include "engine/generator_screen.h"
#include "screen_environment.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <functional>

using namespace zumar;

namespace {

constexpr int kLancamentos = 500000;
constexpr int kContas = 200;
constexpr int kDezembro = 11;

// Accounts of every class, 00 (no ESPECIFIC) to 09. Entries of the city hall (7), one in
// twenty of another entity; the first 5,000 are opening entries, one in fifty is of kind 30.
const char* const kPlano =
    "execute block as declare i integer = 0; begin "
    "while (i < %1) do begin "
    "insert into CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values ("
    "(1 + mod(:i, 8)) || lpad(:i, 8, '0'), "
    "case mod(:i, 10) when 0 then null else '(0' || mod(:i, 10) || ')' end, "
    "case mod(:i, 3) when 0 then 'F' when 1 then 'P' end); "
    "i = i + 1; end end";
const char* const kDiario =
    "execute block as declare i integer = 0; declare c integer; begin "
    "while (i < %1) do begin "
    "c = mod(:i * 7919, %2); "
    "insert into CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, FONRO, CODRE, CDCATEC, CDFUNCAO, CDSUBFUNCAO, "
    "ANO_DOC) values ("
    "case when mod(:i, 20) = 0 then 3 else 7 end, "
    "(1 + mod(:c, 8)) || lpad(:c, 8, '0'), "
    "dateadd(mod(:i, 28) day to dateadd(mod(:i, 12) month to date '2026-01-01')), "
    "case when :i < 5000 then mod(:i, 2) when mod(:i, 50) = 0 then 30 else 2 + mod(:i, 28) end, "
    "case mod(:i, 2) when 0 then mod(:i, 1000) + 0.5 else 0 end, "
    "case mod(:i, 2) when 1 then mod(:i, 900) + 0.25 else 0 end, "
    "case mod(:i, 5) when 0 then 'F' when 1 then 'P' end, "
    "(1500 + mod(:i, 9)) || lpad(mod(:i, 4), 4, '0'), "
    "'11125' || mod(:i, 7) || '00', "
    "'3.3.90.' || (30 + mod(:i, 12)) || '.00', "
    "lpad(4 + mod(:i, 5), 2, '0'), 100 + mod(:i, 6), 2022 + mod(:i, 4)); "
    "i = i + 1; end end";

// The city hall (entity 7, journal locked at year end), the chart and the year's entries.
void preencheAno(data::Connection& c)
{
    c.executeDirect(QStringLiteral(
        "insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME, TIPO, CODAUDESP, TRAVA) "
        "values (7, 1, 7, 'PREFEITURA', 1, '1234', '2026-12-31')"));
    c.executeDirect(QStringLiteral("update CADCLI set EMPRESA = 7"));
    c.executeDirect(QString::fromLatin1(kPlano).arg(kContas));
    c.executeDirect(QString::fromLatin1(kDiario).arg(kLancamentos).arg(kContas));
}

bench::AmbienteTela& ambiente()
{
    static bench::AmbienteTela& a = [] () -> bench::AmbienteTela& {
        bench::AmbienteTela& novo = bench::ambienteTela(preencheAno);
        novo.escolhe("cbRef", kDezembro);
        novo.marcaArquivos([](const QString& caixa) { return caixa == u"chkMatrizSaldosContabeis"; });
        return novo;
    }();
    return a;
}

int registros(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? static_cast<int>(f.readAll().count("<MatrizSaldosContabeis>")) : -1;
}

// Records of the journal read in sequence by this attachment so far.
qint64 leiturasDoDiario()
{
    data::DataSet ds = DM->Conexao.query(QStringLiteral(
        "select coalesce(sum(r.MON$RECORD_SEQ_READS), 0) from MON$ATTACHMENTS m "
        "join MON$TABLE_STATS t on t.MON$STAT_ID = m.MON$STAT_ID "
        "join MON$RECORD_STATS r on r.MON$STAT_ID = t.MON$RECORD_STAT_ID "
        "where m.MON$ATTACHMENT_ID = current_connection and t.MON$TABLE_NAME = 'CONDIA_TCE'"));
    return ds.asInteger(ds.fields().front().name);
}

// Runs `corpo` once per iteration and counts the journal scans of one iteration.
void contaVarreduras(benchmark::State& state, const std::function<void()>& corpo)
{
    ambiente();
    const qint64 antes = leiturasDoDiario();
    for (auto _ : state)
        corpo();
    state.counters["journal_scans"] = static_cast<double>(leiturasDoDiario() - antes)
        / (static_cast<double>(kLancamentos) * static_cast<double>(state.iterations()));
}

void MatrixThroughTheEngine(benchmark::State& state)
{
    engine::MotorGerador* m = ambiente().tela->motor();
    bool recusada = false;
    contaVarreduras(state, [&] { recusada = recusada || !m->botaoGerarArquivos(); });
    if (recusada)
        state.SkipWithError("the run was refused");
    state.counters["records"] = registros(m->Caminho + QStringLiteral("CONTÁBIL/MatrizSaldosContabeis.xml"));
}

const QString kClasseDa = QStringLiteral("substring(coalesce(b.especific,'(00)') from 2 for 2)");
const QString kFiltros[] = {QStringLiteral("A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) < 12 "),
                            QStringLiteral("A.IE >= 2 AND A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) = 12 "),
                            QStringLiteral("A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) <= 12 ")};

// The class list and the lock query, then `porClasse` for each class with its fragments.
qint64 percorreClasses(const std::function<qint64(const QString& cc, const QString& selecao, const QString& juncao,
                                                  const QString& grupo)>& porClasse)
{
    const pcasp::IPCASP& regras = *ambiente().tela->motor()->PCASP_OBJ;
    const auto fragmento = [&](int tipo, const char* especie) {
        return regras.getComposicaoMSC2022(tipo, QLatin1String(especie)).toString();
    };
    DM->Conexao.query(QStringLiteral("SELECT coalesce(extract(month from trava),0) as mes FROM TABEMPRESA WHERE EMPRESA = 7"));
    data::DataSet classes = DM->Conexao.query(
        u"select distinct a.ug, "_qs + kClasseDa + u" as cc from condia_tce a inner join conpla_tce b on b.balco = a.balco "
        "inner join tabempresa t on t.empresa = a.ug where extract(month from a.datae) <= 12 and a.ug = 7 "
        "group by a.ug, coalesce(b.especific,'(00)') order by 2"_qs);
    qint64 linhas = 0;
    for (classes.first(); !classes.eof(); classes.next()) {
        const QString cc = classes.text(u"CC"_qs);
        const int n = cc.toInt();
        const QString juncao = fragmento(n, "L").isEmpty() ? fragmento(3, "L") : fragmento(n, "L");
        linhas += porClasse(cc, fragmento(n, "S") + fragmento(3, "S"), juncao, fragmento(n, "G") + fragmento(3, "G"));
    }
    return linhas;
}

// Every row of a result, column by column, as the writer reads it.
qint64 le(const data::DataSet& ds, qsizetype& caracteres)
{
    for (int r = 0; r < ds.recordCount(); ++r)
        for (int f = 0; f < static_cast<int>(ds.fields().size()); ++f)
            caracteres += ds.textAt(r, f).size();
    return ds.recordCount();
}

// The queries the writer runs for December: one scan per class with the sums of its three passes.
void BareQueries(benchmark::State& state)
{
    qint64 linhas = 0;
    contaVarreduras(state, [&] {
        qsizetype caracteres = 0;
        linhas += percorreClasses([&](const QString& cc, const QString& selecao, const QString& juncao,
                                      const QString& grupo) {
            const auto soma = [](const QString& filtro, const char* valor) {
                return u"cast(sum(case when "_qs + filtro + u"then "_qs + QLatin1String(valor)
                    + u" end) as numeric(15,2)), "_qs;
            };
            const QString sql = u"select A.UG, A.BALCO, "_qs + selecao + soma(kFiltros[0], "a.debit-a.credi")
                + soma(kFiltros[1], "a.debit") + soma(kFiltros[1], "a.credi") + soma(kFiltros[2], "a.debit-a.credi")
                + u"sum(coalesce(abs(a.debit), 0) + coalesce(abs(a.credi), 0)), max(case when position(' ' in "
                  "A.BALCO || coalesce(A.FONRO, '') || coalesce(A.CODRE, '') || coalesce(A.CDCATEC, '') || "
                  "coalesce(A.CDFUNCAO, '') || coalesce(A.CDSUBFUNCAO, '')) > 0 then 1 else 0 end) "
                  "from condia_tce a inner join CONPLA_TCE B on B.BALCO = A.BALCO "_qs
                + juncao + u"where (("_qs + kFiltros[0] + u") or ("_qs + kFiltros[1] + u") or ("_qs + kFiltros[2]
                + u")) and A.UG = 7 and "_qs + kClasseDa + u" = ? group by A.UG, A.BALCO "_qs + grupo;
            return le(DM->Conexao.query(sql, {cc}), caracteres);
        });
        benchmark::DoNotOptimize(caracteres);
    });
    state.counters["combinations"] = static_cast<double>(linhas) / static_cast<double>(state.iterations());
}

// The earlier form: per class three passes, each a UNION of a debit and a credit half.
void SeparatePasses(benchmark::State& state)
{
    const QString saldo = QStringLiteral("cast(sum(a.debit-a.credi) as numeric(15,2))");
    qint64 linhas = 0;
    contaVarreduras(state, [&] {
        qsizetype caracteres = 0;
        linhas += percorreClasses([&](const QString& cc, const QString& selecao, const QString& juncao,
                                      const QString& grupo) {
            qint64 n = 0;
            for (int passe = 0; passe < 3; ++passe) {
                const bool periodo = passe == 1;
                const auto metade = [&](const QString& valor, const char* natureza, const QString& condicao) {
                    return u"select A.UG, A.BALCO, "_qs + selecao + valor + u" valor, '"_qs + QLatin1String(natureza)
                        + u"' NATUREZA from condia_tce a inner join CONPLA_TCE B on B.BALCO = A.BALCO "_qs + juncao
                        + u"where "_qs + kFiltros[passe] + u"AND A.UG = 7 and "_qs + kClasseDa
                        + u" = ? group by A.UG, A.BALCO "_qs + grupo + u"having "_qs + condicao;
                };
                const QString debito = periodo ? QStringLiteral("cast(sum(a.debit) as numeric(15,2))") : saldo;
                const QString credito = periodo ? QStringLiteral("cast(sum(a.credi) as numeric(15,2))") : saldo + u" * -1"_qs;
                const QString sql = metade(debito, "D", debito + u" > 0"_qs) + u" UNION "_qs
                    + metade(credito, "C", periodo ? credito + u" > 0"_qs : saldo + u" < 0"_qs);
                n += le(DM->Conexao.query(sql, {cc, cc}), caracteres);
            }
            return n;
        });
        benchmark::DoNotOptimize(caracteres);
    });
    state.counters["rows"] = static_cast<double>(linhas) / static_cast<double>(state.iterations());
}

// What one scan of the entity's journal costs a class query before any grouping: the join and
// filters of a class with no entries. Classes could share no more than this per class.
void ScanOfAClassWithoutEntries(benchmark::State& state)
{
    contaVarreduras(state, [] {
        benchmark::DoNotOptimize(DM->Conexao.query(
            u"select count(*) from condia_tce a inner join CONPLA_TCE B on B.BALCO = A.BALCO where "_qs + kFiltros[2]
            + u"and A.UG = 7 and "_qs + kClasseDa + u" = '99'"_qs));
    });
}

} // namespace

BENCHMARK(MatrixThroughTheEngine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareQueries)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SeparatePasses)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ScanOfAClassWithoutEntries)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return zumar::bench::rodaBenchmarks(argc, argv);
}
