/*
 * Turns reference months into period numbers and report line numbers into CodigoLRF texts. For
 * most reports a band table first shifts the line number according to plan type and section, then
 * codigoLRF puts the prefix before it and pads it with zeros. A number that does not fit raises an
 * error carrying the cut code, so the caller can still write the row.
 */
#include "engine/writers/fiscal/report_codes.h"

#include "engine/writers/record_writer.h"

#include <limits>
#include <span>

namespace zumar::engine::fiscal {

namespace {

// Open ends for bands where the plan and section alone decide, whatever the line number.
constexpr qint64 kMenor = std::numeric_limits<qint64>::min();
constexpr qint64 kMaior = std::numeric_limits<qint64>::max();

// A band of line numbers of a plan type and section (nullptr: any) and the offset it adds.
// The first band that holds a line decides; a line in none keeps its number.
struct Faixa {
    const char* plano;
    const char* secao;
    // Both bounds are inclusive.
    qint64 de;
    qint64 ate;
    int desloca;
};

const Faixa kReceitasPrevidenciarias[] = {
    {"P", nullptr, 1, 2, 3},   {"P", nullptr, 3, 5, 4},   {"P", nullptr, 6, 6, 8},
    {"P", nullptr, 7, 9, 9},   {"P", nullptr, 10, 23, 13},
    {"F", nullptr, 1, 2, 66},  {"F", nullptr, 3, 5, 67},  {"F", nullptr, 6, 6, 71},
    {"F", nullptr, 7, 9, 72},  {"F", nullptr, 10, 23, 76},
};

const Faixa kDespesasPrevidenciarias[] = {
    {"P", "DESPESA", 1, 3, 38},
    {"P", "DESPESA", 4, 8, 43},
    {"P", "RPPS_ANT", kMenor, kMaior, 52},
    {"P", "RPPS_ORC", kMenor, kMaior, 53},
    {"P", "APORTE", kMenor, kMaior, 56},
    {"F", "DESPESA", 1, 3, 100},
    {"F", "DESPESA", 4, 8, 105},
    {"F", "APORTE", kMenor, kMaior, 114},
    {"F", "REC_ADM", kMenor, kMaior, 117},
    {"F", "DESP_ADM", 1, 1, 120},
    {"F", "DESP_ADM", 4, 6, 118},
};

const Faixa kDespesasPrimarias[] = {
    {nullptr, "DESPESA", 40, 43, 4},
    {nullptr, "DESPESA", 44, 56, 6},
    {nullptr, "META_PRIMARIA", kMenor, kMaior, 7},
    {nullptr, "JUROS_NOMINAIS", kMenor, kMaior, 8},
    {nullptr, "META_NOMINAL", kMenor, kMaior, 9},
    {nullptr, "CALCULO_NOMINAL", kMenor, kMaior, 11},
    {nullptr, "AJUSTE_METODOLOGICO", 79, kMaior, -12},
    {nullptr, "AJUSTE_METODOLOGICO", kMenor, 78, 12},
    {nullptr, "INF_ADICIONAL", kMenor, kMaior, 13},
};

const Faixa kDemonstrativoSimplificado[] = {
    {nullptr, "RECEITA", kMenor, kMaior, 2},
    {nullptr, "DESPESA", 7, 8, 2},
    {nullptr, "DESPESA", 10, 14, 1},
    {nullptr, "DESPESA_SUB", kMenor, kMaior, 2},
};

// Whole-text, case-sensitive comparisons, as the report tables spell them.
qint64 ajusta(std::span<const Faixa> faixas, qint64 linha, const QString& plano, const QString& secao)
{
    for (const Faixa& f : faixas)
        if ((!f.plano || plano == QLatin1String(f.plano)) && (!f.secao || secao == QLatin1String(f.secao))
            && linha >= f.de && linha <= f.ate)
            return linha + f.desloca;
    return linha;
}

// Compares whole texts, so "5" does not match "05".
bool em(const QString& mesRef, std::initializer_list<const char*> meses)
{
    for (const char* mes : meses)
        if (mesRef == QLatin1String(mes))
            return true;
    return false;
}

} // namespace

QString bimestreDoMes(const QString& mesRef)
{
    if (em(mesRef, {"01", "02"}))
        return u"1"_qs;
    if (em(mesRef, {"03", "04"}))
        return u"2"_qs;
    if (em(mesRef, {"05", "06"}))
        return u"3"_qs;
    if (em(mesRef, {"07", "08"}))
        return u"4"_qs;
    if (em(mesRef, {"09", "10"}))
        return u"5"_qs;
    return u"6"_qs;
}

QString quadrimestreDoMes(const QString& mesRef)
{
    if (em(mesRef, {"01", "02", "03", "04"}))
        return u"1"_qs;
    if (em(mesRef, {"05", "06", "07", "08"}))
        return u"2"_qs;
    return u"3"_qs;
}

QString mesNumero(const QString& mesRef)
{
    return numeroSql(mesRef);
}

QString mesDoisDigitos(const QString& mesRef)
{
    // The number loses any leading zero first, so "5" and "05" both end as "05".
    return numeroSql(mesRef).rightJustified(2, u'0');
}

QString codigoLRF(const char* prefixo, qint64 numero, int digitos)
{
    // Padding never shortens, so a number that is too long shows in the size. A negative one needs
    // its own test: -5 pads to "0-5", which has the right length.
    const QString codigo = QLatin1String(prefixo) + QString::number(numero).rightJustified(digitos, u'0');
    if (numero < 0 || codigo.size() > static_cast<qsizetype>(qstrlen(prefixo)) + digitos)
        throw CodigoForaDaFaixa(QStringLiteral("o número de linha %1 não cabe no código LRF de prefixo %2 (%3 dígitos).")
                                    .arg(numero)
                                    .arg(QLatin1String(prefixo))
                                    .arg(digitos),
                                codigo.left(6));
    return codigo;
}

QString codigoLRFReceitasPrevidenciarias(qint64 linha, const QString& tipoPlano)
{
    // The empty section works because no band of this table names one; a band that did would never
    // match.
    return codigoLRF("104", ajusta(kReceitasPrevidenciarias, linha, tipoPlano, {}), 3);
}

QString codigoLRFDespesasPrevidenciarias(qint64 linha, const QString& tipoPlano, const QString& secao)
{
    return codigoLRF("104", ajusta(kDespesasPrevidenciarias, linha, tipoPlano, secao), 3);
}

QString codigoLRFDespesasPrimarias(qint64 linha, const QString& secao)
{
    // The plan is empty for the same reason: these bands leave it open.
    return codigoLRF("106", ajusta(kDespesasPrimarias, linha, {}, secao), 3);
}

QString codigoLRFDemonstrativoSimplificado(qint64 linha, const QString& secao)
{
    return codigoLRF("114", ajusta(kDemonstrativoSimplificado, linha, {}, secao), 2);
}

QString codigoLRFRestosAPagarRREO(const QString& nivel)
{
    // The codes do not follow the order of the levels (110 gives 107006, 120 gives 107005), so
    // they are listed rather than computed.
    static const std::pair<const char*, const char*> kCodigos[] = {
        {"100", "107004"}, {"200", "107011"}, {"300", "107012"}, {"110", "107006"}, {"120", "107005"},
    };
    for (const auto& [n, codigo] : kCodigos)
        if (nivel == QLatin1String(n))
            return QLatin1String(codigo);
    // As a report's own code rule, this empty result makes the writer skip the row.
    return {};
}

} // namespace zumar::engine::fiscal
