#include "core/data/error.h"
#include "pcasp/pcasp.h"
#include "pcasp/tied_resources.h"
#include "rules_databases.h"
#include "support/qt_printers.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

constexpr quint8 kVinculoMarcados = 8;
constexpr quint8 kVinculoPreenche = 9;

class TiedFilters : public zumar::test::RulesDatabases {
protected:
    TPCASP regras(const char* uf, const char* ano) { return TPCASP(QString::fromLatin1(uf), QString::fromLatin1(ano), acesso(), -1); }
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
    caixas.addItem(u"antes"_qs);
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, kVinculoPreenche, &caixas), QString());
    EXPECT_EQ(textos(caixas), legendasVinculo());
    EXPECT_EQ(caixas.item(6)->text(), u"Saúde Vínculado (100%)"_qs);
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, kVinculoMarcados, &caixas), QString());   // nothing ticked
    caixas.item(0)->setCheckState(Qt::Checked);
    caixas.item(5)->setCheckState(Qt::Checked);
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, kVinculoMarcados, &caixas),
              u"( ((a.FONTE_STN LIKE '_.111%') OR (a.FONTE_STN LIKE '_.001%' AND a.TIPO_MSC = 'ED')) OR "
              " ((a.fonte_stn like '1.211%') or (a.fonte_stn like '1.001%' and a.tipo_msc = 'SD')))"_qs);
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, 0, {}), u"( ((a.FONTE_STN LIKE '_.111%') OR (a.FONTE_STN LIKE '_.001%' AND a.TIPO_MSC = 'ED')))"_qs);

    QListWidget detalhe;
    EXPECT_EQ(r.filtroVinculoDetalhado(u"a"_qs, u"b"_qs, TTipoVinculo::PreencheLista, &detalhe), QString());
    EXPECT_EQ(detalhe.count(), 16);
    EXPECT_EQ(detalhe.item(6)->text(), u"Fundeb Prof .Educação Básica - Fundamental"_qs);
    EXPECT_EQ(toString(TTipoVinculo::SaudeVinculado), u"Saúde Vínculado(100%)"_qs);
    EXPECT_EQ(toString(TTipoVinculo::CondicaoMarcados), QString());

    QComboBox outro;   // another kind of list is left alone and ticks nothing
    outro.addItem(u"antes"_qs);
    EXPECT_EQ(r.filtroEmendaCovid(u"a"_qs, 4, &outro), QString());
    EXPECT_EQ(outro.count(), 1);
    EXPECT_EQ(r.filtroEmendaCovid(u"a"_qs, 3, &outro), QString());
}

// The COVID-19 tests on the tied-resource and event registers, as the rules give them.
QString existeVinculo(const QString& a)
{
    return u"exists (select z.vingrupo from vincodigo z where z.vingrupo = "_qs + a + u".vingrupo and z.vincodigo = "_qs + a
        + u".vincodigo and upper(filtropadrao) = 'COVID19')"_qs;
}

QString existeEvento(const QString& a)
{
    return u"exists (select z.evgrupo from evcodigo z where z.evgrupo = "_qs + a + u".evgrupo and z.evcodigo = "_qs + a
        + u".evcodigo and upper(z.filtropadrao) = 'COVID19')"_qs;
}

TEST_F(TiedFilters, AListOfOrdinalsSkipsTheModesAndKeepsItsOrder)
{
    const TPCASP r = regras("PR", "2022");
    const QList<int> ordinais = {10, 16, 14};
    EXPECT_EQ(r.filtroVinculoDetalhado(u"a"_qs, u"b"_qs, TTipoVinculo::CondicaoMarcados, &ordinais),
              u"( (("_qs + existeVinculo(u"b"_qs) + u") OR ("_qs + existeEvento(u"b"_qs)
                  + u")) OR  (a.FUNCAO IS NOT NULL and a.compfr_stn = '3110') OR  (a.BALCO LIKE '3211%' and b.compfr_stn = '3110'))"_qs);
    EXPECT_EQ(r.filtroVinculo(u"a"_qs, kVinculoMarcados, &ordinais), QString());   // only the detailed filter reads ordinals
}

// COVID-19 of the detailed filter on the second alias: the state's own alternative stands between the two register tests.
TEST_F(TiedFilters, CovidOnTheSecondAliasJoinsBothRegisters)
{
    const struct {
        const char* uf;
        const char* meio;
    } casos[] = {{"PR", ""}, {"SP", " OR (b.vingrupo = '312')"}, {"RN", " OR (b.foncodigo = '919')"}};
    for (const auto& c : casos) {
        const QString esperado = u"( (("_qs + existeVinculo(u"b"_qs) + u")"_qs + QString::fromLatin1(c.meio) + u" OR ("_qs
            + existeEvento(u"b"_qs) + u")))"_qs;
        EXPECT_EQ(regras(c.uf, "2024").filtroVinculoDetalhado(u"a"_qs, u"b"_qs, TTipoVinculo::Covid, {}), esperado) << c.uf;
        EXPECT_EQ(regras(c.uf, "2024").filtroVinculoDetalhado(QString(), u"b"_qs, TTipoVinculo::Covid, {}), esperado) << c.uf;
    }
}

// Oddities of the conditions, kept on purpose.
TEST_F(TiedFilters, ConditionsKeepTheSystemsOddities)
{
    // only the second alias: the second part still names BALCO on the (empty) first alias
    const QString segunda = regras("SP", "2024").filtroVinculoDetalhado(QString(), u"b"_qs, TTipoVinculo::EnsinoInfantilCreche, {});
    EXPECT_TRUE(segunda.startsWith(u"( (.BALCO LIKE '3211%' AND (b.CFPRO_ANT LIKE '12.365%'"_qs)) << qPrintable(segunda);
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
              "and upper(filtropadrao) = 'COVID19')) )"_qs);
    EXPECT_EQ(regras("MT", "2021").filtroEmendaCovid(u"a"_qs, 0, {}), u"( (a.FONRO IN (72000,73000,74000,75000,76000,77000,80000)))"_qs);
    EXPECT_EQ(regras("SP", "2022").filtroVinculo(u"a"_qs, 4, {}).toStdString(),
              "( (( (( (exists (select z.vingrupo from vincodigo z where z.vingrupo = a.vingrupo and z.vincodigo = a.vincodigo "
              "and upper(filtropadrao) = 'COVID19')) ) OR (a.VINGRUPO = '312'))) OR a.FONTE_STN LIKE '_.602%' OR a.FONTE_STN LIKE '_.603%'))");
    EXPECT_EQ(regras("SP", "2021").filtroVinculo(u"a"_qs, 3, {}),
              u"( (a.FONTE_STN LIKE '_.113%' OR a.FONTE_STN LIKE '_.115%' OR a.FONTE_STN LIKE '_.116.0040%' OR "
              "a.FONTE_STN LIKE '_.117.0040%' OR a.FONTE_STN LIKE '_.119%' OR a.FONTE_STN LIKE '_.129.0040%'))"_qs);
}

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
    const QString sql = u"select 1 from MOVIMENTO_FONTE a, MOVIMENTO_FONTE b where "_qs;
    int preparadas = 0;
    auto prepara = [&](const QString& condicao, const QString& nome) {
        if (condicao.isEmpty())
            return;
        ++preparadas;
        try {
            m_krdo.query(sql + condicao);
        } catch (const data::DatabaseError& e) {
            ADD_FAILURE() << qPrintable(nome) << ": " << e.what() << "\n" << qPrintable(condicao);
        }
    };
    for (const char* ano : {"2019", "2020", "2021", "2022", "2025"}) {
        const TPCASP r = regras(GetParam(), ano);
        const QString caso = QString::fromLatin1(ano) + u' ';
        for (quint8 i = 0; i < 3; ++i)
            prepara(r.filtroEmendaCovid(u"a"_qs, i, {}), caso + u"covid "_qs + QString::number(i));
        for (quint8 i = 0; i < 8; ++i)
            prepara(r.filtroVinculo(u"a"_qs, i, {}), caso + u"vinculo "_qs + QString::number(i));
        for (quint8 i = 0; i < 16; ++i) {
            const auto tipo = static_cast<TTipoVinculo>(i);
            prepara(r.filtroVinculoDetalhado(u"a"_qs, u"b"_qs, tipo, {}), caso + u"ambos "_qs + QString::number(i));
            prepara(r.filtroVinculoDetalhado(u"a"_qs, QString(), tipo, {}), caso + u"primeiro "_qs + QString::number(i));
        }
        prepara(r.filtroVinculoDetalhado(QString(), u"b"_qs, TTipoVinculo::Covid, {}), caso + u"segundo covid"_qs);
    }
    EXPECT_GT(preparadas, 100);
}

INSTANTIATE_TEST_SUITE_P(States, TiedPrepare, ::testing::Values("MT", "RS", "SP", "RN", "PR"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
