/*
 * Gives Qt widgets a themed look on top of the Fusion style. polish puts each widget that
 * qualifies into the set m_estilizados, and the size, rectangle and drawing overrides consult it
 * and hand the rest to QProxyStyle. For a styled widget, the drawing overrides cast the style
 * option to its concrete type where they need one and pass it to a pinta helper, which paints with
 * the xp routines and the shared colour table. Helpers that need a part's place ask this style's
 * own subControlRect, so layout and painting agree. A failed cast or an element without a case
 * also ends in QProxyStyle.
 */
#include "controls/xp_style.h"

#include "controls/xp_paint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace zumar::controls {

using namespace xp;

namespace {

// These colours are fixed: mudaCor does not reach them. The first three paint the strip on top of
// an active or hovered tab, the others the pop-up menus.
const QColor kFaixaAba(249, 183, 59);
const QColor kFaixaAbaEscura(229, 151, 0);
const QColor kFaixaAbaClara(253, 216, 137);
const QColor kMenuGuia(135, 173, 228);
const QColor kMenuContorno(0, 0, 128);
const QColor kMenuRealce(255, 238, 194);
const QColor kMenuMarcaRealcada(254, 128, 62);
const QColor kMenuMarca(255, 192, 111);
const QColor kMenuSeparador(106, 140, 203);
// The 74 pixels that sizeFromContents adds to a menu item's width include this gutter, so the two
// change together.
constexpr int kMenuCalha = 24;

// The widget kinds the styler restyles; parts of them (tab bars, headers, size grips) follow
// the widget they belong to.
bool suportado(const QWidget* w)
{
    // A class matches with its subclasses, so QAbstractButton takes in check boxes and radio
    // buttons. A radio button joins the set but has no drawing case here and keeps Fusion's
    // indicator.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w)
           || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QProgressBar*>(w)
           || qobject_cast<const QTabWidget*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QStatusBar*>(w) || qobject_cast<const QMenu*>(w);
}

// Widgets whose size or layout the styler's metrics change.
bool mudaGeometria(const QWidget* w)
{
    // Keep this in step with pixelMetric and subControlRect: polish makes only these widgets
    // measure themselves again once they join the set.
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QComboBox*>(w);
}

QColor corDoPai(const QStyleOption* option, const QWidget* w)
{
    // The colour behind the control, for the pixels outside its rounded corners. Without a widget
    // or a parent the control's own window colour stands in.
    const QWidget* pai = w ? w->parentWidget() : nullptr;
    return pai ? pai->palette().color(pai->backgroundRole()) : option->palette.color(QPalette::Window);
}

// Reads the Base role, the background of text fields, and not QPalette::Window, which
// corDoControle returns.
QColor clWindow(const QStyleOption* option) { return option->palette.color(QPalette::Base); }
QColor corDoControle(const QStyleOption* option) { return option->palette.color(QPalette::Window); }

bool ligado(const QStyleOption* o, QStyle::StateFlag f) { return o->state & f; }

// The sunken frame of edits, lists, grids and combos: one line in the border colour and one
// in the control's own colour inside it.
void molduraEdicao(QPainter& p, const QRect& r, const QStyleOption* option)
{
    frameRect(p, r, cor(clEditBorder));
    frameRect(p, r.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Base));
}

void pintaBotao(QPainter& p, const QStyleOptionButton* b, const QWidget* w, const QStyle* estilo)
{
    const QRect r = b->rect;
    const QColor pai = corDoPai(b, w);
    const bool quente = ligado(b, QStyle::State_MouseOver);
    const bool pressionado = ligado(b, QStyle::State_Sunken) || ligado(b, QStyle::State_On);
    const bool foco = ligado(b, QStyle::State_HasFocus);
    // A focused push button carries the focus frame itself, so the default button shows it only
    // while no push button has the focus.
    const bool padrao = (b->features & QStyleOptionButton::DefaultButton)
                        && !qobject_cast<QPushButton*>(QApplication::focusWidget());

    // roundRect leaves the corner pixels out; this gives them the parent's colour first.
    frameRect(p, r, pai);
    const QRect face = r.adjusted(1, 1, -1, -1);
    // On a 24-pixel button at row 0 the gradient starts at row 6, or at row 12 when hot, and ends
    // at row 22 inside the border. Above it the flat fill stays visible.
    const int topoGradiente = r.top() + (quente && !pressionado ? r.height() / 2 : r.height() / 4);
    const QRect gradiente = face.intersected(QRect(r.left(), topoGradiente, r.width(), r.bottom() - topoGradiente + 1));
    if (pressionado) {
        p.fillRect(face, cor(clBtnFaceSilver));
        GradientFill(p, gradiente, cor(clBtnFaceSilver), Qt::white);
    } else {
        p.fillRect(face, Qt::white);
        GradientFill(p, gradiente, cor(clBtnFaceLight), cor(clBtnFaceSilver));
    }
    roundRect(p, r, 1, cor(clBtnBorder));
    if (!pressionado) {
        if (quente)
            DoubleFrame(p, face, molduras::quente);
        else if (foco || padrao)
            DoubleFrame(p, face, molduras::foco);
    }
    // Comes after the inner frames, which would otherwise cover the blended pixel at (1, 1) of
    // each corner.
    RoundCorners(p, r, cor(clBtnBorder), pai);
    if (foco)
        focusRect(p, r.adjusted(2, 2, -2, -2), b->palette.color(QPalette::ButtonText));

    QStyleOptionButton rotulo(*b);
    if (!ligado(b, QStyle::State_Enabled))
        rotulo.palette.setColor(QPalette::Disabled, QPalette::ButtonText, cor(clBtnGrayText));
    if (b->icon.isNull()) {
        // One line, centred, cut with an ellipsis 3 pixels inside each side.
        const QRect texto = r.adjusted(3, 0, -3, 0);
        const QString visivel = b->fontMetrics.elidedText(b->text, Qt::ElideRight, texto.width(), Qt::TextShowMnemonic);
        estilo->drawItemText(&p, texto, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, rotulo.palette,
                             ligado(b, QStyle::State_Enabled), visivel, QPalette::ButtonText);
        return;
    }
    // Text-only buttons have returned by now, so only a label with an icon moves when pressed.
    if (pressionado)
        rotulo.rect.translate(1, 1);
    estilo->proxy()->drawControl(QStyle::CE_PushButtonLabel, &rotulo, &p, w);
}

void pintaCaixa(QPainter& p, const QStyleOption* o)
{
    const QRect r = o->rect;
    const bool ativo = ligado(o, QStyle::State_Enabled);
    const bool quente = ligado(o, QStyle::State_MouseOver);
    const bool pressionado = ligado(o, QStyle::State_Sunken);
    const QColor sombra = o->palette.color(QPalette::Dark);
    p.fillRect(r, !ativo ? clWindow(o) : pressionado ? cor(clBtnFaceShadow) : cor(clBtnFaceLight));
    frameRect(p, r, ativo ? cor(clCheckBorder) : sombra);
    if (ativo) {
        // The hot frame wins even while the mouse button is down; a press without hover leaves the
        // box without an inner frame.
        if (quente)
            DoubleFrame(p, r.adjusted(1, 1, -1, -1), molduras::quente);
        else if (!pressionado)
            DoubleFrame(p, r.adjusted(1, 1, -1, -1), molduras::caixa);
    }
    // Tested before State_On, so a partly checked box gets a square and no tick: 7 by 7 pixels in
    // the 13-pixel box of pixelMetric.
    if (ligado(o, QStyle::State_NoChange))
        p.fillRect(r.adjusted(3, 3, -3, -3), quente ? cor(clCheckMark) : cor(clCheckMarkGrayed));
    else if (ligado(o, QStyle::State_On))
        DrawTick(p, r, ativo ? kTick : sombra);
}

void pintaBarra(QPainter& p, const QStyleOptionProgressBar* b, const QWidget* w)
{
    const QRect r = b->rect;
    const QColor pai = corDoPai(b, w);
    frameRect(p, r, pai);
    roundRect(p, r, 1, cor(clProgressBorder));
    DoubleFrame(p, r.adjusted(1, 1, -1, -1), molduras::caixa);
    RoundCorners(p, r, cor(clProgressBorder), pai);
    const QRect dentro = r.adjusted(3, 3, -3, -3);
    p.fillRect(dentro, cor(clProgressBackground));
    // 64 bits, since maximum minus minimum can exceed an int. A total of 0, which Qt uses for a
    // busy bar, leaves the trough empty and avoids a division by zero below.
    const qint64 total = qint64(b->maximum) - b->minimum;
    if (total <= 0 || dentro.isEmpty())
        return;
    const qint64 feito = std::clamp<qint64>(qint64(b->progress) - b->minimum, 0, total);
    QRect parte = dentro;
    if (ligado(b, QStyle::State_Horizontal)) {
        // With 94 pixels inside, a range of 0 to 200 and a value of 50, this gives 23.
        const int largura = int(dentro.width() * feito / total);
        parte.setWidth(largura);
        // Grows from the right when exactly one of the two is set; an inverted bar in a
        // right-to-left layout grows from the left again.
        if (b->invertedAppearance != (b->direction == Qt::RightToLeft))
            parte.moveRight(dentro.right());
    } else {
        const int altura = int(dentro.height() * feito / total);
        parte.setTop(dentro.bottom() - altura + 1);
    }
    p.fillRect(parte, cor(clProgressBar));
}

void pintaGrupo(QPainter& p, const QStyleOptionGroupBox* g, const QWidget* w, const QStyle* estilo)
{
    const QRect moldura = estilo->subControlRect(QStyle::CC_GroupBox, g, QStyle::SC_GroupBoxFrame, w);
    roundRect(p, moldura, 2, cor(clGroupBoxBorder));
    if (g->text.isEmpty())
        return;
    const QRect legenda = estilo->subControlRect(QStyle::CC_GroupBox, g, QStyle::SC_GroupBoxLabel, w);
    // Painted over the frame line drawn above, which opens the gap that the caption stands in.
    p.fillRect(legenda, corDoControle(g));
    // A box with a font of its own keeps the text colour of its palette; only one that inherits
    // its font, and is enabled, takes the title colour.
    const bool fonteDoPai = w && !w->testAttribute(Qt::WA_SetFont);
    QPalette cores = g->palette;
    if (fonteDoPai && ligado(g, QStyle::State_Enabled))
        cores.setColor(QPalette::WindowText, cor(clGroupBoxTitle));
    estilo->drawItemText(&p, legenda, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, cores,
                         ligado(g, QStyle::State_Enabled), g->text, QPalette::WindowText);
}

void pintaBotaoRapido(QPainter& p, const QStyleOptionToolButton* t, const QWidget* w, const QStyle* estilo)
{
    const QRect r = t->rect;
    const QColor pai = corDoPai(t, w);
    const bool plano = ligado(t, QStyle::State_AutoRaise);
    const bool ativo = ligado(t, QStyle::State_Enabled);
    const bool quente = ligado(t, QStyle::State_MouseOver);
    const bool pressionado = ligado(t, QStyle::State_Sunken);
    const bool abaixado = ligado(t, QStyle::State_On);

    // Order matters: a flat disabled button vanishes into its parent, then pressed goes before
    // checked and checked before hot. A raised button shows the light face even when idle.
    const QColor face = plano && !ativo ? pai
                        : pressionado   ? BlendColor(cor(clBtnFaceShadow), cor(clBtnFaceLight), 50)
                        : abaixado      ? cor(clBtnFaceShadow)
                        : quente || !plano ? cor(clBtnFaceLight)
                                           : pai;
    const QColor contorno = !plano                 ? cor(clBtnBorder)
                            : !ativo               ? pai
                            : quente               ? cor(clBtnBorder)
                            : abaixado             ? cor(clBtnGrayText)
                                                   : pai;
    p.fillRect(r, pai);
    if (face != pai)
        roundRect(p, r, 1, contorno, face);
    if (ativo && !pressionado && !abaixado) {
        if ((quente && plano) || (!quente && !plano))
            DoubleFrame(p, r.adjusted(1, 1, -1, -1), molduras::botaoPlano);
        else if (quente)
            DoubleFrame(p, r.adjusted(1, 1, -1, -1), molduras::quente);
    }
    // The corners follow the outline chosen above; a flat idle button has none to blend.
    if (!plano || (quente && ativo))
        RoundCorners(p, r, cor(clBtnBorder), pai);
    else if (abaixado && ativo)
        RoundCorners(p, r, cor(clBtnGrayText), pai);

    QStyleOptionToolButton rotulo(*t);
    rotulo.rect = estilo->subControlRect(QStyle::CC_ToolButton, t, QStyle::SC_ToolButton, w);
    if (abaixado || (quente && pressionado))
        rotulo.rect.translate(1, 1);
    if (!ativo)
        rotulo.palette.setColor(QPalette::Disabled, QPalette::ButtonText, cor(clBtnGrayText));
    // On its own light face an arrow takes the arrow colour: the parent's text colour (white on
    // a dark title) would vanish into it.
    if (face != pai && (t->features & QStyleOptionToolButton::Arrow)) {
        // The Disabled group is left out, so the grey set just above holds.
        for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
            rotulo.palette.setColor(grupo, QPalette::WindowText, cor(clArrow));
            rotulo.palette.setColor(grupo, QPalette::ButtonText, cor(clArrow));
        }
    }
    estilo->proxy()->drawControl(QStyle::CE_ToolButtonLabel, &rotulo, &p, w);
}

void pintaCombo(QPainter& p, const QStyleOptionComboBox* c, const QWidget* w, const QStyle* estilo)
{
    p.fillRect(c->rect.adjusted(1, 1, -1, -1), c->palette.color(QPalette::Base));
    molduraEdicao(p, c->rect, c);
    const QRect seta = estilo->subControlRect(QStyle::CC_ComboBox, c, QStyle::SC_ComboBoxArrow, w);
    const bool sobreSeta = c->activeSubControls & QStyle::SC_ComboBoxArrow;
    // A combo without an edit field lights its arrow wherever the mouse is on it, an editable one
    // only when the mouse is over the arrow itself.
    const bool quente = ligado(c, QStyle::State_MouseOver) && (!c->editable || sobreSeta);
    const bool pressionado = ligado(c, QStyle::State_Sunken);
    DrawArrowButton(p, seta, ligado(c, QStyle::State_Enabled), quente, pressionado, Direcao::Baixo, 1, clWindow(c));
    // A list that takes the keys says so with a dotted frame in its field, as Windows draws it,
    // whether the focus came by key or by mouse.
    if (!c->editable && ligado(c, QStyle::State_HasFocus)) {
        const QRect campo = estilo->subControlRect(QStyle::CC_ComboBox, c, QStyle::SC_ComboBoxEditField, w);
        p.save();
        p.setPen(QPen(c->palette.color(QPalette::Text), 1, Qt::DotLine));
        p.drawRect(campo.adjusted(0, 0, -1, -1));
        p.restore();
    }
}

void pintaPainelAbas(QPainter& p, const QStyleOption* o)
{
    p.fillRect(o->rect, cor(clPageControlFace));
    frameRect(p, o->rect, cor(clPageControlBorder));
}

void pintaAba(QPainter& p, const QStyleOptionTab* t, const QWidget* barra)
{
    const bool ativa = ligado(t, QStyle::State_Selected);
    const bool quente = ligado(t, QStyle::State_MouseOver);
    const QWidget* abas = barra->parentWidget();
    // Asked of the tab widget, so this is the colour of what lies around it; the tab widget's own
    // window colour was set to the page colour in polish.
    const QColor pai = corDoPai(t, abas);
    // The active tab overlaps its neighbours by 2 pixels on each side; QTabBar paints it last, so
    // it stays on top.
    const QRect r = ativa ? t->rect.adjusted(-2, 0, 2, 0) : t->rect;
    // Drawn 4 rows taller with the last 3 left out, so the bottom edge never shows.
    const QRect aba = r.adjusted(0, 0, 0, 4);
    p.save();
    // For a 20-row tab at row 0 the outline's bottom edge falls on row 23, while painting stops at
    // row 19, or at row 20 for the active tab.
    p.setClipRect(r.adjusted(0, 0, 0, ativa ? 1 : 0));
    p.fillRect(aba, pai);
    roundRect(p, aba, 1, cor(clPageControlTabBorder), ativa ? cor(clPageControlFace) : cor(clBtnFaceLight));
    if (!ativa)
        DoubleFrame(p, aba.adjusted(1, 1, -1, -1), molduras::abaInativa);
    if (ativa || quente) {
        // Three rows laid over the tab's top: dark, middle and light, with the rounded corners
        // done afterwards because this would cover them.
        const QRect faixa(aba.left(), aba.top(), aba.width(), 3);
        p.fillRect(faixa, kFaixaAba);
        frame3D(p, faixa, kFaixaAbaEscura, kFaixaAbaClara);
        RoundCorners(p, aba, kFaixaAbaEscura, cor(clPageControlFace));
    } else {
        RoundCorners(p, aba, cor(clPageControlTabBorder), pai);
    }
    if (ativa && ligado(t, QStyle::State_HasFocus))
        focusRect(p, r.adjusted(3, 3, -3, -3), t->palette.color(QPalette::WindowText));
    p.restore();
}

// vazio: the area right of the last section, a cell without caption or right separator.
// Qt marks a highlighted section sunken as well as on; only a press without it is a press.
// A grid's title is selected when its column holds the selection and the grid does not select
// whole rows.
void pintaCabecalho(QPainter& p, const QStyleOption& o, QStyleOptionHeader::SectionPosition posicao,
                    const QAbstractItemView* grade, bool vazio)
{
    const QRect r = o.rect;
    const QColor branco = clWindow(&o);
    const bool marcada = ligado(&o, QStyle::State_On);
    QColor f = cor(clGridHeaderFace);
    if (!vazio && ligado(&o, QStyle::State_Sunken) && !marcada)
        f = BlendColor(f, cor(clGridHeaderBorder), 50);
    const bool selecionada = !vazio && marcada && grade && grade->selectionBehavior() != QAbstractItemView::SelectRows;
    const QColor b = selecionada ? cor(clGridHeaderSelected) : cor(clGridHeaderBorder);
    // The gradient stops three rows short; the fills below step those rows towards the border
    // colour.
    GradientFill(p, r.adjusted(0, 0, 0, -3), BlendColor(f, branco, 40), f);
    p.fillRect(r.left(), r.bottom() - 2, r.width(), 1, BlendColor(f, b, 33));
    p.fillRect(r.left(), r.bottom() - 1, r.width(), 1, BlendColor(f, b, 66));
    p.fillRect(r.left(), r.bottom(), r.width(), 1, BlendColor(f, b, 99));
    const int topo = r.top() + 2;
    // With a height of 20 the separators cover rows 2 to 14 and rows 17 to 19 carry the shading.
    // Under 8 rows there is no room and none is drawn.
    const int altura = r.height() - 7;
    if (altura <= 0)
        return;
    const bool primeira = posicao == QStyleOptionHeader::Beginning || posicao == QStyleOptionHeader::OnlyOneSection;
    // The light line completes the dark one that the section to the left drew near its right edge,
    // so the first section has none and the empty area does.
    if (vazio || !primeira)
        p.fillRect(r.left(), topo, 1, altura, BlendColor(cor(clGridHeaderBorder), branco, 90));
    if (!vazio)
        p.fillRect(r.right() - 1, topo, 1, altura, cor(clGridHeaderBorder));
}

void pintaBarraStatus(QPainter& p, const QStyleOption* o)
{
    const QColor c = corDoControle(o);
    const QRect r = o->rect;
    p.fillRect(r, c);
    // Wider than the bar by 3 on each side and one row taller, so the frames' side lines fall
    // outside it. What shows is three fading rows at the top and two at the bottom.
    const QRect borda(r.left() - 3, r.top(), r.width() + 6, r.height() + 1);
    const int mistura[] = {0, 38, 76};
    for (int k = 0; k < 3; ++k)
        frameRect(p, borda.adjusted(k, k, -k, -k), BlendColor(cor(clStatusBarBorder), c, mistura[k]));
}

// The etched line after every panel but the last.
void pintaDivisaoStatus(QPainter& p, const QStyleOption* o, const QWidget* barra)
{
    const QRect r = o->rect;
    // A panel that ends within 24 pixels of the bar's right edge counts as the last: in a
    // 400-pixel bar one ending at column 376 gets no line, one at 375 does.
    if (!barra || r.right() + 24 >= barra->width())
        return;
    const QRect linha(r.right() + 1, 4, 2, barra->height() - 7);
    frame3D(p, linha, BlendColor(cor(clStatusBarBorder), corDoControle(o), 50), clWindow(o));
}

void pintaAlca(QPainter& p, const QStyleOption* o)
{
    const QRect r = o->rect;
    p.fillRect(r, corDoControle(o));
    const QColor sombra = BlendColor(cor(clStatusBarBorder), corDoControle(o), 50);
    for (int linha = 0; linha < 3; ++linha) {
        for (int coluna = 0; coluna <= linha; ++coluna) {
            const int x = r.right() - 2 - 4 * coluna;
            const int y = r.bottom() - 2 - 4 * (2 - linha);
            p.fillRect(x, y, 2, 2, clWindow(o));
            // Covers one of the light square's four pixels; the other three stay as a highlight at
            // its lower right.
            p.fillRect(x - 1, y - 1, 2, 2, sombra);
        }
    }
}

// A pop-up menu item: the image gutter a gradient, the hot item a framed light fill, a check
// mark in a box, separators a line, caption and shortcut in the text area.
void pintaItemMenu(QPainter& p, const QStyleOptionMenuItem* m)
{
    const QRect r = m->rect;
    const QColor janela = clWindow(m);
    const QRect calha(r.left(), r.top(), kMenuCalha, r.height());
    const QRect texto = r.adjusted(kMenuCalha, 0, 0, 0);
    const bool realcado = ligado(m, QStyle::State_Selected) && ligado(m, QStyle::State_Enabled);
    p.fillRect(r, janela);
    GradientFillHorizontal(p, calha, janela, kMenuGuia);
    if (realcado) {
        frameRect(p, r, kMenuContorno);
        p.fillRect(r.adjusted(1, 1, -1, -1), kMenuRealce);
    }
    // The check mark takes the gutter before the icon: a checked item shows no icon.
    if (m->checkType != QStyleOptionMenuItem::NotCheckable && m->checked) {
        const QRect caixa = calha.adjusted(3, 3, -3, -3);
        frameRect(p, caixa, kMenuContorno);
        p.fillRect(caixa.adjusted(1, 1, -1, -1), realcado ? kMenuMarcaRealcada : kMenuMarca);
        // DrawTick starts 2 columns and 2 rows in from the corner it is given, so both are taken
        // off again. In an 18-pixel-wide box the mark begins at column 4.
        const QRect area(caixa.left() + (caixa.width() - 9) / 2 - 2, caixa.top() + (caixa.height() - 10) / 2 - 2, 13, 13);
        DrawTick(p, area, Qt::black);
    } else if (!m->icon.isNull()) {
        const int lado = std::min(16, r.height());
        QImage imagem = m->icon.pixmap(lado, lado).toImage();
        if (!ligado(m, QStyle::State_Enabled))
            imagem = GrayBitmap(imagem);
        p.drawImage(calha.left() + (calha.width() - lado) / 2, calha.top() + (calha.height() - lado) / 2, imagem);
    }
    if (m->menuItemType == QStyleOptionMenuItem::Separator) {
        p.fillRect(texto.left() + 6, r.top() + r.height() / 2, texto.width() - 6, 1, kMenuSeparador);
        return;
    }
    QFont fonte = m->font;
    fonte.setBold(m->menuItemType == QStyleOptionMenuItem::DefaultItem);
    p.setFont(fonte);
    p.setPen(ligado(m, QStyle::State_Enabled) ? m->palette.color(QPalette::Text)
                                              : m->palette.color(QPalette::Disabled, QPalette::Text));
    const QRect linha = texto.adjusted(6, 0, -6, 0);
    // Qt puts the shortcut after a tab, with the caption before it. Without a tab the index is -1,
    // and left(-1) returns the whole text.
    const qsizetype tab = m->text.indexOf(u'\t');
    p.drawText(linha, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, m->text.left(tab));
    if (tab >= 0)
        p.drawText(linha, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m->text.mid(tab + 1));
}

} // namespace

// Fusion does not depend on the platform's own theme, so neither does what this class leaves to
// it.
TEvXPStyle::TEvXPStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

TEvXPStyle* instalaEvXPStyle1()
{
    auto* estilo = new TEvXPStyle;
    // Set before setStyle, which polishes widgets that already exist and so already asks for the
    // tag.
    estilo->setSkipTag(66);
    // The application takes ownership; the returned pointer lasts until another style is set.
    QApplication::setStyle(estilo);
    return estilo;
}

void TEvXPStyle::ChangeColor(const QString& Id, const QColor& Color)
{
    mudaCor(Id, Color);
}

void TEvXPStyle::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // Switching off only stops further widgets from joining; those in the set keep the look.
    if (!active)
        return;
    for (QWidget* w : QApplication::allWidgets()) {
        // Widgets not yet polished come through polish by themselves when first shown, and those
        // with another style are passed over.
        if (w->style() == this && w->testAttribute(Qt::WA_WState_Polished)) {
            polish(w);
            w->update();
        }
    }
}

bool TEvXPStyle::estilizado(const QWidget* w) const
{
    return w && m_estilizados.contains(w);
}

// Only pop-up menus are owner-drawn; a combo box paints its list's items as menu items too.
bool TEvXPStyle::ehMenu(const QWidget* w) const
{
    return qobject_cast<const QMenu*>(w) && estilizado(w);
}

bool TEvXPStyle::pulado(const QWidget* w) const
{
    // A widget without the property reads as 0, so a skip tag of 0 would match them all; it means
    // no skipping instead.
    if (m_skipTag == 0)
        return false;
    // The tag covers everything below the widget that has it, dialogs with it as parent included.
    for (; w; w = w->parentWidget()) {
        if (w->property("tag").toInt() == m_skipTag)
            return true;
    }
    return false;
}

bool TEvXPStyle::estilizadoPeloDono(const QWidget* w) const
{
    if (!w)
        return false;
    // The parent decides even for a header, which as an item view can be in the set itself. A tab
    // bar standing alone in a plain widget keeps Fusion's look.
    if (qobject_cast<const QTabBar*>(w) || qobject_cast<const QHeaderView*>(w) || qobject_cast<const QSizeGrip*>(w))
        return estilizado(w->parentWidget());
    return estilizado(w);
}

void TEvXPStyle::polish(QWidget* w)
{
    QProxyStyle::polish(w);
    // The hot look needs a repaint when the mouse enters or leaves; these parts are neither
    // buttons nor combos, which get the attribute further down.
    if (qobject_cast<QTabBar*>(w) || qobject_cast<QHeaderView*>(w))
        w->setAttribute(Qt::WA_Hover);
    // A widget already in the set stops here, so polishing again does not connect destroyed twice
    // or repeat the StyleChange event.
    if (!m_active || m_estilizados.contains(static_cast<const QObject*>(w)) || !suportado(w) || !w->styleSheet().isEmpty() || pulado(w))
        return;
    m_estilizados.insert(static_cast<const QObject*>(w));
    // Without this a new widget allocated at the same address would pass for a styled one. The set
    // is keyed by QObject because the widget part is gone when destroyed is sent.
    connect(w, &QObject::destroyed, this, [this](QObject* o) { m_estilizados.remove(o); });
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
        w->setAttribute(Qt::WA_Hover);
    if (qobject_cast<QTabWidget*>(w)) {
        QPalette cores = w->palette();
        cores.setColor(QPalette::Window, cor(clPageControlFace));
        w->setPalette(cores);
    }
    if (mudaGeometria(w)) {
        // Makes the widget measure itself again. It must follow the insert above, as the metrics
        // answer differently only for members of the set.
        QEvent mudou(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &mudou);
    }
}

void TEvXPStyle::unpolish(QWidget* w)
{
    // Dropping the connection too lets a later polish start afresh with a single one.
    if (m_estilizados.remove(static_cast<const QObject*>(w)))
        disconnect(w, &QObject::destroyed, this, nullptr);
    QProxyStyle::unpolish(w);
}

QSize TEvXPStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    // Pop-up menu items: the text's size, 5 pixels taller and 74 wider (the image gutter plus
    // 50). A combo box's list asks with the list's whole size and keeps the native look.
    if (type == CT_MenuItem && ehMenu(widget)) {
        if (const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            if (m->menuItemType == QStyleOptionMenuItem::Separator)
                return QSize(size.width() + 74, 9);
            // A text 100 wide and 17 high in a 16-pixel font gives 174 by 25.
            return QSize(size.width() + 74, std::max(size.height(), m->fontMetrics.height() + 4) + 5);
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int TEvXPStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Only for a real QCheckBox, the same test as in drawPrimitive; DrawTick's fixed offsets and
    // the inner square of pintaCaixa fit a 13-pixel box.
    if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && estilizado(widget)
        && qobject_cast<const QCheckBox*>(widget))
        return 13;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect TEvXPStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                 const QWidget* widget) const
{
    if (!estilizado(widget))
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect r = option->rect;
    if (control == CC_ComboBox) {
        const int polegar = pixelMetric(PM_ScrollBarExtent, option, widget);
        // For a 120 by 24 combo and a 16-pixel scroll bar the button takes columns 102 to 117 and
        // rows 2 to 21, and the field columns 3 to 100.
        const QRect seta(r.right() - 1 - polegar, r.top() + 2, polegar, r.height() - 4);
        switch (sub) {
        case SC_ComboBoxArrow: return seta;
        case SC_ComboBoxEditField: return QRect(r.left() + 3, r.top() + 3, seta.left() - r.left() - 4, r.height() - 6);
        case SC_ComboBoxFrame: return r;
        default: break;
        }
    }
    const auto* grupo = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control == CC_GroupBox && grupo && !(grupo->subControls & SC_GroupBoxCheckBox)) {
        // The frame runs through the middle of the caption, which sits 8 pixels in.
        const bool legenda = !grupo->text.isEmpty();
        const int altura = grupo->fontMetrics.height();
        switch (sub) {
        // With a 16-pixel font the frame starts on row 7 and the contents on row 17; without a
        // caption they start on rows 0 and 2.
        case SC_GroupBoxFrame: return r.adjusted(0, legenda ? altura / 2 - 1 : 0, 0, 0);
        case SC_GroupBoxLabel:
            return QRect(r.left() + 8, r.top(),
                         grupo->fontMetrics.size(Qt::TextShowMnemonic, grupo->text).width(), altura);
        case SC_GroupBoxContents: return r.adjusted(2, legenda ? altura + 1 : 2, -2, -2);
        default: break;
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

void TEvXPStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // A status bar frames each of its panels on behalf of the panel.
    if (element == PE_FrameStatusBarItem && widget && qobject_cast<const QStatusBar*>(widget->parentWidget())
        && estilizado(widget->parentWidget()))
        return pintaDivisaoStatus(*painter, option, widget->parentWidget());
    // Comes after the status bar case, because a panel such as a label is not in the set itself.
    if (!estilizadoPeloDono(widget))
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
    case PE_PanelLineEdit:
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            painter->fillRect(f->rect, f->palette.brush(QPalette::Base));
            // A line edit without a frame, such as the one inside an editable combo, reports a
            // width of 0 and is only filled.
            if (f->lineWidth > 0)
                molduraEdicao(*painter, f->rect, f);
            return;
        }
        break;
    case PE_FrameLineEdit:
        molduraEdicao(*painter, option->rect, option);
        return;
    case PE_IndicatorCheckBox:
        // Indicators that other widgets draw through this element keep Fusion's look and size.
        if (qobject_cast<const QCheckBox*>(widget)) {
            pintaCaixa(*painter, option);
            return;
        }
        break;
    case PE_FrameTabWidget:
        pintaPainelAbas(*painter, option);
        return;
    case PE_PanelStatusBar:
        pintaBarraStatus(*painter, option);
        return;
    case PE_IndicatorHeaderArrow:
        if (const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
            // Ascending order shows the arrow pointing down.
            DrawSortArrow(*painter, h->rect, h->sortIndicator == QStyleOptionHeader::SortDown, kSetaOrdem);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TEvXPStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (!estilizadoPeloDono(widget))
        return QProxyStyle::drawControl(element, option, painter, widget);
    switch (element) {
    case CE_PushButton:
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            pintaBotao(*painter, b, widget, this);
            return;
        }
        break;
    case CE_ShapedFrame:
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            const bool painel = f->frameShape == QFrame::StyledPanel || f->frameShape == QFrame::Panel
                                || f->frameShape == QFrame::WinPanel;
            if (painel && (f->state & State_Sunken) && f->lineWidth > 0) {
                molduraEdicao(*painter, f->rect, f);
                return;
            }
        }
        break;
    case CE_ProgressBar:
        if (const auto* b = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
            pintaBarra(*painter, b, widget);
            if (b->textVisible)
                QProxyStyle::drawControl(CE_ProgressBarLabel, b, painter, widget);
            return;
        }
        break;
    case CE_TabBarTabShape:
        // pintaAba lays its strip along the top edge, which suits only tabs above the page.
        if (const auto* t = qstyleoption_cast<const QStyleOptionTab*>(option); t && t->shape == QTabBar::RoundedNorth) {
            pintaAba(*painter, t, widget);
            return;
        }
        break;
    case CE_HeaderSection:
        if (const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
            pintaCabecalho(*painter, *h, h->position, qobject_cast<const QTableView*>(widget->parentWidget()), false);
            return;
        }
        break;
    case CE_HeaderEmptyArea:
        pintaCabecalho(*painter, *option, QStyleOptionHeader::Middle, nullptr, true);
        return;
    case CE_SizeGrip:
        pintaAlca(*painter, option);
        return;
    case CE_MenuItem:
        if (const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            m && ehMenu(widget) && m->menuItemType != QStyleOptionMenuItem::EmptyArea) {
            pintaItemMenu(*painter, m);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TEvXPStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (!estilizado(widget))
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    switch (control) {
    case CC_ComboBox:
        if (const auto* c = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            pintaCombo(*painter, c, widget, this);
            return;
        }
        break;
    case CC_GroupBox:
        // A checkable box is left whole to the base class, as in subControlRect, so that its frame
        // and title agree.
        if (const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            g && !(g->subControls & SC_GroupBoxCheckBox)) {
            pintaGrupo(*painter, g, widget, this);
            return;
        }
        break;
    case CC_ToolButton:
        if (const auto* t = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            pintaBotaoRapido(*painter, t, widget, this);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace zumar::controls
