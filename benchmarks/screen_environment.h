#pragma once

#include "core/data/connection.h"
#include "engine/generator_screen.h"
#include "support/recording_messages.h"

#include <QString>
#include <functional>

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

// main() of the screen benchmarks: Qt offscreen, the benchmarks, then the environment goes
// before Qt does.
int rodaBenchmarks(int argc, char** argv);

} // namespace zumar::bench
