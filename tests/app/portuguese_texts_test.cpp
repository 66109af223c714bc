#include "core/portuguese_texts.h"
#include "support/qt_printers.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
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

// The folder chooser and the print preview are Qt's own: Qt's Brazilian translations speak
// for them, while the table keeps its own texts ("Ok", not Qt's "OK").
TEST(PortugueseTexts, QtsOwnDialogsSpeakPortuguese)
{
    zumar::instalaTextosPortugues();
    QFileDialog pastas;
    pastas.setOption(QFileDialog::DontUseNativeDialog);
    pastas.setFileMode(QFileDialog::Directory);
    EXPECT_EQ(pastas.findChild<QLabel*>(u"lookInLabel"_qs)->text(), u"Procurar em:"_qs);
    EXPECT_EQ(pastas.findChild<QToolButton*>(u"newFolderButton"_qs)->toolTip(), u"Criar nova pasta"_qs);
    EXPECT_EQ(pastas.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->text(), u"Es&colher"_qs);

    QPrinter impressora;
    QPrintPreviewDialog previa(&impressora);
    QStringList textos;
    for (const QAction* acao : previa.findChildren<QAction*>())
        textos << acao->text();
    EXPECT_TRUE(textos.contains(u"Próxima página"_qs)) << textos.join(u", "_qs).toStdString();
    EXPECT_FALSE(textos.contains(u"Next page"_qs));

    QDialogButtonBox botoes(QDialogButtonBox::Ok);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Ok)->text(), u"Ok"_qs);
}

} // namespace
