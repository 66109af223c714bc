#pragma once

#include "core/data/connection.h"
#include "engine/generator_screen.h"
#include "support/recording_messages.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace zumar::bench {

// The program of fiscal year 2026 with its stand-in databases, the main data module started
// and the generator screen open, writing into a temporary folder. Message boxes and report
// previews are answered without a user. Made by the first call, with `dados` filling the
// databases; kept until the benchmarks end.
struct AmbienteTela {
    engine::TFrmGerador* tela = nullptr;
    test::RecordingMessages mensagens;
    QString saida;   // ends with '/'

    void escolhe(const char* combo, int indice) const;
    void marcaArquivos(const std::function<bool(const QString& caixa)>& marcada) const;
};
AmbienteTela& ambienteTela(const std::function<void(data::Connection&)>& dados);
// The program the caller installed in `pasta` (KRDO.INI, ZUMAR.INI and the databases they name),
// with the generator screen open writing into a temporary folder; it replaces the environment
// made before, if any.
AmbienteTela& ambienteInstalado(const QString& pasta);
// The screen, the modules and the installation go, so that another environment may follow.
void encerraAmbiente();
// The same, on March for the city hall (listed last) with the boxes of `arquivos` alone ticked
// (names without ".xml"). Call it once: the choices are made on every call.
AmbienteTela& ambienteDeMarco(const std::function<void(data::Connection&)>& dados, const QStringList& arquivos);

// What a package run cannot go below: its queries fetched by a bare loop over Firebird's API
// (rows not decoded; text blobs read, since the rows hand them over), and its files' bytes written by a tight loop through the same checked
// writer the engine uses.
struct Limite {
    QStringList consultas;
    std::vector<qint64> bytes;   // per file written

    void busca() const;
    void grava(const QString& pasta) const;
    void roda(const QString& pasta) const
    {
        busca();
        grava(pasta);
    }
    qint64 totalBytes() const;
};

// A package run of the screen as it stands (month, entity, boxes), with its queries read from
// the screen's SQL echo and its files from the output folder. False when the run was refused.
bool rodaMotor(const AmbienteTela& ambiente);
Limite limiteDaExecucao(const AmbienteTela& ambiente);
QStringList consultasEcoadas(const AmbienteTela& ambiente);
// The queries of a stretch of the screen's SQL echo.
QStringList consultasDoEco(const QString& eco);

// Fetches `consultas` through the data layer, reading every field of every row as text; answers
// the characters read.
qsizetype leConsultas(const QStringList& consultas);

// The engine and its limit, each round both in an order drawn at random, timed apart; counters:
// the medians in milliseconds and the median of the per-round ratios. No state carried between
// benchmark cases, so the cases may run in any order (--benchmark_enable_random_interleaving).
void comparaIntercalado(benchmark::State& state, const std::function<bool()>& motor,
                        const std::function<void()>& limite);

// main() of the screen benchmarks: Qt offscreen, the benchmarks, then the environment goes
// before Qt does.
int rodaBenchmarks(int argc, char** argv);

// The files of one writer family in a package run of March for the city hall.
struct Familia {
    QStringList arquivos;   // names without ".xml"; their boxes alone are ticked
    int itens = 0;          // what one run processes, for the items-per-second figure
    std::function<void(data::Connection&)> dados;
};

// main() of a writer family's benchmarks, the same for every family: the engine against its
// limit (interleaved, the ratio the figure to watch), the data layer fetching the run's queries,
// and each file's query alone (Firebird's bare fetch against the data layer's read).
int rodaFamilia(int argc, char** argv, Familia familia);

} // namespace zumar::bench
