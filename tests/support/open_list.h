#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>

namespace zumar::test {

// A picture of `janela` with the open list of `combo` drawn where it shows on the screen.
inline QImage comListaAberta(QWidget& janela, QComboBox& combo)
{
    QImage imagem = janela.grab().toImage();
    QWidget* lista = combo.view()->window();
    QPainter pintor(&imagem);
    pintor.drawPixmap(janela.mapFromGlobal(lista->mapToGlobal(QPoint(0, 0))), lista->grab());
    return imagem;
}

} // namespace zumar::test
