#pragma once

#include <QString>

namespace zumar::telemetry {

class TGoogleAnalytics;

// The process's tracker, created on the first call and described on every call with the
// program's name and version; none while the installation lacks the measurement id or the
// base address of the analytics service, so that nothing is sent and nothing raised.
TGoogleAnalytics* obtemAnalytics();
// Releases the tracker (its pending hits go with it); the program calls it before it ends.
void liberaAnalytics();

// The program's version as major.minor.release.build, after the name and in brackets when
// a name is given.
QString versaoAplicativo(const QString& nome);

} // namespace zumar::telemetry
