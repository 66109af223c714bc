#pragma once

#include <QProxyStyle>
#include <QSet>

namespace zumar::controls {

// The flat, light XP look over Qt's Fusion style. A widget takes the look when it is polished
// (first shown) while the styler is active, unless it or a widget around it carries the
// "tag" property equal to a non-zero SkipTag, or it has a style sheet of its own (the
// third-party controls' look). Once taken, the look stays for the widget's life.
// Installed once with QApplication::setStyle, which takes ownership.
class TEvXPStyle : public QProxyStyle {
    Q_OBJECT
public:
    TEvXPStyle();

    bool Active() const { return m_active; }
    // Switching on gives the look to the widgets already open; switching off keeps it where
    // it was given and gives it to no further widget.
    void setActive(bool active);
    int SkipTag() const { return m_skipTag; }
    void setSkipTag(int tag) { m_skipTag = tag; }
    // Program-wide: every styler paints with the changed entry from its next paint on.
    static void ChangeColor(const QString& Id, const QColor& Color);

    // Whether w took the look.
    bool estilizado(const QWidget* w) const;

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* w) override;
    void unpolish(QWidget* w) override;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    bool pulado(const QWidget* w) const;
    bool ehMenu(const QWidget* w) const;
    // The widget that decides a part's look: a tab bar's tab widget, a header's view, a size
    // grip's status bar, or the widget itself.
    bool estilizadoPeloDono(const QWidget* w) const;

    bool m_active = true;
    int m_skipTag = 0;
    QSet<const QObject*> m_estilizados;
};

// EvXPStyle1, the program's styler: installed as the application's style, SkipTag 66 (the
// tag of the grids that paint their own colours).
TEvXPStyle* instalaEvXPStyle1();

} // namespace zumar::controls
