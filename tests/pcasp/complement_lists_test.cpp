/*
 * Checks which source complements are offered for a year, state, source and kind of entry, and how
 * they reach the widgets that show them. The first half calls the rule functions directly and
 * compares codes, texts and the flag that tells whether a rule offered something. The second half
 * goes through a rules object for SP in 2024, which fills combos, string lists and grid columns,
 * each in its own way. Two entry points run side by side throughout, the full rules and the
 * shorter picker, and they differ in order, content and accepted targets.
 */
#include "pcasp/complement_rules.h"
#include "pcasp/list_widgets.h"
#include "pcasp/pcasp.h"
#include "rules_databases.h"

#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

struct ComplementoCase {
    const char* name;
    int ano;
    const char* uf;
    const char* fonte;
    const char* tipo;
    const char* funcao;
    const char* natureza;
    int entidade;
    const char* codigos;   // values offered, blank separated
    bool ofereceu;
};

void PrintTo(const ComplementoCase& c, std::ostream* os) { *os << c.name; }

QStringList separa(const char* codigos)
{
    // Skipping empty parts matters for rows without codes: "" has to give an empty list, not a
    // list holding one empty string.
    return QString::fromLatin1(codigos).split(u' ', Qt::SkipEmptyParts);
}

class ComplementoFonte : public ::testing::TestWithParam<ComplementoCase> {};

TEST_P(ComplementoFonte, OffersTheComplementsOfTheRulesInOrder)
{
    const ComplementoCase& c = GetParam();
    const auto lista = complementosFonte(c.ano, QString::fromLatin1(c.uf), QString::fromLatin1(c.fonte), QString::fromLatin1(c.tipo),
                                         QString::fromLatin1(c.funcao), QString::fromLatin1(c.natureza), c.entidade);
    // The result is tested before it is read, because a source without digits gives no list at
    // all, which is different from an empty list.
    ASSERT_TRUE(lista);
    // List equality covers order and repeats, so a code listed by two rules has to appear twice,
    // as in "0 1070 1070".
    EXPECT_EQ(lista->valores, separa(c.codigos));
    EXPECT_EQ(lista->textos.size(), lista->valores.size());
    // The flag is independent of the list being empty: revenue that no rule matches still lists
    // "0" but reports false.
    EXPECT_EQ(lista->ofereceu, c.ofereceu);
}

// Position and year both matter here. The pension plans before 2022 end with 0, while the 2024
// rows start with it. Entity kind 8 appends 1111 1121 2111 2121 to the education codes, and 2025
// appends 3130 and 3140 to the Union revenue list of 2024.
INSTANTIATE_TEST_SUITE_P(Rules, ComplementoFonte, ::testing::Values(
    ComplementoCase{"PensionPlanBefore2022", 2021, "SP", "1.410", "D", "", "", 1, "1111 1121 1123 0", true},
    ComplementoCase{"FinancialPlanBefore2022", 2021, "SP", "1.420", "R", "", "", 1, "2111 2121 2123 0", true},
    ComplementoCase{"DetailPart97HasNoneBefore2022", 2021, "SP", "1.970", "D", "", "", 1, "", false},
    ComplementoCase{"DefaultGroupBefore2022", 2021, "SP", "1.100", "X", "", "", 1, "0 3110 3120", true},
    ComplementoCase{"EducationExpense", 2024, "SP", "1.500.0000", "D", "12.361", "", 1, "0 1001 1010", true},
    ComplementoCase{"EducationExpenseOfAPensionEntity", 2024, "SP", "1.500.0000", "D", "12.361", "", 8,
                    "0 1001 1010 1111 1121 2111 2121", true},
    ComplementoCase{"HealthExpense", 2024, "SP", "1.500.0000", "D", "10.301", "", 1, "0 1002 1010", true},
    ComplementoCase{"PropagExpenseWithoutNotApplicable", 2025, "SP", "1.722.0000", "D", "", "", 1,
                    "2301 2302 2303 2304 2305 2306 2307 2308 2309", true},
    ComplementoCase{"OtherKindOffersNothing", 2022, "SP", "1.500", "X", "", "", 1, "", false},
    ComplementoCase{"UnionRevenue2024", 2024, "SP", "1.600.0000", "R", "", "1.7.1.2.50.0.1", 1, "0 3101 3110 3111 3120 3121", true},
    ComplementoCase{"UnionRevenue2025AddsCommissionAndRapporteur", 2025, "SP", "1.600.0000", "R", "", "1.7.1.2.50.0.1", 1,
                    "0 3101 3110 3111 3120 3121 3130 3140", true},
    ComplementoCase{"TwoRulesListTheirEntryTwice", 2025, "SP", "1.540.0000", "R", "", "1.3.2.1.01.1.1", 1, "0 1070 1070", true},
    ComplementoCase{"RevenueOfNoRuleIsOnlyNotApplicable", 2024, "SP", "1.759.0000", "R", "", "9.9.9", 1, "0", false},
    ComplementoCase{"MatoGrossoDoSulHealthRevenue", 2024, "MS", "1.500.0000", "R", "", "1.9.2.2.99.0.1", 1, "0 1002 1010", true},
    ComplementoCase{"EducationRevenueOfTaxes", 2024, "SP", "1.500.0000", "R", "", "1.1.1.2.50", 1, "0 1001 1002 1010", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComplementoTexto, StateAmendmentsOfRevenueUseTheirOwnTextAndPlanTextsFollowTheYear)
{
    const auto receita = complementosFonte(2023, u"SP"_qs, u"1.621"_qs, u"R"_qs, QString(), u"1.7.2.1"_qs, 1);
    ASSERT_TRUE(receita);
    EXPECT_EQ(receita->valores, separa("0 3210 3211 3220 3221"));
    // Index 2 is 3211 in the list just checked. The revenue text has blanks around the hyphen
    // before "Calamidade", the expense text below has none.
    EXPECT_EQ(receita->textos[2], u"3211-Transf.Estados Emenda Parlam. individual - Calamidade Pública"_qs);
    const auto despesa = complementosFonte(2023, u"SP"_qs, u"1.621"_qs, u"D"_qs, QString(), QString(), 1);
    // The expense list is searched by code because its order is not checked in this test.
    EXPECT_EQ(despesa->textos[despesa->valores.indexOf(u"3211"_qs)], u"3211-Transf.Estados Emenda Parlam. individual-Calamidade Pública"_qs);
    // The same code 1111 carries one text in 2021 and a longer one in 2024, so texts cannot be
    // kept per code alone.
    EXPECT_EQ(complementosFonte(2021, u"SP"_qs, u"1.410"_qs, u"D"_qs, {}, {}, 1)->textos[0], u"1111-Plano Previdênciario - Poder Executivo"_qs);
    EXPECT_EQ(complementosFonte(2024, u"SP"_qs, u"1.500"_qs, u"D"_qs, {}, {}, 8)->textos[2],
              u"1111-Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)"_qs);
    const auto propag = complementosFonte(2025, u"SP"_qs, u"1.722"_qs, u"D"_qs, {}, {}, 1);
    EXPECT_TRUE(propag->textos[3].endsWith(u"Propag "_qs));   // the trailing blank is the system's own
    // Four digits and the hyphen make the five characters compared.
    EXPECT_EQ(propag->textos[0].left(5), u"2301-"_qs);
}

TEST(ComplementoPickList, ShortRulesOnTheSourceAndEntityKind)
{
    // For this source the picker starts a year later than the full rules: 2025 gives only 0, and
    // 2026 adds 2301 to 2309 after it.
    EXPECT_EQ(complementosPickList(2025, u"1.722"_qs, 1)->valores, separa("0"));
    EXPECT_FALSE(complementosPickList(2025, u"1.722"_qs, 1)->ofereceu);
    const auto propag = complementosPickList(2026, u"1.722"_qs, 1);
    EXPECT_EQ(propag->valores, separa("0 2301 2302 2303 2304 2305 2306 2307 2308 2309"));
    EXPECT_TRUE(propag->ofereceu);
    // The picker has an order of its own, with 1010 ahead of 1001, so the lists of the two
    // functions are not interchangeable.
    EXPECT_EQ(complementosPickList(2024, u"1.500"_qs, 8)->valores,
              separa("0 1010 1001 1002 1111 1121 1122 1123 1124 1125 1131 1132 1141 1151 "
                     "2111 2121 2122 2123 2124 2125 2131 2132 2141 2151"));
    // 545 leaves the picker's exclusion lists: both amendment groups come back
    EXPECT_EQ(complementosPickList(2025, u"1.545"_qs, 1)->valores,
              separa("0 5001 3110 3111 3120 3121 3130 3140 3210 3211 3220 3221"));
    const auto antes = complementosPickList(2021, u"1.500"_qs, 8);
    // Before 2022 the picker answers with a list that exists but is empty. The sources below,
    // without a single digit, get no list from either function.
    ASSERT_TRUE(antes);
    EXPECT_TRUE(antes->valores.isEmpty());
    EXPECT_FALSE(antes->ofereceu);
    for (const QString& vazia : {QString(), u" . . "_qs}) {
        EXPECT_FALSE(complementosPickList(2024, vazia, 1));
        EXPECT_FALSE(complementosFonte(2024, u"SP"_qs, vazia, u"R"_qs, {}, {}, 1));
    }
}

class ComplementoAlvo : public zumar::test::RulesDatabases {
protected:
    void SetUp() override
    {
        // The base class goes first, since the next line passes its acesso() to the rules object.
        RulesDatabases::SetUp();
        m_regras = std::make_unique<TPCASP>(u"SP"_qs, u"2024"_qs, acesso(), -1);
    }
    // A grid with the complement columns the screen has, each with its pick list.
    void grade(QTableView& view, QStandardItemModel& modelo, const QStringList& campos)
    {
        // Column 0 stays without a delegate, so the field at position c of campos is found in
        // column c + 1. A view does not take ownership of its delegates, which is why the view is
        // handed to each one.
        modelo.setColumnCount(static_cast<int>(campos.size()) + 1);
        view.setModel(&modelo);
        for (int c = 0; c < campos.size(); ++c)
            view.setItemDelegateForColumn(c + 1, new ColunaPickList(campos[c], &view));
    }
    static QStringList pickList(QTableView& view, int coluna)
    {
        // The unchecked cast holds only for columns that grade() filled, that is from 1 on; column
        // 0 has no delegate to read.
        return static_cast<ColunaPickList*>(view.itemDelegateForColumn(coluna))->pickList;
    }
    std::unique_ptr<TPCASP> m_regras;
};

TEST_F(ComplementoAlvo, EachTargetKindReceivesWhatItHolds)
{
    ComboValores combo;
    QComboBox simples;
    // This earlier item shows later whether the combo was left alone or refilled.
    simples.addItem(u"antes"_qs);
    QStringList codigos;
    EXPECT_TRUE(m_regras->carregaComplementoFonte(&combo, u"1.500.0000"_qs, u"D"_qs, u"12.361"_qs, QString(), 1));
    // True here reports that the rules offered something, not that the widget changed: the plain
    // combo keeps its single item.
    EXPECT_TRUE(m_regras->carregaComplementoFonte(&simples, u"1.500.0000"_qs, u"D"_qs, u"12.361"_qs, QString(), 1));
    EXPECT_TRUE(m_regras->carregaComplementoFonte(&codigos, u"1.500.0000"_qs, u"D"_qs, u"12.361"_qs, QString(), 1));
    ASSERT_EQ(combo.count(), 3);
    // The value of this entry is "0" while its text pads the code to four digits.
    EXPECT_EQ(combo.itemText(0), u"0000-Não se Aplica"_qs);
    combo.setCurrentIndex(1);
    // The value combo gives back the bare code of the chosen row, not its text.
    EXPECT_EQ(combo.valorAtual(), u"1001"_qs);
    EXPECT_EQ(simples.count(), 1);   // a plain combo takes only the picker's texts
    EXPECT_EQ(codigos, separa("0 1001 1010"));

    EXPECT_TRUE(m_regras->carregaPickListComplementoFonte(&simples, u"1.718"_qs, 1));
    // The picker offers two entries for this source, so a count of 2 also proves that "antes" was
    // replaced.
    EXPECT_EQ(simples.count(), 2);
    EXPECT_EQ(simples.itemText(1), u"1001-Identificação das despesas com manutenção e desenvolvimento do ensino"_qs);
    EXPECT_TRUE(m_regras->carregaPickListComplementoFonte(&codigos, u"1.718"_qs, 1));
    EXPECT_EQ(codigos, separa("0 1001 1010"));   // the picker leaves string lists alone
}

TEST_F(ComplementoAlvo, TheGridColumnOfTheComplementGetsThePickList)
{
    QTableView descricao;
    QStandardItemModel modeloDescricao;
    // The description column is named in lower case here and in upper case in the second grid; the
    // lower-case name has to be recognised.
    grade(descricao, modeloDescricao, {u"HISTORICO"_qs, u"desc_compfr_stn"_qs});
    EXPECT_TRUE(m_regras->carregaComplementoFonte(&descricao, u"1.500"_qs, u"D"_qs, u"10"_qs, QString(), 1));
    EXPECT_EQ(pickList(descricao, 2).size(), 3);
    EXPECT_TRUE(pickList(descricao, 1).isEmpty());
    // The answer is true although this grid has no code column to fill. The picker would have
    // brought two entries, so the three found next are still those of the call before.
    EXPECT_TRUE(m_regras->carregaPickListComplementoFonte(&descricao, u"1.718"_qs, 1));
    EXPECT_EQ(pickList(descricao, 2).size(), 3);   // the picker serves the code column only
    EXPECT_EQ(pickList(descricao, 2)[1], complementosFonte(2024, u"SP"_qs, u"1.500"_qs, u"D"_qs, u"10"_qs, {}, 1)->textos[1]);

    QTableView codigo;
    QStandardItemModel modeloCodigo;
    grade(codigo, modeloCodigo, {u"COMPFR_STN"_qs, u"DESC_COMPFR_STN"_qs});
    EXPECT_TRUE(m_regras->carregaPickListComplementoFonte(&codigo, u"1.718"_qs, 1));
    EXPECT_EQ(pickList(codigo, 1).size(), 2);
    EXPECT_TRUE(pickList(codigo, 2).isEmpty());

    // editing a cell offers the pick list and stores the chosen text
    modeloCodigo.setRowCount(1);
    auto* coluna = static_cast<ColunaPickList*>(codigo.itemDelegateForColumn(1));
    // The row has to exist before this, or the index would be invalid and nothing could be stored
    // in the cell.
    const QModelIndex celula = modeloCodigo.index(0, 1);
    // The editor gets no parent widget, so the unique_ptr is its only owner.
    std::unique_ptr<QWidget> editor(coluna->createEditor(nullptr, {}, celula));
    auto* escolha = qobject_cast<QComboBox*>(editor.get());
    ASSERT_TRUE(escolha);
    escolha->setCurrentIndex(1);
    coluna->setModelData(escolha, &modeloCodigo, celula);
    EXPECT_EQ(modeloCodigo.data(celula).toString(), u"1001-Identificação das despesas com manutenção e desenvolvimento do ensino"_qs);
}

TEST_F(ComplementoAlvo, NoSourceLeavesTheTargetAloneAndNoTargetKeepsTheAnswer)
{
    ComboValores combo;
    // Carries a value as well as a text, as the entries the rules add do.
    combo.addItem(u"antes"_qs, u"9"_qs);
    // Without a source the call stops before touching the target. With a source but an unknown
    // kind it also returns false, yet clears the combo, so the return value alone does not tell
    // the two cases apart.
    EXPECT_FALSE(m_regras->carregaComplementoFonte(&combo, u" . "_qs, u"D"_qs, QString(), QString(), 1));
    EXPECT_EQ(combo.count(), 1);
    EXPECT_FALSE(m_regras->carregaComplementoFonte(&combo, u"1.500"_qs, u"X"_qs, QString(), QString(), 1));
    EXPECT_EQ(combo.count(), 0);   // emptied: no rule of another kind
    // no target to fill: the answer is still the rules'
    EXPECT_TRUE(m_regras->carregaComplementoFonte(static_cast<QObject*>(nullptr), u"1.500"_qs, u"D"_qs, QString(), QString(), 1));
}

} // namespace
