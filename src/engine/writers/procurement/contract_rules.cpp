/*
 * Translates stored contract values into the court's codes with fixed rules that read no database
 * and keep no state. Text inputs are matched against known codes, and an unknown one falls to a
 * default instead of failing.
 */
#include "engine/writers/procurement/contract_rules.h"

#include "core/data/decimal.h"
#include "engine/writers/procurement/legal_basis.h"

#include <utility>

namespace zumar::engine {

QString codigoTipoContrato(const QString& tipoco)
{
    static const std::pair<const char16_t*, const char*> kTipos[] = {
        {u"01", "1"}, {u"02", "20"}, {u"03", "1"}, {u"04", "6"}, {u"05", "1"}, {u"06", "6"},
        {u"07", "10"}, {u"08", "8"}, {u"09", "1"}, {u"10", "1"}, {u"11", "39"},
    };
    const QStringView texto = semPontas(tipoco);
    // Table order decides, not position in the text: "1011" contains "01", so it gives "1" before
    // "10" or "11" is tried.
    for (const auto& [codigo, resultado] : kTipos)
        if (texto.contains(QStringView(codigo)))
            return QLatin1String(resultado);
    return u"1"_qs;
}

} // namespace zumar::engine

namespace zumar::engine::compras {

QString tipoJuridicoContratado(const QString& codtip)
{
    if (codtip == u"01")
        return u"2"_qs;
    if (codtip == u"02")
        return u"1"_qs;
    return u"3"_qs;
}

QString naturezaObjetoContrato(const QString& tipoco)
{
    if (tipoco == u"01")
        return u"1"_qs;
    if (tipoco == u"04")
        return u"3"_qs;
    if (tipoco == u"06")
        return u"4"_qs;
    if (tipoco == u"08")
        return u"5"_qs;
    return u"2"_qs;
}

Garantia garantia(const QString& garant)
{
    const QStringView g = semPontas(garant);
    // An unknown non-blank code still counts as a guarantee: it gives "1" with an empty kind, and
    // its dates are written.
    if (g.isEmpty() || g == u"SG")
        return {u"2"_qs, {}, false};
    QString tipo;
    if (g == u"CA")
        tipo = u"1"_qs;
    else if (g == u"SE")
        tipo = u"2"_qs;
    else if (g == u"FI")
        tipo = u"3"_qs;
    return {u"1"_qs, tipo, true};
}

QString referenciaLegalDispensa(const QString& modalidade, const QString& artigoInciso, const QString& tipoco)
{
    // The test is case-sensitive, so the modality must arrive in capitals, as the contracts query
    // delivers it.
    const bool dispensa = modalidade.contains(u"DISPENSA"_qs);
    if (!dispensa && !modalidade.contains(u"INEXIGIBILIDADE"_qs))
        return {};
    const QString codigo = semPontas(artigoInciso).isEmpty() ? QString() : codigoFundamentoLegal(artigoInciso);
    if (!codigo.isEmpty())
        return codigo;
    if (dispensa)
        return tipoco == u"01" ? u"1"_qs : u"2"_qs;
    return u"58"_qs;
}

TipoAditivo tipoAditivo(const Decimal& valor)
{
    // Rounding comes before the sign test, so 0.004 counts as no change ("2", "3"), while 0.005
    // becomes 0.01 ("5", "1") and -0.005 becomes -0.01 ("5", "2").
    const Decimal v = valor.rounded(2, Decimal::Rounding::HalfAwayFromZero);
    if (v.isZero())
        return {u"2"_qs, u"3"_qs};
    return {u"5"_qs, v.isNegative() ? u"2"_qs : u"1"_qs};
}

} // namespace zumar::engine::compras
