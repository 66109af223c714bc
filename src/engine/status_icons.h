#pragma once

#include <QIcon>

class QTreeWidgetItem;

namespace zumar::engine {

// How a package file ended, as the file list and the screen's legend show it.
enum class StatusArquivo { Sucesso, ErrosIndicativos, ErrosImpeditivos, SemRegistros };

QIcon iconeStatus(StatusArquivo status);

// Shows a file-list row's status: its text, the disc beside the name and the state image.
void marcaStatus(QTreeWidgetItem& linha, const QString& texto, StatusArquivo status, int imagem);
// Widens the name and status columns to what the row's cells need as the view draws them
// (disc, text and margins), so no name or status is cut.
void alargaColunas(QTreeWidgetItem& linha);

} // namespace zumar::engine
