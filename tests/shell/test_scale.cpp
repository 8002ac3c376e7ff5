// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program drawn larger (--scale): the factor chosen for a monitor, the
// options, and the analysis screen drawn at 2 in this process: its picture
// from the twice-as-large drawing (sharp edges, not doubled pixels) and its
// neighbourhoods' hit areas where they are at scale 1. A missing or damaged
// larger drawing falls back to the picture.
#include "ScenarioCopy.h"
#include "ProgramFixture.h"
#include "OpenAnalysis.h"
#include "NoDisplay.h"
#include "Button.h"
#include "Connection.h"
#include "DisplayMode.h"
#include "DisplayScale.h"
#include "Form.h"
#include "ImageFile.h"
#include "StartOptions.h"
#include "dataEnv.h"
#include "frmAnalyze.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// This whole test program runs as "telvor2 --scale 2" would: the program's
// own start-up step sets Qt's factor before the application object exists.
char arg0[] = "telvor2";
char arg1[] = "--scale";
char arg2[] = "2";
char* scaleArgs[] = {arg0, arg1, arg2};
const double g_startFactor = ApplyDisplayScale(3, scaleArgs);

TEST(DisplayScale, FactorForMonitorAndOption)
{
    struct Row {
        const char* scale;
        QSize monitor;
        double factor;
    };
    const Row rows[] = {
        {"fit", {1920, 1080}, 1.75}, // 1.8 fits; the quarter step below
        {"fit", {1600, 1200}, 2.0},
        {"fit", {1024, 768}, 1.25},
        {"fit", {800, 600}, 1.0},
        {"fit", {640, 480}, 1.0}, // never smaller than drawn today
        {"fit", {}, 1.0}, // monitor unknown
        {"2", {1920, 1080}, 1.75}, // kept to what fits: never cut off
        {"2", {3840, 2160}, 2.0},
        {"1.5", {1920, 1080}, 1.5},
        {"1.5", {}, 1.5},
        {"1", {3840, 2160}, 1.0},
        {"", {3840, 2160}, 1.0},
        {"7", {3840, 2160}, 1.0}, // not a scale: drawn as today
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(ScaleFactorFor(QString::fromLatin1(r.scale), r.monitor), r.factor)
            << r.scale << " on " << r.monitor.width() << "x" << r.monitor.height();
}

TEST(DisplayScale, CommandLine)
{
    struct Row {
        QStringList args;
        QString scale;
        bool error;
    };
    const Row rows[] = {
        {{"--scale", "2"}, "2", false},
        {{"--scale=fit"}, "fit", false},
        {{"--scale", "FIT"}, "fit", false},
        {{"--scale", "1.5", "x"}, "1.5", false},
        {{"--scale", "0.5"}, "", true},
        {{"--scale", "big"}, "", true},
        {{"--scale"}, "", true},
        {{"--scale="}, "", true},
    };
    for (const Row& r : rows) {
        const StartOptions o = ParseStartOptions(QStringList{QStringLiteral("telvor2")} + r.args);
        // A user's own Scale= setting may stand where the line gives none.
        if (!r.error) {
            EXPECT_EQ(o.scale, r.scale) << r.args.join(' ').toStdString();
        }
        EXPECT_EQ(!o.errors.isEmpty(), r.error) << r.args.join(' ').toStdString();
        EXPECT_FALSE(o.passOn.contains(QStringLiteral("--scale"))) << r.args.join(' ').toStdString();
    }
    EXPECT_TRUE(StartOptionsUsage().contains(QStringLiteral("--scale fit|")));
}

TEST(DisplayScale, MissingOrDamagedLargerDrawingFallsBack)
{
    ASSERT_GT(qApp->devicePixelRatio(), 1.0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString one = dir.filePath(QStringLiteral("pic.bmp"));
    const QString sharpPath = dir.filePath(QStringLiteral("pic@2x.png"));
    QImage picture(10, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(one, "BMP"));

    struct Row {
        const char* what;
        std::function<void()> make;
        bool used;
    };
    const Row rows[] = {
        {"missing", [] {}, false},
        {"empty",
         [&] {
             QFile f(sharpPath);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         false},
        {"garbage",
         [&] {
             QFile f(sharpPath);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(300, '\x5a'));
         },
         false},
        {"same size", [&] { ASSERT_TRUE(picture.save(sharpPath, "PNG")); }, false},
        {"twice the size", [&] { ASSERT_TRUE(picture.scaled(20, 16).save(sharpPath, "PNG")); }, true},
    };
    for (const Row& r : rows) {
        QFile::remove(sharpPath);
        r.make();
        const QImage sharp = ReadSharpVariant(one, picture.size());
        EXPECT_EQ(!sharp.isNull(), r.used) << r.what;
        if (!sharp.isNull()) {
            EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);
        }
        // Drawn in place of the picture, either way the same place and size.
        QImage target(40, 32, QImage::Format_RGB32);
        target.setDevicePixelRatio(2.0);
        target.fill(Qt::white);
        QPainter p(&target);
        DrawPicture(p, QPointF(3, 2), picture, sharp);
        p.end();
        EXPECT_EQ(target.pixelColor(2 * 3, 2 * 2), QColor(Qt::red)) << r.what;
        EXPECT_EQ(target.pixelColor(2 * 13 - 1, 2 * 10 - 1), QColor(Qt::red)) << r.what;
        EXPECT_EQ(target.pixelColor(2 * 13, 2 * 10), QColor(Qt::white)) << r.what;
    }
}

class ScaledAnalysis : public ProgramFixture {
protected:
    QSize ScreenSize() const override { return {1600, 1200}; }
};

// The screen's picture is drawn from its twice-as-large drawing: where that
// drawing differs from the picture's doubled pixels (every edge, every
// letter), the window shows the drawing's pixels.
TEST_F(ScaledAnalysis, PictureIsSharpAtTwo)
{
    ASSERT_DOUBLE_EQ(g_startFactor, 2.0);
    OpenAnalysis({1}, [&](frmAnalyze& a) {
        QWidget* w = a.Window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), QSize(800, 600));
        EXPECT_DOUBLE_EQ(w->devicePixelRatioF(), 2.0);
        ASSERT_FALSE(a.SharpPicture().isNull()) << "no larger drawing of frmAnalyze.bmp in the program folder";

        const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(1600, 1200));
        const QImage sharp = a.SharpPicture().convertToFormat(QImage::Format_RGB32);
        const QImage doubled = a.Picture().convertToFormat(QImage::Format_RGB32).scaled(sharp.size());
        const auto near = [](QRgb x, QRgb y) {
            return std::abs(qRed(x) - qRed(y)) <= 6 && std::abs(qGreen(x) - qGreen(y)) <= 6
                && std::abs(qBlue(x) - qBlue(y)) <= 6;
        };
        int differing = 0, likeSharp = 0, likeDoubled = 0;
        for (int y = 0; y < sharp.height(); ++y)
            for (int x = 0; x < sharp.width(); ++x) {
                const QRgb s = sharp.pixel(x, y), d = doubled.pixel(x, y);
                if (near(s, d))
                    continue;
                ++differing;
                likeSharp += near(shown.pixel(x, y), s);
                likeDoubled += near(shown.pixel(x, y), d);
            }
        ASSERT_GT(differing, 10000);
        EXPECT_GT(likeSharp, differing / 4);
        EXPECT_GT(likeSharp, 5 * likeDoubled);
    });
}

// Whether another widget of the map lies over point p of b.
bool Covered(QWidget* b, QPoint p)
{
    const QPoint at = b->mapToParent(p);
    for (QObject* o : b->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (other && other != b && other->isVisible() && other->geometry().contains(at))
            return true;
    }
    return false;
}

// Each neighbourhood is hit where it is at scale 1 (its mask, in the
// screen's own coordinates) and drawn there, at twice the pixels.
TEST_F(ScaledAnalysis, HitAreasAsAtScaleOne)
{
    OpenAnalysis({1}, [&](frmAnalyze& a) {
        QWidget* w = a.Window();
        const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int j = 0; j < 7; ++j) {
            Button* b = a.But[static_cast<std::size_t>(j)];
            ASSERT_NE(b, nullptr);
            // The region's hit area at scale 1: its mask picture, red outside.
            const QImage mask = ReadImageAs(QStringLiteral(":/regions/But%1.png").arg(j), "png");
            const QRegion area = ShapeFromMask(mask, qRgb(255, 0, 0));
            ASSERT_FALSE(area.isEmpty()) << j;
            EXPECT_EQ(b->Shape(), area) << j;
            // A point well inside the region, with no label or store drawn over
            // it, and one inside its box but outside it.
            QPoint inside(-1, -1), outside(-1, -1);
            for (int y = 2; y < mask.height() - 2 && (inside.x() < 0 || outside.x() < 0); ++y)
                for (int x = 2; x < mask.width() - 2; ++x) {
                    bool all = true, none = true;
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx) {
                            const bool in = area.contains(QPoint(x + dx, y + dy));
                            all = all && in;
                            none = none && !in;
                        }
                    if (all && inside.x() < 0 && !Covered(b, QPoint(x, y)))
                        inside = {x, y};
                    if (none && outside.x() < 0)
                        outside = {x, y};
                }
            ASSERT_GE(inside.x(), 0) << j;
            const QPoint at = b->mapTo(w, inside);
            EXPECT_EQ(w->childAt(at), b) << "region " << j;
            // Drawn there at twice the pixels: the region's fill covers all four.
            const QRgb px = shown.pixel(2 * at.x(), 2 * at.y());
            EXPECT_EQ(px, shown.pixel(2 * at.x() + 1, 2 * at.y() + 1)) << j;
            if (outside.x() >= 0) {
                EXPECT_NE(w->childAt(b->mapTo(w, outside)), b) << "region " << j;
            }
        }
    });
}

} // namespace
