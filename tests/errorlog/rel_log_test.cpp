/*
 * Prints the error log for real and reads the pages back as text. The fixture takes over the
 * report's preview step, turns the printer it receives into a PDF writer and lets the report paint
 * into a temporary directory; pdftotext then gives one string per page for the checks. Cases
 * differ in the rows fed in and in the detail layout asked for. The last test leaves the seam
 * empty and meets the modal preview dialog from a timer instead. The program pdftotext must be
 * found on the path, and a QApplication must already exist.
 */
#include "engine/log/rel_log.h"

#include "engine/log/report_preview.h"
#include "log_fixture.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>

using namespace zumar;
using zumar::errorlog::Detalhe;
using zumar::test::LogRow;
using zumar::test::makeLog;

namespace {

const QString kTitle = QStringLiteral("Log de Erros da Geração de Arquivos do ZUM/AR");

// Waits for the program to end and returns its output decoded as UTF-8. The checks are non-fatal:
// a missing program or a non-zero exit code fails the test, but the caller still gets whatever was
// read.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Renders the report through the preview seam into a PDF, on the printer the report set up.
class Report : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The page layout is copied before the switch to PDF, so that the size and margin checks
        // see what the report itself set. Format and file name must both be in place before the
        // painting starts, since an active printer does not take such changes.
        errorlog::PreviewSeam::instala([this](QPrinter& printer, const errorlog::PreviewSeam::Pintor& pinta) {
            m_layout = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            pinta(printer);
        });
    }
    // The installed lambda holds this fixture's `this`, so it must be gone before the fixture is.
    void TearDown() override { errorlog::PreviewSeam::instala({}); }

    QString pdf() const { return m_dir.filePath(QStringLiteral("log.pdf")); }

    // The text of each page, as pdftotext reads it (it ends every page with a form feed).
    QStringList pages(const data::DataSet& log, Detalhe detalhe)
    {
        errorlog::RelLog(log, detalhe).imprime();
        QStringList result = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf(), QStringLiteral("-")})
                                 .split(u'\f');
        // Two pages arrive as "one\ftwo\f", which splits into three parts; the empty one after the
        // last form feed is dropped.
        result.removeLast();
        return result;
    }

    QTemporaryDir m_dir;
    QPageLayout m_layout;
};

TEST_F(Report, PutsEachFileOnItsOwnPageGroupedByKind)
{
    const data::DataSet log = makeLog({
        {"Empenho.xml", "Impeditivo", "Número do processo vazio! Empenho 2026/000000123", "Informe o processo na tela de Empenhos."},
        {"Empenho.xml", "Indicativo", "Ação sem função definida", "Corrija a Ação na tela de Orçamento."},
        {"Liquidação.xml", "Indicativo", "Liquidação sem nota fiscal", "Informe a nota na tela de Liquidação."},
    });

    const QStringList text = pages(log, Detalhe::DuasLinhas);

    // Fatal, because both pages are indexed below.
    ASSERT_EQ(text.size(), 2) << text.join("<FF>").toStdString();
    for (const QString& page : text) {
        EXPECT_TRUE(page.contains(kTitle)) << page.toStdString();
        EXPECT_EQ(page.count(QStringLiteral("Arquivo:")), 1) << page.toStdString();
    }
    const QString& first = text[0];
    for (const char* expected : {"Empenho.xml", "Tipo de Erro:", "Problema", "Solução", "Número do processo vazio! Empenho 2026/000000123",
                                 "Informe o processo na tela de Empenhos.", "Ação sem função definida", "Corrija a Ação na tela de Orçamento."})
        EXPECT_TRUE(first.contains(QString::fromUtf8(expected))) << expected << "\n" << first.toStdString();
    EXPECT_LT(first.indexOf(QStringLiteral("Impeditivo")), first.indexOf(QStringLiteral("Indicativo")));
    EXPECT_FALSE(first.contains(QStringLiteral("Liquidação")));
    EXPECT_TRUE(text[1].contains(QStringLiteral("Liquidação.xml")));
    EXPECT_TRUE(text[1].contains(QStringLiteral("Liquidação sem nota fiscal")));
    EXPECT_FALSE(text[1].contains(QStringLiteral("Empenho")));

    EXPECT_EQ(m_layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(m_layout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(m_layout.margins(QPageLayout::Millimeter), QMarginsF(6.35, 6.35, 6.35, 6.35));
}

// Rows of one file and one kind, numbered from 1, so the last number tells whether the whole group
// was printed: 10 rows end with "Impedimento 10 sem conta".
std::vector<LogRow> rows(const QString& tipo, int count, const QString& prefix)
{
    std::vector<LogRow> result;
    for (int i = 1; i <= count; ++i)
        result.push_back({"Pagamento.xml", tipo, QStringLiteral("%1 %2 sem conta").arg(prefix).arg(i), "Informe a conta."});
    return result;
}

// A page holds 12 detail bands of the engines' copy and 24 of the main copy; the first kind
// group leaves too little room for the second, which moves whole to the next page.
struct KeepTogetherCase {
    const char* name;
    Detalhe detalhe;
    // With the three rows of the second group added, the page overflows: 10 + 3 is more than 12,
    // and 23 + 3 is more than 24.
    int firstGroupRows;
};

// GoogleTest finds this by argument lookup and shows the case by its name instead of its raw
// bytes.
void PrintTo(const KeepTogetherCase& c, std::ostream* os) { *os << c.name; }

// Report already brings the Test base, so the parameter interface is added alone; TestWithParam
// would bring that base a second time.
class KeepTogether : public Report, public ::testing::WithParamInterface<KeepTogetherCase> {};

TEST_P(KeepTogether, KindGroupThatFitsAPageIsNotSplit)
{
    std::vector<LogRow> all = rows("Impeditivo", GetParam().firstGroupRows, "Impedimento");
    for (const LogRow& row : rows("Indicativo", 3, "Indicio"))
        all.push_back(row);

    const QStringList text = pages(makeLog(all), GetParam().detalhe);

    ASSERT_EQ(text.size(), 2);
    EXPECT_TRUE(text[0].contains(QStringLiteral("Impedimento %1 sem conta").arg(GetParam().firstGroupRows)));
    EXPECT_FALSE(text[0].contains(QStringLiteral("Indicativo")));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(text[1].contains(QStringLiteral("Indicio %1 sem conta").arg(i))) << text[1].toStdString();
    // The group's heading has to move along with its rows.
    EXPECT_TRUE(text[1].contains(QStringLiteral("Tipo de Erro:")));
}

INSTANTIATE_TEST_SUITE_P(Copies, KeepTogether, ::testing::Values(
    KeepTogetherCase{"EnginesCopy", Detalhe::DuasLinhas, 10},
    KeepTogetherCase{"MainCopy", Detalhe::UmaLinha, 23}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Report, KindGroupLongerThanAPageFlowsOnWithoutABlankPage)
{
    const QStringList text = pages(makeLog(rows("Impeditivo", 30, "Impedimento")), Detalhe::DuasLinhas);

    // 30 rows at 12 to a page make 12 + 12 + 6. Moving the group to a fresh page first, as is done
    // for one that fits, would add a page.
    ASSERT_EQ(text.size(), 3);
    EXPECT_TRUE(text[0].contains(QStringLiteral("Impedimento 1 sem conta")));
    EXPECT_TRUE(text[2].contains(QStringLiteral("Impedimento 30 sem conta")));
    // The label is printed once per row, so 30 means that no row was lost or repeated at a page
    // break.
    EXPECT_EQ(text.join(QString()).count(QStringLiteral("Problema")), 30);
}

// 255 characters fit in the two lines of the engines' copy; the main copy's single line
// holds the start only.
TEST_F(Report, LongTextsWrapInTheEnginesCopyAndAreCutInTheMainCopy)
{
    // The loop stops at 238 characters (6 + 29 × 8) and the last word brings it to 249, inside the
    // bounds asserted below. That last word occurs once, so finding it proves the end of the text
    // was printed.
    QString problem = QStringLiteral("Início");
    while (problem.size() < 236)
        problem += QStringLiteral(" palavra");
    problem += QStringLiteral(" derradeira");
    ASSERT_GE(problem.size(), 245);
    ASSERT_LE(problem.size(), 255);
    const data::DataSet log = makeLog({{"Empenho.xml", "Impeditivo", problem, "Correção curta"}});

    const QString wrapped = pages(log, Detalhe::DuasLinhas).join(QString());
    EXPECT_TRUE(wrapped.contains(QStringLiteral("Início palavra")));
    EXPECT_TRUE(wrapped.contains(QStringLiteral("derradeira"))) << wrapped.toStdString();

    const QString single = pages(log, Detalhe::UmaLinha).join(QString());
    EXPECT_TRUE(single.contains(QStringLiteral("Início palavra")));
    EXPECT_FALSE(single.contains(QStringLiteral("derradeira"))) << single.toStdString();
    EXPECT_TRUE(single.contains(QStringLiteral("Correção curta")));
}

TEST_F(Report, EmptyOrNeverOpenedLogPrintsTheTitleOnly)
{
    data::DataSet neverOpened = makeLog({});
    // makeLog returns an open data set, so closing it gives the report one that is not active.
    neverOpened.close();
    const data::DataSet empty = makeLog({});
    for (const data::DataSet* log : std::array<const data::DataSet*, 2>{&neverOpened, &empty}) {
        const QStringList text = pages(*log, Detalhe::UmaLinha);
        ASSERT_EQ(text.size(), 1);
        EXPECT_TRUE(text[0].contains(kTitle));
        EXPECT_FALSE(text[0].contains(QStringLiteral("Arquivo:")));
    }
}

TEST(ReportPreview, OpensMaximisedAtActualSize)
{
    const data::DataSet log = makeLog({{"Empenho.xml", "Impeditivo", "Número vazio", "Informe o número"}});
    bool seen = false;
    // Queued before the call that blocks: the timer fires inside the dialog's own event loop,
    // where the dialog is the active modal widget.
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // Another modal widget is closed here, as it would otherwise keep the test waiting.
        if (!dialog) {
            ADD_FAILURE() << "no preview dialog";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        seen = true;
        EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_DOUBLE_EQ(preview->zoomFactor(), 1.0);
        EXPECT_EQ(preview->pageCount(), 1);
        // Ends the dialog's loop, which lets imprimeLog return.
        dialog->reject();
    });

    errorlog::imprimeLog(log);

    // Still false if printing came back without running a dialog loop, in which case none of the
    // checks above ran.
    EXPECT_TRUE(seen);
}

} // namespace
