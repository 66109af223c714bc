#pragma once

#include "telemetry/pairs.h"

#include <QString>
#include <memory>
#include <vector>

class QThreadPool;

namespace zumar::telemetry {

class TGoogleAnalytics;

// The program's name and version as every hit carries them.
struct TGoogleAppInfo {
    QString AppName;
    QString AppVersion;
    void PrepareParams(Pares& params) const;   // "an" = name, a blank, version
};

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

// One report of the tracker. Executed on a worker thread: asks the tracker for the common
// pairs, adds its event name and its own pairs, and hands both lists to the tracker's request.
// The tracker outlives every hit it started (it waits for them when it goes).
class TGoogleAnalyticsHit : public ICommand {
public:
    // `ultimoHit`: the tracker's last-hit time when this hit was issued.
    // A hit counts among its tracker's pending hits from creation until it is destroyed.
    TGoogleAnalyticsHit(TGoogleAnalytics& parent, qint64 ultimoHit);
    ~TGoogleAnalyticsHit() override;
    TGoogleAnalyticsHit(const TGoogleAnalyticsHit&) = delete;
    TGoogleAnalyticsHit& operator=(const TGoogleAnalyticsHit&) = delete;
    void Execute() override;

protected:
    virtual QString nomeEvento() const = 0;
    virtual void preenche(Pares& params, Pares& corpo) const = 0;

    TGoogleAnalytics& FParent;

private:
    qint64 m_ultimoHit;
};

class TGoogleAnalyticsEvent : public TGoogleAnalyticsHit {
public:
    // Keeps its own copy of the pairs: the caller's list may go at once.
    TGoogleAnalyticsEvent(TGoogleAnalytics& parent, qint64 ultimoHit, QString acao, Pares parametros);

private:
    QString nomeEvento() const override { return FAction; }
    void preenche(Pares& params, Pares& corpo) const override;
    QString FAction;
    Pares FParams;
};

class TGoogleAnalyticsException : public TGoogleAnalyticsHit {
public:
    TGoogleAnalyticsException(TGoogleAnalytics& parent, qint64 ultimoHit, QString descricao, bool fatal);

private:
    QString nomeEvento() const override { return QStringLiteral("error"); }
    void preenche(Pares& params, Pares& corpo) const override;
    QString FDescription;
    bool FisFatal;
};

class TGoogleAnalyticsScreenView : public TGoogleAnalyticsHit {
public:
    TGoogleAnalyticsScreenView(TGoogleAnalytics& parent, qint64 ultimoHit, QString tela);

private:
    QString nomeEvento() const override { return QStringLiteral("screen_view"); }
    void preenche(Pares& params, Pares& corpo) const override;
    QString FScreenName;
};

// A page view; the document host name is kept but never sent.
class TGoogleAnalyticsPageView : public TGoogleAnalyticsHit {
public:
    TGoogleAnalyticsPageView(TGoogleAnalytics& parent, qint64 ultimoHit, QString host, QString pagina, QString titulo);

protected:
    QString nomeEvento() const override { return QStringLiteral("page_view"); }
    void preenche(Pares& params, Pares& corpo) const override;
    QString FHostName;
    QString FPage;
    QString FTitle;
};

class TGoogleAnalyticsFirstVisit : public TGoogleAnalyticsPageView {
public:
    using TGoogleAnalyticsPageView::TGoogleAnalyticsPageView;

private:
    QString nomeEvento() const override { return QStringLiteral("first_visit"); }
};

// Runs queued commands on the tracker's bounded pool, one task each, without waiting.
// An error inside a task ends that task silently.
class TGoogleAnalyticsInvoker {
public:
    explicit TGoogleAnalyticsInvoker(QThreadPool& pool) : m_pool(pool) {}
    TGoogleAnalyticsInvoker& Add(std::shared_ptr<ICommand> comando);
    TGoogleAnalyticsInvoker& Execute();

private:
    QThreadPool& m_pool;
    std::vector<std::shared_ptr<ICommand>> FList;
};

} // namespace zumar::telemetry
