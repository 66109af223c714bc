#pragma once

#include "controls/xp_colors.h"

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

// The styler's drawing routines. Every one sets whole pixels with fills (no antialiasing), so
// each pixel has the colour the routine gives it.
namespace zumar::controls::xp {

// Per channel c1 + (c2 - c1) * p / 100, the division truncated.
QColor BlendColor(const QColor& c1, const QColor& c2, int p);

// 256 bands from the top, band i of colour from + (to - from) * i / 255, covering rows
// top + h * i / 255 up to top + h * (i + 1) / 255; a later band wins a shared row.
void GradientFill(QPainter& p, const QRect& r, const QColor& from, const QColor& to);
// The same with bands from the left.
void GradientFillHorizontal(QPainter& p, const QRect& r, const QColor& from, const QColor& to);

void frameRect(QPainter& p, const QRect& r, const QColor& c);
// A 3-D frame: top and left in tl, right and bottom in br (the bottom-left and top-right
// pixels in br).
void frame3D(QPainter& p, const QRect& r, const QColor& tl, const QColor& br);
void DoubleFrame(QPainter& p, const QRect& r, const Moldura& cores);
// An outline with cut-off corners, filled inside when fill is valid: cut 1 leaves the corner
// pixel out (the 2- and 4-pixel roundings), cut 2 also the two beside it and sets the diagonal
// one (the 6-pixel rounding).
void roundRect(QPainter& p, const QRect& r, int cut, const QColor& outline, const QColor& fill = QColor());
// The three pixels next to each corner, at (0, 1), (1, 1) and (1, 0) from it, blended half
// way between frame and background; BlendCorners the corner pixels themselves.
void RoundCorners(QPainter& p, const QRect& r, const QColor& frame, const QColor& background);
void BlendCorners(QPainter& p, const QRect& r, const QColor& frame, const QColor& background);
// Alternate pixels, as a keyboard focus mark.
void focusRect(QPainter& p, const QRect& r, const QColor& c);

enum class Direcao { Baixo, Cima, Direita, Esquerda };
// Three nested one-pixel V lines centred in r; the first arm size + 1 long.
void DrawArrow(QPainter& p, const QRect& r, Direcao d, int size, const QColor& c);
// window: the clWindow colour its corners blend with.
void DrawArrowButton(QPainter& p, const QRect& r, bool enabled, bool hot, bool pressed, Direcao d, int size,
                     const QColor& window);
// Three stacked check-mark lines inside the box whose top-left is r's.
void DrawTick(QPainter& p, const QRect& r, const QColor& c);
// Rows of 1, 3, 5 and 7 pixels centred in r: pointing down widens upwards.
void DrawSortArrow(QPainter& p, const QRect& r, bool pointingDown, const QColor& c);
// Every pixel grey: (red + green + blue) / 3 + 20, or 246 above 245; transparency kept.
QImage GrayBitmap(const QImage& image);

} // namespace zumar::controls::xp
