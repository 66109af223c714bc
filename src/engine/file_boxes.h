#pragma once

#include <span>

namespace zumar::engine {

// A file box of the generator screen; without a caption it shows its name without "chk".
struct CaixaArquivo {
    const char* nome;
    const char* legenda = nullptr;
};

// A module's group box and the box in grpGrupos that ticks it whole.
struct GrupoCaixas {
    const char* nome;
    const char* titulo;
    const char* modulo;
    const char* legendaModulo;
    std::span<const CaixaArquivo> caixas;
};

// The module groups top to bottom.
std::span<const GrupoCaixas> gruposDeCaixas();

} // namespace zumar::engine
