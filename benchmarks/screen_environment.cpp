/*
 * Times a package run of the generator screen against a lower bound made of the same queries and
 * the same number of written bytes. A single environment exists at a time: ambienteTela builds it
 * on first use and ambienteInstalado replaces it. rodaFamilia stores the family, registers three
 * cases and passes control to rodaBenchmarks, which creates the QApplication, runs them and tears
 * the environment down. The cases get their screen, limit and per-file queries from function-level
 * statics, so whichever runs first pays for building them, before its timed loop.
 */
#include "screen_environment.h"

#include "core/data/firebird_client.h"
#include "core/data/format_settings.h"
#include "core/data/win1252.h"
#include "core/dm.h"
#include "core/installation.h"
#include "core/safe_file.h"
#include "core/startup.h"
#include "engine/log/report_preview.h"
#include "support/installed_program.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <optional>
#include <random>

namespace zumar::bench {

namespace {

// Members are destroyed in reverse order after the destructor body, so the output folder outlives
// the screen and the installed program goes last, once the modules are finalised.
struct Instalado {
    std::optional<test::InstalledProgram> programa;   // none when the caller installed the program
    QTemporaryDir pastaSaida;
    AmbienteTela ambiente;

    // The data is filled between the two other steps: it needs the connection that starting the
    // modules provides, and the screen then opens on databases already filled.
    explicit Instalado(const std::function<void(data::Connection&)>& dados) : programa(std::in_place, QStringLiteral("2026"))
    {
        iniciaModulos({QStringLiteral("zumar")});
        dados(DM->Conexao);
        abreTela();
    }

    // Leaves `programa` empty, which tells the destructor that the program folder and the
    // installation were set here by hand and must be reset there.
    explicit Instalado(const QString& pasta)
    {
        FormatSettings::current() = FormatSettings::brazilian();
        setProgramFolder(pasta);
        Installation::current() = Installation::load(pasta);
        iniciaModulos({QStringLiteral("zumar")});
        abreTela();
    }

    void abreTela()
    {
        errorlog::PreviewSeam::instala([](QPrinter&, const errorlog::PreviewSeam::Pintor&) {});
        // The final slash matters because Limite::grava appends its file name to this path
        // directly.
        ambiente.saida = pastaSaida.path() + u'/';
        ambiente.tela = new engine::TFrmGerador;
        ambiente.tela->show();
        ambiente.tela->findChild<QLineEdit*>(QStringLiteral("EdtLocal"))->setText(ambiente.saida);
    }

    // The screen goes before the modules it was opened on.
    ~Instalado()
    {
        delete ambiente.tela;
        errorlog::PreviewSeam::instala({});
        finalizaModulos();
        if (!programa) {
            setProgramFolder({});
            Installation::current() = Installation{};
        }
    }
};

// Returned by reference so that callers can test, fill and empty the holder. It must be emptied
// while the QApplication lives; left to static destruction, the widget would be deleted after Qt's
// application object.
std::unique_ptr<Instalado>& instalado()
{
    static std::unique_ptr<Instalado> unico;
    return unico;
}

// Milliseconds the work took.
double mede(const std::function<void()>& trabalho)
{
    using Relogio = std::chrono::steady_clock;
    const auto inicio = Relogio::now();
    trabalho();
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Runs both in an order drawn at random, so that neither always finds the caches the other warmed.
void emOrdemSorteada(std::mt19937& sorteio, const std::function<void()>& um, const std::function<void()>& outro)
{
    if (sorteio() % 2) {
        um();
        outro();
    } else {
        outro();
        um();
    }
}

// Counts a blob's bytes without keeping them. RESULT_SEGMENT means the buffer took only part of a
// segment, so it continues the loop just as RESULT_OK does: a segment of 40,000 bytes arrives as
// 32,768 and then 7,232.
qint64 leBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, ISC_QUAD id)
{
    data::fb::Status st;
    Firebird::IBlob* blob = att->openBlob(&st, tra, &id, 0, nullptr);
    char segmento[32768];
    qint64 total = 0;
    unsigned lidos = 0;
    for (int rc = blob->getSegment(&st, sizeof segmento, segmento, &lidos);
         rc == Firebird::IStatus::RESULT_OK || rc == Firebird::IStatus::RESULT_SEGMENT;
         rc = blob->getSegment(&st, sizeof segmento, segmento, &lidos))
        total += lidos;
    blob->close(&st);
    return total;
}

} // namespace

void AmbienteTela::escolhe(const char* combo, int indice) const
{
    auto* caixa = tela->findChild<QComboBox*>(QLatin1String(combo));
    caixa->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted by hand for the slots that listen to it.
    emit caixa->activated(indice);
}

// Sets each matching box either way, so no earlier selection survives. The predicate gets the
// whole object name, "chk" included; the callers here cut it with mid(3).
void AmbienteTela::marcaArquivos(const std::function<bool(const QString&)>& marcada) const
{
    for (QCheckBox* caixa : tela->findChildren<QCheckBox*>())
        if (caixa->objectName().startsWith(u"chk"_qs) && !caixa->objectName().startsWith(u"chkModulo"_qs))
            caixa->setChecked(marcada(caixa->objectName()));
}

// Once an environment exists, `dados` is ignored and the existing one is returned as it stands.
AmbienteTela& ambienteTela(const std::function<void(data::Connection&)>& dados)
{
    if (!instalado())
        instalado() = std::make_unique<Instalado>(dados);
    return instalado()->ambiente;
}

AmbienteTela& ambienteInstalado(const QString& pasta)
{
    // The old environment must be gone before the new one is built. Assigning alone would
    // construct first and destroy afterwards, and the old destructor would then finalise the
    // modules just started.
    instalado().reset();
    instalado() = std::make_unique<Instalado>(pasta);
    return instalado()->ambiente;
}

void encerraAmbiente()
{
    instalado().reset();
}

AmbienteTela& ambienteDeMarco(const std::function<void(data::Connection&)>& dados, const QStringList& arquivos)
{
    AmbienteTela& ambiente = ambienteTela(dados);
    ambiente.escolhe("cbRef", 2);
    ambiente.escolhe("CbEnt", ambiente.tela->findChild<QComboBox*>(QStringLiteral("CbEnt"))->count() - 1);
    // The box "chkLicitacao" becomes "Licitacao", the form in which `arquivos` holds its names.
    ambiente.marcaArquivos([&arquivos](const QString& caixa) { return arquivos.contains(caixa.mid(3)); });
    return ambiente;
}

void Limite::busca() const
{
    using namespace Firebird;
    Firebird::IAttachment* att = DM->Conexao.attachment();
    for (const QString& sql : consultas) {
        data::fb::Status st;
        ITransaction* tra = att->startTransaction(&st, 0, nullptr);
        const QByteArray texto = toWin1252(sql);
        // A length of 0 makes Firebird take the text up to its terminating null; 3 is the SQL
        // dialect.
        IStatement* stmt = att->prepare(&st, tra, 0, texto.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buffer(meta->getMessageLength(&st));
        IResultSet* cursor = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        // Text blobs are part of what a row hands over: their segments are read, not kept.
        std::vector<std::pair<unsigned, unsigned>> blobs;   // value and null offsets
        // The lowest bit of a Firebird type code only marks the column as nullable, so it is
        // masked off before comparing. Offsets are gathered once per query, to keep metadata calls
        // out of the row loop.
        for (unsigned i = 0; i < meta->getCount(&st); ++i)
            if ((meta->getType(&st, i) & ~1u) == SQL_BLOB)
                blobs.emplace_back(meta->getOffset(&st, i), meta->getNullOffset(&st, i));
        qint64 bytes = 0;
        // One buffer serves all rows, each fetch overwriting the last. A nonzero null indicator
        // means there is no blob id to open.
        while (cursor->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK)
            for (const auto& [valor, nulo] : blobs)
                if (!*reinterpret_cast<const short*>(&buffer[nulo]))
                    bytes += leBlob(att, tra, *reinterpret_cast<const ISC_QUAD*>(&buffer[valor]));
        benchmark::DoNotOptimize(bytes);
        cursor->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
    }
}

void Limite::grava(const QString& pasta) const
{
    const QByteArray bloco(1 << 16, 'x');
    for (qint64 tamanho : bytes) {
        GravacaoSegura arquivo(pasta + QStringLiteral("limite.bin"));
        bool ok = arquivo.abre();
        // Writes whole 64 KiB blocks and then the remainder: 150,000 bytes go out as 65,536,
        // 65,536 and 18,928. A size of 0 skips the loop, but the file is still opened and
        // concluded.
        for (qint64 feito = 0; ok && feito < tamanho; feito += bloco.size())
            ok = arquivo.grava(tamanho - feito >= bloco.size() ? bloco : bloco.left(tamanho - feito));
        if (!ok || !arquivo.conclui())
            qFatal("limit write failed: %s", qPrintable(arquivo.erro()));
    }
}

qint64 Limite::totalBytes() const
{
    // The qint64 start value sets the type of the sum; a plain 0 would add up in int.
    return std::accumulate(bytes.begin(), bytes.end(), qint64(0));
}

// Clears the SQL echo and the recorded messages first, so what is read afterwards belongs to this
// run alone.
bool rodaMotor(const AmbienteTela& ambiente)
{
    ambiente.tela->findChild<QPlainTextEdit*>(QStringLiteral("MemoSql"))->clear();
    const_cast<AmbienteTela&>(ambiente).mensagens.clear();
    return ambiente.tela->motor()->botaoGerarArquivos();
}

QStringList consultasDoEco(const QString& eco)
{
    QStringList consultas;
    for (const QString& sql : eco.split(QStringLiteral(" ------------------- \n"), Qt::SkipEmptyParts))
        if (!sql.trimmed().isEmpty())
            consultas << sql.trimmed();
    return consultas;
}

QStringList consultasEcoadas(const AmbienteTela& ambiente)
{
    return consultasDoEco(ambiente.tela->findChild<QPlainTextEdit*>(QStringLiteral("MemoSql"))->toPlainText());
}

Limite limiteDaExecucao(const AmbienteTela& ambiente)
{
    Limite limite;
    // The run must come first, since both the echo and the output folder are read from its
    // results. A refusal aborts the program, as there would be no limit to compare with.
    if (!rodaMotor(ambiente))
        qFatal("the run was refused");
    limite.consultas = consultasEcoadas(ambiente);
    QDirIterator arquivos(ambiente.saida, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext())
        limite.bytes.push_back(arquivos.nextFileInfo().size());
    return limite;
}

// Adding up the lengths makes the result depend on each field read.
qsizetype leConsultas(const QStringList& consultas)
{
    qsizetype caracteres = 0;
    for (const QString& sql : consultas) {
        data::DataSet linhas = DM->Conexao.query(sql);
        for (linhas.first(); !linhas.eof(); linhas.next())
            for (int f = 0; f < static_cast<int>(linhas.fields().size()); ++f)
                caracteres += linhas.text(f).size();
    }
    return caracteres;
}

void comparaIntercalado(benchmark::State& state, const std::function<bool()>& motor,
                        const std::function<void()>& limite)
{
    std::vector<double> motores, limites, razoes;
    std::mt19937 sorteio(std::random_device{}());
    for (auto _ : state) {
        double tempoMotor = 0, tempoLimite = 0;
        bool recusada = false;
        emOrdemSorteada(
            sorteio, [&] { tempoMotor = mede([&] { recusada = !motor(); }); },
            [&] { tempoLimite = mede(limite); });
        // A refused run did not do the work, so its time would distort the medians; the case ends
        // here without counters.
        if (recusada) {
            state.SkipWithError("the run was refused");
            return;
        }
        motores.push_back(tempoMotor);
        limites.push_back(tempoLimite);
        razoes.push_back(tempoMotor / tempoLimite);
    }
    // Takes a copy, so sorting leaves the rounds in order. Ratios of 4.0, 1.9 and 2.1 give 2.1;
    // with an even count the upper of the two middle values is taken.
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["engine_ms"] = mediana(motores);
    state.counters["limit_ms"] = mediana(limites);
    state.counters["ratio"] = mediana(razoes);
}

namespace {

Familia& familia()
{
    static Familia unica;
    return unica;
}

AmbienteTela& ambienteDaFamilia()
{
    // The static reference makes the month, entity and box choices happen once, so a case that
    // changes the boxes has to put them back.
    static AmbienteTela& a = ambienteDeMarco(familia().dados, familia().arquivos);
    return a;
}

// The run's queries and file sizes, from a run of its own, so no case depends on another.
const Limite& limiteDaFamilia()
{
    static const Limite l = limiteDaExecucao(ambienteDaFamilia());
    return l;
}

// Each file's first query, echoed by a run with that file's box alone ticked.
const QStringList& consultaPorArquivo()
{
    static const QStringList consultas = [] {
        const AmbienteTela& a = ambienteDaFamilia();
        const QStringList& arquivos = familia().arquivos;
        QStringList porArquivo;
        for (const QString& arquivo : arquivos) {
            a.marcaArquivos([&](const QString& caixa) { return caixa.mid(3) == arquivo; });
            // A refused run or an empty echo still adds an empty string, which keeps the list
            // parallel to `arquivos`; EachQueryAlone skips those entries.
            porArquivo << (rodaMotor(a) ? consultasEcoadas(a).value(0) : QString());
        }
        // Ticks the family's boxes again, because the other cases run on this same screen.
        a.marcaArquivos([&](const QString& caixa) { return arquivos.contains(caixa.mid(3)); });
        return porArquivo;
    }();
    return consultas;
}

void EngineAgainstLimit(benchmark::State& state)
{
    const Limite& l = limiteDaFamilia();
    comparaIntercalado(
        state, [] { return rodaMotor(ambienteDaFamilia()); }, [&l] { l.roda(ambienteDaFamilia().saida); });
    state.SetItemsProcessed(state.iterations() * familia().itens);
    state.counters["file_mb"] = l.totalBytes() / 1e6;
}

void DataLayerFetchesTheQueries(benchmark::State& state)
{
    // Takes the run's full query list, whereas EachQueryAlone uses only the first query of each
    // file.
    const QStringList consultas = limiteDaFamilia().consultas;
    for (auto _ : state)
        benchmark::DoNotOptimize(leConsultas(consultas));
    state.SetItemsProcessed(state.iterations() * familia().itens);
    state.counters["queries"] = consultas.size();
}

// Firebird's bare fetch and the data layer's fetch and read of each file's query, in an order
// drawn at random each round.
void EachQueryAlone(benchmark::State& state)
{
    const QStringList& arquivos = familia().arquivos;
    const QStringList& consultas = consultaPorArquivo();
    std::vector<double> busca(arquivos.size()), leitura(arquivos.size());
    std::mt19937 sorteio(std::random_device{}());
    for (auto _ : state) {
        for (qsizetype i = 0; i < arquivos.size(); ++i) {
            if (consultas[i].isEmpty())
                continue;
            const Limite so{{consultas[i]}, {}};
            emOrdemSorteada(
                sorteio, [&] { busca[i] += mede([&] { so.busca(); }); },
                [&] { leitura[i] += mede([&] { benchmark::DoNotOptimize(leConsultas({consultas[i]})); }); });
        }
    }
    for (qsizetype i = 0; i < arquivos.size(); ++i) {
        const std::string nome = arquivos[i].toStdString();
        // The sums cover all rounds and kAvgIterations divides them by the iteration count: 36 ms
        // over 3 rounds is reported as 12.
        state.counters[nome + "_limit_ms"] = benchmark::Counter(busca[i], benchmark::Counter::kAvgIterations);
        state.counters[nome + "_read_ms"] = benchmark::Counter(leitura[i], benchmark::Counter::kAvgIterations);
    }
}

} // namespace

int rodaFamilia(int argc, char** argv, Familia dados)
{
    // Must precede the run, since the cases read the family when they first build the environment.
    familia() = std::move(dados);
    benchmark::RegisterBenchmark("EngineAgainstLimit", EngineAgainstLimit)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("DataLayerFetchesTheQueries", DataLayerFetchesTheQueries)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("EachQueryAlone", EachQueryAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
    return rodaBenchmarks(argc, argv);
}

int rodaBenchmarks(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    encerraAmbiente();
    return 0;
}

} // namespace zumar::bench
