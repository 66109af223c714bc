// A package file of 100,000 records written through the writer protocol on the real screen
// (offscreen), against the same rows fetched by a bare loop plus the same bytes written
// (interleaved), the rows fetched and read by the data layer alone, the XML writer alone, and
// the cost of the message pump by itself.
#include "core/dm.h"
#include "engine/generator_screen.h"
#include "engine/siap/xml_file.h"
#include "engine/writers/record_writer.h"
#include "screen_environment.h"

#include <QDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

using namespace zumar;

namespace {

// ZUMAR_BENCH_LINHAS makes a smaller table, for instruction counts under callgrind.
const int kRows = qEnvironmentVariableIsSet("ZUMAR_BENCH_LINHAS") ? qEnvironmentVariableIntValue("ZUMAR_BENCH_LINHAS") : 100000;
const char* const kSql =
    "select NUMERO, PROCESSO, OBJETO, INICIO, CEP from OBRA_BENCH order by NUMERO";
const char* const kCampos[][2] = {{"NumeroContrato", "NUMERO"}, {"NumeroProcesso", "PROCESSO"},
                                  {"ObjetoContrato", "OBJETO"}, {"DataInicioPrevista", "INICIO"}, {"Cep", "CEP"}};

// The works table of 100,000 rows and the city hall (entity 7).
void preencheObras(data::Connection& c)
{
    c.executeDirect(QStringLiteral(
        "create table OBRA_BENCH (NUMERO integer not null, PROCESSO varchar(32), OBJETO varchar(200), "
        "INICIO date, CEP varchar(8))"));
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 0; begin "
        "while (i < %1) do begin "
        "insert into OBRA_BENCH values (:i, 'PROC-' || :i, "
        "'Pavimentação asfáltica e drenagem da rua nº ' || :i || ' do bairro São José', "
        "dateadd(mod(:i, 365) day to date '2026-01-01'), '13870000'); "
        "i = i + 1; end end").arg(kRows));
    c.executeDirect(QStringLiteral("insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME, CODAUDESP) "
                                   "values (7, 1, 7, 'PREFEITURA', '1234')"));
}

// March ticks the works boxes; the run state a run would set is set directly.
bench::AmbienteTela& ambiente()
{
    static bench::AmbienteTela& a = [] () -> bench::AmbienteTela& {
        bench::AmbienteTela& novo = bench::ambienteTela(preencheObras);
        novo.escolhe("cbRef", 2);
        engine::MotorGerador* m = novo.tela->motor();
        m->Caminho = novo.saida;
        m->Tipo_Arq = QStringLiteral("OBRAS");
        m->codUnidCARDUG = QStringLiteral("1234");
        m->MesRef = QStringLiteral("03");
        QDir().mkpath(m->Caminho + m->Tipo_Arq);
        return novo;
    }();
    return a;
}

QString arquivoObra()
{
    engine::MotorGerador* m = ambiente().tela->motor();
    return m->Caminho + m->Tipo_Arq + QStringLiteral("/Obra.xml");
}

void DataLayerFetchAndRead(benchmark::State& state)
{
    bench::AmbienteTela& a = ambiente();
    for (auto _ : state) {
        data::DataSet linhas = DM->Conexao.query(QString::fromLatin1(kSql));
        qsizetype caracteres = 0;
        for (linhas.first(); !linhas.eof(); linhas.next())
            for (const auto& campo : kCampos)
                caracteres += linhas.text(QLatin1String(campo[1])).size();
        benchmark::DoNotOptimize(caracteres);
    }
    benchmark::DoNotOptimize(a.tela);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// One file through the shared writer of the record writers, as a writer would.
bool escreveObra()
{
    static const engine::Campo campos[] = {{"NumeroContrato", "NUMERO"}, {"NumeroProcesso", "PROCESSO"},
                                           {"ObjetoContrato", "OBJETO"}, {"DataInicioPrevista", "INICIO"},
                                           {"Cep", "CEP"}};
    engine::MotorGerador* m = ambiente().tela->motor();
    engine::geraRegistros(*m, QStringLiteral("Obra"), QString::fromLatin1(kSql),
                          [m](layouts::RecordTable& tabela, const data::DataSet& linha) {
                              engine::preencheCampos(tabela, campos, linha, m->anoLayout());
                          });
    return QFileInfo::exists(arquivoObra());
}

// The protocol writing the file against Firebird handing over the rows plus writing the same
// bytes, interleaved; the ratio is the figure to watch.
void ProtocolAgainstLimit(benchmark::State& state)
{
    if (!escreveObra()) {
        state.SkipWithError("Obra.xml was not written");
        return;
    }
    bench::Limite limite{{QString::fromLatin1(kSql)}, {QFileInfo(arquivoObra()).size()}};
    bench::comparaIntercalado(state, escreveObra, [&limite] { limite.roda(ambiente().saida); });
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["file_kb"] = limite.totalBytes() / 1024.0;
}

// The file alone, from a table filled here.
void XmlWriterAlone(benchmark::State& state)
{
    engine::MotorGerador* m = ambiente().tela->motor();
    layouts::RecordTable tabela = m->_dmACP.table(QStringLiteral("Obra"));
    tabela.clear();
    data::DataSet linhas = DM->Conexao.query(QString::fromLatin1(kSql));
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        tabela.append();
        for (const auto& campo : kCampos)
            tabela.setField(QLatin1String(campo[0]), linhas.text(QLatin1String(campo[1])));
        tabela.post();
    }
    for (auto _ : state)
        siap::gravaXML(m->Caminho + m->Tipo_Arq + u'/', QStringLiteral("Obra.xml"), tabela, {m->codUnidCARDUG, m->Ano, m->MesRef});
    state.SetItemsProcessed(state.iterations() * kRows);
}

void MessagePumpPerRow(benchmark::State& state)
{
    engine::MotorGerador* m = ambiente().tela->motor();
    for (auto _ : state)
        m->processaMensagens();
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(DataLayerFetchAndRead)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(ProtocolAgainstLimit)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(XmlWriterAlone)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(MessagePumpPerRow)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv)
{
    return zumar::bench::rodaBenchmarks(argc, argv);
}
