#include "core/app_exception.h"
#include "core/pool_threads.h"
#include "support/memory_limit.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QThreadPool>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace zumar;

namespace {

const char* const kCaso = "ZUMAR_POOL_CASO";

// What the program does at start, then memory short: a large smooth scale, which Qt's painter
// splits over the global pool. The answer goes to stdout; the process ends as the program does.
[[noreturn]] void executaCaso(const QByteArray& caso)
{
    QImage origem(4000, 4000, QImage::Format_ARGB32_Premultiplied);
    origem.fill(Qt::red);
    QImage destino(3000, 3000, QImage::Format_ARGB32_Premultiplied);
    std::string resposta;
    try {
        if (caso == "antes")
            mantemLinhas(*QThreadPool::globalInstance());
        const test::LimiteDeMemoria limite(2u << 20);
        if (caso == "durante")
            mantemLinhas(*QThreadPool::globalInstance());
        QPainter pintor(&destino);
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawImage(QRect(0, 0, 2999, 2999), origem);
        resposta = "pintado";
    } catch (const std::exception& e) {
        resposta = faltaDeMemoria(e) ? "memoria" : e.what();
    }
    std::printf("%s%s\n", resposta.c_str(), poolComLinhaPerdida() ? " perdida" : "");
    std::fflush(nullptr);
    ::_exit(0);
}

struct PoolCase { const char* name; const char* caso; const char* resposta; };
void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }
class PoolThreads : public ::testing::TestWithParam<PoolCase> {};

} // namespace

// Before, the painter waited for ever on a pool thread that could not be created. Threads kept
// from the start paint under the limit; a start already short of memory is told as memory, and
// the program knows it must not wait for that pool at exit.
TEST_P(PoolThreads, PaintingUnderAMemoryLimitEnds)
{
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kCaso), QString::fromLatin1(GetParam().caso));
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PoolThreadsChild.Runs")});
    const bool terminou = filho.waitForFinished(60000);
    if (!terminou)
        filho.kill();
    ASSERT_TRUE(terminou) << "the painting never ended";
    EXPECT_EQ(filho.readAllStandardOutput().trimmed().split('\n').last().toStdString(), GetParam().resposta)
        << filho.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Starts, PoolThreads, ::testing::Values(
    PoolCase{"WithMemory", "antes", "pintado"},
    PoolCase{"AlreadyShortOfMemory", "durante", "memoria perdida"}),
    [](const auto& info) { return std::string(info.param.name); });

// The child side of the test above; does nothing when run on its own.
TEST(PoolThreadsChild, Runs)
{
    const QByteArray caso = qgetenv(kCaso);
    if (caso.isEmpty())
        GTEST_SKIP();
    executaCaso(caso);
}
