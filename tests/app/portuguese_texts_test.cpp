#include "core/portuguese_texts.h"
#include "support/qt_printers.h"

#include <QPushButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

TEST(PortugueseTexts, QtsOwnButtonsSpeakPortuguese)
{
    zumar::instalaTextosPortugues();
    QMessageBox box(QMessageBox::Question, u"Atenção"_qs, u"Continuar?"_qs, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), u"&Sim"_qs);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), u"&Não"_qs);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), u"Ok"_qs);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"Cancelar"_qs);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text(), u"Fechar"_qs);
}

} // namespace
