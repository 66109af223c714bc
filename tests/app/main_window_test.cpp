#include "app/main_window.h"
#include "core/data/design_flags.h"
#include "core/dm.h"
#include "core/installation.h"
#include "core/startup.h"
#include "engine/generator_screen.h"
#include "engine/log/log_file.h"
#include "engine/log/report_preview.h"
#include "telemetry/facade.h"
#include "telemetry/tracker.h"
#include "support/analytics_server.h"
#include "support/installed_program.h"
#include "support/qt_printers.h"
#include "support/recording_messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zumar;
using zumar::app::TFrmPrincipalZUMAR;

namespace {

class MainWindow : public ::testing::Test {
protected:
    // The start reads ZUMAR.INI again: the hand-off folder is the installed program's own.
    void SetUp() override { iniciaModulos({u"zumar"_qs}); }
    // The window goes first, while the modules it uses are still running. The flags are
    // process-wide, so they return to their defaults here; otherwise the developer start of one
    // test would carry over into the next.
    void TearDown() override
    {
        m_window.reset();
        finalizaModulos();
        DesignFlags::current() = DesignFlags{};
    }
    // The flags must be set before FormCreate runs. ASSERT_TRUE needs a void function and leaves
    // only this helper, so after a failure the calling test still continues, with a window that
    // was never shown.
    void developerStart()
    {
        DesignFlags::current() = DesignFlags::fromArguments({u"zumar"_qs, u"krdo"_qs, u"design"_qs});
        m_window = std::make_unique<TFrmPrincipalZUMAR>();
        ASSERT_TRUE(m_window->FormCreate());
        m_window->show();
    }
    // The name must belong to an existing QLabel, because the result of findChild is used without
    // a null check.
    QString label(const char* name) const { return m_window->findChild<QLabel*>(QLatin1String(name))->text(); }
    // Counts only visible children: a closed subwindow may still be in the area's list while
    // hidden, and it must not count as open.
    int children() const
    {
        int visible = 0;
        for (const QMdiSubWindow* sub : m_window->area()->subWindowList())
            visible += sub->isVisible();
        return visible;
    }

    // Members are built before SetUp, so the installed program is in place when the modules start.
    // They outlive TearDown and are destroyed in reverse order.
    test::InstalledProgram m_program;
    test::RecordingMessages m_messages;
    std::unique_ptr<TFrmPrincipalZUMAR> m_window;
};

TEST_F(MainWindow, ShowsTheFiscalYearAndTheClient)
{
    developerStart();
    EXPECT_EQ(label("Exerc"), u"Ex: 2026"_qs);
    EXPECT_EQ(label("Scliente"), u"PREFEITURA MUNICIPAL DE SÃO JOÃO"_qs);
    EXPECT_EQ(label("lblAno"), u"SIAP 2026"_qs);
    EXPECT_TRUE(label("VRS").startsWith(u"Vrs: "_qs));
    EXPECT_TRUE(m_window->windowTitle().startsWith(u"KRDO 8.0 - MÓDULO ZUM/AR - Atualizado dia "_qs));
    EXPECT_TRUE(m_window->windowTitle().endsWith(u" (Debug)"_qs));
}

TEST_F(MainWindow, ARefusedHandOffEndsTheProgram)
{
    // No developer start here, so the flags hold their defaults. The window is local and is gone
    // before TearDown finalizes the modules; m_window stays null, which reset accepts.
    TFrmPrincipalZUMAR window;
    EXPECT_FALSE(window.FormCreate());
    EXPECT_TRUE(terminoSolicitado());
    EXPECT_FALSE(m_messages.shown().empty());
}

// Each parameter command shows its screen modally, over the main window, and frees it.
TEST_F(MainWindow, ParameterCommandsShowTheirScreensModally)
{
    developerStart();
    // botao and tela are object names, of the button and of the dialog it opens; texto is the
    // caption, stored as UTF-8.
    struct Comando { const char* botao; const char* texto; const char* tela; };
    const Comando comandos[] = {
        {"SpeedButton11", "Unidade Gestora", "FTolveEntidade"},
        {"btntiporetencao", "Tipo Retenção", "frmretencao"},
        {"btnJulgamento_Contas", "Julgamento Contas", "frmJulgamento_Contas"},
    };
    for (const Comando& c : comandos) {
        SCOPED_TRACE(c.botao);
        auto* botao = m_window->findChild<QToolButton*>(QLatin1String(c.botao));
        ASSERT_NE(botao, nullptr);
        EXPECT_EQ(botao->text(), QString::fromUtf8(c.texto));
        QString aberta;
        // Queued before the click because a modal screen blocks click() until it closes. The timer
        // fires inside the dialog's own event loop, notes its name and rejects it, which lets
        // click() return.
        QTimer::singleShot(0, [&aberta] {
            if (auto* tela = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                aberta = tela->objectName();
                tela->reject();
            }
        });
        botao->click();
        EXPECT_EQ(aberta, QLatin1String(c.tela));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The screen must not have been added to the MDI area either.
        EXPECT_EQ(children(), 0);
    }
}

TEST_F(MainWindow, TheGeneratorOpensAsTheOnlyMaximizedChild)
{
    developerStart();
    m_window->SpeedButton3Click();
    ASSERT_EQ(children(), 1);
    QMdiSubWindow* first = m_window->area()->subWindowList().constFirst();
    EXPECT_TRUE(first->isMaximized());
    EXPECT_NE(qobject_cast<engine::TFrmGerador*>(first->widget()), nullptr);
    EXPECT_FALSE(m_window->findChild<QWidget*>(u"PCenter"_qs)->isVisible());

    m_window->SpeedButton3Click();   // a new screen replaces the open one
    QCoreApplication::processEvents();
    EXPECT_EQ(children(), 1);

    m_window->SpeedButton1Click();   // "Sair" with a screen open closes only the screen
    QCoreApplication::processEvents();
    EXPECT_EQ(children(), 0);
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_TRUE(m_window->findChild<QWidget*>(u"PCenter"_qs)->isVisible());

    // The answer is set before the click that asks the question. No message had been recorded up
    // to here, so the single one expected below comes from this second "Sair".
    m_messages.answer(Botao::Nao);
    m_window->SpeedButton1Click();
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].texto, u"Deseja Finalizar o Módulo ZUM/AR?"_qs);
}

TEST_F(MainWindow, ErrorLogCommandShowsTheStoredLogOrSaysThereIsNone)
{
    developerStart();
    m_window->SpeedButton7Click();
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].texto, u"Não há registros de Log!"_qs);
    EXPECT_EQ(DM->CdsLog.recordCount(), 0);

    // A separate data set, not the one in DM. It reaches DM->CdsLog only by being written to the
    // log file and read back by the command, so the count going from 0 to 1 proves the round trip.
    data::DataSet log(u"CdsLog"_qs);
    defineCamposLog(log);
    log.createDataSet();
    log.append();
    log.setValue(u"ARQUIVO"_qs, u"Empenho.xml"_qs);
    log.setValue(u"TIPOERRO"_qs, u"Impeditivo"_qs);
    log.setValue(u"PROBLEMA"_qs, u"Número do processo vazio!"_qs);
    log.setValue(u"CORRECAO"_qs, u"Informe o processo no empenho."_qs);
    log.post();
    errorlog::gravaLog(log, errorlog::getCaminhoLogXML());

    int previews = 0;
    // Counts previews in place of showing them. The lambda holds a reference to a local, so an
    // empty function is installed again right after the click.
    errorlog::PreviewSeam::instala([&](QPrinter&, const errorlog::PreviewSeam::Pintor&) { ++previews; });
    m_window->SpeedButton7Click();
    errorlog::PreviewSeam::instala({});
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(DM->CdsLog.recordCount(), 1);
    EXPECT_EQ(DM->CdsLog.text(u"PROBLEMA"_qs), u"Número do processo vazio!"_qs);
}

} // namespace

namespace {

// One page view per show of the main window and of the generator screen by the program; a
// restore of the main window from the task bar (the window system's show, which reaches the
// generator inside it too) reports none.
TEST_F(MainWindow, EachShowByTheProgramReportsOnePageView)
{
    // Declared before libera, so it is destroyed after it: the tracker is released while the
    // server still exists, even when an ASSERT leaves the test early.
    test::ServidorColeta servidor;
    Installation::current().analyticsMeasurementId = u"G-ABCDE12345"_qs;
    Installation::current().analyticsAddress = servidor.endereco();
    struct Libera {
        ~Libera() { telemetry::liberaAnalytics(); }
    } libera;
    telemetry::TGoogleAnalytics* rastreador = telemetry::obtemAnalytics();
    ASSERT_NE(rastreador, nullptr);
    rastreador->UserID(u"ana"_qs);

    developerStart();
    m_window->findChild<QToolButton*>(u"SpeedButton3"_qs)->click();
    ASSERT_EQ(children(), 1);
    QCoreApplication::processEvents();
    m_window->setWindowState(Qt::WindowMinimized);
    m_window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();

    ASSERT_TRUE(servidor.esperaPaginas(u"TFrmPrincipalZUMAR"_qs, 1));
    ASSERT_TRUE(servidor.esperaPaginas(u"TFrmGerador"_qs, 1));
    // Waiting for one page proves only that at least one came. This event is sent last, so once it
    // has arrived a surplus page view sent earlier should have been counted too.
    rastreador->Event(u"marca"_qs);
    ASSERT_TRUE(servidor.esperaMarca(u"marca"_qs));
    EXPECT_EQ(servidor.paginas(u"TFrmPrincipalZUMAR"_qs), 1);
    EXPECT_EQ(servidor.paginas(u"TFrmGerador"_qs), 1);
}

} // namespace
namespace {

// Regression: at 1024x768 the overall bar of a stopped run cut its text ("elada: 68 de 106 arq")
// and its caption took four lines. On either screen the bar's text, its caption (two lines at
// most) and the legend beside them are drawn whole.
TEST_F(MainWindow, TheGeneratorsProgressIsWholeOnSmallAndLargeScreens)
{
    developerStart();
    // The same window serves both sizes; on the second pass the click replaces the generator
    // opened on the first.
    for (const QSize tela : {QSize(1024, 768), QSize(1600, 1000)}) {
        m_window->resize(tela);
        m_window->SpeedButton3Click();
        QCoreApplication::processEvents();
        auto* gerador = m_window->findChild<engine::TFrmGerador*>();
        ASSERT_NE(gerador, nullptr);
        auto* barra = gerador->findChild<QProgressBar*>(u"p3"_qs);
        QLabel* rotulo = nullptr;
        for (QLabel* l : gerador->findChildren<QLabel*>())
            if (l->text().startsWith(u"Progresso Geral"_qs))
                rotulo = l;
        ASSERT_TRUE(barra && rotulo);
        // With these values the format gives, for example, "Cancelada: 68 de 106 arquivos".
        barra->setMaximum(106);
        barra->setValue(68);
        for (const QString& parada : {u"Cancelada: "_qs, u"Interrompida: "_qs}) {
            barra->setFormat(parada + u"%v de %m arquivos"_qs);   // as a stopped run leaves it
            SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(tela.width()).arg(tela.height()).arg(barra->text()).toStdString());
            // Keeps 4 pixels spare: a text 200 pixels wide needs a bar of at least 204.
            EXPECT_LE(barra->fontMetrics().horizontalAdvance(barra->text()) + 4, barra->width());
        }
        // Wraps the text at the label's inner width and compares the space it takes. Too many
        // lines exceed the height, while a single word too long to wrap exceeds the width, so both
        // are checked.
        const auto inteiro = [](const QLabel* texto) {
            const QFontMetrics fm = texto->fontMetrics();
            const QRect ocupa = fm.boundingRect(texto->contentsRect(), Qt::TextWordWrap, texto->text());
            return ocupa.height() <= texto->contentsRect().height() && ocupa.width() <= texto->contentsRect().width();
        };
        EXPECT_TRUE(inteiro(rotulo)) << rotulo->size().width() << "x" << rotulo->size().height();
        const QFontMetrics fm = rotulo->fontMetrics();
        // With a line spacing of 15 pixels the limit is 30, which two lines meet and a third would
        // break.
        EXPECT_LE(fm.boundingRect(rotulo->contentsRect(), Qt::TextWordWrap, rotulo->text()).height(), 2 * fm.lineSpacing());
        for (const QLabel* legenda : gerador->findChild<QWidget*>(u"pnlLegenda"_qs)->findChildren<QLabel*>())
            if (!legenda->text().isEmpty()) {
                EXPECT_TRUE(inteiro(legenda)) << legenda->text().toStdString();
            }
    }
}

} // namespace
