/*
 * Turns usage events into requests and sends them from a thread pool. Each hit first takes the
 * tracker's common parameters, then adds its event name and lets its own type fill in parameters
 * or body before the tracker sends both. Hits hold a plain reference to the tracker, so it must
 * outlive them. The invoker collects hits and queues them in the order they were added.
 */
#include "telemetry/hits.h"

#include "telemetry/tracker.h"

#include <QThreadPool>

namespace zumar::telemetry {

void TGoogleAppInfo::PrepareParams(Pares& params) const
{
    definePar(params, QStringLiteral("an"), QStringLiteral("%1 %2").arg(AppName, AppVersion));
}

TGoogleAnalyticsHit::TGoogleAnalyticsHit(TGoogleAnalytics& parent, qint64 ultimoHit)
    : FParent(parent), m_ultimoHit(ultimoHit)
{
    // Counts the hit from construction, not from sending, so hits still waiting in the queue are
    // included; the destructor takes it back.
    FParent.contaHit(+1);
}

TGoogleAnalyticsHit::~TGoogleAnalyticsHit()
{
    FParent.contaHit(-1);
}

void TGoogleAnalyticsHit::Execute()
{
    // Hits still queued when the tracker is closing end here without sending anything.
    if (FParent.encerrando())
        return;
    Pares params;
    FParent.PrepareParams(params, m_ultimoHit);
    definePar(params, QStringLiteral("en"), nomeEvento());
    Pares corpo;
    // Runs after the common parameters are in place, since a page view adds to them while the
    // other types fill the body.
    preenche(params, corpo);
    FParent.SendRequest(params, corpo);
}

TGoogleAnalyticsEvent::TGoogleAnalyticsEvent(TGoogleAnalytics& parent, qint64 ultimoHit, QString acao, Pares parametros)
    : TGoogleAnalyticsHit(parent, ultimoHit), FAction(std::move(acao)), FParams(std::move(parametros))
{
}

void TGoogleAnalyticsEvent::preenche(Pares&, Pares& corpo) const
{
    corpo = FParams;
}

TGoogleAnalyticsException::TGoogleAnalyticsException(TGoogleAnalytics& parent, qint64 ultimoHit, QString descricao,
                                                     bool fatal)
    : TGoogleAnalyticsHit(parent, ultimoHit), FDescription(std::move(descricao)), FisFatal(fatal)
{
}

void TGoogleAnalyticsException::preenche(Pares&, Pares& corpo) const
{
    corpo.append({QStringLiteral("description"), FDescription});
    // True travels as the text "-1", not "1" or "true".
    corpo.append({QStringLiteral("fatal"), FisFatal ? QStringLiteral("-1") : QStringLiteral("0")});
}

TGoogleAnalyticsScreenView::TGoogleAnalyticsScreenView(TGoogleAnalytics& parent, qint64 ultimoHit, QString tela)
    : TGoogleAnalyticsHit(parent, ultimoHit), FScreenName(std::move(tela))
{
}

void TGoogleAnalyticsScreenView::preenche(Pares&, Pares& corpo) const
{
    // The name is read from the tracker at sending time, whereas the screen name was fixed when
    // the hit was created.
    corpo.append({QStringLiteral("app_name"), FParent.AppInfo().AppName});
    corpo.append({QStringLiteral("screen_name"), FScreenName});
}

TGoogleAnalyticsPageView::TGoogleAnalyticsPageView(TGoogleAnalytics& parent, qint64 ultimoHit, QString host,
                                                   QString pagina, QString titulo)
    : TGoogleAnalyticsHit(parent, ultimoHit), FHostName(std::move(host)), FPage(std::move(pagina)),
      FTitle(std::move(titulo))
{
}

void TGoogleAnalyticsPageView::preenche(Pares& params, Pares&) const
{
    definePar(params, QStringLiteral("dl"), FPage);
    definePar(params, QStringLiteral("dt"), FTitle);
}

TGoogleAnalyticsInvoker& TGoogleAnalyticsInvoker::Add(std::shared_ptr<ICommand> comando)
{
    // Returning the invoker lets Add and Execute be chained in one statement.
    FList.push_back(std::move(comando));
    return *this;
}

TGoogleAnalyticsInvoker& TGoogleAnalyticsInvoker::Execute()
{
    // The list is not emptied, so a second Execute would queue the same commands again. Each task
    // copies the shared pointer, which keeps its hit alive even if the list goes first.
    for (const std::shared_ptr<ICommand>& comando : FList)
        m_pool.start([comando] {
            // An exception leaving a pool task would end the program.
            try {
                comando->Execute();
            } catch (...) {
                // a hit that fails is lost; nothing reaches the user
            }
        });
    return *this;
}

} // namespace zumar::telemetry
