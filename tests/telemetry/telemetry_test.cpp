// The usage tracker as the analytics service sees it: a loopback HTTP server receives the hits.
#include "core/ini_file.h"
#include "core/installation.h"
#include "telemetry/facade.h"
#include "telemetry/show_hook.h"
#include "telemetry/tracker.h"
#include "support/analytics_server.h"
#include "support/memory_limit.h"
#include "support/recording_messages.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace zumar;
using namespace zumar::telemetry;
using zumar::test::Pedido;
using zumar::test::Resposta;
using zumar::test::ServidorColeta;

namespace {

class Telemetry : public ::testing::Test {
protected:
    std::unique_ptr<TGoogleAnalytics> cria(const ServidorColeta& servidor, const QString& usuario = u"ana"_qs,
                                           bool online = true)
    {
        auto t = std::make_unique<TGoogleAnalytics>(ConfiguracaoRastreador{
            .propertyId = u"G-ABCDE12345"_qs,
            .userId = usuario,
            .enderecoBase = servidor.endereco(),
            .arquivoIni = ini(),
            .cidadePadrao = u"São Paulo"_qs,
            .estadoPadrao = u"SP"_qs,
            .online = [online] { return online; },
        });
        t->AppInfo({u"ZUMAR2022"_qs, u"1.0.0.0"_qs});
        return t;
    }

    QString ini() const { return m_pasta.path() + u"/KRDO.INI"_qs; }

    QTemporaryDir m_pasta;
};

QStringList nomes(const Pares& pares)
{
    QStringList lista;
    for (const auto& par : pares)
        lista << par.first;
    return lista;
}

TEST_F(Telemetry, APageViewCarriesThePairsAndHeadersInOrder)
{
    ServidorColeta servidor;
    auto rastreador = cria(servidor);
    rastreador->PageView(u"TFrmGerador"_qs, u"Gerador"_qs);
    rastreador->PageView(u"TFrmGerador"_qs, u"Gerador"_qs);
    ASSERT_TRUE(servidor.espera(2));

    const Pedido& p = servidor.pedidos().front();
    EXPECT_EQ(nomes(p.consulta),
              (QStringList{u"v"_qs, u"tid"_qs, u"cid"_qs, u"uid"_qs, u"ul"_qs, u"sr"_qs, u"uap"_qs, u"uapv"_qs,
                           u"uapa"_qs, u"an"_qs, u"ds"_qs, u"geoid"_qs, u"de"_qs, u"sd"_qs, u"gtm"_qs, u"uaw"_qs,
                           u"_s"_qs, u"sid"_qs, u"sct"_qs, u"seg"_qs, u"_ee"_qs, u"_ss"_qs, u"en"_qs, u"dl"_qs,
                           u"dt"_qs}));
    EXPECT_EQ(valorDe(p.consulta, u"tid"_qs), u"G-ABCDE12345"_qs);
    EXPECT_EQ(valorDe(p.consulta, u"an"_qs), u"ZUMAR2022 1.0.0.0"_qs);
    EXPECT_EQ(valorDe(p.consulta, u"geoid"_qs), u"São Paulo,SP,Brasil"_qs);
    EXPECT_TRUE(p.bruta.contains("geoid=S%C3%A3o%20Paulo%2CSP%2CBrasil")) << p.bruta.toStdString();
    EXPECT_EQ(valorDe(p.consulta, u"en"_qs), u"page_view"_qs);
    EXPECT_EQ(valorDe(p.consulta, u"dl"_qs), u"TFrmGerador"_qs);
    EXPECT_TRUE(QRegularExpression(u"^[1-7][0-8]{9}\\.\\d+$"_qs).match(valorDe(p.consulta, u"cid"_qs)).hasMatch());

    const Pedido& q = servidor.pedidos().back();
    EXPECT_EQ(valorDe(q.consulta, u"sid"_qs), valorDe(p.consulta, u"sid"_qs));
    EXPECT_EQ(QSet<QString>({valorDe(p.consulta, u"seg"_qs), valorDe(q.consulta, u"seg"_qs)}),
              QSet<QString>({u"1"_qs, u"2"_qs}));

    QList<QByteArray> nossos;
    for (const QByteArray& nome : p.cabecalhos)
        if (nome == "authority" || nome == "accept" || nome == "accept-language" || nome.startsWith("sec-"))
            nossos << nome;
    EXPECT_EQ(nossos, (QList<QByteArray>{"authority", "accept", "accept-language", "sec-ch-ua", "sec-ch-ua-mobile",
                                         "sec-ch-ua-platform", "sec-fetch-mode", "sec-fetch-site"}));
    EXPECT_EQ(p.cabecalho("authority"), "127.0.0.1");
    EXPECT_EQ(p.cabecalho("sec-ch-ua"), "\"ZUMAR2022\";v=\"1.0.0.0\"");
}

// Each kind of hit: its event name, its own pairs and its body pairs.
TEST_F(Telemetry, EveryKindOfHitSendsItsOwnPairs)
{
    ServidorColeta servidor;
    auto rastreador = cria(servidor);
    {
        const Pares parametros{{u"botao"_qs, u"Gerar"_qs}, {u"mes"_qs, u"03"_qs}};
        rastreador->Event(u"clique"_qs, parametros);
    }
    rastreador->Exception(u"falhou & parou"_qs, true).Exception(u"aviso"_qs, false);
    rastreador->ScreenView(u"Principal"_qs).FormOpen(u"TFrmGerador"_qs);
    ASSERT_TRUE(servidor.espera(5));

    QHash<QString, Pares> porEvento;
    for (const Pedido& p : servidor.pedidos())
        porEvento.insert(valorDe(p.consulta, u"en"_qs) + valorDe(p.consulta, u"ep.fatal"_qs), p.consulta);
    EXPECT_EQ(valorDe(porEvento[u"clique"_qs], u"ep.botao"_qs), u"Gerar"_qs);
    EXPECT_EQ(valorDe(porEvento[u"clique"_qs], u"ep.mes"_qs), u"03"_qs);
    EXPECT_EQ(valorDe(porEvento[u"error-1"_qs], u"ep.description"_qs), u"falhou & parou"_qs);
    EXPECT_TRUE(porEvento.contains(u"error0"_qs));
    EXPECT_EQ(valorDe(porEvento[u"screen_view"_qs], u"ep.app_name"_qs), u"ZUMAR2022"_qs);
    EXPECT_EQ(valorDe(porEvento[u"screen_view"_qs], u"ep.screen_name"_qs), u"Principal"_qs);
    EXPECT_EQ(valorDe(porEvento[u"page_view"_qs], u"dl"_qs), u"TFrmGerador"_qs);
    EXPECT_FALSE(nomes(porEvento[u"page_view"_qs]).contains(u"dt"_qs));
}

// The first creation on a machine writes the place and counts as a first visit; later ones do not.
TEST_F(Telemetry, TheFirstOpenOfAMachineAddsAFirstVisitOnce)
{
    ServidorColeta servidor;
    auto primeiro = cria(servidor);
    primeiro->StartSession(u"TFrmPrincipalZUMAR"_qs, u"Principal"_qs);
    ASSERT_TRUE(servidor.espera(2));
    primeiro.reset();
    const IniFile arquivo(ini());
    EXPECT_EQ(arquivo.readString(u"analytics"_qs, u"cidade"_qs), u"São Paulo"_qs);
    EXPECT_EQ(arquivo.readString(u"analytics"_qs, u"estado"_qs), u"SP"_qs);
    EXPECT_EQ(arquivo.readString(u"analytics"_qs, u"pais"_qs), u"Brasil"_qs);
    EXPECT_EQ(arquivo.readString(u"analytics"_qs, u"first_open"_qs), u"N"_qs);
    QStringList eventos;
    for (const Pedido& p : servidor.pedidos())
        eventos << valorDe(p.consulta, u"en"_qs);
    eventos.sort();
    EXPECT_EQ(eventos, (QStringList{u"first_visit"_qs, u"session_start"_qs}));

    auto segundo = cria(servidor);
    segundo->StartSession(u"TFrmPrincipalZUMAR"_qs, u"Principal"_qs);
    ASSERT_TRUE(servidor.espera(3));
    segundo.reset();
    EXPECT_EQ(valorDe(servidor.pedidos().back().consulta, u"en"_qs), u"session_start"_qs);
    EXPECT_EQ(valorDe(servidor.pedidos().back().consulta, u"ep.user_city"_qs), u"São Paulo"_qs);
}

struct Recusa {
    const char* nome;
    const char* usuario;
    bool online;
    Resposta resposta;
    int pedidos;   // what the server sees
};

class Refusals : public Telemetry, public ::testing::WithParamInterface<Recusa> {};

// Nothing leaves without a real user or while offline; a failing service changes nothing.
TEST_P(Refusals, SendNothingOrFailQuietly)
{
    const Recusa& r = GetParam();
    ServidorColeta servidor(r.resposta);
    auto rastreador = cria(servidor, QString::fromUtf8(r.usuario), r.online);
    rastreador->PageView(u"TFrmGerador"_qs, u"TFrmGerador"_qs);
    if (r.pedidos) {
        ASSERT_TRUE(servidor.espera(r.pedidos));
    }
    rastreador.reset();   // waits for the hit
    QCoreApplication::processEvents();
    EXPECT_EQ(servidor.pedidos().size(), r.pedidos);
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusals, ::testing::Values(
    Recusa{"NoUser", "", true, Resposta::Ok, 0},
    Recusa{"Master", "  MASTER ", true, Resposta::Ok, 0},
    Recusa{"Offline", "ana", false, Resposta::Ok, 0},
    Recusa{"ServerError", "ana", true, Resposta::Erro500, 1},
    Recusa{"ConnectionReset", "ana", true, Resposta::Reinicia, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Telemetry, AnEmptyPropertyIdRaisesOnTheCallersThread)
{
    ServidorColeta servidor;
    auto rastreador = cria(servidor);
    rastreador->GooglePropertyID(u"  "_qs);
    EXPECT_THROW(rastreador->PageView(u"a"_qs, u"b"_qs), std::exception);
}

// Hits still queued or waiting for an answer when the tracker goes: no crash, no hang.
TEST_F(Telemetry, ATrackerGoingAwayDropsItsQueuedHits)
{
    ServidorColeta servidor(Resposta::Silencio);
    auto rastreador = cria(servidor);
    for (int i = 0; i < 8; ++i)
        rastreador->PageView(u"TFrmGerador"_qs, QString::number(i));
    ASSERT_TRUE(servidor.espera(1));
    QElapsedTimer relogio;
    relogio.start();
    rastreador.reset();
    EXPECT_LT(relogio.elapsed(), 3000);
    QCoreApplication::processEvents();
    EXPECT_LE(servidor.pedidos().size(), 4);
}

// Qt keeps for ever the task of a pool thread that could not be created: a tracker whose hit met
// that waited for it at exit for ever. Its threads are made with it, so no hit needs one.
TEST_F(Telemetry, AHitWhenNoThreadCanStartNeverHoldsTheExit)
{
    ServidorColeta servidor;
    auto rastreador = cria(servidor, u"MASTER"_qs);   // nothing leaves: only the pool is at stake
    {
        const test::LimiteDeMemoria limite(2u << 20);
        rastreador->PageView(u"TFrmGerador"_qs, u"TFrmGerador"_qs);
    }
    QSemaphore fim;
    std::thread([&] {
        rastreador.reset();
        fim.release();
    }).detach();
    EXPECT_TRUE(fim.tryAcquire(1, 30000)) << "the tracker never went away";
}

class TFrmTeste : public QWidget {
    Q_OBJECT
};

class TfrmAguardeVista : public QWidget {
    Q_OBJECT
};

class FacadeAndHook : public Telemetry {
protected:
    void TearDown() override
    {
        liberaAnalytics();
        Installation::current() = Installation{};
    }
};

TEST_F(FacadeAndHook, WithoutMeasurementIdOrAddressThereIsNoTracker)
{
    Installation::current().analyticsAddress = u"http://127.0.0.1:1"_qs;
    EXPECT_EQ(obtemAnalytics(), nullptr);
    Installation::current().analyticsAddress.clear();
    Installation::current().analyticsMeasurementId = u"G-ABCDE12345"_qs;
    EXPECT_EQ(obtemAnalytics(), nullptr);
    TFrmTeste forma;
    forma.show();   // the hook finds no tracker and raises nothing
}

// Every show of a form by the program reports its class once (a restore from the task bar
// does not), except the excluded utility windows; the first
// tied-resource code edit found takes four characters at most.
TEST_F(FacadeAndHook, ShowingAFormReportsItsClassAndLimitsTheCodeEdit)
{
    ServidorColeta servidor;
    Installation::current().analyticsMeasurementId = u"G-ABCDE12345"_qs;
    Installation::current().analyticsAddress = servidor.endereco();
    TGoogleAnalytics* rastreador = obtemAnalytics();
    ASSERT_NE(rastreador, nullptr);
    EXPECT_EQ(obtemAnalytics(), rastreador);
    EXPECT_EQ(rastreador->AppInfo().AppName, u"ZUMAR2022"_qs);
    EXPECT_EQ(rastreador->AppInfo().AppVersion, versaoAplicativo({}));
    rastreador->UserID(u"ana"_qs);

    TfrmAguardeVista espera;
    instalaGanchoExibicao(espera);
    espera.show();
    TFrmTeste forma;
    auto* vc = new QLineEdit(&forma);
    vc->setObjectName(u"edtvc"_qs);
    auto* vincod = new QLineEdit(&forma);
    vincod->setObjectName(u"EDVINCOD"_qs);
    instalaGanchoExibicao(forma);
    forma.show();
    QCoreApplication::processEvents();
    forma.hide();
    forma.show();
    QCoreApplication::processEvents();
    forma.setWindowState(Qt::WindowMinimized);   // restored from the task bar: the window
    forma.setWindowState(Qt::WindowNoState);     // system's show, not the program's
    QCoreApplication::processEvents();
    ASSERT_TRUE(servidor.esperaPaginas(u"TFrmTeste"_qs, 2));
    rastreador->Event(u"marca"_qs);
    ASSERT_TRUE(servidor.esperaMarca(u"marca"_qs));
    EXPECT_EQ(servidor.pedidos().size(), 3);
    EXPECT_EQ(servidor.paginas(u"TFrmTeste"_qs), 2);
    for (const Pedido& p : servidor.pedidos())
        if (valorDe(p.consulta, u"en"_qs) == u"page_view"_qs)
            EXPECT_EQ(valorDe(p.consulta, u"dt"_qs), u"TFrmTeste"_qs);
    EXPECT_EQ(vc->maxLength(), 4);
    EXPECT_EQ(vincod->maxLength(), 32767);

    TFrmTeste rotulada;   // a label found first has no length to limit, and the edit after it keeps its own
    (new QLabel(&rotulada))->setObjectName(u"EDITVINCCOD"_qs);
    auto* outro = new QLineEdit(&rotulada);
    outro->setObjectName(u"EDTVC"_qs);
    instalaGanchoExibicao(rotulada);
    rotulada.show();
    EXPECT_EQ(outro->maxLength(), 32767);
    QCoreApplication::processEvents();
    ASSERT_TRUE(servidor.esperaPaginas(u"TFrmTeste"_qs, 3));
    rastreador->Event(u"fim"_qs);
    ASSERT_TRUE(servidor.esperaMarca(u"fim"_qs));
    EXPECT_EQ(servidor.paginas(u"TFrmTeste"_qs), 3);
}

// The first screen shown makes the tracker; when its threads cannot start for want of memory the
// user is told so, once however many screens are shown, and the screen stays usable.
TEST_F(FacadeAndHook, ATrackerWhoseThreadsCannotStartIsToldAsMemory)
{
    ServidorColeta servidor;
    Installation::current().analyticsMeasurementId = u"G-ABCDE12345"_qs;
    Installation::current().analyticsAddress = servidor.endereco();
    test::RecordingMessages mensagens;
    TFrmTeste forma;
    instalaGanchoExibicao(forma);
    {
        const test::LimiteDeMemoria limite(2u << 20);
        for (int vez = 0; vez < 2; ++vez) {   // shown again: not told again
            forma.hide();
            forma.show();
            QCoreApplication::processEvents();
        }
    }
    ASSERT_EQ(mensagens.texts().size(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(mensagens.texts()[0].startsWith(u"Falta de memória no computador"_qs)) << mensagens.texts()[0].toStdString();
    EXPECT_TRUE(forma.isVisible());
}

TEST(VersaoAplicativo, NamesTheVersionWhenANameIsGiven)
{
    const QString versao = QStringLiteral("%1.%2.%3.%4").arg(ZUMAR_VERSION_MAJOR).arg(ZUMAR_VERSION_MINOR)
                               .arg(ZUMAR_VERSION_PATCH).arg(ZUMAR_VERSION_TWEAK);
    EXPECT_EQ(versaoAplicativo(u"X"_qs), u"X ("_qs + versao + u')');
    EXPECT_EQ(versaoAplicativo(u"  "_qs), versao);
}

} // namespace

#include "telemetry_test.moc"
