/*
 * Builds the SQL conditions that pick rows by tied resource: education, the basic-education fund,
 * health, COVID-19 and parliamentary amendments. Three entry points, one per check list, turn an
 * ordinal into a condition; the caption lists use the same ordinals, so both must change together.
 * The text depends on nothing but state, year, aliases and ordinal, with the main breaks in the
 * source codes at 2020, 2021 and 2022. Aliases are spliced in as given, and an ordinal outside the
 * list yields the empty text.
 */
#include "pcasp/rule_text.h"
#include "pcasp/tied_resources.h"

#include <vector>

namespace zumar::pcasp {

namespace {

using Padroes = std::vector<const char*>;

// Sources by their detail part (the characters after the first point of FONTE_STN).
const Padroes kEnsinoVinculadoAte2021 = {"_.120%", "_.121%", "_.122%", "_.123%", "_.124%", "_.125%", "_.130%", "_.140%", "_.150%", "_.190%"};
// In LIKE the leading _ stands for any one character, so "_.550%" takes both 1.550 and 2.550.
// Patterns that begin with 1. or 2. elsewhere accept that first digit alone.
const Padroes kEnsinoVinculadoDesde2022 = {"_.550%", "_.551%", "_.552%", "_.553%", "_.569%", "_.570%",
                                           "_.571%", "_.572%", "_.574%", "_.573%", "_.599%"};
// Also serves the years before 2020, since fundebAte2021 singles out 2021 alone.
const Padroes kMagisterio2020 = {"_.112%", "_.114%", "_.116.0060%", "_.117.0060%"};
const Padroes kMagisterio2021 = {"_.112%", "_.114%", "_.116.0060%", "_.117.0060%", "_.118%", "_.129.0060%"};
// Complements the teachers' list: sources 116 and 117 are split by the digits that follow, 0060
// there and 0040 here. A source added to one list must not match the other, or its rows count
// twice.
const Padroes kOutros2020 = {"_.113%", "_.115%", "_.116.0040%", "_.117.0040%"};
const Padroes kOutros2021 = {"_.113%", "_.115%", "_.116.0040%", "_.117.0040%", "_.119%", "_.129.0040%"};
const Padroes kSaudeVinculadaAte2021 = {"_.212%", "_.213%", "_.214%", "_.215%", "_.220%", "_.230%", "_.240%", "_.250%", "_.290%"};
const Padroes kSaudeVinculadaDesde2022 = {"_.622%", "_.621%", "_.600%", "_.601%", "_.631%", "_.632%",
                                          "_.633%", "_.634%", "_.635%", "_.659%", "_.707%"};
const Padroes kProprios = {"_.500%", "_.502%", "_.503%"};
// The list of the simple filter plus 272.
const Padroes kEnsinoDetalhado = {"_.120%", "_.121%", "_.122%", "_.272%", "_.123%", "_.124%", "_.125%", "_.130%", "_.140%", "_.150%", "_.190%"};
// Adds 575 and 576 to the list of the simple filter.
const Padroes kEnsinoDetalhadoDesde2022 = {"_.550%", "_.551%", "_.552%", "_.553%", "_.569%", "_.570%", "_.571%",
                                           "_.572%", "_.573%", "_.574%", "_.575%", "_.576%", "_.599%"};
// Adds 602, 603, 604 and 636 to the list of the simple filter.
const Padroes kSaudeDetalhadaDesde2022 = {"_.600%", "_.601%", "_.602%", "_.603%", "_.621%", "_.622%", "_.631%", "_.632%",
                                          "_.633%", "_.634%", "_.635%", "_.636%", "_.659%", "_.707%", "_.604%"};

// The simple filters accept all of these codes outright; the detailed one accepts 77000 and 80000
// only when the FONRO table marks them as COVID-19.
const char* const kFonroCovidMT = "72000,73000,74000,75000,76000,77000,80000";

// a.FONTE_STN LIKE 'p1' OR a.FONTE_STN LIKE 'p2' ...
QString likes(const QString& a, const Padroes& padroes)
{
    // The result has no parentheses around it; wherever an AND follows or precedes, use S or add
    // them.
    QStringList testes;
    for (const char* p : padroes)
        testes << a + QStringLiteral(".FONTE_STN LIKE '") + QLatin1String(p) + u'\'';
    return testes.join(QStringLiteral(" OR "));
}

QString S(const QString& a, const Padroes& padroes)
{
    // AND binds tighter than OR, so without the parentheses a neighbouring AND would apply to a
    // single LIKE of the list.
    return u'(' + likes(a, padroes) + u')';
}

// Rows whose tied-resource register marks them as COVID-19 money.
QString existeVinculoCovid(const QString& a)
{
    return QStringLiteral(" (exists (select z.vingrupo from vincodigo z where z.vingrupo = ") + a
        + QStringLiteral(".vingrupo and z.vincodigo = ") + a + QStringLiteral(".vincodigo and z.db = ") + a
        + QStringLiteral(".db and upper(filtropadrao) = 'COVID19')) ");
}

QString existeEventoCovid(const QString& a)
{
    // The same test through the event register: the alias must offer EVGRUPO, EVCODIGO and DB.
    return QStringLiteral("(exists (select z.evgrupo from evcodigo z where z.evgrupo = ") + a + QStringLiteral(".evgrupo and z.evcodigo = ")
        + a + QStringLiteral(".evcodigo and z.db = ") + a + QStringLiteral(".db and upper(z.filtropadrao) = 'COVID19'))");
}

// From 2022 the COVID-19 sources 602 and 603 count as well.
QString comFontesCovid(int ano, const QString& a, const QString& c)
{
    // Up to 2021 the condition goes back untouched. Later it is wrapped in parentheses before the
    // OR, so whatever c contains keeps its meaning.
    if (ano < 2022)
        return c;
    return QStringLiteral(" ((") + c + QStringLiteral(") OR ") + a + QStringLiteral(".FONTE_STN LIKE '_.602%' OR ") + a
        + QStringLiteral(".FONTE_STN LIKE '_.603%')");
}

QString fonroCovid(const QString& uf, const QString& a, const char* in)
{
    // Called for MT and RS alone, so the second list is that of RS. The operator comes in as text
    // because one filter writes it in capitals and the other in small letters.
    const char* lista = uf == u"MT" ? kFonroCovidMT : "3140,3150,3160";
    return QStringLiteral(" (") + a + QStringLiteral(".FONRO ") + QLatin1String(in) + QStringLiteral(" (") + QLatin1String(lista)
        + QStringLiteral("))");
}

// Function tests of the detailed filter: f is the classification column (x.CFPRO or y.CFPRO_ANT),
// t the alias of TIPO_KRDO.
QString funcaoEtapa(const QString& f, const QString& t, const char* tipo)
{
    // The five sub-functions are shared by more than one stage, so TIPO_KRDO decides: with CR a
    // row of 12.365 counts as one stage, with PE as the other. The two tests are joined by AND
    // with no outer parentheses, which suits a caller that adds more ANDs.
    return u'(' + f + QStringLiteral(" LIKE '12.365%' OR ") + f + QStringLiteral(" LIKE '12.367%' or ") + f
        + QStringLiteral(" LIKE '12.368%' or ") + f + QStringLiteral(" LIKE '12.122%' or ") + f
        + QStringLiteral(" LIKE '12.272%') AND (") + t + QStringLiteral(".TIPO_KRDO IN ('") + QLatin1String(tipo) + QStringLiteral("'))");
}

QString funcaoFundamental(const QString& f, const QString& t)
{
    // 12.361 and 12.366 count by themselves; the four shared sub-functions need TIPO_KRDO = 'EF'
    // as well. The whole is in parentheses because it is a chain of ORs.
    return QStringLiteral("((") + f + QStringLiteral(" LIKE '12.361%') OR (") + f + QStringLiteral(" LIKE '12.366%') OR ((") + f
        + QStringLiteral(" LIKE '12.367%' or ") + f + QStringLiteral(" LIKE '12.368%' or ") + f + QStringLiteral(" LIKE '12.122%' or ")
        + f + QStringLiteral(" LIKE '12.272%') AND (") + t + QStringLiteral(".TIPO_KRDO = 'EF')))");
}

// Own resources of education (25%).
QString fonteProprios25(int ano, const QString& a)
{
    // From 2022 own resources are told apart by the complement 1001, not by a source of their own.
    // A null complement reads as 0 and does not match.
    if (ano >= 2022)
        return u'(' + S(a, kProprios) + QStringLiteral(" AND COALESCE(") + a + QStringLiteral(".COMPFR_STN,0) = 1001)");
    // In 2020 and 2021 source 111 counts only with first digit 1, while earlier years take any
    // first digit. Source 001 marked 'ED' counts in all these years.
    const QString inicio = ano >= 2020 ? QStringLiteral("1.111%") : QStringLiteral("_.111%");
    return QStringLiteral("((") + a + QStringLiteral(".FONTE_STN LIKE '") + inicio + QStringLiteral("') OR (") + a
        + QStringLiteral(".FONTE_STN LIKE '_.001%' AND ") + a + QStringLiteral(".TIPO_MSC = 'ED'))");
}

// The basic-education fund up to 2021: its teachers' share or the rest.
QString fundebAte2021(int ano, const QString& a, bool magisterio)
{
    if (ano == 2021)
        return S(a, magisterio ? kMagisterio2021 : kOutros2021);
    return S(a, magisterio ? kMagisterio2020 : kOutros2020);
}

// From 2022 the fund is source 54 with its complement: comparacao "= 1070", "= 0" or "<> 1070".
QString fundebDesde2022(const QString& a, const char* comparacao)
{
    // COALESCE matters most for "<> 1070": a null complement reads as 0 and passes, where a bare
    // comparison with null would drop the row. "_.54%" takes the sources 540 to 549.
    return u'(' + a + QStringLiteral(".FONTE_STN LIKE '_.54%') AND COALESCE(") + a + QStringLiteral(".COMPFR_STN,0) ")
        + QLatin1String(comparacao);
}

struct Apelidos {
    QString x, y;   // the aliases, empty when not given
};

// The first part tests x; the second tests the previous year's classification on y.
QString partes(const Apelidos& a, const QString& primeira, const QString& segunda)
{
    // Both texts arrive already built; the one whose alias is empty is dropped, and with neither
    // alias the result is empty. With both, the result is a bare OR, so it needs parentheses
    // before it is joined to another condition by AND.
    QStringList lista;
    if (!a.x.isEmpty())
        lista << primeira;
    if (!a.y.isEmpty())
        lista << segunda;
    return lista.join(QStringLiteral(" OR "));
}

QString balco(const Apelidos& a)
{
    // Where the previous year's part uses this, it is limited to rows whose account on x begins
    // with 3211.
    return a.x + QStringLiteral(".BALCO LIKE '3211%'");
}

// Education stages by their own resources (P), the fund's teachers' share (M) or the rest of the
// fund (O); a stage without a TIPO_KRDO is the fundamental one.
struct Etapa {
    // Position of the stage in legendasVinculoDetalhado.
    int ordinal;
    char fonte;
    // Value of TIPO_KRDO; null selects the fundamental stage, which has a function test of its
    // own.
    const char* tipo;
    // Needed for M and O only; stages on own resources are told apart inside fonteProprios25.
    const char* complementoDesde2022;
};

// Ordinal 3 is absent because ensinoVinculado builds it. In the rest of the fund, creche and
// pre-school ask for complement 0 and the fundamental stage for anything but 1070, so a row with
// another complement can match 9 but not 7 or 8.
const Etapa kEtapas[] = {
    {0, 'P', "CR", nullptr}, {1, 'P', "PE", nullptr}, {2, 'P', nullptr, nullptr},
    {4, 'M', "CR", "= 1070"}, {5, 'M', "PE", "= 1070"}, {6, 'M', nullptr, "= 1070"},
    {7, 'O', "CR", "= 0"},    {8, 'O', "PE", "= 0"},    {9, 'O', nullptr, "<> 1070"},
};

QString etapaEnsino(int ano, const Apelidos& a, const Etapa& e)
{
    // Joins the function test and the source test for one alias. Ordinal 4 in 2023 on alias a asks
    // for one of the shared sub-functions in a.CFPRO, a.TIPO_KRDO IN ('CR'), a.FONTE_STN LIKE
    // '_.54%' and COALESCE(a.COMPFR_STN,0) = 1070.
    auto teste = [&](const QString& t, const QString& f) {
        const QString funcao = e.tipo ? funcaoEtapa(f, t, e.tipo) : funcaoFundamental(f, t);
        QString origem;
        // The letter picks the source rule and the year then picks its form. O is what remains
        // after P and M, so a new letter would be treated as O up to 2021.
        if (e.fonte == 'P')
            origem = fonteProprios25(ano, t);
        else if (ano >= 2022)
            origem = fundebDesde2022(t, e.complementoDesde2022);
        else
            origem = fundebAte2021(ano, t, e.fonte == 'M');
        return funcao + QStringLiteral(" AND ") + origem;
    };
    return partes(a, QStringLiteral(" (") + teste(a.x, a.x + QStringLiteral(".CFPRO")) + u')',
                  QStringLiteral(" (") + balco(a) + QStringLiteral(" AND ") + teste(a.y, a.y + QStringLiteral(".CFPRO_ANT")) + u')');
}

// "Ensino Vinculado (100%)". Up to 2020 the text keeps the system's operator order: its last OR
// stands outside the sub-function test.
QString ensinoVinculado(int ano, const Apelidos& a)
{
    const QString x = a.x;
    const QString y = a.y;
    // The current row has FUNCAO as a column; the previous year's function has to be read from the
    // start of CFPRO_ANT.
    if (ano <= 2019)
        return partes(a, QStringLiteral(" (") + x + QStringLiteral(".FUNCAO = '12' AND ") + S(x, kEnsinoDetalhado) + u')',
                      QStringLiteral(" (") + balco(a) + QStringLiteral(" AND ") + y + QStringLiteral(".CFPRO_ANT LIKE '12%' AND ")
                          + S(y, kEnsinoDetalhado) + u')');
    const QString subfuncoesEnsino = QStringLiteral("('361','365','366','367','368','122','272')");
    if (ano == 2020) {
        // Closes two parentheses it did not open, the inner OR group and the whole part, so it
        // fits only at the end of the two texts below.
        auto resto = [&](const QString& t) {
            return QStringLiteral(" AND (") + t + QStringLiteral(".FONTE_STN LIKE '1.111%') OR (") + t
                + QStringLiteral(".FONTE_STN LIKE '1.001%' AND ") + t + QStringLiteral(".TIPO_MSC = 'ED')))");
        };
        // SUBSTRING FROM 4 FOR 3 takes the sub-function out of the previous year's text: "12.361"
        // gives "361", comparable with the SUBFUNCAO column used for x.
        return partes(a,
                      QStringLiteral(" (") + x + QStringLiteral(".FUNCAO = '12' AND ") + S(x, kEnsinoDetalhado) + QStringLiteral(" OR (") + x
                          + QStringLiteral(".FUNCAO = '12' AND ") + x + QStringLiteral(".SUBFUNCAO NOT IN ") + subfuncoesEnsino + resto(x),
                      QStringLiteral(" (") + balco(a) + QStringLiteral(" AND ") + y + QStringLiteral(".CFPRO_ANT LIKE '12%' AND ")
                          + S(y, kEnsinoDetalhado) + QStringLiteral(" OR (") + y + QStringLiteral(".CFPRO_ANT LIKE '12%' AND SUBSTRING(")
                          + y + QStringLiteral(".CFPRO_ANT FROM 4 FOR 3) NOT IN ") + subfuncoesEnsino + resto(y));
    }
    // From 2021 a row qualifies in one of three ways: a shared sub-function at stage CR, PE or EF
    // with a tied source; sub-functions 362 to 364 with any source; or 122, 272 and 306 at stage
    // EM, ES or EP, again with any source.
    auto parte = [&](const QString& t, const QString& funcao, const QString& subfuncao) {
        // Beside the tied list, general money counts when nothing earmarks it: from 2022 sources
        // 500, 502 and 503 with complement 0 or null, in 2021 source 001 with TIPO_MSC 'N' or
        // null. That keeps complement 1001 and mark 'ED' out, since they belong to own resources.
        const QString fontes = ano >= 2022 ? u'(' + S(t, kEnsinoDetalhadoDesde2022) + QStringLiteral(" OR ((") + S(t, kProprios)
                                                 + QStringLiteral(") AND COALESCE(") + t + QStringLiteral(".COMPFR_STN,0) = 0))")
                                           : u'(' + likes(t, kEnsinoDetalhado) + QStringLiteral(" OR (") + t
                                                 + QStringLiteral(".FONTE_STN LIKE '_.001%' AND COALESCE(") + t
                                                 + QStringLiteral(".TIPO_MSC,'N') = 'N'))");
        return QStringLiteral(" ((") + funcao + QStringLiteral(" AND ") + subfuncao + QStringLiteral(" IN ('365','367','368','122','272','306') AND ")
            + t + QStringLiteral(".TIPO_KRDO IN ('CR', 'PE', 'EF') AND ") + fontes + QStringLiteral(") OR (") + funcao + QStringLiteral(" AND ")
            + subfuncao + QStringLiteral(" IN ('362','363','364')) OR (") + funcao + QStringLiteral(" AND ") + subfuncao
            + QStringLiteral(" IN ('122','272','306') AND ") + t + QStringLiteral(".TIPO_KRDO IN ('EM', 'ES', 'EP')))");
    };
    return partes(a, parte(x, x + QStringLiteral(".FUNCAO = '12'"), x + QStringLiteral(".SUBFUNCAO")),
                  parte(y, y + QStringLiteral(".CFPRO_ANT LIKE '12%'"), QStringLiteral("SUBSTRING(") + y + QStringLiteral(".CFPRO_ANT FROM 4 FOR 3)")));
}

QString covidDetalhado(const QString& uf, const Apelidos& a)
{
    const QString x = a.x;
    const QString y = a.y;
    // m tells that the current row's alias is given, p that the previous year's is.
    const bool m = !x.isEmpty();
    const bool p = !y.isEmpty();
    // These two states recognise COVID-19 money by FONRO codes; the others use the registers of
    // tied resources and events.
    if (uf == u"MT" || uf == u"RS") {
        if (!m && !p)
            return {};
        if (uf == u"RS") {
            // With both aliases the previous year's FONRO has precedence and the current row's
            // stands in when it is null. The event register is consulted in this case only; with
            // one alias the code alone decides.
            if (m && p)
                return QStringLiteral(" ((coalesce(") + y + QStringLiteral(".FONRO,") + x + QStringLiteral(".FONRO) IN (3140,3150,3160)) or ")
                    + existeEventoCovid(y) + u')';
            return QStringLiteral(" (") + (p ? y : x) + QStringLiteral(".FONRO IN (3140,3150,3160))");
        }
        if (m && p) {
            // 72000 to 76000 count outright, while 77000 and 80000 need a FONRO row of the same db
            // marked COVID19. The mark is compared as stored, without the upper() that the other
            // registers get.
            const QString fonro = QStringLiteral("coalesce(") + y + QStringLiteral(".FONRO,") + x + QStringLiteral(".FONRO)");
            return QStringLiteral(" ((") + fonro + QStringLiteral(" IN (72000,73000,74000,75000,76000)) or (") + fonro
                + QStringLiteral(" IN (77000,80000) and exists(select first 1 xf.fonro from fonro xf where xf.fonro = ") + fonro
                + QStringLiteral(" and xf.db = coalesce(") + y + QStringLiteral(".db,") + x
                + QStringLiteral(".db) and xf.filtropadrao = 'COVID19')))");
        }
        // With the previous year's alias alone, an event marked COVID19 also qualifies the row,
        // whatever its FONRO.
        if (p)
            return QStringLiteral(" ((") + y + QStringLiteral(".FONRO IN (72000,73000,74000,75000,76000)) or (") + y
                + QStringLiteral(".FONRO IN (77000,80000) and exists(select first 1 xf.fonro from fonro xf where xf.fonro = ") + y
                + QStringLiteral(".FONRO and xf.db = ") + y
                + QStringLiteral(".db and xf.filtropadrao = 'COVID19')) OR (exists(select zX.evgrupo from evcodigo zX where zX.evgrupo = ")
                + y + QStringLiteral(".evgrupo and zX.evcodigo = ") + y + QStringLiteral(".evcodigo and zX.db = ") + y
                + QStringLiteral(".db and upper(zX.filtropadrao) = 'COVID19')))");
        return QStringLiteral(" ((") + x + QStringLiteral(".FONRO IN (72000,73000,74000,75000,76000)) OR (") + x
            + QStringLiteral(".FONRO IN (77000,80000) and exists (select first 1 xf.fonro from fonro xf where xf.fonro = ") + x
            + QStringLiteral(".FONRO and xf.db = ") + x + QStringLiteral(".db and xf.filtropadrao = 'COVID19')))");
    }
    // When the previous year's alias is given it alone is tested, even if x is given too. SP adds
    // group 312 and RN source code 919 to what the registers mark.
    if (p) {
        QString meio;
        if (uf == u"SP")
            meio = QStringLiteral(" OR (") + y + QStringLiteral(".vingrupo = '312')");
        else if (uf == u"RN")
            meio = QStringLiteral(" OR (") + y + QStringLiteral(".foncodigo = '919')");
        return QStringLiteral(" (") + existeVinculoCovid(y).trimmed() + meio + QStringLiteral(" OR ") + existeEventoCovid(y) + u')';
    }
    // The current row is tested against the tied-resource register and the same SP and RN
    // additions, without the event register.
    const QString exists = existeVinculoCovid(x).trimmed();
    if (uf == u"SP")
        return QStringLiteral(" (") + exists + QStringLiteral(" OR (") + x + QStringLiteral(".vingrupo = '312'))");
    if (uf == u"RN")
        return QStringLiteral(" (") + exists + QStringLiteral(" OR (") + x + QStringLiteral(".FONCODIGO = '919'))");
    return u' ' + exists;
}

QString saude(int ano, const Apelidos& a, bool proprios)
{
    const QString x = a.x;
    const QString y = a.y;
    if (proprios) {
        auto fonte = [&](const QString& t) {
            // From 2022 the first digit must be 1 and the complement 1002. A source 1.500 with
            // 1002 counts here, while 2.500 with 1002 goes to the tied health filter.
            if (ano >= 2022)
                return QStringLiteral("((") + S(t, {"1.500%", "1.502%", "1.503%"}) + QStringLiteral(") AND COALESCE(") + t
                    + QStringLiteral(".COMPFR_STN,0) = 1002)");
            // From 2020 sources 211 and 001 count only with first digit 1; before that any first
            // digit does. Source 001 needs the mark 'SD' in either case.
            const bool ano2020 = ano >= 2020;
            return QStringLiteral("(") + t + QStringLiteral(".fonte_stn like '") + (ano2020 ? u"1.211%"_qs : u"_.211%"_qs)
                + QStringLiteral("' or (") + t + QStringLiteral(".fonte_stn like '") + (ano2020 ? u"1.001%"_qs : u"_.001%"_qs)
                + QStringLiteral("' and ") + t + QStringLiteral(".tipo_msc = 'SD'))");
        };
        return partes(a, QStringLiteral(" (") + x + QStringLiteral(".funcao = '10' and ") + fonte(x) + u')',
                      QStringLiteral(" (") + balco(a) + QStringLiteral(" AND ") + y + QStringLiteral(".CFPRO_ANT LIKE '10%' and ") + fonte(y) + u')');
    }
    if (ano <= 2019)
        return partes(a, QStringLiteral(" (") + x + QStringLiteral(".funcao = '10' and ") + S(x, kSaudeVinculadaAte2021) + u')',
                      QStringLiteral(" (") + balco(a) + QStringLiteral(" AND ") + y + QStringLiteral(".cfpro_ant like '10%' and ")
                          + S(y, kSaudeVinculadaAte2021) + u')');
    if (ano <= 2021) {
        // Widens the tied list by general money without a mark (001 with 'N' or null) and by own
        // health money with first digit 2 (211, or 001 marked 'SD'). Source 560 is added for the
        // current row only, hence the flag.
        auto fontes = [&](const QString& t, bool com560) {
            return u'(' + likes(t, kSaudeVinculadaAte2021) + QStringLiteral(" OR (") + t
                + QStringLiteral(".fonte_stn like '_.001%' and coalesce(") + t + QStringLiteral(".tipo_msc, 'N') = 'N') OR (") + t
                + QStringLiteral(".fonte_stn like '2.211%')") + (com560 ? QStringLiteral(" OR (") + t + QStringLiteral(".fonte_stn like '_.560%')") : QString())
                + QStringLiteral(" OR (") + t + QStringLiteral(".fonte_stn like '2.001%' and coalesce(") + t
                + QStringLiteral(".tipo_msc, 'N') = 'SD'))");
        };
        // The first part has no outer parentheses, which is sound beside the OR that partes adds
        // because its AND binds first.
        return partes(a, u' ' + x + QStringLiteral(".funcao = '10' and ") + fontes(x, true),
                      QStringLiteral(" (") + balco(a) + QStringLiteral(" AND ") + y + QStringLiteral(".cfpro_ant like '10%' and ") + fontes(y, false) + u')');
    }
    // Three ways in: a tied source; a source of the first list with complement 0 or null; or one
    // of the second list with complement 1002. The lists are arguments because those for x and y
    // differ.
    auto fontes = [&](const QString& t, const Padroes& primeiro, const Padroes& segundo) {
        return u'(' + S(t, kSaudeDetalhadaDesde2022) + QStringLiteral(" or ((") + S(t, primeiro) + QStringLiteral(") and coalesce(") + t
            + QStringLiteral(".COMPFR_STN, 0) = 0) or ((") + S(t, segundo) + QStringLiteral(") and coalesce(") + t
            + QStringLiteral(".COMPFR_STN, 0) = 1002))");
    };
    return partes(a, u' ' + x + QStringLiteral(".funcao = '10' and ") + fontes(x, {"_.500%", "_.502%"}, {"2.500%", "2.502%"}),
                  QStringLiteral(" (") + balco(a) + QStringLiteral(" AND ") + y + QStringLiteral(".cfpro_ant like '10%' and ")
                      + fontes(y, kProprios, {"2.500%", "_.502%", "_.503%"}) + u')');
}

QString naoVinculado(int ano, const Apelidos& a)
{
    auto fonte = [&](const QString& t) {
        // Here "_.50_%" takes 500 to 509, the second _ being any one character. A row with a
        // complement other than 0 is tied and stays out; null counts as 0.
        if (ano >= 2022)
            return QStringLiteral("(") + t + QStringLiteral(".fonte_stn like '_.50_%' OR ") + t + QStringLiteral(".fonte_stn like '_.880%') and coalesce(")
                + t + QStringLiteral(".compfr_stn, '0') = '0'");
        // Before 2022 the mark TIPO_MSC does the work of the complement: 'N' or null means not
        // tied.
        return QStringLiteral("(") + t + QStringLiteral(".fonte_stn like '_.001%' OR ") + t + QStringLiteral(".fonte_stn like '_.090%' OR ") + t
            + QStringLiteral(".fonte_stn like '_.910%') and coalesce(") + t + QStringLiteral(".tipo_msc, 'N') = 'N'");
    };
    return partes(a, QStringLiteral(" (") + a.x + QStringLiteral(".FUNCAO IS NOT NULL and ") + fonte(a.x) + u')',
                  QStringLiteral(" (") + balco(a) + QStringLiteral(" and ") + fonte(a.y) + u')');
}

QString emendaDetalhada(const Apelidos& a, const char* complemento)
{
    // A plain equality, so a row with a null complement never matches.
    return partes(a, QStringLiteral(" (") + a.x + QStringLiteral(".FUNCAO IS NOT NULL and ") + a.x + QStringLiteral(".compfr_stn = '")
                         + QLatin1String(complemento) + QStringLiteral("')"),
                  QStringLiteral(" (") + balco(a) + QStringLiteral(" and ") + a.y + QStringLiteral(".compfr_stn = '") + QLatin1String(complemento)
                      + QStringLiteral("')"));
}

} // namespace

QString toString(TTipoVinculo tipo)
{
    const QStringList legendas = legendasVinculoDetalhado();
    // The enum's values must follow the caption order; value() gives the empty text for an index
    // outside the list.
    return legendas.value(static_cast<int>(tipo));
}

QStringList legendasEmendaCovid()
{
    // The positions are the case labels of condicaoEmendaCovid: a caption inserted in the middle
    // would shift the conditions after it.
    return {u"COVID-19"_qs, u"Transf.União Emenda Parlam. individual"_qs, u"Transf.União Emenda Parlam. bancada"_qs};
}

QStringList legendasVinculo()
{
    // Eight captions for the cases 0 to 7 of condicaoVinculo, in the same order.
    return {u"Ensino R.Próprios (25%)"_qs, u"Ensino Vinculado (100%)"_qs, u"Fundeb Magistério"_qs, u"Fundeb Outros"_qs,
            u"COVID-19"_qs, u"Saúde R.Próprios (15%)"_qs, u"Saúde Vínculado (100%)"_qs, u"Recurso não Vinculado"_qs};
}

QStringList legendasVinculoDetalhado()
{
    // Sixteen captions for ordinals 0 to 15; kEtapas supplies nine of the conditions and the
    // switch in condicaoVinculoDetalhado the other seven.
    return {u"Ensino Infantil - Creche (R.Próprios-25%)"_qs,
            u"Ensino Infantil - Pré-Escola (R.Próprios-25%)"_qs,
            u"Ensino Fundamental (R.Próprios-25%)"_qs,
            u"Ensino Vinculado (100%)"_qs,
            u"Fundeb Prof. Educação Básica - Infantil - Creche"_qs,
            u"Fundeb Prof. Educação Básica - Infantil - Pré-Escola"_qs,
            u"Fundeb Prof .Educação Básica - Fundamental"_qs,
            u"Fundeb Outros - Infantil - Creche"_qs,
            u"Fundeb Outros - Infantil - Pré-Escola"_qs,
            u"Fundeb Outros - Fundamental"_qs,
            u"COVID-19"_qs,
            u"Saúde (R.Próprios-15%)"_qs,
            u"Saúde Vínculado(100%)"_qs,
            u"Recurso não Vinculado"_qs,
            u"Transf.União Emenda Parlam. individual"_qs,
            u"Transf.União Emenda Parlam. bancada"_qs};
}

QString condicaoEmendaCovid(const QString& uf, int ano, const QString& a, int ordinal)
{
    switch (ordinal) {
    case 0: {
        // The register test is the starting point: MT and RS replace it with their FONRO codes, SP
        // and RN widen it, and other states use it as it is.
        QString c = existeVinculoCovid(a);
        if ((uf == u"MT" || uf == u"RS") && !a.isEmpty())
            c = fonroCovid(uf, a, "IN");
        else if (uf == u"SP")
            c = QStringLiteral(" ((") + c + QStringLiteral(") OR (") + a + QStringLiteral(".vingrupo = '312'))");
        else if (uf == u"RN")
            c = QStringLiteral(" ((") + c + QStringLiteral(") OR (") + a + QStringLiteral(".FONCODIGO = '919'))");
        // Applied after the state's rule, so sources 602 and 603 count from 2022 in every state.
        return comFontesCovid(ano, a, c);
    }
    case 1:
        return QStringLiteral(" (") + a + QStringLiteral(".compfr_stn = '3110')");
    case 2:
        return QStringLiteral(" (") + a + QStringLiteral(".compfr_stn = '3120')");
    default:
        return {};
    }
}

QString condicaoVinculo(const QString& uf, int ano, const QString& a, int ordinal)
{
    switch (ordinal) {
    case 0:
        // The three own sources are shared with health from 2022; complement 1001 marks the
        // education part and 1002 the health part.
        if (ano >= 2022)
            return QStringLiteral(" (") + S(a, kProprios) + QStringLiteral(" AND ") + a + QStringLiteral(".COMPFR_STN = '1001')");
        return QStringLiteral(" ((") + a + QStringLiteral(".FONTE_STN LIKE '_.111%') OR (") + a + QStringLiteral(".FONTE_STN LIKE '_.001%' AND ")
            + a + QStringLiteral(".TIPO_MSC = 'ED'))");
    case 1:
        // The source codes were renumbered for 2022, so one list never serves both periods.
        return u' ' + S(a, ano <= 2021 ? kEnsinoVinculadoAte2021 : kEnsinoVinculadoDesde2022);
    case 2:
        if (ano >= 2022)
            return QStringLiteral(" (") + a + QStringLiteral(".FONTE_STN LIKE '_.54%' AND ") + a + QStringLiteral(".COMPFR_STN = '1070')");
        return u' ' + fundebAte2021(ano, a, true);
    case 3:
        // The rest of the fund is everything in 540 to 549 without complement 1070. COALESCE keeps
        // rows with no complement, which case 2 does not take either.
        if (ano >= 2022)
            return QStringLiteral(" (") + a + QStringLiteral(".FONTE_STN LIKE '_.54%' AND COALESCE(") + a + QStringLiteral(".COMPFR_STN,0) <> 1070)");
        return u' ' + fundebAte2021(ano, a, false);
    case 4: {
        QString c = existeVinculoCovid(a);
        if (uf == u"MT" || uf == u"RS")
            c = fonroCovid(uf, a, "in");
        else if (uf == u"SP")
            c = QStringLiteral(" ((") + c + QStringLiteral(") OR (") + a + QStringLiteral(".VINGRUPO = '312'))");
        else if (uf == u"RN")
            c = QStringLiteral(" ((") + c + QStringLiteral(") OR (") + a + QStringLiteral(".FONCODIGO = '919'))");
        return comFontesCovid(ano, a, c);
    }
    case 5:
        // First digit 1 only; the same sources with first digit 2 and complement 1002 are taken by
        // case 6.
        if (ano >= 2022)
            return QStringLiteral(" ((") + S(a, {"1.500%", "1.502%", "1.503%"}) + QStringLiteral(" AND COALESCE(") + a
                + QStringLiteral(".COMPFR_STN,0) = 1002))");
        return QStringLiteral(" ((") + a + QStringLiteral(".fonte_stn like '") + (ano >= 2020 ? u"1.211%"_qs : u"_.211%"_qs)
            + QStringLiteral("') or (") + a + QStringLiteral(".fonte_stn like '") + (ano >= 2020 ? u"1.001%"_qs : u"_.001%"_qs)
            + QStringLiteral("' and ") + a + QStringLiteral(".tipo_msc = 'SD'))");
    case 6:
        if (ano <= 2019)
            return u' ' + S(a, kSaudeVinculadaAte2021);
        // For 2020 and 2021 the tied list is joined by 560 and by the first-digit-2 forms of own
        // health money that case 5 leaves out in those years.
        if (ano <= 2021)
            return QStringLiteral(" (") + S(a, kSaudeVinculadaAte2021) + QStringLiteral(" OR (") + a + QStringLiteral(".fonte_stn like '2.211%') OR (")
                + a + QStringLiteral(".fonte_stn like '_.560%') OR (") + a + QStringLiteral(".fonte_stn like '2.001%' and coalesce(") + a
                + QStringLiteral(".tipo_msc, 'N') = 'SD'))");
        // The OR stands at the top level of this text, so a caller joining it with AND must put it
        // in parentheses first.
        return u' ' + S(a, kSaudeVinculadaDesde2022) + QStringLiteral(" OR ((") + S(a, {"2.500%", "2.502%", "2.503%"})
            + QStringLiteral(") and coalesce(") + a + QStringLiteral(".COMPFR_STN, '0') = '1002')");
    case 7:
        // The row needs an account here, where the detailed filter asks for a FUNCAO on the
        // current row.
        if (ano >= 2022)
            return QStringLiteral(" (") + a + QStringLiteral(".CONTA IS NOT NULL and (") + a + QStringLiteral(".fonte_stn like '_.50_%' OR ") + a
                + QStringLiteral(".fonte_stn like '_.880%') and coalesce(") + a + QStringLiteral(".compfr_stn, '0') = '0')");
        return QStringLiteral(" (") + a + QStringLiteral(".CONTA IS NOT NULL and (") + a + QStringLiteral(".fonte_stn like '_.001%' OR ") + a
            + QStringLiteral(".fonte_stn like '_.090%' OR ") + a + QStringLiteral(".fonte_stn like '_.910%') and coalesce(") + a
            + QStringLiteral(".tipo_msc, 'N') = 'N')");
    default:
        return {};
    }
}

QString condicaoVinculoDetalhado(const QString& uf, int ano, const QString& alias1, const QString& alias2, int ordinal)
{
    const Apelidos a{alias1, alias2};
    // Ordinals 0 to 2 and 4 to 9 are settled by the table, so the switch below sees only the
    // remaining ones.
    for (const Etapa& e : kEtapas)
        if (e.ordinal == ordinal)
            return etapaEnsino(ano, a, e);
    switch (ordinal) {
    case 3:
        return ensinoVinculado(ano, a);
    case 10:
        // The year is not passed: unlike the two simple filters, this condition has no extra
        // sources from 2022.
        return covidDetalhado(uf, a);
    case 11:
        return saude(ano, a, true);
    case 12:
        return saude(ano, a, false);
    case 13:
        return naoVinculado(ano, a);
    case 14:
        return emendaDetalhada(a, "3110");
    case 15:
        return emendaDetalhada(a, "3120");
    default:
        return {};
    }
}

} // namespace zumar::pcasp
