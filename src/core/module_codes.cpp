#include "core/module_codes.h"

namespace zumar {

namespace {

// File name (upper case) of each executable of the host product's suite and its module number.
// The procurement programs become module 3 when started with kRegistroPrecos as second argument.
struct Modulo {
    const char* arquivo;
    int numero;
    bool compras = false;
};

const Modulo kModulos[] = {
    {"KRDO8", 1},
    {"KRDOCOMPRAS", 2, true},
    {"KRDOLICITACAO", 2, true},
    {"KRDOFOLHA", 4},
    {"KRDOPATRIMONIO", 5},
    {"KRDOALMOXARIFADO", 6},
    {"KRDOTRIBUTOS", 7},
    {"KRDOFROTA", 8},
    {"KRDOPROTOCOLO", 9},
    {"KRDOCONTRATOS", 10},
    {"KRDOTESOURARIA", 11},
    {"KRDOORCAMENTO", 12},
    {"KRDOPPA", 13},
    {"KRDOCONVENIOS", 14},
    {"KRDOOBRAS", 15},
    {"KRDOPONTO", 16},
    {"KRDOESOCIAL", 17},
    {"KRDOPORTAL", 18},
    {"KRDONOTAFISCAL", 19},
    {"KRDOSAUDE", 20},
    {"KRDOEDUCACAO", 21},
};

const QLatin1String kRegistroPrecos("SRP");

} // namespace

QString codigoModulo(const QString& arquivo, const QStringList& argumentos)
{
    const QString nome = arquivo.toUpper();
    for (const Modulo& m : kModulos) {
        if (nome != QLatin1String(m.arquivo))
            continue;
        const bool registroPrecos = argumentos.size() > 2 && argumentos.at(2) == kRegistroPrecos;
        return QString::number(m.compras && registroPrecos ? 3 : m.numero);
    }
    return QStringLiteral("0");
}

} // namespace zumar
