/*
 * Turns usage reports into HTTP requests without making the caller wait. The issuing methods go
 * through emite, which checks the property id and the pending count, records the time and queues a
 * hit on the private pool. On a worker the hit takes the common pairs from PrepareParams and
 * passes everything to SendRequest. m_trava guards the values both sides touch, while the counters
 * and the shutdown flag are atomics used without it. The mutex is not recursive, so code that
 * holds it must not call a getter, a setter or an issuing method.
 */
#include "telemetry/tracker.h"

#include "core/data/error.h"
#include "core/ini_file.h"
#include "core/pool_threads.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

namespace zumar::telemetry {

namespace {

const QString kSecao = QStringLiteral("analytics");
// A running hit blocks its worker for the whole request, so this is also the most requests under
// way at once.
constexpr int kTrabalhadores = 4;
// The time between two looks at the deadline and the shutdown flag: an abort may come about this
// much late.
constexpr int kVigiaMs = 20;
constexpr int kRedirecionamentos = 3;

qint64 agoraUnix()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Ten digits, the first 1-7 and the others 0-8, a point and the Unix time.
QString novoClienteId(qint64 agora)
{
    // bounded leaves out its upper limit. The digits 3 and 051827364 at time 1700000000 give
    // "3051827364.1700000000".
    QString digitos = QString::number(QRandomGenerator::global()->bounded(1, 8));
    for (int i = 0; i < 9; ++i)
        digitos += QString::number(QRandomGenerator::global()->bounded(0, 9));
    return digitos + u'.' + QString::number(agora);
}

QString arquitetura()
{
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (cpu == u"x86_64")
        return QStringLiteral("arIntelX64");
    if (cpu == u"i386")
        return QStringLiteral("arIntelX86");
    if (cpu == u"arm64")
        return QStringLiteral("arARM64");
    // Whatever the three tests above do not name ends here.
    return QStringLiteral("arARM32");
}

// Without a backend the state is unknown: the hit is tried and a failure ignored.
bool onlineDoSistema()
{
    const QNetworkInformation* rede = QNetworkInformation::instance();
    if (!rede)
        return true;
    // Disconnected, Local and Site count as offline: a machine that reaches no further than its
    // own network sends nothing.
    const auto alcance = rede->reachability();
    return alcance == QNetworkInformation::Reachability::Online
        || alcance == QNetworkInformation::Reachability::Unknown;
}

// Each name and value percent-encoded on its own, so that a value never adds a pair.
QUrl montaUrl(const QString& endereco, const Pares& params)
{
    QByteArray consulta;
    for (const auto& [nome, valor] : params) {
        if (!consulta.isEmpty())
            consulta += '&';
        // The pair ("dt", "a&b=c") becomes dt=a%26b%3Dc. The result is plain ASCII, which is why
        // fromLatin1 loses nothing below.
        consulta += QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor);
    }
    QUrl url(endereco);
    if (!consulta.isEmpty())
        url.setQuery(QString::fromLatin1(consulta), QUrl::StrictMode);
    return url;
}

} // namespace

// System, processor and screen are read once, so a display changed later does not show in the
// hits. One clock reading serves both ids: the generated client id ends in the same number that is
// sent as "sid". Without a screen the values are "0x0" and "0-bits".
TGoogleAnalytics::TGoogleAnalytics(ConfiguracaoRastreador c)
    : m_propertyId(c.propertyId), m_userId(c.userId), m_prazoMs(c.prazoHitMs), m_online(std::move(c.online)),
      m_pool(std::make_unique<QThreadPool>())
{
    const qint64 agora = agoraUnix();
    m_clienteId = novoClienteId(agora);
    m_sessao = agora;
    m_sistema = QSysInfo::prettyProductName();
    m_build = QSysInfo::kernelVersion();
    m_arquitetura = arquitetura();
    const QScreen* tela = QGuiApplication::primaryScreen();
    m_resolucao = tela ? QStringLiteral("%1x%2").arg(tela->size().width()).arg(tela->size().height())
                       : QStringLiteral("0x0");
    m_profundidade = QString::number(tela ? tela->depth() : 0) + QStringLiteral("-bits");
    leIni(c.arquivoIni, c.cidadePadrao, c.estadoPadrao);
    m_url = c.enderecoBase + QStringLiteral("/g/collect");
    // Until a backend is loaded, onlineDoSistema finds no instance and takes the machine as
    // online. With a function from the configuration the system is not asked.
    if (!m_online)
        QNetworkInformation::loadDefaultBackend();
    m_pool->setMaxThreadCount(kTrabalhadores);
    // A constructor that throws skips the class's destructor but still destroys its members, and
    // destroying the pool waits for its threads. Giving up ownership first lets the exception
    // reach the caller.
    try {
        mantemLinhas(*m_pool);
    } catch (const std::bad_alloc&) {
        (void)m_pool.release();   // Qt would wait for ever for the thread that did not start
        throw;
    }
}

// The flag must be set before the wait: running requests look at it on every tick of their timer
// and abort. Set afterwards, the wait could last until their deadlines. Waiting is needed because
// the hits hold a reference to this object.
TGoogleAnalytics::~TGoogleAnalytics()
{
    m_encerrando = true;
    m_pool->clear();
    m_pool->waitForDone();
}

// A key the file lacks is written from the default first, then read back.
void TGoogleAnalytics::leIni(const QString& arquivo, const QString& cidadePadrao, const QString& estadoPadrao)
{
    IniFile ini(arquivo);
    // A default is used just for a missing key, so a place already in the file wins over the
    // configuration.
    const auto le = [&](const char* chave, const QString& padrao) {
        const QString nome = QLatin1String(chave);
        if (!ini.hasKey(kSecao, nome))
            ini.writeString(kSecao, nome, padrao);
        return ini.readString(kSecao, nome);
    };
    m_cidade = le("cidade", cidadePadrao);
    m_estado = le("estado", estadoPadrao);
    m_pais = le("pais", QStringLiteral("Brasil"));
    // Read before the next call to le, which writes "N" for a missing key. The other way round, a
    // new file would look like one already opened. A missing key gives true now and, once saved,
    // false in the next run.
    m_primeiraAbertura = !ini.hasKey(kSecao, QStringLiteral("first_open"))
        || ini.readString(kSecao, QStringLiteral("first_open")) == u"S";
    le("first_open", QStringLiteral("N"));
    ini.save();   // a file that cannot be written leaves the values read
}

// The getters return copies made under the lock, so a worker can go on using a value while a
// setter replaces it.
QString TGoogleAnalytics::GooglePropertyID() const { QMutexLocker l(&m_trava); return m_propertyId; }
QString TGoogleAnalytics::ClienteID() const { QMutexLocker l(&m_trava); return m_clienteId; }
QString TGoogleAnalytics::UserID() const { QMutexLocker l(&m_trava); return m_userId; }
QString TGoogleAnalytics::SystemPlatform() const { QMutexLocker l(&m_trava); return m_sistema; }
QString TGoogleAnalytics::ScreenResolution() const { QMutexLocker l(&m_trava); return m_resolucao; }
QString TGoogleAnalytics::URL() const { QMutexLocker l(&m_trava); return m_url; }
TGoogleAppInfo TGoogleAnalytics::AppInfo() const { QMutexLocker l(&m_trava); return m_appInfo; }

// A hit still queued picks up a value set here, because the common pairs are read when it runs and
// not when it is issued.
TGoogleAnalytics& TGoogleAnalytics::GooglePropertyID(const QString& valor)
{
    QMutexLocker l(&m_trava);
    m_propertyId = valor;
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::ClienteID(const QString& valor)
{
    QMutexLocker l(&m_trava);
    m_clienteId = valor;
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::UserID(const QString& valor)
{
    QMutexLocker l(&m_trava);
    m_userId = valor;
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::URL(const QString& valor)
{
    QMutexLocker l(&m_trava);
    m_url = valor;
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::AppInfo(const TGoogleAppInfo& valor)
{
    QMutexLocker l(&m_trava);
    m_appInfo = valor;
    return *this;
}

// Reading and replacing happen under one lock, so two callers cannot get the same earlier time.
// Hits at 100 and 105 return 0 and 100.
qint64 TGoogleAnalytics::registraHit()
{
    QMutexLocker l(&m_trava);
    const qint64 anterior = m_ultimoHit;
    m_ultimoHit = agoraUnix();
    return anterior;
}

// The order matters: a call that throws or is dropped leaves the last-hit time alone. An id of
// blanks counts as empty. The hit is built on the caller's thread and so counts as pending before
// a worker takes it: with 31 pending one more is accepted, with 32 it is dropped without an error.
template<class Hit, class... Args>
TGoogleAnalytics& TGoogleAnalytics::emite(Args&&... args)
{
    if (GooglePropertyID().trimmed().isEmpty())
        throw Error(QStringLiteral("Google Property ID \"TID\" não informado!"));
    if (m_pendentes >= kHitsPendentes)
        return *this;   // an endpoint that holds the workers must not make the queue grow
    const qint64 anterior = registraHit();
    TGoogleAnalyticsInvoker(*m_pool).Add(std::make_shared<Hit>(*this, anterior, std::forward<Args>(args)...)).Execute();
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::Event(const QString& acao, const Pares& parametros)
{
    return emite<TGoogleAnalyticsEvent>(acao, parametros);
}

TGoogleAnalytics& TGoogleAnalytics::Exception(const QString& descricao, bool fatal)
{
    return emite<TGoogleAnalyticsException>(descricao, fatal);
}

TGoogleAnalytics& TGoogleAnalytics::ScreenView(const QString& tela)
{
    return emite<TGoogleAnalyticsScreenView>(tela);
}

TGoogleAnalytics& TGoogleAnalytics::PageView(const QString& pagina, const QString& titulo)
{
    return emite<TGoogleAnalyticsPageView>(QString(), pagina, titulo);
}

TGoogleAnalytics& TGoogleAnalytics::FirstVisit(const QString& pagina, const QString& titulo)
{
    return emite<TGoogleAnalyticsFirstVisit>(QString(), pagina, titulo);
}

TGoogleAnalytics& TGoogleAnalytics::FormOpen(const QString& formulario)
{
    return emite<TGoogleAnalyticsPageView>(AppInfo().AppName, formulario, QString());
}

TGoogleAnalytics& TGoogleAnalytics::StartSession(const QString& pagina, const QString& titulo)
{
    Pares parametros;
    bool primeira = false;
    {
        // The values are copied in a scope of their own because Event locks m_trava again through
        // emite; still holding it here would deadlock.
        QMutexLocker l(&m_trava);
        parametros = {{QStringLiteral("user_city"), m_cidade},
                      {QStringLiteral("user_region"), m_estado},
                      {QStringLiteral("user_country"), m_pais},
                      {QStringLiteral("app_version"), m_appInfo.AppVersion},
                      {QStringLiteral("user_login"), m_userId}};
        primeira = m_primeiraAbertura;
    }
    Event(QStringLiteral("session_start"), parametros);
    if (primeira) {
        FirstVisit(pagina, titulo);
        // Locked after FirstVisit for the same reason. From here on, another StartSession in this
        // run reports no first visit. If an issuing call throws, the flag stays set.
        QMutexLocker l(&m_trava);
        m_primeiraAbertura = false;
    }
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::EndSession()
{
    // Issued before the reset, since emite records the current time and would overwrite the zero.
    // The next hit then starts from 0, like the first of a run.
    Event(QStringLiteral("session_end"));
    QMutexLocker l(&m_trava);
    m_ultimoHit = 0;
    return *this;
}

// Runs on several workers at once, each with its own list. definePar keeps no empty value, so an
// unset client id, for example, leaves "cid" out of the hit.
void TGoogleAnalytics::PrepareParams(Pares& params, qint64 ultimoHitAntes)
{
    // Counts from 1 in the order in which workers arrive here, which may differ from the order of
    // issue.
    const qint64 seg = ++m_hits;
    QMutexLocker l(&m_trava);
    const auto par = [&](const char* nome, const QString& valor) { definePar(params, QLatin1String(nome), valor); };
    par("v", QStringLiteral("2"));
    par("tid", m_propertyId);
    par("cid", m_clienteId);
    par("uid", m_userId);
    par("ul", QStringLiteral("pt-br"));
    par("sr", m_resolucao);
    par("uap", m_sistema);
    par("uapv", m_build);
    par("uapa", m_arquitetura);
    // Uses the member directly: the AppInfo getter would lock m_trava a second time.
    m_appInfo.PrepareParams(params);
    par("ds", QStringLiteral("app"));
    // The commas stay when a part is empty: no city gives ",RN,Brasil".
    par("geoid", m_cidade + u',' + m_estado + u',' + m_pais);
    par("de", QStringLiteral("UTF-8"));
    par("sd", m_profundidade);
    par("gtm", QStringLiteral("2oeb90"));
    par("uaw", QStringLiteral("0"));
    par("_s", QStringLiteral("1"));
    par("sid", QString::number(m_sessao));
    par("sct", QStringLiteral("1"));
    par("seg", QString::number(seg));
    par("_ee", QStringLiteral("1"));
    par("_ss", agoraUnix() > ultimoHitAntes ? QStringLiteral("1") : QStringLiteral("0"));
}

// Several workers may call the configured function at the same time, so it must bear that.
bool TGoogleAnalytics::IsConnected() const
{
    return m_online ? m_online() : onlineDoSistema();
}

// Blocks the worker until the reply ends or is aborted. The outcome is not reported: the reply's
// error is not looked at and nothing is retried.
void TGoogleAnalytics::SendRequest(Pares params, const Pares& corpo)
{
    if (m_encerrando || !IsConnected())
        return;
    // Blanks around the id are ignored, so " MASTER " is held back too; the comparison is
    // case-sensitive.
    const QString usuario = UserID().trimmed();
    if (usuario.isEmpty() || usuario == u"MASTER")
        return;
    const TGoogleAppInfo app = AppInfo();
    const QUrl endereco(URL());
    // Appended without definePar, so empty values and repeated names are kept: ("x", "") is sent
    // as ep.x= in the query. params is this call's own copy.
    for (const auto& [nome, valor] : corpo)
        params.append({u"ep."_qs + nome, valor});

    QNetworkRequest pedido(montaUrl(URL(), params));
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    pedido.setMaximumRedirectsAllowed(kRedirecionamentos);
    // For a program "App" of version "1.0", sec-ch-ua reads "App";v="1.0".
    const std::pair<const char*, QString> cabecalhos[] = {
        {"authority", endereco.host()},
        {"accept", QStringLiteral("*/*")},
        {"accept-language", QStringLiteral("pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7")},
        {"content-length", QStringLiteral("0")},
        {"sec-ch-ua", u'"' + app.AppName + QStringLiteral("\";v=\"") + app.AppVersion + u'"'},
        {"sec-ch-ua-mobile", QStringLiteral("?0")},
        {"sec-ch-ua-platform", QStringLiteral("\"Windows\"")},
        {"sec-fetch-mode", QStringLiteral("no-cors")},
        {"sec-fetch-site", QStringLiteral("cross-site")},
    };
    for (const auto& [nome, valor] : cabecalhos)
        pedido.setRawHeader(nome, valor.toUtf8());

    // Created here because a network manager belongs to the thread that made it, and this worker
    // runs its own event loop below. The deadline starts before the request, so connecting and
    // redirects count against it; a negative time means no limit.
    QNetworkAccessManager rede;
    const QDeadlineTimer prazo(m_prazoMs);
    QNetworkReply* resposta = rede.get(pedido);
    // Limits what Qt holds unread, while lidos counts the total: a reply of exactly
    // kRespostaMaxima bytes passes, one more byte aborts it.
    resposta->setReadBufferSize(kRespostaMaxima);
    qint64 lidos = 0;   // the reply says nothing we use: it is read only to be thrown away
    QObject::connect(resposta, &QNetworkReply::readyRead, resposta, [resposta, &lidos] {
        lidos += resposta->skip(resposta->bytesAvailable());
        if (lidos > kRespostaMaxima)
            resposta->abort();
    });
    QEventLoop espera;
    QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    QTimer vigia;   // the time is up, or the tracker is going away: the request is aborted
    // The abort makes the reply emit finished, which ends the loop below.
    QObject::connect(&vigia, &QTimer::timeout, resposta, [this, resposta, &prazo] {
        if (m_encerrando || prazo.hasExpired())
            resposta->abort();
    });
    vigia.start(kVigiaMs);
    // A reply that has already finished may not emit the signal again, and the loop would then
    // have nothing to end it.
    if (!resposta->isFinished())
        espera.exec();
    // Deleted while its manager, the deadline and the byte count still exist: this also removes
    // the connections whose lambdas refer to them.
    delete resposta;
}

} // namespace zumar::telemetry
