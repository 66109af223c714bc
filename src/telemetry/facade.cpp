/*
 * Owns the process's single analytics tracker, handing it out on request and dropping it at the
 * end. Creation waits for the first request that finds the installation configured, and a failed
 * creation is remembered so that later requests get null. Callers borrow the pointer: they must
 * test it for null and not keep it past the release.
 */
#include "telemetry/facade.h"

#include "core/dm.h"
#include "core/helpers.h"
#include "core/installation.h"
#include "core/paths.h"
#include "telemetry/tracker.h"

#include <memory>
#include <new>

namespace zumar::telemetry {

namespace {

std::unique_ptr<TGoogleAnalytics>& rastreador()
{
    static std::unique_ptr<TGoogleAnalytics> instancia;
    return instancia;
}

} // namespace

TGoogleAnalytics* obtemAnalytics()
{
    const Installation& instalacao = Installation::current();
    // Tested on every call, so a setting that becomes blank yields null even when a tracker
    // already exists.
    if (instalacao.analyticsMeasurementId.trimmed().isEmpty() || instalacao.analyticsAddress.trimmed().isEmpty())
        return nullptr;
    // A tracker whose threads could not start has told the user once; the run goes on without it.
    static bool semMemoria = false;
    auto& atual = rastreador();
    if (!atual && semMemoria)
        return nullptr;
    if (!atual) {
        // City and state are read once, at creation; without a client record they start empty.
        const bool comCliente = DM && DM->CadCli;
        try {
            atual = std::make_unique<TGoogleAnalytics>(ConfiguracaoRastreador{
                .propertyId = instalacao.analyticsMeasurementId,
                .userId = {},
                .enderecoBase = instalacao.analyticsAddress,
                .arquivoIni = krdoIniPath(),
                .cidadePadrao = comCliente ? DM->CadCli->CIDADE() : QString(),
                .estadoPadrao = comCliente ? DM->CadCli->Estado() : QString(),
                .online = {},
            });
        } catch (const std::bad_alloc&) {
            // Only this first caller sees the exception; the owner stays null, and the flag stops
            // further attempts.
            semMemoria = true;
            throw;
        }
    }
    atual->AppInfo({QStringLiteral("ZUMAR2022"), versaoAplicativo({})});
    return atual.get();
}

void liberaAnalytics()
{
    // A later obtemAnalytics would create a new tracker.
    rastreador().reset();
}

QString versaoAplicativo(const QString& nome)
{
    const QString versao = versaoExe();
    return nome.trimmed().isEmpty() ? versao : nome + QStringLiteral(" (") + versao + u')';
}

} // namespace zumar::telemetry
