/*
 * Holds the program's one changeable colour table, filled on first use from a constant list of
 * names and defaults. cor reads an entry by its CorXP position, mudaCor looks a name up in the
 * constant list and overwrites the same position in the live table, and restauraCores copies the
 * defaults back. The two tables share one index, so they must stay in the same order.
 */
#include "controls/xp_colors.h"

namespace zumar::controls {

namespace {

struct Entrada {
    const char* nome;
    QRgb padrao;
};

// In the order of CorXP.
constexpr Entrada kTabela[kCoresXP] = {
    {"clEditBorder", qRgb(117, 157, 195)},
    {"clBtnFaceShadow", qRgb(227, 227, 219)},
    {"clBtnFaceLight", qRgb(244, 244, 238)},
    {"clBtnBorder", qRgb(0, 60, 116)},
    {"clBtnGrayText", qRgb(161, 161, 146)},
    {"clBtnFaceSilver", qRgb(205, 204, 223)},
    {"clCheckBorder", qRgb(28, 81, 128)},
    {"clCheckMark", qRgb(33, 161, 33)},
    {"clCheckMarkGrayed", qRgb(115, 193, 114)},
    {"clGroupBoxBorder", qRgb(172, 168, 153)},
    {"clGroupBoxTitle", qRgb(40, 77, 166)},
    {"clProgressBorder", qRgb(104, 104, 104)},
    {"clProgressBackground", qRgb(255, 255, 255)},
    {"clProgressBar", qRgb(22, 171, 11)},
    {"clArrowBtnBorder", qRgb(165, 185, 231)},
    {"clArrowBtnBorderShadow", qRgb(133, 146, 217)},
    {"clArrowBtnBorderDisable", qRgb(229, 229, 219)},
    {"clArrowBtnFace", qRgb(193, 211, 251)},
    {"clArrowBtnFaceLight", qRgb(210, 234, 254)},
    {"clArrowBtnFaceShadow", qRgb(147, 172, 242)},
    {"clArrowBtnFaceDisable", qRgb(237, 237, 230)},
    {"clArrow", qRgb(77, 100, 133)},
    {"clArrowDisable", qRgb(201, 201, 194)},
    {"clPageControlBorder", qRgb(145, 155, 156)},
    {"clPageControlFace", qRgb(248, 247, 246)},
    {"clPageControlTabBorder", qRgb(145, 167, 180)},
    {"clStatusBarBorder", qRgb(149, 147, 133)},
    {"clGridHeaderFace", qRgb(231, 229, 217)},
    {"clGridHeaderBorder", qRgb(179, 177, 167)},
    {"clGridHeaderSelected", qRgb(229, 151, 0)},
};

std::array<QRgb, kCoresXP> tabelaPadrao()
{
    std::array<QRgb, kCoresXP> cores{};
    for (int i = 0; i < kCoresXP; ++i)
        cores[i] = kTabela[i].padrao;
    return cores;
}

std::array<QRgb, kCoresXP>& tabela()
{
    // Built on the first call, so a colour asked for while other files' statics are still being
    // set up finds a filled table.
    static std::array<QRgb, kCoresXP> cores = tabelaPadrao();
    return cores;
}

} // namespace

QColor cor(CorXP id)
{
    // id is used as an index without a check: it must be below kCoresXP, which is the count and
    // not a colour.
    return QColor(tabela()[id]);
}

bool mudaCor(const QString& id, const QColor& color)
{
    for (int i = 0; i < kCoresXP; ++i) {
        if (id == QLatin1String(kTabela[i].nome)) {
            // rgb() drops transparency, so each entry stays opaque.
            tabela()[i] = color.rgb();
            return true;
        }
    }
    return false;
}

void restauraCores()
{
    tabela() = tabelaPadrao();
}

} // namespace zumar::controls
