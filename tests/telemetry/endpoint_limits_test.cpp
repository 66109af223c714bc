// The analytics client against hostile loopback endpoints: one that floods its reply, one that
// drips it, one that redirects elsewhere. None may hold memory, a worker or the queue.
#include "telemetry/tracker.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace zumar;
using namespace zumar::telemetry;

namespace {

enum class Modo { Inunda, Goteja, Redireciona };

// Answers every request on 127.0.0.1 as its mode says and counts what it sent and when the
// client let go.
class PontoHostil : public QObject {
public:
    explicit PontoHostil(Modo modo, QString destino = {}) : m_modo(modo), m_destino(std::move(destino))
    {
        m_servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
                ++m_conexoes;
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { responde(s); });
                QObject::connect(s, &QTcpSocket::disconnected, this, [this] { ++m_encerradas; });
            }
        });
    }

    QString endereco() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_servidor.serverPort()); }
    quint16 porta() const { return m_servidor.serverPort(); }
    int conexoes() const { return m_conexoes; }
    qint64 enviados() const { return m_enviados; }
    bool esperaEncerrar(int ms) { return QTest::qWaitFor([&] { return m_encerradas > 0; }, ms); }

private:
    void responde(QTcpSocket* s)
    {
        m_pedido[s] += s->readAll();
        if (!m_pedido[s].contains("\r\n\r\n") || m_respondidos.contains(s))
            return;
        m_respondidos << s;
        switch (m_modo) {
        case Modo::Inunda:
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n");
            QObject::connect(s, &QTcpSocket::bytesWritten, this, [this, s] { inunda(s); });
            inunda(s);
            break;
        case Modo::Goteja: {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            auto* gota = new QTimer(s);
            QObject::connect(gota, &QTimer::timeout, s, [s] { s->write("x"); });
            gota->start(20);
            break;
        }
        case Modo::Redireciona:
            s->write("HTTP/1.1 302 Found\r\nLocation: " + m_destino.toUtf8() + "\r\nContent-Length: 0\r\n\r\n");
            break;
        }
    }
    // Writes as fast as the client takes it, up to a cap that only a client without a limit reaches.
    void inunda(QTcpSocket* s)
    {
        constexpr qint64 kTeto = 256 << 20;
        while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < (1 << 20) && m_enviados < kTeto)
            m_enviados += s->write(QByteArray(64 * 1024, 'z'));
    }

    Modo m_modo;
    QString m_destino;
    QTcpServer m_servidor;
    QHash<QTcpSocket*, QByteArray> m_pedido;
    QSet<QTcpSocket*> m_respondidos;
    int m_conexoes = 0;
    int m_encerradas = 0;
    qint64 m_enviados = 0;
};

class EndpointLimits : public ::testing::Test {
protected:
    std::unique_ptr<TGoogleAnalytics> cria(const QString& endereco, int prazoMs = 10000)
    {
        auto t = std::make_unique<TGoogleAnalytics>(ConfiguracaoRastreador{
            .propertyId = u"G-ABCDE12345"_qs,
            .userId = u"ana"_qs,
            .enderecoBase = endereco,
            .arquivoIni = m_pasta.path() + u"/KRDO.INI"_qs,
            .cidadePadrao = u"São Paulo"_qs,
            .estadoPadrao = u"SP"_qs,
            .online = [] { return true; },
            .prazoHitMs = prazoMs,
        });
        t->AppInfo({u"ZUMAR2022"_qs, u"1.0.0.0"_qs});
        return t;
    }

    QTemporaryDir m_pasta;
};

// Regression: a reply without end was never read and never limited: 4 GB in 8 s.
TEST_F(EndpointLimits, AFloodingReplyIsCutAfterASmallPart)
{
    PontoHostil ponto(Modo::Inunda);
    auto rastreador = cria(ponto.endereco());
    QElapsedTimer relogio;
    relogio.start();
    rastreador->Event(u"teste"_qs);
    ASSERT_TRUE(ponto.esperaEncerrar(5000)) << ponto.enviados();
    EXPECT_LT(relogio.elapsed(), 3000);
    // what the kernel's buffers take plus the small part read; an unlimited client takes it all
    EXPECT_LT(ponto.enviados(), qint64(32) << 20);
}

// Regression: a timeout that restarts on every byte let a dripping reply hold a worker for good.
TEST_F(EndpointLimits, ADrippingReplyEndsWhenTheHitsTimeIsUp)
{
    PontoHostil ponto(Modo::Goteja);
    auto rastreador = cria(ponto.endereco(), 300);
    QElapsedTimer relogio;
    relogio.start();
    rastreador->Event(u"teste"_qs);
    ASSERT_TRUE(ponto.esperaEncerrar(5000));
    EXPECT_GE(relogio.elapsed(), 250);
    EXPECT_LT(relogio.elapsed(), 3000);
}

TEST_F(EndpointLimits, HitsBeyondTheQueueAreDropped)
{
    PontoHostil ponto(Modo::Goteja);
    auto rastreador = cria(ponto.endereco(), 60000);   // the workers stay held while the hits are issued
    for (int i = 0; i < 10 * TGoogleAnalytics::kHitsPendentes; ++i)
        rastreador->Event(u"teste"_qs);
    EXPECT_EQ(rastreador->hitsPendentes(), TGoogleAnalytics::kHitsPendentes);
}

TEST_F(EndpointLimits, ARedirectToAnotherHostIsNotFollowed)
{
    PontoHostil outro(Modo::Goteja);
    PontoHostil ponto(Modo::Redireciona, u"http://localhost:%1/g/collect"_qs.arg(outro.porta()));
    auto rastreador = cria(ponto.endereco());
    rastreador->Event(u"teste"_qs);
    ASSERT_TRUE(ponto.esperaEncerrar(5000));
    QTest::qWait(50);   // a redirect followed would connect at once
    EXPECT_EQ(outro.conexoes(), 0);
}

} // namespace
