#pragma once

#include "telemetry/hits.h"
#include "telemetry/pairs.h"

#include <QMutex>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

namespace zumar::telemetry {

// What the tracker is created with. The INI file keeps the client's place and the first-open
// flag between runs; the defaults fill it the first time.
struct ConfiguracaoRastreador {
    QString propertyId;
    QString userId;
    QString enderecoBase;        // scheme and host of the analytics service
    QString arquivoIni;          // the host product's KRDO.INI
    QString cidadePadrao;
    QString estadoPadrao;
    std::function<bool()> online;   // asked on the hit's thread; none: the system's answer
    int prazoHitMs = 10000;         // the longest a hit's request may take, all of it
};

// The usage tracker: the values every hit carries and the HTTP request. Hits are issued on
// the interface thread and run on a small pool of its own; nothing leaves the machine without
// a user id other than "MASTER", or while offline. An endpoint cannot hold it: at most
// kHitsPendentes wait or run (more are dropped), a request ends after prazoHitMs whatever it
// receives, at most kRespostaMaxima bytes of a reply are read (and thrown away), and no
// redirect leaves the endpoint's origin. The destructor drops hits still queued and waits for
// the running ones, whose requests it aborts. The pool's threads are made with the tracker and
// kept, so that no hit needs one later: the constructor throws std::bad_alloc when one cannot start.
class TGoogleAnalytics {
public:
    static constexpr int kHitsPendentes = 32;
    static constexpr qint64 kRespostaMaxima = 16 * 1024;

    explicit TGoogleAnalytics(ConfiguracaoRastreador configuracao);
    ~TGoogleAnalytics();
    TGoogleAnalytics(const TGoogleAnalytics&) = delete;
    TGoogleAnalytics& operator=(const TGoogleAnalytics&) = delete;

    QString GooglePropertyID() const;
    TGoogleAnalytics& GooglePropertyID(const QString& valor);
    QString ClienteID() const;
    TGoogleAnalytics& ClienteID(const QString& valor);
    QString UserID() const;
    TGoogleAnalytics& UserID(const QString& valor);
    QString SystemPlatform() const;
    QString ScreenResolution() const;
    QString URL() const;
    TGoogleAnalytics& URL(const QString& valor);
    TGoogleAppInfo AppInfo() const;
    TGoogleAnalytics& AppInfo(const TGoogleAppInfo& valor);

    // Each issues one hit and returns at once. Throws Error when the property id is empty.
    TGoogleAnalytics& Event(const QString& acao, const Pares& parametros = {});
    TGoogleAnalytics& Exception(const QString& descricao, bool fatal);
    TGoogleAnalytics& ScreenView(const QString& tela);
    TGoogleAnalytics& PageView(const QString& pagina, const QString& titulo);
    TGoogleAnalytics& FirstVisit(const QString& pagina, const QString& titulo);
    TGoogleAnalytics& FormOpen(const QString& formulario);
    TGoogleAnalytics& StartSession(const QString& pagina, const QString& titulo);
    TGoogleAnalytics& EndSession();

    // Called by the hits on their own threads.
    void PrepareParams(Pares& params, qint64 ultimoHitAntes);
    void SendRequest(Pares params, const Pares& corpo);
    bool encerrando() const { return m_encerrando; }
    void contaHit(int delta) { m_pendentes += delta; }
    int hitsPendentes() const { return m_pendentes; }

private:
    qint64 registraHit();   // the last-hit time before this hit; records now
    template<class Hit, class... Args> TGoogleAnalytics& emite(Args&&... args);
    void leIni(const QString& arquivo, const QString& cidadePadrao, const QString& estadoPadrao);
    bool IsConnected() const;

    mutable QMutex m_trava;
    QString m_propertyId;
    QString m_clienteId;
    QString m_userId;
    QString m_sistema;
    QString m_build;
    QString m_arquitetura;
    QString m_resolucao;
    QString m_cidade, m_estado, m_pais;
    QString m_profundidade;
    qint64 m_sessao = 0;
    qint64 m_ultimoHit = 0;
    bool m_primeiraAbertura = true;
    QString m_url;
    TGoogleAppInfo m_appInfo;
    std::atomic<qint64> m_hits{0};
    std::atomic<bool> m_encerrando{false};
    std::atomic<int> m_pendentes{0};
    int m_prazoMs;
    std::function<bool()> m_online;
    std::unique_ptr<QThreadPool> m_pool;
};

} // namespace zumar::telemetry
