#pragma once

#include <QIcon>

namespace zumar::engine {

// How a package file ended, as the file list and the screen's legend show it.
enum class StatusArquivo { Sucesso, ErrosIndicativos, ErrosImpeditivos, SemRegistros };

QIcon iconeStatus(StatusArquivo status);

} // namespace zumar::engine
