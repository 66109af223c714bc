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

// The CodigoLRF of a row when the query does not compute it; empty: the row gives no record.
using CodigoDaLinha = QString (*)(const data::DataSet& linha);

// A line of a sparse record: its code text and the elements that take the line's amount and
// percentage; every other amount of the record is zero.
struct LinhaEsparsa {
    const char* codigo;
    const char* valor;
    const char* percentual = nullptr;
};

// One file. The query holds {periodo} (the period function's value), {ano} (the fiscal year) and
// {tipo} (the entity-type letter) where the run values go. The file is named after its record.
struct RelatorioFiscal {
    const char* registro;
    const char* anexo;   // the report table, named in errors
    const char* sql;
    QString (*periodo)(const QString& mesRef);
    std::span<const Campo> campos;
    CodigoDaLinha codigo = nullptr;
    bool dataUltimoMovimento = false;
    std::span<const LinhaEsparsa> esparsa = {};   // with the columns VALOR and `percentual`
    const char* percentual = nullptr;
    layouts::Years anos = layouts::kEveryYear;
};

std::span<const RelatorioFiscal> relatoriosRreo();
std::span<const RelatorioFiscal> relatoriosRgf();

} // namespace zumar::engine::fiscal
