#include "params/screen_parts.h"

#include <QLabel>
#include <QScreen>

namespace zumar::params {

QLabel* painelTitulo(QWidget* pai, const QString& texto)
{
    auto* painel = new QLabel(texto, pai);
    painel->setObjectName(QStringLiteral("PnTitulo"));
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Raised);
    painel->setMinimumHeight(32);
    QFont fonte = painel->font();
    fonte.setBold(true);
    painel->setFont(fonte);
    return painel;
}

void centraSobre(QWidget* janela, const QWidget* referencia)
{
    QRect area;
    if (referencia)
        area = referencia->frameGeometry();
    else if (const QScreen* tela = janela->screen())
        area = tela->availableGeometry();
    if (area.isValid())
        janela->move(area.center() - janela->rect().center());
}

} // namespace zumar::params
