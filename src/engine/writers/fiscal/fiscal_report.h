#pragma once

#include "engine/writers/record_writer.h"

#include <QString>
#include <span>

namespace zumar::data {
class DataSet;
}

// The fiscal reports (RREO and RGF): each file copies the lines of one report table of the
// period and gives each line its court code, so each is one entry of a report table read by one writer.
namespace zumar::engine::fiscal {

// The CodigoLRF of a row when the prefix does not make it; empty: the row gives no record.
using CodigoDaLinha = QString (*)(const data::DataSet& linha);
// What a row holds that the query could not read as a number, for the error log (empty:
// nothing); it may empty the elements such a value reaches in the row's record.
using ConfereLinha = QString (*)(const data::DataSet& linha, layouts::RecordTable& tabela);

// A line of a sparse record: its code text and the elements that take the line's amount and
// percentage; every other amount of the record is zero.
struct LinhaEsparsa {
    const char* codigo;
    const char* valor;
    const char* percentual = nullptr;
};

// An amount or percentage of the report table: read under its alias as the report reads its
// amounts, and written into its element; a report with sparse lines only reads it, and the
// sparse line places it.
struct Montante {
    const char* elemento;
    const char* coluna;
    const char* apelido;
    Formato formato = Formato::Valor;
    int tamanho = 2;
};

// One file. Its query reads the report table `anexo` (alias R): the line number LINHA_LRF the
// prefix's code is made of, the columns `lidas` (as they are), the amounts, and the rows
// `filtro` selects. The query holds {periodo} (the period function's value), {ano} (the fiscal
// year) and {tipo} (the entity-type letter) where the run values go. The file is named after
// its record.
struct RelatorioFiscal {
    const char* registro;
    const char* anexo;   // the report table, also named in errors
    QString (*periodo)(const QString& mesRef);
    const char* prefixo = nullptr;   // without it the row's code comes from `codigo` or `campos`
    const char* linha = "R.CODIGO";  // the line number the code is made of
    int digitos = 3;
    const char* lidas = nullptr;
    std::span<const Montante> montantes = {};
    const char* filtro = nullptr;
    const char* leitura = "coalesce(R.%1,0) %2";   // an amount: its column %1, its alias %2
    std::span<const Campo> campos = {};   // elements read as they are, besides the code
    CodigoDaLinha codigo = nullptr;
    ConfereLinha confere = nullptr;
    bool dataUltimoMovimento = false;
    std::span<const LinhaEsparsa> esparsa = {};   // with the amounts VALOR and `percentual`
    const char* percentual = nullptr;
    layouts::Years anos = layouts::kEveryYear;
    const char* sql = nullptr;   // a query of another shape, whole
};

std::span<const RelatorioFiscal> relatoriosRreo();
std::span<const RelatorioFiscal> relatoriosRgf();

} // namespace zumar::engine::fiscal
