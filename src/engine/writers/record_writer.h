#pragma once

#include "engine/layouts/entries.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <span>

namespace zumar::data {
class DataSet;
}
namespace zumar::layouts {
class RecordTable;
}

namespace zumar::engine {

class MotorGerador;

// How a column reaches its element: as read, through the value notation ("D", "V", "VR", "S",
// "I" with the entry's size), as its digits only, or a constant held in `coluna`.
enum class Formato { Lido, Data, Valor, ValorArredondado, Texto, Inteiro, Digitos, Constante };

// One element of a record: element, column (or constant), format, size, layout years.
struct Campo {
    const char* elemento;
    const char* coluna;
    Formato formato = Formato::Lido;
    int tamanho = 0;
    layouts::Years anos = layouts::kEveryYear;
};

// Sets the elements of the pending row that the layout year has, from the current row. Inside
// geraRegistros a stored value the notation cannot take (an amount beyond its range, a date
// that is none) leaves its element empty and is logged as a blocking problem naming the
// record; elsewhere it throws Error.
void preencheCampos(layouts::RecordTable& tabela, std::span<const Campo> campos, const data::DataSet& linha,
                    int anoLayout);

using PreencheRegistro = std::function<void(layouts::RecordTable&, const data::DataSet&)>;
using AceitaLinha = std::function<bool(const data::DataSet&)>;

struct OpcoesArquivo {
    QString arquivo;      // the file, when it is not named after its table; records take its name
    AceitaLinha aceita;   // a row it refuses gives no record, while the bar still counts it
    bool soEstaConsultaNoEco = false;   // once open, the SQL memo shows this query alone
};

// The writer protocol for one file: start it, run the query, append one record per row filled
// by `preenche` and finish it; nothing when the file is not ticked, no file when cancelled.
void geraRegistros(MotorGerador& motor, const QString& registro, const QString& sql, const PreencheRegistro& preenche,
                   const OpcoesArquivo& opcoes = {});

// A piece of SQL text (a column, a join) and the layout years that use it.
struct TrechoSql {
    QString texto;
    layouts::Years anos = layouts::kEveryYear;
};

QStringList trechosDoAno(std::span<const TrechoSql> trechos, int anoLayout);
// "order by " the columns `primeiras`, then every other of the n selected, in their order: rows
// the first leave tied are written in the order of the rest, whatever the engine's sort does.
QString ordemDecidida(std::initializer_list<int> primeiras, int colunas);
// "group by 1,2,…,n "
QString agrupaPelas(int colunas);
// An integer read from a text column that is NULL where the text holds anything but digits,
// so a letter stored in a code the host keeps as digits never fails the query.
QString inteiroDoTexto(const QString& expressao);
// Whether a code read as text is digits only (an empty code is none); writers log the others.
bool soDigitos(const QString& codigo);

// A run value for SQL text: the decimal integer it holds, written by us; throws Error otherwise.
QString numeroSql(const QString& valor);
// A run value for SQL text as a quoted literal, its quotes doubled.
QString textoSql(const QString& valor);

} // namespace zumar::engine
