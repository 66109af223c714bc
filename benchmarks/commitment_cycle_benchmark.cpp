// The creditor and commitment-cycle files of a month of 100,000 commitments, each settled and
// paid, written by a package run through the engine on the real screen (offscreen), against the
// same queries fetched by a bare loop plus the same bytes written, interleaved; and the queries
// fetched and read by the data layer alone.
#include "screen_environment.h"

#include <benchmark/benchmark.h>

using namespace zumar;

namespace {

// ZUMAR_BENCH_EMPENHOS makes a smaller month, for instruction counts under callgrind.
const int kEmpenhos = qEnvironmentVariableIsSet("ZUMAR_BENCH_EMPENHOS") ? qEnvironmentVariableIntValue("ZUMAR_BENCH_EMPENHOS") : 100000;
const QStringList kArquivos = {u"Fornecedor"_qs, u"Empenho"_qs, u"ReforcoEmpenho"_qs, u"AnulacaoEmpenho"_qs,
                               u"LiquidacaoEmpenho"_qs, u"AnulacaoLiquidacaoEmpenho"_qs, u"PagamentoEmpenho"_qs,
                               u"AnulacaoPagamentoEmpenho"_qs, u"RetencaoEmpenho"_qs, u"AnulacaoRetencaoEmpenho"_qs};

// A March of commitments of the city hall (entity 7), each settled and paid.
void preencheMes(data::Connection& c)
{
    c.executeDirect(u"insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME, CODAUDESP) values (7, 1, 7, 'PREFEITURA', '1234')"_qs);
    c.executeDirect(u"update CADCLI set EMPRESA = 7"_qs);
    c.executeDirect(u"insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, PROJATIV, FONRO, EXTRA, BALCO)"
        " values (1, 1, 10, 7, '020100', '2001', '15000000000', 'N', '33903000')"_qs);
    c.executeDirect(u"insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP)"
        " values (1, 1, 101, '12345678000195', 'Papelaria São José', 1)"_qs);
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC) "
        "values (:i, 1, :i, :i, dateadd(mod(:i, 28) day to date '2026-03-01'), 100 + mod(:i, 900), 'OR', "
        "'Aquisição de material de expediente nº ' || :i, 10, 1, 101, 1, '3.3.90.30.00'); "
        "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU) "
        "values (:i, 1, :i, :i, 1, dateadd(mod(:i, 28) day to date '2026-03-01'), 100 + mod(:i, 900), 'RECIBO', 'Entrega'); "
        "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN) "
        "values (:i, 1, 0, :i, 100 + mod(:i, 900), :i, 1, 0, dateadd(mod(:i, 28) day to date '2026-03-01')); "
        "i = i + 1; end end").arg(kEmpenhos));
}

bench::AmbienteTela& ambiente()
{
    static bench::AmbienteTela& a = bench::ambienteDeMarco(preencheMes, kArquivos);
    return a;
}

// The run's queries and file sizes, from a run of its own, so no case depends on another.
const bench::Limite& limite()
{
    static const bench::Limite l = bench::limiteDaExecucao(ambiente());
    return l;
}

// The engine writing the files against Firebird handing over the same rows plus writing the
// same bytes, interleaved; the ratio is the figure to watch.
void EngineAgainstLimit(benchmark::State& state)
{
    const bench::Limite& l = limite();
    bench::comparaIntercalado(
        state, [] { return bench::rodaMotor(ambiente()); }, [&l] { l.roda(ambiente().saida); });
    state.SetItemsProcessed(state.iterations() * kEmpenhos);
    state.counters["file_mb"] = l.totalBytes() / 1e6;
}

void DataLayerFetchesTheQueries(benchmark::State& state)
{
    const QStringList consultas = limite().consultas;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::leConsultas(consultas));
    state.SetItemsProcessed(state.iterations() * kEmpenhos);
    state.counters["queries"] = consultas.size();
}

} // namespace

BENCHMARK(EngineAgainstLimit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DataLayerFetchesTheQueries)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return zumar::bench::rodaBenchmarks(argc, argv);
}
