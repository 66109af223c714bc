/*
 * Draws a coloured disc for a file status and puts it on a row of the file list together with the
 * status text and image number. Each such update ends by widening the row's name and status
 * columns to fit.
 */
#include "engine/status_icons.h"

#include "engine/writer_protocol.h"

#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <algorithm>

namespace zumar::engine {

// A coloured disc per status: drawn, so no image files travel with the program.
QIcon iconeStatus(StatusArquivo status)
{
    QColor cor;
    switch (status) {
    case StatusArquivo::Sucesso: cor = QColor(0x2e, 0x9d, 0x3f); break;
    case StatusArquivo::ErrosIndicativos: cor = QColor(0xe8, 0xb0, 0x1c); break;
    case StatusArquivo::ErrosImpeditivos: cor = QColor(0xd0, 0x30, 0x30); break;
    case StatusArquivo::SemRegistros: cor = QColor(0x90, 0x90, 0x90); break;
    }
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(cor.darker(130));
    pintor.setBrush(cor);
    // The disc is centred on 8, and its one-pixel outline runs from 2 to 14, so nothing is cut at
    // the edge of the 16-pixel square.
    pintor.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return QIcon(imagem);
}

void marcaStatus(QTreeWidgetItem& linha, const QString& texto, StatusArquivo status, int imagem)
{
    linha.setText(ColStatus, texto);
    linha.setIcon(ColArquivo, iconeStatus(status));
    linha.setData(ColArquivo, kImagemEstado, imagem);
    // Measured last, since the new text and the disc both count in the width.
    alargaColunas(linha);
}

void alargaColunas(QTreeWidgetItem& linha)
{
    QTreeWidget* lista = linha.treeWidget();
    if (!lista)
        return;
    const auto* vista = static_cast<const QAbstractItemView*>(lista);
    for (int coluna : {ColArquivo, ColStatus}) {
        const int largura = vista->sizeHintForIndex(lista->indexFromItem(&linha, coluna)).width();
        // Columns only grow: one of 120 pixels stays when the row needs 90 and becomes 150 when it
        // needs 150.
        lista->setColumnWidth(coluna, std::max(lista->columnWidth(coluna), largura));
    }
}

} // namespace zumar::engine
