/*
 * Checks the SQL conditions that the rules build for COVID-19 money, parliamentary amendments and
 * tied resources. A filter takes table aliases, an ordinal and optionally a list; the ordinal
 * either picks one condition or asks to fill the list or to join its ticked items. Some tests
 * compare exact text, one table-driven test compares the clauses with expectations assembled by
 * the helpers below, and others run the conditions against the accounting database. The helpers
 * build their text independently of the rules, so a change to a rule needs the same change in its
 * table here.
 */
#include "core/data/data_set.h"
#include "core/data/error.h"
#include "pcasp/pcasp.h"
#include "pcasp/tied_resources.h"
#include "rules_databases.h"
#include "support/qt_printers.h"

#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <vector>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

// Ordinals 0 to 7 of filtroVinculo each name one condition; 8 and 9 are modes that work on the
// list instead.
constexpr quint8 kVinculoMarcados = 8;
constexpr quint8 kVinculoPreenche = 9;

class TiedFilters : public zumar::test::RulesDatabases {
protected:
    TPCASP regras(const char* uf, const char* ano) { return TPCASP(QString::fromLatin1(uf), QString::fromLatin1(ano), acesso(), -1); }
    // Collects the item texts in display order, so the comparison with the captions also checks
    // their order and count.
    static QStringList textos(const QListWidget& lista)
    {
        QStringList t;
        for (int i = 0; i < lista.count(); ++i)
            t << lista.item(i)->text();
        return t;
    }
};

TEST_F(TiedFilters, FillModeListsTheCaptionsAndTickedItemsJoinTheirConditions)
{
    const TPCASP r = regras("SP", "2021");
    QListWidget caixas;
    // An item left from an earlier fill. It must be gone afterwards, because filling replaces the
    // content and does not append.
    caixas.addItem(u"antes"_qs);
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, kVinculoPreenche, &caixas), QString());
    EXPECT_EQ(textos(caixas), legendasVinculo());
    EXPECT_EQ(caixas.item(6)->text(), u"Saúde Vínculado (100%)"_qs);
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, kVinculoMarcados, &caixas), QString());   // nothing ticked
    // Items 0 and 5 are ticked, and the result joins exactly their two conditions with OR in list
    // order. The item's position serves as the ordinal, so the captions must stay in the order of
    // the conditions.
    caixas.item(0)->setCheckState(Qt::Checked);
    caixas.item(5)->setCheckState(Qt::Checked);
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, kVinculoMarcados, &caixas),
              u"( ((a.FONTE_STN LIKE '_.111%') OR (a.FONTE_STN LIKE '_.001%' AND a.TIPO_MSC = 'ED')) OR "
              " ((a.fonte_stn like '1.211%') or (a.fonte_stn like '1.001%' and a.tipo_msc = 'SD')))"_qs);
    // With no list, ordinal 0 gives the same first condition alone, inside the same outer
    // parentheses.
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, 0, {}), u"( ((a.FONTE_STN LIKE '_.111%') OR (a.FONTE_STN LIKE '_.001%' AND a.TIPO_MSC = 'ED')))"_qs);

    QListWidget detalhe;
    EXPECT_EQ(r.filtroVinculoDetalhado(u"a"_qs, u"b"_qs, TTipoVinculo::PreencheLista, &detalhe), QString());
    // The detailed filter has sixteen conditions, ordinals 0 to 15; its modes come after them and
    // are not listed.
    EXPECT_EQ(detalhe.count(), 16);
    EXPECT_EQ(detalhe.item(6)->text(), u"Fundeb Prof .Educação Básica - Fundamental"_qs);
    EXPECT_EQ(toString(TTipoVinculo::SaudeVinculado), u"Saúde Vínculado(100%)"_qs);
    // A mode is no condition and therefore has no caption.
    EXPECT_EQ(toString(TTipoVinculo::CondicaoMarcados), QString());

    QComboBox outro;   // another kind of list is left alone and ticks nothing
    outro.addItem(u"antes"_qs);
    // Ordinal 4 is the fill mode of this filter and 3 the ticked mode. A combo box suits neither,
    // so its single item stays and no condition results.
    EXPECT_EQ(r.filtroEmendaCovid(u"a"_qs, 4, &outro), QString());
    EXPECT_EQ(outro.count(), 1);
    EXPECT_EQ(r.filtroEmendaCovid(u"a"_qs, 3, &outro), QString());
}

// The COVID-19 tests on the tied-resource and event registers, as the rules give them.
QString existeVinculo(const QString& a)
{
    // The subquery ties group, code and db to the outer row. Here filtropadrao carries no alias,
    // while the event test below writes z.filtropadrao; the expectations are compared as text, so
    // the difference must stay.
    return u"exists (select z.vingrupo from vincodigo z where z.vingrupo = "_qs + a + u".vingrupo and z.vincodigo = "_qs + a
        + u".vincodigo and z.db = "_qs + a + u".db and upper(filtropadrao) = 'COVID19')"_qs;
}

// The same test on the event register. With an empty alias the outer columns begin with a bare
// point, which some expectations rely on.
QString existeEvento(const QString& a)
{
    return u"exists (select z.evgrupo from evcodigo z where z.evgrupo = "_qs + a + u".evgrupo and z.evcodigo = "_qs + a
        + u".evcodigo and z.db = "_qs + a + u".db and upper(z.filtropadrao) = 'COVID19')"_qs;
}

TEST_F(TiedFilters, AListOfOrdinalsSkipsTheModesAndKeepsItsOrder)
{
    const TPCASP r = regras("PR", "2022");
    // Ordinal 16 is a mode and adds nothing, neither a condition nor a stray OR. What remains is
    // 10 (COVID-19) followed by 14 (individual amendment), and the latter brings one part for each
    // alias.
    const QList<int> ordinais = {10, 16, 14};
    EXPECT_EQ(r.filtroVinculoDetalhado(u"a"_qs, u"b"_qs, TTipoVinculo::CondicaoMarcados, &ordinais),
              u"( (("_qs + existeVinculo(u"b"_qs) + u") OR ("_qs + existeEvento(u"b"_qs)
                  + u")) OR  (a.FUNCAO IS NOT NULL and a.compfr_stn = '3110') OR  (a.BALCO LIKE '3211%' and b.compfr_stn = '3110'))"_qs);
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, kVinculoMarcados, &ordinais), QString());   // only the detailed filter reads ordinals
}

// A tied-resource code that another entity's register marks as COVID-19 money does not make this
// entity's row COVID-19 money, in the amendment filter nor in the tied-resource one.
TEST_F(TiedFilters, TheCovidMarkIsReadInTheRowsOwnDatabase)
{
    // The report row belongs to entity 1. Code 5/7 is marked COVID-19 for entity 2 only, while
    // entity 1 holds the same code without the mark, so a subquery that ignored db would wrongly
    // count the row.
    m_krdo.execute(u"insert into MOVIMENTO_FONTE (PK_MOVIMENTO_FONTE, DB, VINGRUPO, VINCODIGO) values (1, 1, '5', '7')"_qs);
    m_krdo.execute(u"insert into VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO, FILTROPADRAO) values (1, 2, 5, 7, 'COVID19')"_qs);
    m_krdo.execute(u"insert into VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO) values (2, 1, 5, 7)"_qs);
    const TPCASP r = regras("PR", "2021");
    // The filters are plain text, built once and run both before and after the update, so only the
    // data changes between the two counts.
    const QString filtros[] = {r.filtroEmendaCovid(u"a"_qs, 0, {}), r.filtroVinculo(u"a"_qs, 4, {})};
    auto linhas = [this](const QString& filtro) {
        return m_krdo.query(u"select count(*) as N from MOVIMENTO_FONTE a where "_qs + filtro).asInteger(u"N"_qs);
    };
    for (const QString& f : filtros)
        EXPECT_EQ(linhas(f), 0) << f.toStdString();
    // Marking entity 1's own code makes the same row match. This shows that the earlier zero came
    // from the db test and not from a condition that can never be true.
    m_krdo.execute(u"update VINCODIGO set FILTROPADRAO = 'COVID19' where DB = 1"_qs);
    for (const QString& f : filtros)
        EXPECT_EQ(linhas(f), 1) << f.toStdString();
}

// COVID-19 of the detailed filter on the second alias: the state's own alternative stands between the two register tests.
TEST_F(TiedFilters, CovidOnTheSecondAliasJoinsBothRegisters)
{
    // The field meio is the state's own alternative. It is empty for PR, so the two register tests
    // stand side by side joined by a single OR.
    const struct {
        const char* uf;
        const char* meio;
    } casos[] = {{"PR", ""}, {"SP", " OR (b.vingrupo = '312')"}, {"RN", " OR (b.foncodigo = '919')"}};
    for (const auto& c : casos) {
        const QString esperado = u"( (("_qs + existeVinculo(u"b"_qs) + u")"_qs + QString::fromLatin1(c.meio) + u" OR ("_qs
            + existeEvento(u"b"_qs) + u")))"_qs;
        EXPECT_EQ(regras(c.uf, "2024").filtroVinculoDetalhado(u"a"_qs, u"b"_qs, TTipoVinculo::Covid, {}), esperado) << c.uf;
        // Leaving out the first alias must not change the text: for these three states the
        // COVID-19 condition rests on the second alias whenever it is given.
        EXPECT_EQ(regras(c.uf, "2024").filtroVinculoDetalhado(QString(), u"b"_qs, TTipoVinculo::Covid, {}), esperado) << c.uf;
    }
}

// Oddities of the conditions, kept on purpose.
TEST_F(TiedFilters, ConditionsKeepTheSystemsOddities)
{
    // only the second alias: the second part still names BALCO on the (empty) first alias
    const QString segunda = regras("SP", "2024").filtroVinculoDetalhado(QString(), u"b"_qs, TTipoVinculo::EnsinoInfantilCreche, {});
    EXPECT_TRUE(segunda.startsWith(u"( (.BALCO LIKE '3211%' AND (b.CFPRO_ANT LIKE '12.365%'"_qs)) << qPrintable(segunda);
    // The two parts are joined by an OR with two blanks after it. Its absence shows that only the
    // part of the second alias was written.
    EXPECT_FALSE(segunda.contains(u" OR  ("_qs));
    // 2020: the last OR of the stage test stands outside the sub-function test
    EXPECT_EQ(regras("SP", "2020").filtroVinculoDetalhado(u"a"_qs, QString(), TTipoVinculo::EnsinoVinculado, {}),
              u"( (a.FUNCAO = '12' AND (a.FONTE_STN LIKE '_.120%' OR a.FONTE_STN LIKE '_.121%' OR a.FONTE_STN LIKE '_.122%' OR "
              "a.FONTE_STN LIKE '_.272%' OR a.FONTE_STN LIKE '_.123%' OR a.FONTE_STN LIKE '_.124%' OR a.FONTE_STN LIKE '_.125%' OR "
              "a.FONTE_STN LIKE '_.130%' OR a.FONTE_STN LIKE '_.140%' OR a.FONTE_STN LIKE '_.150%' OR a.FONTE_STN LIKE '_.190%') OR "
              "(a.FUNCAO = '12' AND a.SUBFUNCAO NOT IN ('361','365','366','367','368','122','272') AND (a.FONTE_STN LIKE '1.111%') OR "
              "(a.FONTE_STN LIKE '1.001%' AND a.TIPO_MSC = 'ED'))))"_qs);
    // the health sources of 2022 mix '2.500%' with '_.502%' in the second part
    EXPECT_TRUE(regras("SP", "2022").filtroVinculoDetalhado(u"a"_qs, u"b"_qs, TTipoVinculo::SaudeVinculado, {})
                    .contains(u"(((b.FONTE_STN LIKE '2.500%' OR b.FONTE_STN LIKE '_.502%' OR b.FONTE_STN LIKE '_.503%')) and"_qs));
    // COVID-19 in Mato Grosso: the register list needs an alias, without one the default test stays
    EXPECT_EQ(regras("MT", "2021").filtroEmendaCovid(QString(), 0, {}),
              u"( (exists (select z.vingrupo from vincodigo z where z.vingrupo = .vingrupo and z.vincodigo = .vincodigo "
              "and z.db = .db and upper(filtropadrao) = 'COVID19')) )"_qs);
    // With an alias Mato Grosso tests its own FONRO list instead of the register.
    EXPECT_EQ(regras("MT", "2021").filtroEmendaCovid(u"a"_qs, 0, {}), u"( (a.FONRO IN (72000,73000,74000,75000,76000,77000,80000)))"_qs);
    // From 2022 the source codes 602 and 603 are joined by OR to the state's condition, whose own
    // parentheses and blanks stay inside as they are.
    EXPECT_EQ(regras("SP", "2022").filtroVinculo(u"a"_qs, 4, {}).toStdString(),
              "( (( (( (exists (select z.vingrupo from vincodigo z where z.vingrupo = a.vingrupo and z.vincodigo = a.vincodigo "
              "and z.db = a.db and upper(filtropadrao) = 'COVID19')) ) OR (a.VINGRUPO = '312'))) OR a.FONTE_STN LIKE '_.602%' OR a.FONTE_STN LIKE '_.603%'))");
    EXPECT_EQ(regras("SP", "2021").filtroVinculo(u"a"_qs, 3, {}),
              u"( (a.FONTE_STN LIKE '_.113%' OR a.FONTE_STN LIKE '_.115%' OR a.FONTE_STN LIKE '_.116.0040%' OR "
              "a.FONTE_STN LIKE '_.117.0040%' OR a.FONTE_STN LIKE '_.119%' OR a.FONTE_STN LIKE '_.129.0040%'))"_qs);
}

// ---------------------------------------------------------------------------------------------
// Every clause of the three filters, for each state and year form, written from the rules'
// tables: x is alias a, y alias b. Blanks next to parentheses are no part of a clause.

QString forma(const QString& condicao)
{
    // Collapses runs of blanks and drops those beside parentheses, so "( (a.X = 1) )" and "((a.X =
    // 1))" compare equal. Letter case and the order of the tests still count. The expressions are
    // static so that they are compiled once.
    static const QRegularExpression abre(u"\\s*\\(\\s*"_qs);
    static const QRegularExpression fecha(u"\\s*\\)\\s*"_qs);
    return condicao.simplified().replace(abre, u"("_qs).replace(fecha, u")"_qs);
}

// S(p1, p2, ...): the parenthesised OR of t.FONTE_STN LIKE each pattern; "_." goes before a
// pattern that does not name its first digit ("112" is '_.112%', "1.500" is '1.500%').
QString likes(const QString& t, std::initializer_list<const char*> padroes)
{
    QStringList testes;
    for (const char* p : padroes) {
        // The second character decides: "1.500" has a point there and stays as it is, while
        // "116.0060" has a digit there and becomes "_.116.0060". A pattern must therefore have at
        // least two characters.
        const QString padrao = QString::fromLatin1(p);
        testes << t + u".FONTE_STN LIKE '"_qs + (padrao.at(1) == u'.' ? padrao : u"_."_qs + padrao) + u"%'"_qs;
    }
    return testes.join(u" OR "_qs);
}
QString S(const QString& t, std::initializer_list<const char*> padroes)
{
    return u'(' + likes(t, padroes) + u')';
}

QString covidVinculo(const QString& t)
{
    return u'(' + existeVinculo(t) + u')';
}
QString covidEvento(const QString& t)
{
    return u'(' + existeEvento(t) + u')';
}
// The added source tests always name alias a, whatever alias c was built with; a case with another
// alias has to replace it in the result.
QString comFontesCovid(const QString& c)
{
    return u"(("_qs + c + u") OR a.FONTE_STN LIKE '_.602%' OR a.FONTE_STN LIKE '_.603%')"_qs;
}

// The stage tests F (a type) and E (no type) on the classification f and the type of t.
QString funcao(const QString& f, const QString& t, const char* tipo)
{
    // The text ends with a closing parenthesis that it does not open. Both returns below open it
    // themselves just before inserting the text.
    const QString quatro = f + u" LIKE '12.367%' or "_qs + f + u" LIKE '12.368%' or "_qs + f + u" LIKE '12.122%' or "_qs + f
        + u" LIKE '12.272%')"_qs;
    // With a type, 12.365 stands in the same group as the four shared codes, and the whole group
    // requires that type, for example 'CR'.
    if (tipo)
        return u'(' + f + u" LIKE '12.365%' OR "_qs + quatro + u" AND ("_qs + t + u".TIPO_KRDO IN ('"_qs
            + QLatin1String(tipo) + u"'))"_qs;
    // Without a type, 12.361 and 12.366 count whatever the type is, and only the four shared codes
    // require 'EF'.
    return u"(("_qs + f + u" LIKE '12.361%') OR ("_qs + f + u" LIKE '12.366%') OR (("_qs + quatro + u" AND ("_qs + t
        + u".TIPO_KRDO = 'EF')))"_qs;
}

// The funding sources used by the stage conditions. O40 and O40Fundamental are the same up to 2021
// and differ only from 2022 on.
enum class Fonte { R25, P60, O40, O40Fundamental };

// Gives the source test on alias t for the year: for example, P60 lists four patterns up to 2020,
// six in 2021, and from 2022 the single pattern '_.54%' together with complement 1070.
QString fonte(Fonte f, const QString& t, int ano)
{
    switch (f) {
    case Fonte::R25:
        if (ano >= 2022)
            return u'(' + S(t, {"500", "502", "503"}) + u" AND COALESCE("_qs + t + u".COMPFR_STN,0) = 1001)"_qs;
        // From 2020 only the 111 pattern fixes its first digit to 1; the 001 pattern keeps the
        // wildcard in both forms.
        return u"(("_qs + t + (ano >= 2020 ? u".FONTE_STN LIKE '1.111%') OR ("_qs : u".FONTE_STN LIKE '_.111%') OR ("_qs) + t
            + u".FONTE_STN LIKE '_.001%' AND "_qs + t + u".TIPO_MSC = 'ED'))"_qs;
    case Fonte::P60:
        if (ano >= 2022)
            return u'(' + t + u".FONTE_STN LIKE '_.54%') AND COALESCE("_qs + t + u".COMPFR_STN,0) = 1070"_qs;
        return ano == 2021 ? S(t, {"112", "114", "116.0060", "117.0060", "118", "129.0060"})
                           : S(t, {"112", "114", "116.0060", "117.0060"});
    case Fonte::O40:
    case Fonte::O40Fundamental:
        // From 2022 the complement separates the shares: the fundamental stage takes everything
        // but 1070, while the other stages take only rows with 0 or no complement.
        if (ano >= 2022)
            return u'(' + t + u".FONTE_STN LIKE '_.54%') AND COALESCE("_qs + t + u".COMPFR_STN,0) "_qs
                + (f == Fonte::O40Fundamental ? u"<> 1070"_qs : u"= 0"_qs);
        return ano == 2021 ? S(t, {"113", "115", "116.0040", "117.0040", "119", "129.0040"})
                           : S(t, {"113", "115", "116.0040", "117.0040"});
    }
    // Reached only by a value outside the enumeration; it keeps a return on every path.
    return {};
}

// Selects which of the three filter methods a case calls, and so also what its ordinal means.
enum class Filtro { EmendaCovid, Vinculo, Detalhado };

// One expected condition with the state, year, ordinal and aliases that must produce it. The
// expectation is written without the outer parentheses, which the test adds; the alias defaults
// suit most cases, so only the others spell them out.
struct Clausula {
    QString nome;
    const char* uf;
    int ano;
    Filtro filtro;
    int ordinal;
    QString esperado;             // the condition; empty when the item gives none
    const char* alias1 = "a";
    const char* alias2 = "b";     // the detailed filter's
};

// The cases of the amendment filter. COVID-19 depends on both the state and the year, while the
// two amendments are a plain comparison of compfr_stn.
std::vector<Clausula> clausulasEmendaCovid()
{
    std::vector<Clausula> c;
    const QString padrao = covidVinculo(u"a"_qs);
    for (int ano : {2021, 2022}) {
        // Adds the 602 and 603 sources from 2022 on, so one expectation per state serves both
        // years.
        const auto anos = [ano](const QString& x) { return ano >= 2022 ? comFontesCovid(x) : x; };
        const QString n = QString::number(ano);
        c.push_back({u"EmendaCovid0Default"_qs + n, "PR", ano, Filtro::EmendaCovid, 0, anos(padrao)});
        c.push_back({u"EmendaCovid0MT"_qs + n, "MT", ano, Filtro::EmendaCovid, 0,
                     anos(u"(a.FONRO IN (72000,73000,74000,75000,76000,77000,80000))"_qs)});
        // Without an alias Mato Grosso falls back to the register test. The helper still writes
        // a.FONTE for 2022, so the replace turns it into .FONTE; for 2021 there is nothing to
        // replace.
        c.push_back({u"EmendaCovid0MTWithoutAlias"_qs + n, "MT", ano, Filtro::EmendaCovid, 0,
                     anos(covidVinculo(QString())).replace(u"a.FONTE"_qs, u".FONTE"_qs), ""});
        c.push_back({u"EmendaCovid0RS"_qs + n, "RS", ano, Filtro::EmendaCovid, 0, anos(u"(a.FONRO IN (3140,3150,3160))"_qs)});
        c.push_back({u"EmendaCovid0SP"_qs + n, "SP", ano, Filtro::EmendaCovid, 0,
                     anos(u"(("_qs + padrao + u") OR (a.vingrupo = '312'))"_qs)});
        c.push_back({u"EmendaCovid0RN"_qs + n, "RN", ano, Filtro::EmendaCovid, 0,
                     anos(u"(("_qs + padrao + u") OR (a.FONCODIGO = '919'))"_qs)});
    }
    c.push_back({u"EmendaIndividual"_qs, "SP", 2022, Filtro::EmendaCovid, 1, u"(a.compfr_stn = '3110')"_qs});
    c.push_back({u"EmendaBancada"_qs, "SP", 2019, Filtro::EmendaCovid, 2, u"(a.compfr_stn = '3120')"_qs});
    return c;
}

// The cases of the tied-resource filter, on alias a throughout. A year stands for its band, so a
// rule that changes in some year has a case on each side of the change.
std::vector<Clausula> clausulasVinculo()
{
    std::vector<Clausula> c;
    // Appends the year to the name, so the same rule in two years can be told apart in a failure.
    const auto v = [&c](const char* nome, int ano, int ordinal, const QString& esperado, const char* uf = "PR") {
        c.push_back({QString::fromLatin1(nome) + QString::number(ano), uf, ano, Filtro::Vinculo, ordinal, esperado});
    };
    // Both years expect the wildcard '_.111%' here, whereas the detailed filter fixes the first
    // digit to 1 from 2020. The expectations of the two filters cannot be shared.
    for (int ano : {2019, 2021})
        v("Ensino25", ano, 0, u"((a.FONTE_STN LIKE '_.111%') OR (a.FONTE_STN LIKE '_.001%' AND a.TIPO_MSC = 'ED'))"_qs);
    // This filter compares COMPFR_STN with the quoted '1001' and without COALESCE, unlike the
    // detailed filter, so the clause is written out instead of taken from fonte().
    v("Ensino25", 2022, 0, u'(' + S(u"a"_qs, {"500", "502", "503"}) + u" AND a.COMPFR_STN = '1001')"_qs);
    v("EnsinoVinculado", 2021, 1, S(u"a"_qs, {"120", "121", "122", "123", "124", "125", "130", "140", "150", "190"}));
    v("EnsinoVinculado", 2022, 1,
      S(u"a"_qs, {"550", "551", "552", "553", "569", "570", "571", "572", "574", "573", "599"}));
    v("FundebMagisterio", 2020, 2, S(u"a"_qs, {"112", "114", "116.0060", "117.0060"}));
    v("FundebMagisterio", 2021, 2, S(u"a"_qs, {"112", "114", "116.0060", "117.0060", "118", "129.0060"}));
    v("FundebMagisterio", 2022, 2, u"(a.FONTE_STN LIKE '_.54%' AND a.COMPFR_STN = '1070')"_qs);
    v("FundebOutros", 2020, 3, S(u"a"_qs, {"113", "115", "116.0040", "117.0040"}));
    v("FundebOutros", 2021, 3, S(u"a"_qs, {"113", "115", "116.0040", "117.0040", "119", "129.0040"}));
    v("FundebOutros", 2022, 3, u"(a.FONTE_STN LIKE '_.54%' AND COALESCE(a.COMPFR_STN,0) <> 1070)"_qs);
    const QString padrao = covidVinculo(u"a"_qs);
    for (int ano : {2021, 2022}) {
        const auto anos = [ano](const QString& x) { return ano >= 2022 ? comFontesCovid(x) : x; };
        v("CovidMT", ano, 4, anos(u"(a.FONRO in (72000,73000,74000,75000,76000,77000,80000))"_qs), "MT");
        v("CovidRS", ano, 4, anos(u"(a.FONRO in (3140,3150,3160))"_qs), "RS");
        v("CovidSP", ano, 4, anos(u"(("_qs + padrao + u") OR (a.VINGRUPO = '312'))"_qs), "SP");
        v("CovidRN", ano, 4, anos(u"(("_qs + padrao + u") OR (a.FONCODIGO = '919'))"_qs), "RN");
        v("CovidOther", ano, 4, anos(padrao));
    }
    v("Saude15", 2019, 5, u"((a.fonte_stn like '_.211%') or (a.fonte_stn like '_.001%' and a.tipo_msc = 'SD'))"_qs);
    // The first digit becomes fixed in 2020: '1.211%' replaces the '_.211%' of 2019, and '1.001%'
    // replaces '_.001%'.
    for (int ano : {2020, 2021})
        v("Saude15", ano, 5, u"((a.fonte_stn like '1.211%') or (a.fonte_stn like '1.001%' and a.tipo_msc = 'SD'))"_qs);
    v("Saude15", 2022, 5, u"(("_qs + S(u"a"_qs, {"1.500", "1.502", "1.503"}) + u" AND COALESCE(a.COMPFR_STN,0) = 1002))"_qs);
    const std::initializer_list<const char*> saude = {"212", "213", "214", "215", "220", "230", "240", "250", "290"};
    v("SaudeVinculada", 2019, 6, S(u"a"_qs, saude));
    // From 2020 the nine sources of 2019 gain three alternatives: 2.211, 560 with any first digit,
    // and 2.001 when the type is 'SD'.
    for (int ano : {2020, 2021})
        v("SaudeVinculada", ano, 6,
          u'(' + S(u"a"_qs, saude) + u" OR (a.fonte_stn like '2.211%') OR (a.fonte_stn like '_.560%') OR "
              "(a.fonte_stn like '2.001%' and coalesce(a.tipo_msc, 'N') = 'SD'))"_qs);
    // The first eleven sources count without a further test. The three that begin with 2 count
    // only with complement 1002, so the last test belongs to their group alone.
    v("SaudeVinculada", 2022, 6,
      S(u"a"_qs, {"622", "621", "600", "601", "631", "632", "633", "634", "635", "659", "707"}) + u" OR (("_qs
          + S(u"a"_qs, {"2.500", "2.502", "2.503"}) + u") and coalesce(a.COMPFR_STN, '0') = '1002')"_qs);
    v("NaoVinculado", 2021, 7,
      u"(a.CONTA IS NOT NULL and (a.fonte_stn like '_.001%' OR a.fonte_stn like '_.090%' OR a.fonte_stn like '_.910%')"
      " and coalesce(a.tipo_msc, 'N') = 'N')"_qs);
    // In '_.50_%' the second underscore is a LIKE wildcard as well, so the pattern covers 500 to
    // 509.
    v("NaoVinculado", 2022, 7,
      u"(a.CONTA IS NOT NULL and (a.fonte_stn like '_.50_%' OR a.fonte_stn like '_.880%')"
      " and coalesce(a.compfr_stn, '0') = '0')"_qs);
    return c;
}

// The detailed filter's first part on a (CFPRO) and second part on b (CFPRO_ANT), joined by OR.
QString partes(const QString& primeira, const QString& segunda)
{
    return primeira + u" OR "_qs + segunda;
}

// The cases of the detailed filter. Most expectations have a part on alias a and a part on alias b
// that also requires a BALCO beginning with 3211; COVID-19 has forms of its own that depend on
// which aliases are given.
std::vector<Clausula> clausulasDetalhado()
{
    std::vector<Clausula> c;
    // The aliases come last with defaults, so only cases that leave one out, or use another state
    // than PR, have to name them.
    const auto d = [&c](const QString& nome, int ano, int ordinal, const QString& esperado, const char* uf = "PR",
                        const char* a1 = "a", const char* a2 = "b") {
        c.push_back({nome + QString::number(ano), uf, ano, Filtro::Detalhado, ordinal, esperado, a1, a2});
    };
    const QString a = u"a"_qs;
    const QString b = u"b"_qs;
    // Three stages for each of three sources. Ordinal 3 is missing because it is no stage
    // condition and gets its own cases below; only row 9 uses the fundamental form of the last
    // source.
    const struct {
        int ordinal;
        const char* tipo;   // null: the fundamental stage (E)
        Fonte fonte;
    } etapas[] = {{0, "CR", Fonte::R25}, {1, "PE", Fonte::R25}, {2, nullptr, Fonte::R25},
                  {4, "CR", Fonte::P60}, {5, "PE", Fonte::P60}, {6, nullptr, Fonte::P60},
                  {7, "CR", Fonte::O40}, {8, "PE", Fonte::O40}, {9, nullptr, Fonte::O40Fundamental}};
    // Nine conditions in four years give 36 cases. The second part reads BALCO from a but
    // classification, type and source from b.
    for (const auto& e : etapas)
        for (int ano : {2019, 2020, 2021, 2022})
            d(u"Etapa"_qs + QString::number(e.ordinal) + u'_', ano, e.ordinal,
              partes(u'(' + funcao(u"a.CFPRO"_qs, a, e.tipo) + u" AND "_qs + fonte(e.fonte, a, ano) + u')',
                     u"(a.BALCO LIKE '3211%' AND "_qs + funcao(u"b.CFPRO_ANT"_qs, b, e.tipo) + u" AND "_qs
                         + fonte(e.fonte, b, ano) + u')'));

    // Ensino Vinculado (100%)
    const auto v21 = [](const QString& t) {
        // Pattern 272 stands between 122 and 123, and the plain tied-resource list does not have
        // it. The order matters because the clauses are compared as text.
        return likes(t, {"120", "121", "122", "272", "123", "124", "125", "130", "140", "150", "190"});
    };
    d(u"EnsinoVinculado"_qs, 2019, 3,
      partes(u"(a.FUNCAO = '12' AND ("_qs + v21(a) + u"))"_qs,
             u"(a.BALCO LIKE '3211%' AND b.CFPRO_ANT LIKE '12%' AND ("_qs + v21(b) + u"))"_qs));
    // Ends with an AND on purpose, so the source tests that follow attach to it directly.
    const QString fora = u"NOT IN ('361','365','366','367','368','122','272') AND "_qs;
    // Alias b has no separate sub-function column, so it is cut out of CFPRO_ANT: in '12.365' the
    // three characters from position 4 are '365'.
    d(u"EnsinoVinculado"_qs, 2020, 3,
      partes(u"(a.FUNCAO = '12' AND ("_qs + v21(a) + u") OR (a.FUNCAO = '12' AND a.SUBFUNCAO "_qs + fora
                 + u"(a.FONTE_STN LIKE '1.111%') OR (a.FONTE_STN LIKE '1.001%' AND a.TIPO_MSC = 'ED')))"_qs,
             u"(a.BALCO LIKE '3211%' AND b.CFPRO_ANT LIKE '12%' AND ("_qs + v21(b)
                 + u") OR (b.CFPRO_ANT LIKE '12%' AND SUBSTRING(b.CFPRO_ANT FROM 4 FOR 3) "_qs + fora
                 + u"(b.FONTE_STN LIKE '1.111%') OR (b.FONTE_STN LIKE '1.001%' AND b.TIPO_MSC = 'ED')))"_qs));
    // Three alternatives for one alias: the listed sub-functions with types CR, PE or EF and a
    // matching source, sub-functions 362 to 364 with no further test, and 122, 272 or 306 with
    // types EM, ES or EP. Only the first one looks at the sources.
    const auto desde2021 = [](const QString& t, const QString& fn, const QString& sub, const QString& fontes) {
        return u"(("_qs + fn + u" AND "_qs + sub + u" IN ('365','367','368','122','272','306') AND "_qs + t
            + u".TIPO_KRDO IN ('CR', 'PE', 'EF') AND "_qs + fontes + u") OR ("_qs + fn + u" AND "_qs + sub
            + u" IN ('362','363','364')) OR ("_qs + fn + u" AND "_qs + sub + u" IN ('122','272','306') AND "_qs + t
            + u".TIPO_KRDO IN ('EM', 'ES', 'EP')))"_qs;
    };
    const auto fontes2021 = [&v21](const QString& t) {
        // Beside the listed patterns, source 001 counts when its type is 'N' or null, since
        // COALESCE turns null into 'N'.
        return u'(' + v21(t) + u" OR ("_qs + t + u".FONTE_STN LIKE '_.001%' AND COALESCE("_qs + t + u".TIPO_MSC,'N') = 'N'))"_qs;
    };
    // From 2022 sources 500, 502 and 503 are accepted only with complement 0 or none; the thirteen
    // others need no complement test.
    const auto fontes2022 = [](const QString& t) {
        return u'(' + S(t, {"550", "551", "552", "553", "569", "570", "571", "572", "573", "574", "575", "576", "599"})
            + u" OR (("_qs + S(t, {"500", "502", "503"}) + u") AND COALESCE("_qs + t + u".COMPFR_STN,0) = 0))"_qs;
    };
    for (int ano : {2021, 2022}) {
        // The two lambdas have different types, so one is wrapped in std::function to give the
        // conditional expression a common type.
        const auto fontes = ano >= 2022 ? std::function<QString(const QString&)>(fontes2022) : fontes2021;
        d(u"EnsinoVinculado"_qs, ano, 3,
          partes(desde2021(a, u"a.FUNCAO = '12'"_qs, u"a.SUBFUNCAO"_qs, fontes(a)),
                 desde2021(b, u"b.CFPRO_ANT LIKE '12%'"_qs, u"SUBSTRING(b.CFPRO_ANT FROM 4 FOR 3)"_qs, fontes(b))));
    }

    // COVID-19: the state's form, by the aliases given.
    const QString mtAmbos = u"coalesce(b.FONRO,a.FONRO)"_qs;
    // Used only in the form with both aliases; the forms with one alias are written out in full
    // because their text differs in detail.
    const QString fonroCovid = u"xf.filtropadrao = 'COVID19'"_qs;
    // With both aliases b's FONRO wins and a's is used when it is null. Codes 72000 to 76000 count
    // at once, while 77000 and 80000 also need the COVID19 mark in the fonro register of the row's
    // db.
    d(u"CovidMTBoth"_qs, 2022, 10,
      u"(("_qs + mtAmbos + u" IN (72000,73000,74000,75000,76000)) or ("_qs + mtAmbos
          + u" IN (77000,80000) and exists(select first 1 xf.fonro from fonro xf where xf.fonro = "_qs + mtAmbos
          + u" and xf.db = coalesce(b.db,a.db) and "_qs + fonroCovid + u")))"_qs, "MT");
    // The second alias alone also accepts a marked event. This subquery names its table zX and not
    // z, so existeEvento() cannot supply the text.
    d(u"CovidMTSecond"_qs, 2022, 10,
      u"((b.FONRO IN (72000,73000,74000,75000,76000)) or (b.FONRO IN (77000,80000) and exists(select first 1 xf.fonro "
      "from fonro xf where xf.fonro = b.FONRO and xf.db = b.db and xf.filtropadrao = 'COVID19')) OR (exists(select zX.evgrupo "
      "from evcodigo zX where zX.evgrupo = b.evgrupo and zX.evcodigo = b.evcodigo and zX.db = b.db "
      "and upper(zX.filtropadrao) = 'COVID19')))"_qs,
      "MT", "", "b");
    // The first alias alone has no event test, so its condition ends with the fonro register.
    d(u"CovidMTFirst"_qs, 2022, 10,
      u"((a.FONRO IN (72000,73000,74000,75000,76000)) OR (a.FONRO IN (77000,80000) and exists (select first 1 xf.fonro "
      "from fonro xf where xf.fonro = a.FONRO and xf.db = a.db and xf.filtropadrao = 'COVID19')))"_qs,
      "MT", "a", "");
    // Without any alias there is no column to test, and the expected condition is empty; the same
    // holds for RS.
    d(u"CovidMTNeither"_qs, 2022, 10, QString(), "MT", "", "");
    // RS asks the event register only when both aliases are given; with a single one the FONRO
    // list stands alone.
    d(u"CovidRSBoth"_qs, 2021, 10, u"((coalesce(b.FONRO,a.FONRO) IN (3140,3150,3160)) or "_qs + covidEvento(b) + u')', "RS");
    d(u"CovidRSSecond"_qs, 2021, 10, u"(b.FONRO IN (3140,3150,3160))"_qs, "RS", "", "b");
    d(u"CovidRSFirst"_qs, 2021, 10, u"(a.FONRO IN (3140,3150,3160))"_qs, "RS", "a", "");
    d(u"CovidRSNeither"_qs, 2021, 10, QString(), "RS", "", "");
    // In these states the second alias brings both register tests with the state's alternative
    // between them. The first alias brings the tied-resource test and the alternative, without the
    // event test.
    d(u"CovidOtherSecond"_qs, 2019, 10, u'(' + covidVinculo(b) + u" OR "_qs + covidEvento(b) + u')');
    d(u"CovidSPSecond"_qs, 2019, 10, u'(' + covidVinculo(b) + u" OR (b.vingrupo = '312') OR "_qs + covidEvento(b) + u')', "SP");
    d(u"CovidRNSecond"_qs, 2019, 10, u'(' + covidVinculo(b) + u" OR (b.foncodigo = '919') OR "_qs + covidEvento(b) + u')', "RN");
    d(u"CovidOtherFirst"_qs, 2019, 10, covidVinculo(a), "PR", "a", "");
    d(u"CovidSPFirst"_qs, 2019, 10, u'(' + covidVinculo(a) + u" OR (a.vingrupo = '312'))"_qs, "SP", "a", "");
    d(u"CovidRNFirst"_qs, 2019, 10, u'(' + covidVinculo(a) + u" OR (a.FONCODIGO = '919'))"_qs, "RN", "a", "");

    // Saúde (R.Próprios-15%)
    const auto saude15 = [](const QString& t, int ano) {
        if (ano >= 2022)
            return u"(("_qs + S(t, {"1.500", "1.502", "1.503"}) + u") AND COALESCE("_qs + t + u".COMPFR_STN,0) = 1002)"_qs;
        // The prefix applies to both patterns: 2019 accepts any first digit, while 2020 and 2021
        // accept only 1.
        const QString prefixo = ano >= 2020 ? u"1."_qs : u"_."_qs;
        return u'(' + t + u".fonte_stn like '"_qs + prefixo + u"211%' or ("_qs + t + u".fonte_stn like '"_qs + prefixo
            + u"001%' and "_qs + t + u".tipo_msc = 'SD'))"_qs;
    };
    for (int ano : {2019, 2020, 2021, 2022})
        d(u"Saude15_"_qs, ano, 11,
          partes(u"(a.funcao = '10' and "_qs + saude15(a, ano) + u')',
                 u"(a.BALCO LIKE '3211%' AND b.CFPRO_ANT LIKE '10%' and "_qs + saude15(b, ano) + u')'));

    // Saúde Vínculado(100%)
    const std::initializer_list<const char*> nove = {"212", "213", "214", "215", "220", "230", "240", "250", "290"};
    // In 2019 the nine sources count alone; the variants with types and first digits start in
    // 2020.
    d(u"SaudeVinculada"_qs, 2019, 12,
      partes(u"(a.funcao = '10' and "_qs + S(a, nove) + u')',
             u"(a.BALCO LIKE '3211%' AND b.cfpro_ant like '10%' and "_qs + S(b, nove) + u')'));
    // The flag com560 exists because the two parts differ: the part on a accepts source 560 and
    // the part on b does not.
    const auto saude2021 = [&nove](const QString& t, bool com560) {
        return u'(' + likes(t, nove) + u" OR ("_qs + t + u".fonte_stn like '_.001%' and coalesce("_qs + t
            + u".tipo_msc, 'N') = 'N') OR ("_qs + t + u".fonte_stn like '2.211%')"_qs
            + (com560 ? u" OR ("_qs + t + u".fonte_stn like '_.560%')"_qs : QString()) + u" OR ("_qs + t
            + u".fonte_stn like '2.001%' and coalesce("_qs + t + u".tipo_msc, 'N') = 'SD'))"_qs;
    };
    for (int ano : {2020, 2021})
        d(u"SaudeVinculada"_qs, ano, 12,
          partes(u"a.funcao = '10' and "_qs + saude2021(a, true),
                 u"(a.BALCO LIKE '3211%' AND b.cfpro_ant like '10%' and "_qs + saude2021(b, false) + u')'));
    const std::initializer_list<const char*> quinze = {"600", "601", "602", "603", "621", "622", "631", "632",
                                                       "633", "634", "635", "636", "659", "707", "604"};
    // Fifteen sources count without a complement test, those in semComplemento need complement 0
    // or none, and those in com1002 need 1002. The last two lists are arguments because the parts
    // on a and b use different ones.
    const auto saude2022 = [&quinze](const QString& t, std::initializer_list<const char*> semComplemento,
                                     std::initializer_list<const char*> com1002) {
        return u'(' + S(t, quinze) + u" or (("_qs + S(t, semComplemento) + u") and coalesce("_qs + t
            + u".COMPFR_STN, 0) = 0) or (("_qs + S(t, com1002) + u") and coalesce("_qs + t + u".COMPFR_STN, 0) = 1002))"_qs;
    };
    // For example, source 503 with complement 0 is accepted in the part on b but not in the part
    // on a.
    d(u"SaudeVinculada"_qs, 2022, 12,
      partes(u"a.funcao = '10' and "_qs + saude2022(a, {"500", "502"}, {"2.500", "2.502"}),
             u"(a.BALCO LIKE '3211%' AND b.cfpro_ant like '10%' and "_qs
                 + saude2022(b, {"500", "502", "503"}, {"2.500", "502", "503"}) + u')'));

    // Recurso não Vinculado and the parliamentary amendments.
    const auto naoVinculado = [](const QString& t, int ano) {
        // Returns two tests joined by AND without parentheses around them, so the caller has to
        // enclose them before joining with OR.
        return ano >= 2022 ? u'(' + t + u".fonte_stn like '_.50_%' OR "_qs + t + u".fonte_stn like '_.880%') and coalesce("_qs
                                 + t + u".compfr_stn, '0') = '0'"_qs
                           : u'(' + t + u".fonte_stn like '_.001%' OR "_qs + t + u".fonte_stn like '_.090%' OR "_qs + t
                                 + u".fonte_stn like '_.910%') and coalesce("_qs + t + u".tipo_msc, 'N') = 'N'"_qs;
    };
    for (int ano : {2021, 2022})
        d(u"NaoVinculado"_qs, ano, 13,
          partes(u"(a.FUNCAO IS NOT NULL and "_qs + naoVinculado(a, ano) + u')',
                 u"(a.BALCO LIKE '3211%' and "_qs + naoVinculado(b, ano) + u')'));
    // The amendments do not depend on the year: one is checked for 2022, the other for 2019, and
    // they differ only in the complement, 3110 or 3120.
    d(u"EmendaIndividual"_qs, 2022, 14,
      partes(u"(a.FUNCAO IS NOT NULL and a.compfr_stn = '3110')"_qs, u"(a.BALCO LIKE '3211%' and b.compfr_stn = '3110')"_qs));
    d(u"EmendaBancada"_qs, 2019, 15,
      partes(u"(a.FUNCAO IS NOT NULL and a.compfr_stn = '3120')"_qs, u"(a.BALCO LIKE '3211%' and b.compfr_stn = '3120')"_qs));
    // A part for each alias given: the second alone still names BALCO on the empty first alias.
    d(u"EmendaIndividualFirstOnly"_qs, 2022, 14, u"(a.FUNCAO IS NOT NULL and a.compfr_stn = '3110')"_qs, "PR", "a", "");
    d(u"EmendaIndividualSecondOnly"_qs, 2022, 14, u"(.BALCO LIKE '3211%' and b.compfr_stn = '3110')"_qs, "PR", "", "b");
    return c;
}

// Runs the cases of all three tables through the filter each one names and compares the normalised
// texts. A mismatch does not stop the loop, so one run reports every clause that differs.
TEST_F(TiedFilters, EveryClauseFollowsItsRule)
{
    std::vector<Clausula> casos = clausulasEmendaCovid();
    // The loop holds the table functions themselves; the vector returned by a call lives until the
    // inner loop ends, so its cases can be moved out.
    for (auto* lista : {clausulasVinculo, clausulasDetalhado})
        for (Clausula& c : lista())
            casos.push_back(std::move(c));
    // Constructing a rules object reads the databases, and many cases share a state and year, so
    // the objects are kept and reused. The filters are called through a const reference.
    std::map<std::pair<std::string, int>, TPCASP> objetos;   // one rules object per state and year
    for (const Clausula& c : casos) {
        auto o = objetos.find({c.uf, c.ano});
        // The text of QByteArray::number() lives until the end of this statement, and regras() has
        // copied it into a QString by then.
        if (o == objetos.end())
            o = objetos.emplace(std::pair<std::string, int>{c.uf, c.ano}, regras(c.uf, QByteArray::number(c.ano).constData()))
                    .first;
        const TPCASP& r = o->second;
        const QString a1 = QString::fromLatin1(c.alias1);
        QString obtido;
        switch (c.filtro) {
        case Filtro::EmendaCovid: obtido = r.filtroEmendaCovid(a1, static_cast<quint8>(c.ordinal), {}); break;
        case Filtro::Vinculo: obtido = r.filtroVinculo(a1, static_cast<quint8>(c.ordinal), {}); break;
        case Filtro::Detalhado:
            obtido = r.filtroVinculoDetalhado(a1, QString::fromLatin1(c.alias2), static_cast<TTipoVinculo>(c.ordinal), {});
            break;
        }
        // The filters wrap a condition in outer parentheses but return an empty string for none,
        // so the parentheses are added only to a non-empty expectation.
        EXPECT_EQ(forma(obtido), c.esperado.isEmpty() ? QString() : forma(u'(' + c.esperado + u')'))
            << qPrintable(c.nome);
    }
}

// An alias becomes part of the SQL text, so one that is more than a name must end in an Error and
// not in a condition. The detailed filter is given a good first alias, to show that the second is
// checked too.
TEST_F(TiedFilters, AHostileAliasIsRefused)
{
    const TPCASP r = regras("SP", "2024");
    const QString hostil = u"a.CONTA is not null) or (1=1"_qs;
    EXPECT_THROW(r.filtroEmendaCovid(hostil, 0, {}), Error);
    EXPECT_THROW(r.filtroVinculo(hostil, 0, {}), Error);
    EXPECT_THROW(r.filtroVinculoDetalhado(u"a"_qs, hostil, TTipoVinculo::Covid, {}), Error);
}

// Every condition, for each kind of state, year band and alias pair, placed in a query over two
// report rows and prepared by Firebird.
class TiedPrepare : public TiedFilters, public ::testing::WithParamInterface<const char*> {};

TEST_P(TiedPrepare, EveryConditionPreparesOnTheStandIn)
{
    // Both aliases stand for the same table, so columns of either one resolve whichever part of a
    // condition names them.
    const QString sql = u"select 1 from MOVIMENTO_FONTE a, MOVIMENTO_FONTE b where "_qs;
    int preparadas = 0;
    auto prepara = [&](const QString& condicao, const QString& nome) {
        // An item without a condition is skipped and not counted; the count at the end guards
        // against everything being skipped.
        if (condicao.isEmpty())
            return;
        ++preparadas;
        // Catching here lets the loop go on, so one run lists all conditions that the database
        // rejects, each with its name and text.
        try {
            m_krdo.query(sql + condicao);
        } catch (const data::DatabaseError& e) {
            ADD_FAILURE() << qPrintable(nome) << ": " << e.what() << "\n" << qPrintable(condicao);
        }
    };
    // The years stand for the bands in which the rules change: up to 2019, 2020, 2021 and from
    // 2022 on. 2025 checks that the last band stays open.
    for (const char* ano : {"2019", "2020", "2021", "2022", "2025"}) {
        const TPCASP r = regras(GetParam(), ano);
        const QString caso = QString::fromLatin1(ano) + u' ';
        // The three loops stop at 3, 8 and 16, just before the modes of each filter, which need a
        // list and give no condition of their own.
        for (quint8 i = 0; i < 3; ++i)
            prepara(r.filtroEmendaCovid(u"a"_qs, i, {}), caso + u"covid "_qs + QString::number(i));
        for (quint8 i = 0; i < 8; ++i)
            prepara(r.filtroVinculo(u"a"_qs, i, {}), caso + u"vinculo "_qs + QString::number(i));
        for (quint8 i = 0; i < 16; ++i) {
            const auto tipo = static_cast<TTipoVinculo>(i);
            prepara(r.filtroVinculoDetalhado(u"a"_qs, u"b"_qs, tipo, {}), caso + u"ambos "_qs + QString::number(i));
            prepara(r.filtroVinculoDetalhado(u"a"_qs, QString(), tipo, {}), caso + u"primeiro "_qs + QString::number(i));
        }
        // The second alias alone is tried for COVID-19 only, since other conditions then name
        // BALCO on the empty first alias.
        prepara(r.filtroVinculoDetalhado(QString(), u"b"_qs, TTipoVinculo::Covid, {}), caso + u"segundo covid"_qs);
    }
    // At most 44 conditions per year over five years make 220. The lower limit allows for empty
    // ones but fails if the filters stop producing text.
    EXPECT_GT(preparadas, 100);
}

// MT and RS have their own FONRO lists, SP and RN add an alternative to the register test, and PR
// has the default form.
INSTANTIATE_TEST_SUITE_P(States, TiedPrepare, ::testing::Values("MT", "RS", "SP", "RN", "PR"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
