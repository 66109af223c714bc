/*
 * Checks which widgets of the generator screen the application's style draws and which keep the
 * look of their style sheet. The style is installed once for the suite, before the test builds its
 * screen, and is then asked about each widget by name. Pixels grabbed from a button and a progress
 * bar confirm the answer on what is really painted.
 */
#include "generator_fixture.h"

#include "controls/xp_colors.h"
#include "controls/xp_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace zumar;
using zumar::test::GeneratorScreen;

namespace {

// The generator screen under the program's styler: an executable of its own, since it installs
// the application's style.
class GeneratorLook : public GeneratorScreen {
protected:
    static void SetUpTestSuite()
    {
        // The pointer is static and tested first, so the style is installed only once in the
        // process.
        if (!s_style)
            s_style = controls::instalaEvXPStyle1();
    }

    template <typename W>
    W* filho(const char* nome) const
    {
        return m_tela->findChild<W*>(QLatin1String(nome));
    }

    static controls::TEvXPStyle* s_style;
};

controls::TEvXPStyle* GeneratorLook::s_style = nullptr;

} // namespace

TEST_F(GeneratorLook, InputsTakeTheLookAndTheStyleSheetBarsKeepTheirs)
{
    abre(2026);
    m_tela->resize(1002, 803);
    m_tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_tela));
    for (const char* nome : {"cbRef", "CbEnt", "EdtLocal", "edtCpfContrInterno", "sb", "lstArqs", "pgGeracao",
                             "RzBitBtn1", "RzBitBtn2", "grpModulo_I", "chkEmpenho"})
        EXPECT_TRUE(s_style->estilizado(filho<QWidget>(nome))) << nome;
    EXPECT_FALSE(s_style->estilizado(filho<QProgressBar>("p3")));

    auto* gerar = filho<QPushButton>("RzBitBtn1");
    // The middle of the top row lies on the border and away from the corners.
    EXPECT_EQ(gerar->grab().toImage().pixelColor(gerar->width() / 2, 0), controls::cor(controls::clBtnBorder));
    auto* barra = filho<QProgressBar>("p3");
    EXPECT_NE(barra->grab().toImage().pixelColor(barra->width() / 2, 0), controls::cor(controls::clProgressBorder));
}
