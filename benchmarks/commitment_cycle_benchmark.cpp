// The creditor and commitment-cycle files of a month of 100,000 commitments to a thousand
// creditors, each settled and paid, a tenth of them with a bid, written by a package run through
// the engine on the real screen (offscreen), against the same queries fetched by a bare loop plus
// the same bytes written, interleaved; and the queries fetched and read by the data layer alone.
#include "screen_environment.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

using namespace zumar;

namespace {

// ZUMAR_BENCH_EMPENHOS makes a smaller month, for instruction counts under callgrind.
const int kEmpenhos = qEnvironmentVariableIsSet("ZUMAR_BENCH_EMPENHOS") ? qEnvironmentVariableIntValue("ZUMAR_BENCH_EMPENHOS") : 100000;
// The creditors the commitments are spread over, each named in the month.
const int kCredores = std::min(kEmpenhos, 1000);
const QStringList kArquivos = {u"Fornecedor"_qs, u"Empenho"_qs, u"ReforcoEmpenho"_qs, u"AnulacaoEmpenho"_qs,
                               u"LiquidacaoEmpenho"_qs, u"AnulacaoLiquidacaoEmpenho"_qs, u"PagamentoEmpenho"_qs,
                               u"AnulacaoPagamentoEmpenho"_qs, u"RetencaoEmpenho"_qs, u"AnulacaoRetencaoEmpenho"_qs};

// A March of commitments of the city hall (entity 7) to a thousand creditors, each settled and
// paid; every tenth has a bid, of a hundred processes half tenders and half direct contractings.
void preencheMes(data::Connection& c)
{
    c.executeDirect(u"insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME, CODAUDESP) values (7, 1, 7, 'PREFEITURA', '1234')"_qs);
    c.executeDirect(u"update CADCLI set EMPRESA = 7"_qs);
    c.executeDirect(u"insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, PROJATIV, FONRO, EXTRA, BALCO)"
        " values (1, 1, 10, 7, '020100', '2001', '15000000000', 'N', '33903000')"_qs);
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) "
        "values (:i, 1, 100 + :i, lpad(:i, 14, '0'), 'Papelaria São José ' || :i, 1); "
        "i = i + 1; end end").arg(kCredores));
    c.executeDirect(u"insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (1, 1, 1, 'PREGAO ELETRONICO')"_qs);
    c.executeDirect(u"insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (2, 1, 2, 'DISPENSA DE LICITACAO')"_qs);
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= 100) do begin "
        "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-' || :i, :i); "
        "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (:i, 1, :i, :i); "
        "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE) "
        "values (:i, 1, :i, 7, 'PL-' || :i, 3, date '2026-02-20', 1 + mod(:i, 2), :i || '/2026', 2026, date '2026-02-01'); "
        "i = i + 1; end end"));
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC, NUMLIC) "
        "values (:i, 1, :i, :i, dateadd(mod(:i, 28) day to date '2026-03-01'), 100 + mod(:i, 900), 'OR', "
        "'Aquisição de material de expediente nº ' || :i, 10, 1, 101 + mod(:i, %2), 1 + mod(:i, %2), '3.3.90.30.00', "
        "case when mod(:i, 10) = 0 then 1 + mod(:i / 10, 100) end); "
        "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU) "
        "values (:i, 1, :i, :i, 1, dateadd(mod(:i, 28) day to date '2026-03-01'), 100 + mod(:i, 900), 'RECIBO', 'Entrega'); "
        "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN) "
        "values (:i, 1, 0, :i, 100 + mod(:i, 900), :i, 1, 0, dateadd(mod(:i, 28) day to date '2026-03-01')); "
        "i = i + 1; end end").arg(kEmpenhos).arg(kCredores));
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

// Each query of the files above alone (they come first in the run's echo, in kArquivos' order;
// files of the 2026 layout that no box governs follow): Firebird's bare fetch and the data
// layer's fetch and read, in an order drawn at random each round.
void EachQueryAlone(benchmark::State& state)
{
    const QStringList consultas = limite().consultas;
    if (consultas.size() < kArquivos.size()) {
        state.SkipWithError("the run did not echo one query per file");
        return;
    }
    using Relogio = std::chrono::steady_clock;
    const auto mede = [](const auto& trabalho) {
        const auto inicio = Relogio::now();
        trabalho();
        return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
    };
    std::vector<double> busca(kArquivos.size()), leitura(kArquivos.size());
    std::mt19937 sorteio(std::random_device{}());
    for (auto _ : state) {
        for (qsizetype i = 0; i < kArquivos.size(); ++i) {
            const bench::Limite so{{consultas[i]}, {}};
            const auto buscaSo = [&] { busca[i] += mede([&] { so.busca(); }); };
            const auto leSo = [&] {
                leitura[i] += mede([&] { benchmark::DoNotOptimize(bench::leConsultas({consultas[i]})); });
            };
            if (sorteio() % 2) {
                buscaSo();
                leSo();
            } else {
                leSo();
                buscaSo();
            }
        }
    }
    for (qsizetype i = 0; i < kArquivos.size(); ++i) {
        const std::string nome = kArquivos[i].toStdString();
        state.counters[nome + "_limit_ms"] = benchmark::Counter(busca[i], benchmark::Counter::kAvgIterations);
        state.counters[nome + "_read_ms"] = benchmark::Counter(leitura[i], benchmark::Counter::kAvgIterations);
    }
}

} // namespace

BENCHMARK(EngineAgainstLimit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DataLayerFetchesTheQueries)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EachQueryAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return zumar::bench::rodaBenchmarks(argc, argv);
}
