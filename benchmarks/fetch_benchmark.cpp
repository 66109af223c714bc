// Fetching a commitment-like result of 200,000 rows: through our data layer against a bare
// fetch loop on the same Firebird client API.
#include "core/data/connection.h"
#include "core/data/firebird_client.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zumar::data;

namespace {

// Used for the fill and for the items processed, so the reported rate is in rows per second.
constexpr int kRows = 200000;
// The three benchmarks run this same text. The table has no index on NUMERO, so the server's sort
// is part of each measurement.
const char* const kSql =
    "select NUMERO, EMPRESA, VALOR, SALDO, DATA, HISTORICO, OBSERVACAO from EMPENHO_BENCH order by NUMERO";

// A filled copy of the template database in a temporary directory, which is deleted together with
// this object.
struct Database {
    QTemporaryDir dir;
    QString path;

    Database()
    {
        path = dir.filePath(QStringLiteral("bench.fdb"));
        QFile::copy(QStringLiteral(ZUMAR_TEMPLATE_DIR "/krdo.fdb"), path);
        // QFile::copy carries the permissions over, so a read-only template would give a copy that
        // can't be filled.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Connection c;
        c.parameters().database = path;
        // The table is created by a statement of its own, because the block below can only be
        // prepared once the table exists.
        c.executeDirect(QStringLiteral(
            "create table EMPENHO_BENCH (NUMERO integer not null, EMPRESA integer, VALOR numeric(14,2), "
            "SALDO numeric(15,4), DATA date, HISTORICO varchar(120), OBSERVACAO varchar(60))"));
        // HISTORICO has accented letters and OBSERVACAO is null in each row, so text decoding and
        // nulls are both exercised.
        c.executeDirect(QStringLiteral(
            "execute block as declare i integer = 0; begin "
            "while (i < %1) do begin "
            "insert into EMPENHO_BENCH values (:i, mod(:i, 3) + 1, :i * 1.25, :i / 7.0, "
            "dateadd(mod(:i, 365) day to date '2026-01-01'), "
            "'Aquisição de material de expediente para a Secretaria de Educação nº ' || :i, null); "
            "i = i + 1; end end").arg(kRows));
    }
};

// Built on the first call. Each benchmark calls it ahead of its timed loop, which keeps the fill
// out of the timings.
Database& database()
{
    static Database db;
    return db;
}

void LayerFetch(benchmark::State& state)
{
    Connection c;
    c.parameters().database = database().path;
    c.open();
    for (auto _ : state) {
        DataSet rows = c.query(QString::fromLatin1(kSql));
        benchmark::DoNotOptimize(rows.recordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Adds to LayerFetch the cost of turning each field into text; the 7 in the inner loop must match
// the columns of kSql.
void LayerFetchAndReadText(benchmark::State& state)
{
    Connection c;
    c.parameters().database = database().path;
    c.open();
    for (auto _ : state) {
        DataSet rows = c.query(QString::fromLatin1(kSql));
        qsizetype chars = 0;
        for (rows.first(); !rows.eof(); rows.next())
            for (int f = 0; f < 7; ++f)
                chars += rows.text(f).size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The floor to compare with: each message lands in the same buffer and no field is decoded.
// Transaction, prepare and cursor are inside the timed loop.
void BareFetchLoop(benchmark::State& state)
{
    using namespace Firebird;
    Connection c;
    c.parameters().database = database().path;
    IAttachment* att = c.attachment();
    for (auto _ : state) {
        fb::Status st;
        ITransaction* tra = att->startTransaction(&st, 0, nullptr);
        IStatement* stmt = att->prepare(&st, tra, 0, kSql, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buffer(meta->getMessageLength(&st));
        IResultSet* cursor = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        int count = 0;
        while (cursor->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK)
            ++count;
        benchmark::DoNotOptimize(count);
        // The cursor closes before its statement is freed, and the transaction ends last. In the
        // Firebird API close, free and commit also release their interfaces when they succeed; the
        // metadata needs its own release.
        cursor->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(BareFetchLoop)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(LayerFetch)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(LayerFetchAndReadText)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_MAIN();
