/*
 * Compares single pixels against exact colours to pin down the look that the application style
 * paints. The drawing routines are tested first on plain images, then the style is asked to draw
 * controls from hand-made options, and finally real widgets are shown and grabbed. Hand-made
 * options allow hot, pressed and disabled states without a real mouse. The tests share one style
 * object, whose switches and colour table are reset around each test. Whether a widget takes the
 * look is settled when it is polished, so properties that matter must be set before it is shown.
 */
#include "controls/date_edit.h"
#include "controls/month_calendar.h"
#include "controls/xp_paint.h"
#include "controls/xp_style.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace zumar::controls;
using namespace zumar::controls::xp;

namespace {

::testing::AssertionResult sameColour(const QColor& actual, const QColor& expected)
{
    // rgb() reduces both colours to opaque eight-bit channels. Comparing QColor objects directly
    // would also compare how each was specified, and equal colours could differ.
    if (actual.rgb() == expected.rgb())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << qPrintable(actual.name()) << ", expected "
                                         << qPrintable(expected.name());
}

// Magenta does not occur in the expected look, so a pixel that nobody painted stands out at once.
QImage blank(int w, int h, const QColor& c = Qt::magenta)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QColor at(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

// The image starts at the widget's own top-left corner. Widget coordinates can serve as pixel
// positions only while the screen has a device pixel ratio of 1.
QImage grab(QWidget& w) { return w.grab().toImage(); }

// Both ends of the loops are inclusive, as QRect's right() and bottom() name the last pixel
// inside. An empty area gives false, and the area must lie within the image.
bool contains(const QImage& img, const QRect& area, const QColor& c)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == c.rgb())
                return true;
    return false;
}

// One styler for the process, as the program has; each test starts from its defaults.
class XpStyle : public ::testing::Test {
protected:
    // Google Test calls this once for each suite built on the fixture, including the parameterised
    // ones, while the static members are common to them all. The guard therefore installs the
    // styler a single time. The skip tag has to be read here, because SetUp() then overwrites it
    // with 0.
    static void SetUpTestSuite()
    {
        if (!s_style) {
            s_style = instalaEvXPStyle1();
            s_programSkipTag = s_style->SkipTag();
        }
    }
    // Tests switch the styler off, change the skip tag and repaint the colour table. All three
    // outlive a test, so they are put back before the next one begins.
    void SetUp() override
    {
        s_style->setActive(true);
        s_style->setSkipTag(0);
        restauraCores();
    }
    // The colours are restored afterwards as well, so the last test of this file does not leave a
    // changed table to other tests in the process.
    void TearDown() override { restauraCores(); }

    // A window holding w, resized and shown so it is polished and laid out.
    template <typename W>
    W* place(W* w, QSize size)
    {
        // Call this at most once per test: a widget can have only one layout, so tests with
        // several widgets build their own. The margins of 10 on each side are the 20 added to the
        // size below. The wait uses EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        auto* layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->addWidget(w);
        m_window.resize(size + QSize(20, 20));
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        return w;
    }

    QColor parentColour() const { return m_window.palette().color(QPalette::Window); }

    // Never deleted here: the styler is the application's style, and QApplication owns that.
    static TEvXPStyle* s_style;
    static int s_programSkipTag;
    QWidget m_window;
};

TEvXPStyle* XpStyle::s_style = nullptr;
int XpStyle::s_programSkipTag = 0;

} // namespace

// ---- drawing routines: the exact arithmetic of blends, bands, frames and ticks

TEST(XpPaint, BlendTruncatesPerChannel)
{
    // The percentage is the share of the second colour, and the scaled difference is cut toward
    // zero. From 231 to 179 at 99 percent the difference is -51.48, cut to -51, which gives 180;
    // rounding the finished sum down would give 179.
    EXPECT_TRUE(sameColour(BlendColor(QColor(0, 60, 116), QColor(255, 255, 255), 50), QColor(127, 157, 185)));
    EXPECT_TRUE(sameColour(BlendColor(QColor(231, 229, 217), QColor(179, 177, 167), 99), QColor(180, 178, 168)));
    EXPECT_TRUE(sameColour(BlendColor(QColor(255, 255, 255), QColor(0, 0, 0), 33), QColor(171, 171, 171)));
}

TEST(XpPaint, GradientRowsTakeTheLastBandThatCoversThem)
{
    // Four rows share 256 bands: row 0 ends with band 63, row 3 with band 254; band 255 falls
    // below the rectangle.
    QImage img = blank(3, 6);
    QPainter p(&img);
    // From black to white a band's number is also its grey level, so each pixel tells which band
    // painted it last: the second row ends with band 127. The rectangle leaves one image row free
    // above and below to catch painting outside it.
    GradientFill(p, QRect(0, 1, 3, 4), Qt::black, Qt::white);
    p.end();
    EXPECT_TRUE(sameColour(at(img, 1, 0), Qt::magenta));
    EXPECT_TRUE(sameColour(at(img, 1, 1), QColor(63, 63, 63)));
    EXPECT_TRUE(sameColour(at(img, 1, 2), QColor(127, 127, 127)));
    EXPECT_TRUE(sameColour(at(img, 1, 4), QColor(254, 254, 254)));
    EXPECT_TRUE(sameColour(at(img, 1, 5), Qt::magenta));
}

TEST(XpPaint, FramesCornersAndTick)
{
    QImage img = blank(13, 13);
    QPainter p(&img);
    DoubleFrame(p, QRect(0, 0, 13, 13), molduras::quente);
    p.end();
    // Outer ring: top and left in the first colour, the top-right and bottom-left pixels in the third.
    EXPECT_TRUE(sameColour(at(img, 0, 0), QColor(254, 221, 149)));
    EXPECT_TRUE(sameColour(at(img, 11, 0), QColor(254, 221, 149)));
    EXPECT_TRUE(sameColour(at(img, 12, 0), QColor(229, 151, 0)));
    EXPECT_TRUE(sameColour(at(img, 0, 12), QColor(229, 151, 0)));
    EXPECT_TRUE(sameColour(at(img, 1, 1), QColor(253, 216, 137)));
    EXPECT_TRUE(sameColour(at(img, 11, 11), QColor(249, 183, 59)));
    // The frame is two pixels thick, so the third pixel in from the corner stays unpainted.
    EXPECT_TRUE(sameColour(at(img, 2, 2), Qt::magenta));

    QImage corners = blank(10, 10, Qt::white);
    QPainter q(&corners);
    RoundCorners(q, QRect(0, 0, 10, 10), QColor(0, 60, 116), Qt::white);
    q.end();
    // Half way between the outline and white: 0 to 255 gives 127, 60 gives 157 and 116 gives 185,
    // each cut down.
    const QColor half(127, 157, 185);
    // At each corner the three pixels around the outermost one get the half tone, while the
    // outermost one takes the background colour.
    for (const QPoint& pt : {QPoint(0, 1), QPoint(1, 1), QPoint(1, 0), QPoint(9, 1), QPoint(8, 8), QPoint(1, 9)})
        EXPECT_TRUE(sameColour(at(corners, pt.x(), pt.y()), half)) << pt.x() << "," << pt.y();
    EXPECT_TRUE(sameColour(at(corners, 0, 0), Qt::white));
    EXPECT_TRUE(sameColour(at(corners, 9, 9), Qt::white));

    QImage tick = blank(13, 13, Qt::white);
    QPainter t(&tick);
    DrawTick(t, QRect(0, 0, 13, 13), kTick);
    t.end();
    // The tick is three pixels tall: column 4, its lowest point, spans rows 6 to 8, and column 8,
    // its right end, spans rows 2 to 4. The white points below lie just outside that shape.
    for (const QPoint& pt : {QPoint(2, 4), QPoint(4, 6), QPoint(4, 8), QPoint(8, 2), QPoint(8, 4)})
        EXPECT_TRUE(sameColour(at(tick, pt.x(), pt.y()), kTick)) << pt.x() << "," << pt.y();
    for (const QPoint& pt : {QPoint(9, 1), QPoint(1, 4), QPoint(4, 9), QPoint(6, 8)})
        EXPECT_TRUE(sameColour(at(tick, pt.x(), pt.y()), Qt::white)) << pt.x() << "," << pt.y();
}

TEST(XpPaint, SortArrowPointsAsAsked)
{
    for (bool down : {true, false}) {
        QImage img = blank(7, 4, Qt::white);
        QPainter p(&img);
        DrawSortArrow(p, QRect(0, 0, 7, 4), down, kSetaOrdem);
        p.end();
        // The arrow is a triangle seven pixels wide and four high. Pointing down, its base is row
        // 0 and its tip row 3; pointing up, the two swap. The pixel left of the tip must stay
        // background, or the tip would be too wide.
        const int wide = down ? 0 : 3, narrow = down ? 3 : 0;
        EXPECT_TRUE(sameColour(at(img, 0, wide), kSetaOrdem)) << down;
        EXPECT_TRUE(sameColour(at(img, 6, wide), kSetaOrdem)) << down;
        EXPECT_TRUE(sameColour(at(img, 3, narrow), kSetaOrdem)) << down;
        EXPECT_TRUE(sameColour(at(img, 2, narrow), Qt::white)) << down;
    }
}

// ---- the colour table

TEST_F(XpStyle, ChangeColorTakesOnlyExactNames)
{
    // A name in the wrong case and a name with an extra letter are both ignored without any error,
    // and the default green stays.
    TEvXPStyle::ChangeColor(QStringLiteral("clcheckmark"), Qt::red);
    TEvXPStyle::ChangeColor(QStringLiteral("clCheckMarkX"), Qt::red);
    EXPECT_TRUE(sameColour(cor(clCheckMark), QColor(33, 161, 33)));
    TEvXPStyle::ChangeColor(QStringLiteral("clCheckMark"), Qt::red);
    EXPECT_TRUE(sameColour(cor(clCheckMark), Qt::red));
}

// ---- check boxes, painted in every state through the style

struct CheckCase {
    const char* name;
    QStyle::State state;
    QPoint point;   // inside the 13 x 13 box
    // An invalid colour stands for the dark colour of the widget's palette, which is not known
    // until the test has a widget.
    QColor colour;
};

class XpCheckBox : public XpStyle, public ::testing::WithParamInterface<CheckCase> {};

// The widget is placed first because only a polished widget is known to the styler; the assertion
// stops the test before another style's drawing could be measured. The option then carries the
// state from the table, whatever state the real box is in.
TEST_P(XpCheckBox, BoxStatesFollowTheTable)
{
    auto* box = place(new QCheckBox(QStringLiteral("Marcar")), QSize(120, 20));
    ASSERT_TRUE(s_style->estilizado(box));
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect = QRect(0, 0, 13, 13);
    option.state = GetParam().state;
    QImage img = blank(13, 13);
    QPainter p(&img);
    s_style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p, box);
    p.end();
    const QColor expected = GetParam().colour.isValid() ? GetParam().colour : option.palette.color(QPalette::Dark);
    EXPECT_TRUE(sameColour(at(img, GetParam().point.x(), GetParam().point.y()), expected));
}

// The points pick out the parts of the box: (0, 6) is the outline, (1, 6) the inner frame, (6, 6)
// the middle, and (4, 8) the lowest pixel of the tick. (2, 4) is where a tick would begin, so
// finding the face colour there proves that the grayed state has none. Disabled cases simply lack
// State_Enabled.
INSTANTIATE_TEST_SUITE_P(States, XpCheckBox, ::testing::Values(
    CheckCase{"OutlineEnabled", QStyle::State_Enabled | QStyle::State_Off, {0, 6}, QColor(28, 81, 128)},
    CheckCase{"CheckBoxFrameWhenIdle", QStyle::State_Enabled | QStyle::State_Off, {1, 6}, QColor(226, 223, 214)},
    CheckCase{"LightFace", QStyle::State_Enabled | QStyle::State_Off, {6, 6}, QColor(244, 244, 238)},
    CheckCase{"HotFrame", QStyle::State_Enabled | QStyle::State_Off | QStyle::State_MouseOver, {1, 6}, QColor(254, 221, 149)},
    CheckCase{"PressedFaceNoFrame", QStyle::State_Enabled | QStyle::State_Off | QStyle::State_Sunken, {1, 6}, QColor(227, 227, 219)},
    CheckCase{"Tick", QStyle::State_Enabled | QStyle::State_On, {4, 8}, QColor(33, 161, 33)},
    CheckCase{"GrayedSquare", QStyle::State_Enabled | QStyle::State_NoChange, {6, 6}, QColor(115, 193, 114)},
    CheckCase{"GrayedSquareHot", QStyle::State_Enabled | QStyle::State_NoChange | QStyle::State_MouseOver, {3, 3}, QColor(33, 161, 33)},
    CheckCase{"GrayedHasNoTick", QStyle::State_Enabled | QStyle::State_NoChange, {2, 4}, QColor(240, 240, 234)},
    CheckCase{"DisabledOutline", QStyle::State_On, {0, 6}, QColor()},
    CheckCase{"DisabledTick", QStyle::State_On, {4, 8}, QColor()},
    CheckCase{"DisabledFaceIsWindow", QStyle::State_Off, {6, 6}, QColor(Qt::white)}),
    [](const auto& info) { return std::string(info.param.name); });

// The tick and the grayed square start out in the same green, but only the square reads
// clCheckMark from the table. Making that entry red therefore turns the hot square red and leaves
// the tick green. Both are drawn on one image, the second over the first.
TEST_F(XpStyle, TickKeepsItsColourWhenTheMarkColourChanges)
{
    auto* box = place(new QCheckBox(QStringLiteral("Marcar")), QSize(120, 20));
    TEvXPStyle::ChangeColor(QStringLiteral("clCheckMark"), Qt::red);
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect = QRect(0, 0, 13, 13);
    QImage img = blank(13, 13);
    QPainter p(&img);
    option.state = QStyle::State_Enabled | QStyle::State_On;
    s_style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p, box);
    EXPECT_TRUE(sameColour(at(img, 4, 8), QColor(33, 161, 33)));
    option.state = QStyle::State_Enabled | QStyle::State_NoChange | QStyle::State_MouseOver;
    s_style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p, box);
    EXPECT_TRUE(sameColour(at(img, 6, 6), Qt::red));
}

TEST_F(XpStyle, CheckBoxOnScreenHasTheThirteenPixelBox)
{
    auto* box = place(new QCheckBox(QStringLiteral("Marcar")), QSize(120, 20));
    box->setChecked(true);
    const QImage img = grab(*box);
    QStyleOptionButton option;
    option.initFrom(box);
    // The style itself is asked where it puts the box, so the test does not depend on how the box
    // is centred in the widget. Offsets 4 and 8 hit the same tick pixel as in the table above.
    const QRect r = s_style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    EXPECT_EQ(r.size(), QSize(13, 13));
    EXPECT_TRUE(sameColour(at(img, r.left(), r.center().y()), QColor(28, 81, 128)));
    EXPECT_TRUE(sameColour(at(img, r.left() + 4, r.top() + 8), QColor(33, 161, 33)));
}

// ---- buttons

struct ButtonCase {
    const char* name;
    QStyle::State state;
    bool defaultButton;
    QPoint point;   // on an 80 x 24 button; negative coordinates count from the right or bottom
    QColor colour;  // invalid: the parent colour
};

class XpButton : public XpStyle, public ::testing::WithParamInterface<ButtonCase> {};

// Draws the button from an option, so hot, pressed and focused looks need no real mouse or focus.
// The button has no caption, which keeps text away from the measured points.
TEST_P(XpButton, FaceOutlineAndFramesFollowTheState)
{
    auto* button = place(new QPushButton, QSize(80, 24));
    ASSERT_TRUE(s_style->estilizado(button));
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 80, 24);
    option.state = GetParam().state;
    if (GetParam().defaultButton)
        option.features |= QStyleOptionButton::DefaultButton;
    QImage img = blank(80, 24);
    QPainter p(&img);
    s_style->drawControl(QStyle::CE_PushButton, &option, &p, button);
    p.end();
    // Adding the size and taking the remainder turns -2 into row 22 of 24 and leaves positive
    // values as they are.
    const QPoint pt((GetParam().point.x() + 80) % 80, (GetParam().point.y() + 24) % 24);
    const QColor expected = GetParam().colour.isValid() ? GetParam().colour : parentColour();
    EXPECT_TRUE(sameColour(at(img, pt.x(), pt.y()), expected));
}

// Raised is the resting look of an enabled button; the pressed cases leave it out and set
// State_Sunken instead.
const QStyle::State kEnabled = QStyle::State_Enabled | QStyle::State_Raised;

// Row 1 is where a frame would lie, so the pressed case shows the face there instead. Row 22 is
// the last one inside the outline and ends with band 254, one short of the final colour: a pressed
// button reaches 254 there, not 255. In the hot case row 11, just above the middle, is still white
// because the gradient begins lower down.
INSTANTIATE_TEST_SUITE_P(States, XpButton, ::testing::Values(
    ButtonCase{"OutlineTop", kEnabled, false, {40, 0}, QColor(0, 60, 116)},
    ButtonCase{"CornerPixelIsParent", kEnabled, false, {0, 0}, QColor()},
    ButtonCase{"WhiteUpperFace", kEnabled, false, {2, 2}, QColor(Qt::white)},
    ButtonCase{"GradientLastRowIsBand254", kEnabled, false, {2, -2}, QColor(206, 205, 224)},
    ButtonCase{"HotFrame", kEnabled | QStyle::State_MouseOver, false, {40, 1}, QColor(254, 221, 149)},
    ButtonCase{"HotGradientStartsHalfWay", kEnabled | QStyle::State_MouseOver, false, {3, 11}, QColor(Qt::white)},
    ButtonCase{"FocusFrame", kEnabled | QStyle::State_HasFocus, false, {41, 1}, QColor(188, 212, 246)},
    ButtonCase{"PressedSilverNoFrame", QStyle::State_Enabled | QStyle::State_Sunken, false, {40, 1}, QColor(205, 204, 223)},
    ButtonCase{"PressedGradientToWhite", QStyle::State_Enabled | QStyle::State_Sunken, false, {2, -2}, QColor(254, 254, 254)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XpStyle, ButtonCornersBlendTheOutlineWithTheParent)
{
    auto* button = place(new QPushButton(QStringLiteral("OK")), QSize(80, 24));
    const QImage img = grab(*button);
    // The corner pixels mix the outline with the colour behind the button, so the expected value
    // is computed from the window's palette and not written as a constant.
    const QColor blend = BlendColor(QColor(0, 60, 116), parentColour(), 50);
    EXPECT_TRUE(sameColour(at(img, 1, 1), blend));
    EXPECT_TRUE(sameColour(at(img, button->width() - 1, 1), blend));
    EXPECT_TRUE(sameColour(at(img, button->width() / 2, 0), QColor(0, 60, 116)));
}

TEST_F(XpStyle, DisabledCaptionIsGray)
{
    // The test looks for one exact colour, but smoothed text has mixed tones at its edges.
    // Straight bold stems at 16 pixels are wide enough to hold pixels in the pure text colour. The
    // search area is drawn in by four pixels, so the outline and frames cannot supply a match.
    auto* button = place(new QPushButton(QStringLiteral("IIIII")), QSize(80, 24));
    QFont bold = button->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    button->setFont(bold);
    button->setEnabled(false);
    const QImage img = grab(*button);
    EXPECT_TRUE(contains(img, img.rect().adjusted(4, 4, -4, -4), QColor(161, 161, 146)));
}

// The default button shows the focus frame only while the focus is not on another button.
TEST_F(XpStyle, DefaultButtonFrameOnlyWhileNoButtonHasTheFocus)
{
    auto* layout = new QVBoxLayout(&m_window);
    auto* edit = new QLineEdit;
    auto* other = new QPushButton(QStringLiteral("Voltar"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    other->setAutoDefault(false);
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(other), static_cast<QWidget*>(ok)})
        layout->addWidget(w);
    m_window.show();
    // Without an active window setFocus() gives no widget the keyboard focus, and both checks
    // would see the same picture.
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    const int middle = ok->width() / 2;
    edit->setFocus();
    // Row 1 shows the focus frame although the focus is in the line edit. Once another button
    // holds it, the same pixel is plain white face.
    EXPECT_TRUE(sameColour(at(grab(*ok), middle, 1), QColor(188, 212, 246)));
    other->setFocus();
    EXPECT_TRUE(sameColour(at(grab(*ok), middle, 1), Qt::white));
}

// ---- speed buttons (tool buttons)

TEST_F(XpStyle, FlatToolButtonShowsAnOutlineOnlyWhenHotAndEnabled)
{
    auto* button = place(new QToolButton, QSize(40, 24));
    button->setAutoRaise(true);
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 40, 24);
    // initFrom() fills in only the fields common to all options, so the part to be drawn has to be
    // named here.
    option.subControls = QStyle::SC_ToolButton;
    // A flat button gets the dark outline only when enabled and under the mouse, and a gray one
    // when it is switched on. The last case has no AutoRaise, so it is an ordinary button and has
    // its outline at rest.
    struct Case {
        QStyle::State state;
        QColor top;
    } cases[] = {
        {QStyle::State_Enabled | QStyle::State_AutoRaise, parentColour()},
        {QStyle::State_AutoRaise, parentColour()},
        {QStyle::State_AutoRaise | QStyle::State_MouseOver, parentColour()},
        {QStyle::State_Enabled | QStyle::State_AutoRaise | QStyle::State_MouseOver, QColor(0, 60, 116)},
        {QStyle::State_Enabled | QStyle::State_AutoRaise | QStyle::State_On, QColor(161, 161, 146)},
        {QStyle::State_Enabled, QColor(0, 60, 116)},
    };
    for (const Case& c : cases) {
        option.state = c.state;
        QImage img = blank(40, 24);
        QPainter p(&img);
        s_style->drawComplexControl(QStyle::CC_ToolButton, &option, &p, button);
        p.end();
        EXPECT_TRUE(sameColour(at(img, 20, 0), c.top)) << int(c.state);
        // Where no outline is expected the inside must match the parent too, otherwise a face
        // without an outline would pass as flat.
        if (c.top == parentColour()) {
            EXPECT_TRUE(sameColour(at(img, 20, 2), parentColour())) << int(c.state);
        }
    }
}

// ---- edits, lists, combos

TEST_F(XpStyle, EditsListsAndMemosGetTheBorderAndTheirOwnColourInside)
{
    auto* edit = new QLineEdit;
    QPalette pale = edit->palette();
    // A tint other than white shows that the inside keeps the edit's own base colour and is not
    // simply filled with white.
    pale.setColor(QPalette::Base, QColor(239, 239, 230));
    edit->setPalette(pale);
    auto* memo = new QPlainTextEdit;
    auto* list = new QListWidget;
    auto* layout = new QVBoxLayout(&m_window);
    layout->addWidget(edit);
    layout->addWidget(memo);
    layout->addWidget(list);
    m_window.resize(200, 300);
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    const QImage e = grab(*edit);
    EXPECT_TRUE(sameColour(at(e, 0, e.height() / 2), QColor(117, 157, 195)));
    // The border colour reaches the very corner, so this frame is square, unlike that of the
    // buttons.
    EXPECT_TRUE(sameColour(at(e, e.width() - 1, 0), QColor(117, 157, 195)));
    EXPECT_TRUE(sameColour(at(e, 1, e.height() / 2), QColor(239, 239, 230)));
    // Memo and list are scroll areas, which paint their frame by another route than a line edit;
    // the left and bottom edges show that the border reaches them too.
    for (QWidget* w : {static_cast<QWidget*>(memo), static_cast<QWidget*>(list)}) {
        const QImage img = grab(*w);
        EXPECT_TRUE(sameColour(at(img, 0, img.height() / 2), QColor(117, 157, 195))) << w->metaObject()->className();
        EXPECT_TRUE(sameColour(at(img, img.width() / 2, img.height() - 1), QColor(117, 157, 195)));
    }
}

TEST_F(XpStyle, ComboArrowButtonFaceFollowsTheState)
{
    auto* combo = place(new QComboBox, QSize(160, 22));
    combo->addItem(QStringLiteral("01 - Janeiro"));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = QRect(0, 0, 160, 22);
    option.subControls = QStyle::SC_All;
    // The arrow's place is taken from the style, then checked: the last column of a 160-pixel
    // combo is 159, so a right edge at 157 and a top at 2 leave two pixels for the border.
    const QRect arrow = s_style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    ASSERT_EQ(arrow.right(), 157);
    ASSERT_EQ(arrow.top(), 2);
    struct Case {
        QStyle::State state;
        QColor face;
        QColor outline;
    } cases[] = {
        {QStyle::State_Enabled, QColor(193, 211, 251), QColor(165, 185, 231)},
        {QStyle::State_Enabled | QStyle::State_MouseOver, QColor(210, 234, 254), QColor(165, 185, 231)},
        {QStyle::State_Enabled | QStyle::State_Sunken, QColor(147, 172, 242), QColor(133, 146, 217)},
        {QStyle::State_None, QColor(237, 237, 230), QColor(229, 229, 219)},
    };
    for (const Case& c : cases) {
        option.state = c.state;
        QImage img = blank(160, 22);
        QPainter p(&img);
        s_style->drawComplexControl(QStyle::CC_ComboBox, &option, &p, combo);
        p.end();
        EXPECT_TRUE(sameColour(at(img, 0, 11), QColor(117, 157, 195)));
        // Three pixels in from the corner lies on the face, clear of the outline and of the arrow;
        // the left edge gives the outline. The combo's outer border is the same in all four
        // states.
        EXPECT_TRUE(sameColour(at(img, arrow.left() + 3, arrow.top() + 3), c.face)) << int(c.state);
        EXPECT_TRUE(sameColour(at(img, arrow.left(), arrow.center().y()), c.outline)) << int(c.state);
    }
}

// ---- group boxes, progress bars, tabs, headers, status bars

TEST_F(XpStyle, GroupBoxFrameRunsThroughTheCaption)
{
    auto* group = place(new QGroupBox(QStringLiteral("Módulo I")), QSize(200, 60));
    const QImage img = grab(*group);
    // The frame's upper line runs through the middle of the caption: with a font 16 pixels high
    // that is row 7.
    const int line = group->fontMetrics().height() / 2 - 1;
    EXPECT_TRUE(sameColour(at(img, 190, line), QColor(172, 168, 153)));
    EXPECT_TRUE(sameColour(at(img, 0, 40), QColor(172, 168, 153)));
    const QRect caption(8, 0, group->fontMetrics().horizontalAdvance(group->title()), group->fontMetrics().height());
    EXPECT_TRUE(contains(img, caption, QColor(40, 77, 166)));
    // Behind the text the line must be interrupted, so its colour may not occur anywhere along the
    // caption's width.
    EXPECT_FALSE(contains(img, QRect(8, line, caption.width(), 1), QColor(172, 168, 153)));

    // A font set on the group box itself makes the styler leave the caption in the ordinary text
    // colour, so the blue disappears.
    QFont own = group->font();
    own.setBold(true);
    group->setFont(own);
    EXPECT_FALSE(contains(grab(*group), caption, QColor(40, 77, 166)));
}

TEST_F(XpStyle, ProgressBarFrameFillAndBackground)
{
    auto* bar = place(new QProgressBar, QSize(200, 18));
    // The percentage text would lie over the bar and could cover the measured pixels.
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(50);
    const QImage img = grab(*bar);
    const int y = img.height() / 2;
    // The bar has a gray outline with a lighter frame inside it. At 50 of 100 the point 10 pixels
    // in is filled and the point 10 from the right end is still white.
    EXPECT_TRUE(sameColour(at(img, 100, 0), QColor(104, 104, 104)));
    EXPECT_TRUE(sameColour(at(img, 100, 1), QColor(226, 223, 214)));
    EXPECT_TRUE(sameColour(at(img, 1, 1), BlendColor(QColor(104, 104, 104), parentColour(), 50)));
    EXPECT_TRUE(sameColour(at(img, 10, y), QColor(22, 171, 11)));
    EXPECT_TRUE(sameColour(at(img, 190, y), Qt::white));
    EXPECT_TRUE(sameColour(at(img, 0, 0), parentColour()));
}

TEST_F(XpStyle, ActiveTabHasTheOrangeStripAndThePageItsFace)
{
    auto* tabs = place(new QTabWidget, QSize(300, 120));
    tabs->addTab(new QWidget, QStringLiteral("Geração"));
    tabs->addTab(new QWidget, QStringLiteral("Seleção de Arquivos"));
    tabs->setCurrentIndex(1);
    // Adding tabs only schedules a new layout; it has to run before the tab rectangles are read.
    QApplication::processEvents();
    QTabBar* bar = tabs->tabBar();
    const QImage img = grab(*tabs);
    // tabRect() counts from the tab bar's corner and the image from the tab widget's, so the bar's
    // position is added.
    const QRect active = bar->tabRect(1).translated(bar->pos());
    const QRect inactive = bar->tabRect(0).translated(bar->pos());
    // The active tab's strip starts with a dark orange row and a lighter one below it. An inactive
    // tab has a plain outline in its top row and white beneath.
    EXPECT_TRUE(sameColour(at(img, active.center().x(), active.top() + 1), QColor(249, 183, 59)));
    EXPECT_TRUE(sameColour(at(img, active.center().x(), active.top()), QColor(229, 151, 0)));
    EXPECT_TRUE(sameColour(at(img, inactive.center().x(), inactive.top()), QColor(145, 167, 180)));
    EXPECT_TRUE(sameColour(at(img, inactive.center().x(), inactive.top() + 1), Qt::white));
    EXPECT_TRUE(sameColour(at(img, 150, 100), QColor(248, 247, 246)));
    EXPECT_TRUE(sameColour(at(img, tabs->width() - 1, 100), QColor(145, 155, 156)));
}

TEST_F(XpStyle, HeaderBottomLinesMarkTheSelectedGridColumn)
{
    // A view does not own its model, so the window is made the parent and deletes it.
    auto* model = new QStandardItemModel(2, 2, &m_window);
    model->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Nome")});
    auto* grid = place(new QTableView, QSize(300, 120));
    grid->setModel(model);
    // Whole columns have to be selectable for the header section to count as selected.
    grid->setSelectionBehavior(QAbstractItemView::SelectColumns);
    grid->selectColumn(1);
    QApplication::processEvents();
    QHeaderView* header = grid->horizontalHeader();
    const QImage img = grab(*header);
    const int bottom = img.height() - 1;
    const QColor face(231, 229, 217);
    // Ten pixels into a section is well clear of the line that divides it from the next.
    const int first = header->sectionViewportPosition(0) + 10, second = header->sectionViewportPosition(1) + 10;
    // The bottom row is 99 percent of the line colour, and two rows higher it is down to 33
    // percent, so the line fades upward into the face. Only the selected column's section uses
    // orange for it.
    EXPECT_TRUE(sameColour(at(img, first, bottom), BlendColor(face, QColor(179, 177, 167), 99)));
    EXPECT_TRUE(sameColour(at(img, second, bottom), BlendColor(face, QColor(229, 151, 0), 99)));
    EXPECT_TRUE(sameColour(at(img, first, bottom - 2), BlendColor(face, QColor(179, 177, 167), 33)));
}

// The header of a tree list keeps the neutral bottom line, where a grid's header would turn orange
// for a selected column. Its top row is the face moved 40 percent toward white.
TEST_F(XpStyle, ListViewHeaderShowsNoSelection)
{
    auto* list = place(new QTreeWidget, QSize(300, 120));
    list->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Status")});
    QApplication::processEvents();
    const QImage img = grab(*list->header());
    const QColor face(231, 229, 217);
    EXPECT_TRUE(sameColour(at(img, 10, img.height() - 1), BlendColor(face, QColor(179, 177, 167), 99)));
    EXPECT_TRUE(sameColour(at(img, 10, 0), BlendColor(face, Qt::white, 40)));
}

TEST_F(XpStyle, StatusBarTopRowsBlendTheBorderIntoTheBar)
{
    auto* bar = place(new QStatusBar, QSize(300, 22));
    bar->setSizeGripEnabled(false);
    const QImage img = grab(*bar);
    const QColor face = bar->palette().color(QPalette::Window);
    // The border colour fades into the bar: the first row is pure, the second has 38 percent of
    // the bar's colour and the third 76. Row 10 is the plain bar.
    EXPECT_TRUE(sameColour(at(img, 100, 0), QColor(149, 147, 133)));
    EXPECT_TRUE(sameColour(at(img, 100, 1), BlendColor(QColor(149, 147, 133), face, 38)));
    EXPECT_TRUE(sameColour(at(img, 100, 2), BlendColor(QColor(149, 147, 133), face, 76)));
    EXPECT_TRUE(sameColour(at(img, 100, 10), face));
}

// ---- pop-up menus

struct MenuCase {
    // One menu item in one state, with the pixel to check. The checked flag sets both the kind of
    // check mark and its value in the option.
    const char* name;
    QStyleOptionMenuItem::MenuItemType type;
    bool selected;
    bool checked;
    QPoint point;   // on a 150 x 24 item (separators 150 x 9)
    QColor colour;
};

class XpMenu : public XpStyle, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(XpMenu, ItemsPaintGutterHighlightCheckAndSeparator)
{
    QMenu menu;
    // The menu is never shown, so it has to be polished by hand; otherwise the styler would not
    // know it.
    menu.ensurePolished();
    ASSERT_TRUE(s_style->estilizado(&menu));
    const MenuCase& c = GetParam();
    QStyleOptionMenuItem option;
    option.initFrom(&menu);
    option.menuItemType = c.type;
    // The two heights match the coordinates of the table; on a separator 9 pixels high, row 4 is
    // the middle one.
    option.rect = QRect(0, 0, 150, c.type == QStyleOptionMenuItem::Separator ? 9 : 24);
    option.state = QStyle::State_Enabled | (c.selected ? QStyle::State_Selected : QStyle::State_None);
    option.checkType = c.checked ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable;
    option.checked = c.checked;
    option.text = QStringLiteral("Copiar");
    QImage img = blank(150, option.rect.height());
    QPainter p(&img);
    s_style->drawControl(QStyle::CE_MenuItem, &option, &p, &menu);
    p.end();
    EXPECT_TRUE(sameColour(at(img, c.point.x(), c.point.y()), c.colour));
}

// The gutter takes columns 0 to 23. Its 24 columns share 256 bands, about 10.7 each, so the first
// shows band 10 and the last band 254. The separator begins six pixels past the gutter, at 24 + 6
// = 30. The point (146, 2) lies to the right of the text and above it, so it shows the background
// alone.
INSTANTIATE_TEST_SUITE_P(Items, XpMenu, ::testing::Values(
    MenuCase{"GutterFirstColumnIsBand10", QStyleOptionMenuItem::Normal, false, false, {0, 12}, QColor(251, 252, 254)},
    MenuCase{"GutterEndsWithBand254", QStyleOptionMenuItem::Normal, false, false, {23, 12}, QColor(136, 174, 229)},
    MenuCase{"TextAreaIsWindow", QStyleOptionMenuItem::Normal, false, false, {146, 2}, QColor(Qt::white)},
    MenuCase{"HotOutline", QStyleOptionMenuItem::Normal, true, false, {0, 0}, QColor(0, 0, 128)},
    MenuCase{"HotFill", QStyleOptionMenuItem::Normal, true, false, {146, 2}, QColor(255, 238, 194)},
    MenuCase{"CheckBoxOutline", QStyleOptionMenuItem::Normal, false, true, {3, 12}, QColor(0, 0, 128)},
    MenuCase{"CheckBoxFill", QStyleOptionMenuItem::Normal, false, true, {4, 4}, QColor(255, 192, 111)},
    MenuCase{"HotCheckBoxFill", QStyleOptionMenuItem::Normal, true, true, {4, 4}, QColor(254, 128, 62)},
    MenuCase{"SeparatorLine", QStyleOptionMenuItem::Separator, false, false, {30, 4}, QColor(106, 140, 203)},
    MenuCase{"SeparatorStartsSixIn", QStyleOptionMenuItem::Separator, false, false, {29, 4}, QColor(Qt::white)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XpStyle, MenuItemsGrowByTheGutterAndFivePixels)
{
    QMenu menu;
    menu.ensurePolished();
    QStyleOptionMenuItem option;
    option.initFrom(&menu);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    // Contents of 100 by 30 come back as 174 by 35: 74 more in width and 5 more in height.
    const QSize size = s_style->sizeFromContents(QStyle::CT_MenuItem, &option, QSize(100, 30), &menu);
    EXPECT_EQ(size, QSize(174, 35));
}

// ---- combo box lists

// The open list of a combo box, editable or not, under the look: rows as high as a line of
// text (the menu painter once made each row as high as the screen, with no text in it), the
// text drawn, the list on the screen, and one click on a row chooses it.
class XpComboPopup : public XpStyle, public ::testing::WithParamInterface<bool> {};

TEST_P(XpComboPopup, RowsFitTheFontShowTheirTextAndTakeOneClick)
{
    auto* combo = place(new QComboBox, QSize(400, 22));
    combo->setEditable(GetParam());
    combo->addItems({QStringLiteral("00001 - PREFEITURA MUNICIPAL"), QStringLiteral("00002 - CÂMARA MUNICIPAL"),
                     QStringLiteral("00003 - FUNDO DE PREVIDÊNCIA")});
    ASSERT_TRUE(s_style->estilizado(combo));
    combo->showPopup();
    // The list lives in a separate top-level window, the pop-up, so visibility and position are
    // checked on that window and not on the fixture's.
    QAbstractItemView* lista = combo->view();
    QWidget* janela = lista->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela));

    const int linha = combo->fontMetrics().height();
    for (int i = 0; i < combo->count(); ++i) {
        // One line of text is the least a row needs, and two lines are the limit, which leaves
        // space for padding but catches rows that have grown far too high.
        const QRect r = lista->visualRect(lista->model()->index(i, 0));
        EXPECT_GE(r.height(), linha) << i;
        EXPECT_LE(r.height(), 2 * linha) << i;
    }
    EXPECT_TRUE(janela->screen()->availableGeometry().contains(janela->frameGeometry()));

    // Only the part of the row inside the viewport can be grabbed and clicked; an empty result
    // means the second row is scrolled out of view.
    const QRect segunda = lista->visualRect(lista->model()->index(1, 0)) & lista->viewport()->rect();
    ASSERT_FALSE(segunda.isEmpty());
    const QImage img = lista->viewport()->grab().toImage();
    // The background is read near the row's right end, beyond the text, because the combo is 400
    // pixels wide and its entries are short.
    const QColor fundo = at(img, segunda.right() - 1, segunda.center().y());
    int tinta = 0;
    // Counts the pixels in the left half of the row that differ from that background. More than 20
    // is taken as text, so a stray line or dot is not enough to pass.
    for (int x = segunda.left(); x < segunda.left() + segunda.width() / 2; ++x)
        for (int y = segunda.top(); y <= segunda.bottom(); ++y)
            tinta += at(img, x, y) != fundo;
    EXPECT_GT(tinta, 20) << "no text in the row";

    QTest::mouseMove(lista->viewport(), segunda.center());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, segunda.center());
    // The first entry was current before, so index 1 can only have come from the click.
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_FALSE(janela->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Kinds, XpComboPopup, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Editable" : "List"; });

// ---- which widgets take the look

TEST_F(XpStyle, TheProgramsStylerIsTheApplicationStyleAndSkipsTag66)
{
    // The tag checked next is the one saved at installation, since SetUp() has already set the
    // live value to 0.
    EXPECT_EQ(QApplication::style(), s_style);
    EXPECT_EQ(s_programSkipTag, 66);
}

TEST_F(XpStyle, SkipTagLeavesTheTaggedWidgetAndItsChildrenAlone)
{
    // The tag to skip is set before the window is shown, as the decision falls when the widgets
    // are polished.
    s_style->setSkipTag(66);
    auto* panel = new QWidget;
    // Only the panel carries the tag. The button inside has none of its own and is still left
    // alone, so the styler must look at a widget's parents too.
    panel->setProperty("tag", 66);
    auto* inside = new QPushButton(QStringLiteral("Dentro"), panel);
    auto* tagged = new QProgressBar;
    tagged->setProperty("tag", 66);
    auto* plain = new QPushButton(QStringLiteral("Fora"));
    auto* layout = new QVBoxLayout(&m_window);
    for (QWidget* w : {panel, static_cast<QWidget*>(tagged), static_cast<QWidget*>(plain)})
        layout->addWidget(w);
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    EXPECT_FALSE(s_style->estilizado(inside));
    EXPECT_FALSE(s_style->estilizado(tagged));
    EXPECT_TRUE(s_style->estilizado(plain));
    // The flag alone could be wrong, so the painted button is checked as well: its top row must
    // not have the outline colour of the look.
    EXPECT_FALSE(sameColour(at(grab(*inside), inside->width() / 2, 0), QColor(0, 60, 116)));
}

// The bar is polished by place() while the skip tag is 0 and so takes the look. Giving it the tag
// and then setting the skip tag comes too late, and a repaint still draws the styled frame.
TEST_F(XpStyle, SkipTagZeroSkipsNothingAndALaterTagChangesNothing)
{
    auto* tagged = place(new QProgressBar, QSize(100, 18));
    tagged->setProperty("tag", 66);
    EXPECT_TRUE(s_style->estilizado(tagged));
    s_style->setSkipTag(66);
    tagged->update();
    EXPECT_TRUE(s_style->estilizado(tagged));
    EXPECT_TRUE(sameColour(at(grab(*tagged), 50, 0), QColor(104, 104, 104)));
}

TEST_F(XpStyle, WidgetsWithAStyleSheetKeepTheirLook)
{
    auto* bar = new QProgressBar;
    // The style sheet has to be set before place() shows and polishes the bar, because that is
    // when the styler decides to leave it alone.
    bar->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid black; }"));
    place(bar, QSize(100, 18));
    EXPECT_FALSE(s_style->estilizado(bar));
    EXPECT_TRUE(sameColour(at(grab(*bar), 50, 0), Qt::black));
}

TEST_F(XpStyle, InactiveStylerStylesNothingNewUntilSwitchedOn)
{
    // Switched off, the styler passes over widgets polished in the meantime, and switching it on
    // takes them up without polishing again. Switching it off once more releases nothing: the
    // button stays styled and still paints the look's outline.
    s_style->setActive(false);
    auto* early = place(new QPushButton(QStringLiteral("OK")), QSize(80, 24));
    EXPECT_FALSE(s_style->estilizado(early));
    s_style->setActive(true);
    EXPECT_TRUE(s_style->estilizado(early));
    s_style->setActive(false);
    EXPECT_TRUE(s_style->estilizado(early));
    EXPECT_TRUE(sameColour(at(grab(*early), early->width() / 2, 0), QColor(0, 60, 116)));
}

// Regression: under the mouse the calendar's month arrows were white on the light hot face, a
// blank square. Each title button shows its glyph against its face in every state.
TEST_F(XpStyle, CalendarTitleButtonsShowTheirGlyphUnderTheMouse)
{
    auto* edit = place(new TEvDateEdit, QSize(120, 24));
    edit->setShowButton(true);
    TFrmDateEdCal* calendario = TFrmDateEdCal::shared(false);
    // Opened by a direct call, so the pointer is not left over a button from an opening click.
    calendario->popUp(edit);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendario));
    for (const char* nome : {"UpDownMonthPrior", "UpDownMonthNext", "BtnClose"}) {
        auto* botao = calendario->findChild<QToolButton*>(QString::fromLatin1(nome));
        ASSERT_NE(botao, nullptr) << nome;
        for (const bool sobre : {false, true}) {
            // For the idle case the pointer goes to (2, 60) on the calendar itself, away from the
            // title buttons. The assertion after it makes sure that hovering really changed, or
            // both rounds would measure the same picture.
            QTest::mouseMove(sobre ? botao : static_cast<QWidget*>(calendario), sobre ? botao->rect().center() : QPoint(2, 60));
            ASSERT_EQ(botao->underMouse(), sobre) << nome;
            const QImage img = grab(*botao);
            // the face is the colour at the glyph's edge; the glyph, dark or light, stands out of it
            const QColor face = at(img, 3, img.height() / 2);
            // Counts pixels whose lightness, on a scale of 0 to 255, differs from the face by more
            // than 60, so a glyph passes whether it is darker or lighter. The loops leave out the
            // button's edge, whose outline would otherwise be counted as a glyph.
            int destacados = 0;
            for (int y = 2; y < img.height() - 2; ++y)
                for (int x = 3; x < img.width() - 3; ++x) {
                    const QColor c = at(img, x, y);
                    destacados += std::abs(c.lightness() - face.lightness()) > 60 ? 1 : 0;
                }
            EXPECT_GE(destacados, 4) << nome << (sobre ? " under the mouse" : "");
        }
    }
    // The calendar is shared and not part of the window, so it is closed here before the edit it
    // was opened for is destroyed.
    calendario->close();
}
