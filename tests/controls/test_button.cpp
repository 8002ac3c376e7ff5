// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The skinned button: shape from the mask (painting and mouse), pressed and
// normal looks, event order, sizing to the mask and the stored property set.
#include "Button.h"
#include "RunTimeError.h"

#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

constexpr OleColor Green = OleColors::FromRgb(0, 255, 0);
constexpr OleColor Yellow = OleColors::FromRgb(255, 255, 0);

// A 40 by 30 mask, red (255) outside: the left half is outside the shape,
// the right half inside.
QImage HalfMask()
{
    QImage mask(40, 30, QImage::Format_RGB32);
    mask.fill(Qt::red);
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            mask.setPixel(x, y, qRgb(255, 255, 255));
    return mask;
}

QImage Filled(QSize size, QColor color)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

// A widget that records the mouse presses that reach it.
class Beneath : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Every event of a button, in order, with what the face showed when it
// was raised ("+" pressed look, "-" normal look).
struct EventLog {
    QStringList events;
    explicit EventLog(Button& b)
    {
        auto look = [&b] { return b.IsPressedLook() ? QStringLiteral("+") : QStringLiteral("-"); };
        QObject::connect(&b, &Button::MouseDown, [this, look](int button, int, float, float) {
            events << QStringLiteral("MouseDown%1%2").arg(button).arg(look());
        });
        QObject::connect(&b, &Button::MouseUp, [this, look](int button, int, float, float) {
            events << QStringLiteral("MouseUp%1%2").arg(button).arg(look());
        });
        QObject::connect(&b, &Button::Click, [this, look] { events << QStringLiteral("Click") + look(); });
        QObject::connect(&b, &Button::DblClick, [this] { events << QStringLiteral("DblClick"); });
        QObject::connect(&b, &Button::KeyDown, [this, look](int code, int) {
            events << QStringLiteral("KeyDown%1%2").arg(code).arg(look());
        });
        QObject::connect(&b, &Button::KeyUp,
                         [this, look](int code, int) { events << QStringLiteral("KeyUp%1%2").arg(code).arg(look()); });
        QObject::connect(&b, &Button::KeyPress,
                         [this, look](int ascii) { events << QStringLiteral("KeyPress%1%2").arg(ascii).arg(look()); });
    }
};

// A shown window holding a widget beneath and a map-region button over it
// at (10, 10): mask only, red outside, green back colour.
struct Scene {
    QWidget host;
    Beneath* beneath = new Beneath(&host);
    Button* button = new Button(&host);

    Scene()
    {
        host.resize(120, 80);
        beneath->setGeometry(0, 0, 120, 80);
        button->ReadProperties({{QStringLiteral("maskcolor"), 255},
                                {QStringLiteral("maskpicture"), HalfMask()},
                                {QStringLiteral("backcolor"), Green}});
        button->move(10, 10);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    QWindow* window() { return host.windowHandle(); }
    QColor FaceAt(QPoint p) { return button->grab().toImage().pixelColor(p); }
};

TEST(Button, MaskDecidesWhereTheMouseLands)
{
    Scene s;
    int clicks = 0;
    QObject::connect(s.button, &Button::Click, [&] { ++clicks; });

    // Inside the bounding box but outside the outline: the widget beneath.
    QTest::mouseClick(s.window(), Qt::LeftButton, {}, QPoint(15, 20));
    EXPECT_EQ(s.beneath->presses, 1);
    EXPECT_EQ(clicks, 0);

    // Inside the outline: the button.
    QTest::mouseClick(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(s.beneath->presses, 1);
    EXPECT_EQ(clicks, 1);

    // Opaque style: the whole rectangle belongs to the button.
    s.button->setBackStyle(1);
    QTest::mouseClick(s.window(), Qt::LeftButton, {}, QPoint(15, 20));
    EXPECT_EQ(s.beneath->presses, 1);
    EXPECT_EQ(clicks, 2);

    // Transparent style without a mask: nothing of it is there.
    s.button->setBackStyle(0);
    s.button->setMaskPicture(std::nullopt);
    EXPECT_TRUE(s.button->Shape().isEmpty());
    QTest::mouseClick(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(s.beneath->presses, 2);
    EXPECT_EQ(clicks, 2);
}

TEST(Button, ShapeFromMaskKeepsEveryPixelNotOfTheMaskColour)
{
    // An irregular outline: a diagonal staircase with a hole.
    QImage mask(9, 7, QImage::Format_RGB32);
    mask.fill(Qt::blue);
    for (int y = 0; y < 7; ++y)
        for (int x = y; x < 9; ++x)
            mask.setPixel(x, y, qRgb(200, 0, 0));
    mask.setPixel(6, 2, qRgb(0, 0, 255));
    const QRegion shape = ShapeFromMask(mask, qRgb(0, 0, 255));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(shape.contains(QPoint(x, y)), mask.pixel(x, y) != qRgb(0, 0, 255)) << x << "," << y;

    // No pixel of the mask colour: the whole rectangle; only that colour: nothing.
    EXPECT_EQ(ShapeFromMask(Filled({16, 16}, Qt::red), qRgb(0, 0, 255)), QRegion(0, 0, 16, 16));
    EXPECT_TRUE(ShapeFromMask(Filled({16, 16}, Qt::blue), qRgb(0, 0, 255)).isEmpty());
}

TEST(Button, PaintsBackColourAndPictureInsideTheShapeOnly)
{
    // A close icon: red face, blue mask colour, the mask without blue shows
    // the whole face.
    Button close;
    close.ReadProperties({{QStringLiteral("maskcolor"), OleColors::Blue},
                          {QStringLiteral("maskpicture"), Filled({16, 16}, Qt::red)},
                          {QStringLiteral("picture"), Filled({16, 16}, Qt::red)}});
    EXPECT_EQ(close.size(), QSize(16, 16));
    const QImage face = close.grab().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(15, 15), QPoint(8, 8)})
        EXPECT_EQ(face.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();

    // A picture smaller than the shape: the back colour shows around it.
    Scene s;
    s.button->setPicture(Filled({25, 10}, Qt::yellow));
    EXPECT_EQ(s.FaceAt({22, 5}), QColor(Qt::yellow));
    EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::green));
}

TEST(Button, PressedLookForEveryMouseButton)
{
    for (Qt::MouseButton mb : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(mb));
        Scene s;
        EventLog log(*s.button);
        QTest::mousePress(s.window(), mb, {}, QPoint(40, 20));
        EXPECT_TRUE(s.button->IsPressedLook());
        EXPECT_EQ(s.button->BackColor(), 0); // DownColor: black
        EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::black));
        QTest::mouseRelease(s.window(), mb, {}, QPoint(40, 20));
        EXPECT_EQ(s.button->BackColor(), Green);
        EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::green));
        const int vb = mb == Qt::LeftButton ? 1 : mb == Qt::RightButton ? 2 : 4;
        // The look changes before each event is raised.
        EXPECT_EQ(log.events,
                  QStringList({QStringLiteral("MouseDown%1+").arg(vb), QStringLiteral("MouseUp%1-").arg(vb),
                               QStringLiteral("Click-")}));
    }
}

TEST(Button, PressedFaceWhenPictureDownIsSet)
{
    Scene s;
    const QImage up = Filled({40, 30}, Qt::yellow);
    const QImage down = Filled({40, 30}, Qt::darkBlue);
    s.button->setPicture(up);
    s.button->setPictureDown(down);
    QTest::mousePress(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::darkBlue));
    EXPECT_EQ(s.button->BackColor(), Green); // the colour is left alone
    QTest::mouseRelease(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::yellow));

    // A new instance from the designer has empty pictures: pressing changes
    // nothing visible.
    Button fresh;
    fresh.setBackStyle(1);
    fresh.resize(10, 10);
    fresh.setBackColor(Yellow);
    fresh.InitProperties();
    QTest::mousePress(&fresh, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(fresh.grab().toImage().pixelColor(5, 5), QColor(Qt::yellow));
    QTest::mouseRelease(&fresh, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST(Button, BackColorWrittenWhilePressedShowsAtOnceAndStays)
{
    Scene s;
    QTest::mousePress(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    s.button->setBackColor(Yellow);
    EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::yellow));
    QTest::mouseRelease(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::yellow));
    EXPECT_EQ(s.button->NormalBackColor(), Yellow);
    // The next press still turns it black.
    QTest::mousePress(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::black));
    QTest::mouseRelease(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
}

TEST(Button, ReleaseOutsideRestoresTheLookWithoutClick)
{
    Scene s;
    EventLog log(*s.button);
    QTest::mousePress(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    // The mouse stays with the button while held, even off its shape.
    QTest::mouseMove(s.window(), QPoint(110, 70));
    QTest::mouseRelease(s.window(), Qt::LeftButton, {}, QPoint(110, 70));
    EXPECT_FALSE(s.button->IsPressedLook());
    EXPECT_EQ(s.beneath->presses, 0);
    EXPECT_EQ(log.events, QStringList({QStringLiteral("MouseDown1+"), QStringLiteral("MouseUp1-")}));
}

TEST(Button, DoubleClickOrder)
{
    Scene s;
    EventLog log(*s.button);
    QTest::mouseDClick(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(log.events,
              QStringList({QStringLiteral("MouseDown1+"), QStringLiteral("MouseUp1-"), QStringLiteral("Click-"),
                           QStringLiteral("DblClick"), QStringLiteral("MouseUp1-")}));
    EXPECT_FALSE(s.button->IsPressedLook());
}

TEST(Button, SpaceShowsThePressedLookAndEnterDoesNot)
{
    Scene s;
    s.button->setFocus();
    EventLog log(*s.button);
    QTest::keyPress(s.button, Qt::Key_Space);
    EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::black));
    // A held key repeats its key down; the face stays pressed until the
    // real release.
    QTest::simulateEvent(s.button, true, Qt::Key_Space, {}, QStringLiteral(" "), true);
    QTest::simulateEvent(s.button, false, Qt::Key_Space, {}, QStringLiteral(" "), true);
    EXPECT_TRUE(s.button->IsPressedLook());
    QTest::keyRelease(s.button, Qt::Key_Space);
    EXPECT_EQ(s.FaceAt({30, 20}), QColor(Qt::green));
    QTest::keyPress(s.button, Qt::Key_Return);
    QTest::keyRelease(s.button, Qt::Key_Return);
    EXPECT_EQ(log.events,
              QStringList({QStringLiteral("KeyDown32+"), QStringLiteral("KeyPress32+"), QStringLiteral("KeyDown32+"),
                           QStringLiteral("KeyPress32+"), QStringLiteral("KeyUp32-"), QStringLiteral("KeyDown13-"),
                           QStringLiteral("KeyPress13-"), QStringLiteral("KeyUp13-")}));
}

TEST(Button, DisabledTakesNoInput)
{
    Scene s;
    EventLog log(*s.button);
    s.button->setEnabled(false);
    QTest::mouseClick(s.window(), Qt::LeftButton, {}, QPoint(40, 20));
    QTest::keyClick(s.button, Qt::Key_Space);
    EXPECT_FALSE(s.button->IsPressedLook());
    EXPECT_TRUE(log.events.isEmpty());
}

TEST(Button, SizeFollowsTheMask)
{
    Scene s;
    int resizes = 0;
    QObject::connect(s.button, &Button::Resize, [&] { ++resizes; });
    for (QSize asked : {QSize(10, 10), QSize(200, 150), QSize(40, 1)}) {
        s.button->resize(asked);
        EXPECT_EQ(s.button->size(), QSize(40, 30));
    }
    // A new mask brings its own size; the Resize event follows.
    s.button->setMaskPicture(Filled({24, 12}, Qt::white));
    EXPECT_EQ(s.button->size(), QSize(24, 12));
    EXPECT_GE(resizes, 1);

    // Without a mask the size is the one set, or the stored extent.
    Button placeholder(&s.host);
    placeholder.ReadProperties({{QStringLiteral("_extentx"), 1270}, {QStringLiteral("_extenty"), 635}});
    EXPECT_EQ(placeholder.size(), QSize(48, 24));
    placeholder.resize(33, 17);
    EXPECT_EQ(placeholder.size(), QSize(33, 17));
    placeholder.show();
    placeholder.resize(50, 20);
    EXPECT_EQ(placeholder.size(), QSize(50, 20));
}

TEST(Button, StoredPropertySet)
{
    // Defaults when the set is empty.
    Button b;
    b.ReadProperties({});
    EXPECT_EQ(b.BackColor(), OleColors::ButtonFace);
    EXPECT_EQ(b.ForeColor(), OleColors::ButtonText);
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.BackStyle(), 0);
    EXPECT_EQ(b.BorderStyle(), 0);
    EXPECT_EQ(b.FillColor(), 0);
    EXPECT_EQ(b.DrawMode(), 13);
    EXPECT_EQ(b.DrawStyle(), 0);
    EXPECT_EQ(b.DrawWidth(), 1);
    EXPECT_EQ(b.MaskColor(), 0);
    EXPECT_FALSE(b.MaskPicture());
    EXPECT_FALSE(b.MouseIcon());
    EXPECT_EQ(b.MousePointer(), 0);
    EXPECT_FALSE(b.Picture());
    EXPECT_FALSE(b.PictureDown());
    EXPECT_EQ(b.DownColor(), 0);
    EXPECT_FALSE(b.AutoRedraw());
    EXPECT_EQ(b.FillStyle(), 1);
    EXPECT_TRUE(b.Properties().Keys().filter(QRegularExpression(QStringLiteral("^[^_]"))).isEmpty());

    // Keys in any case; values land where they belong.
    const QImage mask = HalfMask();
    const QImage face = Filled({40, 30}, Qt::yellow);
    const QImage hand = Filled({32, 32}, Qt::white);
    b.ReadProperties({{QStringLiteral("BACKCOLOR"), 65536},
                      {QStringLiteral("enabled"), false},
                      {QStringLiteral("Backstyle"), 1},
                      {QStringLiteral("drawwidth"), 3},
                      {QStringLiteral("maskcolor"), 255},
                      {QStringLiteral("maskpicture"), mask},
                      {QStringLiteral("mouseicon"), hand},
                      {QStringLiteral("mousepointer"), 99},
                      {QStringLiteral("picture"), face},
                      {QStringLiteral("downcolor"), Yellow},
                      {QStringLiteral("fillstyle"), 0}});
    EXPECT_EQ(b.BackColor(), 65536);
    EXPECT_EQ(b.NormalBackColor(), 65536);
    EXPECT_FALSE(b.Enabled());
    EXPECT_EQ(b.BackStyle(), 1);
    EXPECT_EQ(b.DrawWidth(), 3);
    EXPECT_EQ(b.MaskColor(), 255);
    EXPECT_EQ(b.size(), QSize(40, 30));
    EXPECT_EQ(b.MousePointer(), 99);
    EXPECT_EQ(b.cursor().pixmap().size(), QSize(32, 32));
    ASSERT_TRUE(b.Picture());
    EXPECT_EQ(*b.Picture(), face);
    ASSERT_TRUE(b.NormalPicture());
    EXPECT_EQ(*b.NormalPicture(), face);
    EXPECT_EQ(b.DownColor(), Yellow);
    EXPECT_EQ(b.FillStyle(), 0);

    // Written back in the fixed order, defaults left out.
    EXPECT_EQ(b.Properties().Keys(),
              QStringList({"_extentx", "_extenty", "BackColor", "Enabled", "BackStyle", "DrawWidth", "MaskColor",
                           "MaskPicture", "MouseIcon", "MousePointer", "Picture", "DownColor", "FillStyle"}));

    // A round trip gives an equal instance; an empty picture survives it.
    b.setPictureDown(QImage());
    Button copy;
    copy.ReadProperties(b.Properties());
    EXPECT_EQ(copy.Properties().Keys(), b.Properties().Keys());
    ASSERT_TRUE(copy.PictureDown());
    EXPECT_TRUE(copy.PictureDown()->isNull());
    EXPECT_EQ(copy.BackColor(), 65536);

    // A ready cursor as the icon keeps its hot spot.
    Button pointing;
    pointing.ReadProperties({{QStringLiteral("mouseicon"),
                              QVariant::fromValue(QCursor(QPixmap::fromImage(Filled({32, 32}, Qt::white)), 5, 0))},
                             {QStringLiteral("mousepointer"), 99}});
    EXPECT_EQ(pointing.cursor().hotSpot(), QPoint(5, 0));
    Button pointingCopy;
    pointingCopy.ReadProperties(pointing.Properties());
    EXPECT_EQ(pointingCopy.cursor().hotSpot(), QPoint(5, 0));
    pointing.setMousePointer(0);
    EXPECT_EQ(pointing.cursor().shape(), Qt::ArrowCursor);
}

TEST(Button, FontIsTheContainersUnlessStored)
{
    QWidget container;
    QFont containerFont(QStringLiteral("DejaVu Sans"), 13);
    container.setFont(containerFont);
    Button b(&container);
    b.ReadProperties({{QStringLiteral("font"), QFont(QStringLiteral("DejaVu Sans"), 9)}});
    EXPECT_EQ(b.Font().pointSize(), 9);
    EXPECT_TRUE(b.Properties().Contains(QStringLiteral("Font")));
    b.ReadProperties({{QStringLiteral("backcolor"), QColor(0, 128, 255)}});
    EXPECT_EQ(b.Font().pointSize(), 13);
    EXPECT_FALSE(b.Properties().Contains(QStringLiteral("Font")));
    EXPECT_EQ(b.BackColor(), OleColors::FromRgb(0, 128, 255));
}

TEST(Button, PicturesByFileName)
{
    Button b;
    b.ReadProperties({{QStringLiteral("picture"), QString()}});
    ASSERT_TRUE(b.Picture());
    EXPECT_TRUE(b.Picture()->isNull());
    try {
        b.ReadProperties({{QStringLiteral("maskpicture"), QStringLiteral(":/no/such/mask.png")}});
        FAIL() << "a missing picture must raise an error";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::FileNotFound);
    }
}

}
