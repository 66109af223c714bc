/*
 * Pins down the results of the free helper functions for text, dates, rounding, form state and
 * version. The text, date and rounding cases compare plain values, while the form test builds one
 * parent widget with a child for each rule and sends it through view mode and then edit mode, so
 * the second half depends on the state the first half left.
 */
#include "core/helpers.h"

#include "core/data/error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zumar;

namespace {

TEST(Helpers, TextCleanUp)
{
    EXPECT_EQ(preencheZerosDireita(u"12"_qs, 5), u"12000"_qs);
    EXPECT_EQ(preencheZerosDireita(u"123456"_qs, 4), u"1234"_qs);
    EXPECT_EQ(removeAcentosAnsi(u"Ação & Cia."_qs), u"Acao E Cia."_qs);
    // The comma turns into a space, which joins the one already there: hence two spaces before
    // "2o".
    EXPECT_EQ(removeAcentosAnsi(u"Nº 5, 2º"_qs), u"No 5  2o"_qs);
    EXPECT_EQ(removeAcentosAnsi(u"ÀÜü°ª\"‡ñÑ€"_qs), u"AUuoa cñÑ€"_qs);
    EXPECT_EQ(somenteNumeros(u"12.345-6/7"_qs), u"1234567"_qs);
    EXPECT_EQ(somenteNumeros(u"00123"_qs), u"00123"_qs);
    // Without digits the result is a null string, which is stricter than an empty one.
    EXPECT_TRUE(somenteNumeros(u"x"_qs).isNull());
    EXPECT_TRUE(somenteNumeros(QString()).isNull());
    EXPECT_EQ(removeQuebrasLinha(u"a\r\nb\nc"_qs), u"abc"_qs);
}

TEST(Helpers, LastDayOfMonth)
{
    EXPECT_EQ(ultimoDiaMes(u"2"_qs, u"2024"_qs), u"29"_qs);
    // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
    EXPECT_EQ(ultimoDiaMes(u"02"_qs, u"1900"_qs), u"28"_qs);
    EXPECT_EQ(ultimoDiaMes(u"02"_qs, u"2000"_qs), u"29"_qs);
    EXPECT_EQ(ultimoDiaMes(u"4"_qs, u"2026"_qs), u"30"_qs);
    EXPECT_EQ(ultimoDiaMes(u"12"_qs, u"2026"_qs), u"31"_qs);
    // A numeric month out of range gives an empty string, while text that is no number throws.
    EXPECT_EQ(ultimoDiaMes(u"13"_qs, u"2026"_qs), QString());
    EXPECT_THROW(ultimoDiaMes(u"x"_qs, u"2026"_qs), Error);
}

TEST(Helpers, RoundingIsDecimalOnTheStoredValue)
{
    EXPECT_DOUBLE_EQ(arredonda(2.675, 2), 2.67);   // the stored double lies below 2.675
    EXPECT_DOUBLE_EQ(arredonda(0.125, 2), 0.13);   // exact half: away from zero
    EXPECT_DOUBLE_EQ(arredonda(-0.125, 2), -0.13);
    EXPECT_DOUBLE_EQ(arredonda(1234.5, 0), 1235.0);
    // Scaling 1e20 by 100 would overflow a 64-bit integer, so large values must come back
    // unchanged.
    EXPECT_DOUBLE_EQ(arredonda(1e20, 2), 1e20);
}

TEST(Helpers, ViewAndEditModes)
{
    QWidget form;
    auto* edit = new QLineEdit(u"texto"_qs, &form);
    auto* bound = new QLineEdit(u"ligado"_qs, &form);
    bound->setProperty("dataAware", true);
    auto* memo = new QPlainTextEdit(u"memo"_qs, &form);
    auto* keptMemo = new QPlainTextEdit(u"fica"_qs, &form);
    // The tag value 99 exempts this memo from being cleared.
    keptMemo->setProperty("tag", 99);
    auto* combo = new QComboBox(&form);
    combo->addItems({u"a"_qs, u"b"_qs});
    combo->setCurrentIndex(1);
    auto* check = new QCheckBox(&form);
    auto* grid = new QTableView(&form);
    auto* ok = new QPushButton(&form);
    ok->setObjectName(u"btnOk"_qs);
    auto* novo = new QPushButton(&form);

    desabilitaCampos(&form);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(bound->text(), u"ligado"_qs);   // data-bound edits keep their value
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(keptMemo->toPlainText(), u"fica"_qs);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(232, 232, 232));
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_FALSE(ok->isEnabled());
    // The grid and the button without a name move opposite to the input fields and btnOk, here and
    // again after habilitaCampos().
    EXPECT_TRUE(novo->isEnabled());

    // Fills the edit again, so that finding it empty afterwards proves that edit mode clears it
    // too.
    edit->setText(u"x"_qs);
    habilitaCampos(&form);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(novo->isEnabled());
}

TEST(Helpers, VersionComesFromTheBuild)
{
    EXPECT_EQ(versaoExe(), QString::fromLatin1(ZUMAR_VERSION));
}

} // namespace
