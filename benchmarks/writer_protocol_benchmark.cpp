// A package file of 100,000 records written through the writer protocol on the real screen
// (offscreen), against the same rows fetched and read by the data layer alone, and the cost
// of the per-row message pump by itself.
#include "core/dm.h"
#include "engine/generator_screen.h"
#include "engine/siap/xml_file.h"
#include "screen_environment.h"

#include <QDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

using namespace zumar;

namespace {

constexpr int kRows = 100000;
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

void ProtocolWritesPackageFile(benchmark::State& state)
{
    engine::MotorGerador* m = ambiente().tela->motor();
    const QString arquivo = QStringLiteral("Obra.xml");
    for (auto _ : state) {
        if (!m->iniciaArquivo(m->Tipo_Arq, arquivo)) {
            state.SkipWithError("Obra.xml is not selected");
            return;
        }
        layouts::RecordTable& tabela = m->_dmACP.table(QStringLiteral("Obra"));
        tabela.clear();
        m->abreConsulta(QString::fromLatin1(kSql), true);
        while (!m->CdsGeral.eof()) {
            tabela.append();
            for (const auto& campo : kCampos)
                tabela.setField(QLatin1String(campo[0]), m->CdsGeral.text(QLatin1String(campo[1])));
            tabela.post();
            m->proximoRegistro();
        }
        m->finalizaArquivo(m->Tipo_Arq, arquivo, tabela, tabela.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["file_kb"] = QFileInfo(m->Caminho + m->Tipo_Arq + u'/' + arquivo).size() / 1024.0;
}

// The file alone, from the table the protocol run above left filled.
void XmlWriterAlone(benchmark::State& state)
{
    engine::MotorGerador* m = ambiente().tela->motor();
    const layouts::RecordTable& tabela = m->_dmACP.table(QStringLiteral("Obra"));
    if (tabela.rowCount() != kRows) {
        state.SkipWithError("run ProtocolWritesPackageFile first");
        return;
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
BENCHMARK(ProtocolWritesPackageFile)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(XmlWriterAlone)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(MessagePumpPerRow)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv)
{
    return zumar::bench::rodaBenchmarks(argc, argv);
}
