// SIGTERM and SIGINT while the program waits inside the database client: a server that accepts
// the connection and never answers, a signal taken by another thread during the first attach,
// a second signal while the main thread is stuck.
#include "core/data/connection.h"
#include "core/data/firebird_client.h"
#include "core/data/service.h"
#include "core/stop_signals.h"
#include "support/firebird_server.h"
#include "support/test_databases.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <csignal>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace zumar;
using zumar::test::SilentServer;

namespace {

// The program's handler stands for the test's lifetime, as main puts it in place.
class StopDuringAttach : public ::testing::Test {
protected:
    void SetUp() override { retemSinaisDeTermino(); }
    void TearDown() override { liberaSinaisDeTermino(); }

    // Sends `sinal` to the process from a thread of its own once the silent server has the
    // client's first request; answers how long `espera` took from the signal on.
    qint64 msDoSinalAoFim(int sinal, const std::function<void()>& espera)
    {
        QElapsedTimer desdeOSinal;
        std::thread outra([&] {
            if (m_servidor.waitForRequest(20000)) {
                desdeOSinal.start();
                ::kill(::getpid(), sinal);
            }
        });
        espera();
        const qint64 ms = desdeOSinal.isValid() ? desdeOSinal.elapsed() : -1;
        outra.join();
        return ms;
    }

    // Holds each connection for 5 s: long past the second the stop may take, short of a hung test.
    SilentServer m_servidor{5000};
};

// Regression: the service attach of the administration helper waited for the client's connect
// timeout (three minutes) with both signals held back.
TEST_F(StopDuringAttach, AServiceAttachToASilentServerGivesUpOnTheSignal)
{
    const qint64 ms = msDoSinalAoFim(SIGTERM, [&] {
        EXPECT_THROW(data::ServiceManager(m_servidor.host(), u"SYSDBA"_qs, u"x"_qs), data::fb::StopRequested);
    });
    ASSERT_GE(ms, 0) << "the silent server had no request";
    RecordProperty("msFromSignalToEnd", static_cast<int>(ms));
    EXPECT_LT(ms, 1000);
    EXPECT_TRUE(sinalDeTerminoRecebido());
}

// Regression: during the first attach the client library's own handler, installed there, took
// a signal on a thread that did not hold it back and shut the library down for good ("connection
// shutdown" on the next attach). The program's handler hears the signal, the attach gives up,
// and the library still attaches afterwards.
TEST_F(StopDuringAttach, ASignalDuringTheFirstAttachLeavesTheClientLibraryWorking)
{
    const qint64 ms = msDoSinalAoFim(SIGINT, [&] {
        data::Connection conexao(u"primeira"_qs);
        conexao.parameters().database = m_servidor.host() + u":/dados/KRDO2026.FDB"_qs;
        conexao.parameters().user = u"SYSDBA"_qs;
        conexao.parameters().password = u"x"_qs;
        EXPECT_THROW(conexao.open(), data::fb::StopRequested);
    });
    ASSERT_GE(ms, 0) << "the silent server had no request";
    EXPECT_LT(ms, 1000);
    EXPECT_TRUE(sinalDeTerminoRecebido());

    QTemporaryDir pasta;
    data::Connection local(u"depois"_qs);
    local.parameters().database = test::copyTemplate(u"krdo"_qs, pasta.path(), u"KRDO.FDB"_qs);
    local.parameters().user = u"SYSDBA"_qs;
    liberaSinaisDeTermino();   // the stop was heard; what counts now is the library's own state
    EXPECT_NO_THROW(local.open());
    EXPECT_TRUE(local.connected());
}

// A second signal ends the process at once from the handler, while the main thread is stuck in
// a call that no signal ends (a FIFO nobody writes to, a painter waiting for a thread that never
// started). Before, the second went to the same channel as the first and nothing read it.
TEST(SecondStopSignal, EndsTheProcessWhateverTheMainThreadDoes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int sinal : {SIGTERM, SIGINT})
        EXPECT_EXIT(
            {
                ::alarm(5);   // the fault: nothing ends the process; SIGALRM fails the test instead of hanging it
                retemSinaisDeTermino();
                int fila[2];
                if (::pipe(fila) != 0)
                    ::_exit(1);
                std::thread([sinal] {
                    ::kill(::getpid(), sinal);
                    while (!sinalDeTerminoRecebido())   // two signals pending at once are one
                        std::this_thread::yield();
                    ::kill(::getpid(), sinal);
                }).detach();
                char byte;
                [[maybe_unused]] const ssize_t lido = ::read(fila[0], &byte, 1);
                ::_exit(2);
            },
            ::testing::ExitedWithCode(128 + sinal), "")
            << sinal;
}

} // namespace
