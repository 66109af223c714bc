#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace zumar::controls {

// The styler's colour table, one for the whole program; ChangeColor replaces an entry by its
// exact name and the next paint uses it.
enum CorXP {
    clEditBorder,
    clBtnFaceShadow,
    clBtnFaceLight,
    clBtnBorder,
    clBtnGrayText,
    clBtnFaceSilver,
    clCheckBorder,
    clCheckMark,
    clCheckMarkGrayed,
    clGroupBoxBorder,
    clGroupBoxTitle,
    clProgressBorder,
    clProgressBackground,
    clProgressBar,
    clArrowBtnBorder,
    clArrowBtnBorderShadow,
    clArrowBtnBorderDisable,
    clArrowBtnFace,
    clArrowBtnFaceLight,
    clArrowBtnFaceShadow,
    clArrowBtnFaceDisable,
    clArrow,
    clArrowDisable,
    clPageControlBorder,
    clPageControlFace,
    clPageControlTabBorder,
    clStatusBarBorder,
    clGridHeaderFace,
    clGridHeaderBorder,
    clGridHeaderSelected,
    kCoresXP
};

QColor cor(CorXP id);
// False (nothing changed) for a name that is not in the table, compared with case.
bool mudaCor(const QString& id, const QColor& color);
// Back to the defaults; for tests that change colours.
void restauraCores();

// Fixed colours that ChangeColor does not reach.
inline const QColor kSetaOrdem(100, 161, 201);
inline const QColor kTick(33, 161, 33);

// Four colours for DoubleFrame: outer top-left, inner top-left, outer bottom-right, inner bottom-right.
using Moldura = std::array<QColor, 4>;

namespace molduras {
inline const Moldura foco{QColor(188, 212, 246), QColor(188, 212, 246), QColor(105, 130, 238), QColor(157, 187, 235)};
inline const Moldura quente{QColor(254, 221, 149), QColor(253, 216, 137), QColor(229, 151, 0), QColor(249, 183, 59)};
inline const Moldura abaInativa{QColor(255, 255, 255), QColor(245, 245, 234), QColor(213, 208, 196), QColor(226, 223, 214)};
inline const Moldura botaoPlano{QColor(255, 255, 255), QColor(245, 245, 234), QColor(228, 225, 214), QColor(240, 240, 232)};
inline const Moldura caixa{QColor(226, 223, 214), QColor(240, 240, 234), QColor(245, 245, 234), QColor(245, 245, 234)};
inline const Moldura setaNormal{QColor(201, 216, 252), QColor(201, 216, 252), QColor(178, 205, 251), QColor(182, 209, 251)};
inline const Moldura setaQuente{QColor(221, 240, 254), QColor(220, 237, 253), QColor(194, 226, 252), QColor(196, 232, 254)};
inline const Moldura setaPressionada{QColor(124, 164, 240), QColor(131, 166, 244), QColor(162, 178, 238), QColor(151, 167, 238)};
inline const Moldura setaDesabilitada{QColor(241, 241, 236), QColor(240, 240, 234), QColor(235, 235, 227), QColor(236, 236, 228)};
} // namespace molduras

} // namespace zumar::controls
