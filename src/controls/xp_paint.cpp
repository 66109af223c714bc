/*
 * Paints frames, gradients, arrows and marks for the style out of one-pixel and rectangle fills.
 * BlendColor and the gradients share mistura for their arithmetic, and the larger shapes are built
 * from the smaller: DoubleFrame is two frame3D calls, and DrawArrowButton layers roundRect,
 * BlendCorners, DoubleFrame and DrawArrow. The routines keep no state and paint straight over what
 * is there, so the order of calls decides which pixels stay visible.
 */
#include "controls/xp_paint.h"

#include <QPainter>

namespace zumar::controls::xp {

namespace {

// p runs from 0, giving a, to total, giving b. Truncation is toward zero, so halves lean to a: 0
// to 5 at 50 of 100 gives 2, while 5 to 0 gives 3.
int mistura(int a, int b, int p, int total) { return a + (b - a) * p / total; }

void ponto(QPainter& p, int x, int y, const QColor& c) { p.fillRect(x, y, 1, 1, c); }

} // namespace

QColor BlendColor(const QColor& c1, const QColor& c2, int p)
{
    return QColor(mistura(c1.red(), c2.red(), p, 100), mistura(c1.green(), c2.green(), p, 100),
                  mistura(c1.blue(), c2.blue(), p, 100));
}

namespace {

// Band i of 256 spans from + n * i / 255 up to from + n * (i + 1) / 255 of a length n.
template <typename Faixa>
void bandas(int inicio, int n, const QColor& from, const QColor& to, Faixa pinta)
{
    for (int i = 0; i < 256; ++i) {
        // With n 20, bands 0 to 11 are empty, band 12 covers row 0 and band 254 row 19; an n of 0
        // or less paints nothing.
        const int a = inicio + n * i / 255;
        const int b = std::min(inicio + n * (i + 1) / 255, inicio + n);
        if (b <= a)
            continue;
        pinta(a, b - a,
              QColor(mistura(from.red(), to.red(), i, 255), mistura(from.green(), to.green(), i, 255),
                     mistura(from.blue(), to.blue(), i, 255)));
    }
}

} // namespace

void GradientFill(QPainter& p, const QRect& r, const QColor& from, const QColor& to)
{
    bandas(r.top(), r.height(), from, to, [&](int y, int h, const QColor& c) { p.fillRect(r.left(), y, r.width(), h, c); });
}

void GradientFillHorizontal(QPainter& p, const QRect& r, const QColor& from, const QColor& to)
{
    bandas(r.left(), r.width(), from, to, [&](int x, int w, const QColor& c) { p.fillRect(x, r.top(), w, r.height(), c); });
}

void frameRect(QPainter& p, const QRect& r, const QColor& c)
{
    frame3D(p, r, c, c);
}

void frame3D(QPainter& p, const QRect& r, const QColor& tl, const QColor& br)
{
    // The inner frame of a tiny rectangle can arrive here empty; its right() is then left() - 1,
    // and the lines below would fall outside it.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(r.left(), r.top(), r.width() - 1, 1, tl);
    p.fillRect(r.left(), r.top(), 1, r.height() - 1, tl);
    p.fillRect(r.right(), r.top(), 1, r.height(), br);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, br);
}

void DoubleFrame(QPainter& p, const QRect& r, const Moldura& cores)
{
    frame3D(p, r, cores[0], cores[2]);
    frame3D(p, r.adjusted(1, 1, -1, -1), cores[1], cores[3]);
}

void roundRect(QPainter& p, const QRect& r, int cut, const QColor& outline, const QColor& fill)
{
    // Leaves at least one pixel of straight edge between the corners; smaller rectangles get no
    // outline and no fill.
    if (r.width() <= 2 * cut || r.height() <= 2 * cut)
        return;
    if (fill.isValid())
        p.fillRect(r.adjusted(1, 1, -1, -1), fill);
    p.fillRect(r.left() + cut, r.top(), r.width() - 2 * cut, 1, outline);
    p.fillRect(r.left() + cut, r.bottom(), r.width() - 2 * cut, 1, outline);
    p.fillRect(r.left(), r.top() + cut, 1, r.height() - 2 * cut, outline);
    p.fillRect(r.right(), r.top() + cut, 1, r.height() - 2 * cut, outline);
    if (cut > 1) {
        // These pixels lie inside the area filled above, so they must be set after it.
        ponto(p, r.left() + 1, r.top() + 1, outline);
        ponto(p, r.right() - 1, r.top() + 1, outline);
        ponto(p, r.left() + 1, r.bottom() - 1, outline);
        ponto(p, r.right() - 1, r.bottom() - 1, outline);
    }
}

void RoundCorners(QPainter& p, const QRect& r, const QColor& frame, const QColor& background)
{
    const QColor c = BlendColor(frame, background, 50);
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    // Two of the three pixels lie on the outline and (1, 1) just inside it, so this has to run
    // after the outline and any inner frame.
    for (const QPoint& d : {QPoint(0, 1), QPoint(1, 1), QPoint(1, 0)}) {
        ponto(p, l + d.x(), t + d.y(), c);
        ponto(p, rt - d.x(), t + d.y(), c);
        ponto(p, l + d.x(), b - d.y(), c);
        ponto(p, rt - d.x(), b - d.y(), c);
    }
}

void BlendCorners(QPainter& p, const QRect& r, const QColor& frame, const QColor& background)
{
    const QColor c = BlendColor(frame, background, 50);
    for (const QPoint& q : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        ponto(p, q.x(), q.y(), c);
}

void focusRect(QPainter& p, const QRect& r, const QColor& c)
{
    // The pattern leaves every other pixel untouched, so the background shows between the dots.
    const QBrush pontilhado(c, Qt::Dense4Pattern);
    p.fillRect(r.left(), r.top(), r.width(), 1, pontilhado);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, pontilhado);
    p.fillRect(r.left(), r.top(), 1, r.height(), pontilhado);
    p.fillRect(r.right(), r.top(), 1, r.height(), pontilhado);
}

void DrawArrow(QPainter& p, const QRect& r, Direcao d, int size, const QColor& c)
{
    // Drawn pointing down as (across, along) offsets, then turned; every V starts on row 0.
    const int braco = size + 3;
    // For a sideways arrow, across is the rectangle's height and along its width.
    const bool deitada = d == Direcao::Direita || d == Direcao::Esquerda;
    const int largura = deitada ? r.height() : r.width();
    const int altura = deitada ? r.width() : r.height();
    const int centro = (largura - 1) / 2;
    const int inicio = (altura - (braco + 1)) / 2;
    // With size 1 the arms are 2, 3 and 4: all three start on row 0, at 2, 3 and 4 pixels either
    // side of the centre, and meet on rows 2, 3 and 4, a chevron 5 rows high.
    for (int a = size + 1; a <= braco; ++a) {
        for (int j = 0; j <= a; ++j) {
            for (int x : {centro - a + j, centro + a - j}) {
                const int y = inicio + j;
                switch (d) {
                case Direcao::Baixo: ponto(p, r.left() + x, r.top() + y, c); break;
                case Direcao::Cima: ponto(p, r.left() + x, r.bottom() - y, c); break;
                case Direcao::Direita: ponto(p, r.left() + y, r.top() + x, c); break;
                case Direcao::Esquerda: ponto(p, r.right() - y, r.top() + x, c); break;
                }
            }
        }
    }
}

void DrawArrowButton(QPainter& p, const QRect& r, bool enabled, bool hot, bool pressed, Direcao d, int size,
                     const QColor& window)
{
    // Disabled outranks pressed, and pressed outranks hot; the outline has no hot colour of its
    // own.
    const QColor face = !enabled ? cor(clArrowBtnFaceDisable)
                        : pressed ? cor(clArrowBtnFaceShadow)
                        : hot     ? cor(clArrowBtnFaceLight)
                                  : cor(clArrowBtnFace);
    const QColor contorno = !enabled ? cor(clArrowBtnBorderDisable)
                            : pressed ? cor(clArrowBtnBorderShadow)
                                      : cor(clArrowBtnBorder);
    roundRect(p, r, 1, contorno, face);
    // roundRect with cut 1 leaves the corner pixels unset; this fills them.
    BlendCorners(p, r, contorno, window);
    const Moldura& moldura = !enabled ? molduras::setaDesabilitada
                             : pressed ? molduras::setaPressionada
                             : hot     ? molduras::setaQuente
                                       : molduras::setaNormal;
    const QRect dentro = r.adjusted(1, 1, -1, -1);
    DoubleFrame(p, dentro, moldura);
    DrawArrow(p, dentro, d, size, enabled ? cor(clArrow) : cor(clArrowDisable));
}

void DrawTick(QPainter& p, const QRect& r, const QColor& c)
{
    // Covers columns 2 to 8 and rows 2 to 8 from r's top-left, whatever the size of r.
    for (int i = 1; i <= 3; ++i) {
        for (const QPoint& q : {QPoint(2, i + 3), QPoint(3, i + 4), QPoint(4, i + 5), QPoint(5, i + 4),
                                QPoint(6, i + 3), QPoint(7, i + 2), QPoint(8, i + 1)})
            ponto(p, r.left() + q.x(), r.top() + q.y(), c);
    }
}

void DrawSortArrow(QPainter& p, const QRect& r, bool pointingDown, const QColor& c)
{
    const int cx = r.left() + (r.width() - 1) / 2;
    const int topo = r.top() + (r.height() - 4) / 2;
    for (int linha = 0; linha < 4; ++linha) {
        const int meia = pointingDown ? 3 - linha : linha;
        p.fillRect(cx - meia, topo + linha, 2 * meia + 1, 1, c);
    }
}

QImage GrayBitmap(const QImage& image)
{
    // The unpremultiplied format keeps the channels free of alpha, so the average is of the true
    // colour; scanLine then detaches the copy and the caller's image stays as it was.
    QImage cinza = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cinza.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(cinza.scanLine(y));
        for (int x = 0; x < cinza.width(); ++x) {
            // A pixel of (90, 120, 150) becomes 140; an average of 226 or more ends at 246.
            int v = (qRed(linha[x]) + qGreen(linha[x]) + qBlue(linha[x])) / 3 + 20;
            if (v > 245)
                v = 246;
            linha[x] = qRgba(v, v, v, qAlpha(linha[x]));
        }
    }
    return cinza;
}

} // namespace zumar::controls::xp
