// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file the program loads is in the program folder after a build, at its
// size, in the format its name promises; the compiled-in faces are complete.
#include <QFile>
#include <cmath>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(TELVOR2_PROGRAM_DIR);

QImage ReadPicture(const QString& path)
{
    QImageReader r(path);
    r.setDecideFormatFromContent(true);
    return r.read();
}

struct Picture {
    const char* file;
    QSize size;
};

// Files of the program folder and the sizes the screens rely on.
const Picture kPictures[] = {
    {"Image/0.bmp", {101, 39}},
    {"Image/1.bmp", {95, 44}},
    {"Image/2.bmp", {52, 41}},
    {"Image/3.bmp", {103, 41}},
    {"Image/4.bmp", {53, 35}},
    {"Image/frmmain.bmp", {800, 600}},
    {"Image/frmMap.bmp", {800, 600}},
    {"Image/frmAnalyze.bmp", {800, 600}},
    {"Image/frmChooseAction.bmp", {249, 230}},
    {"Image/frmChooseType.bmp", {335, 140}},
    {"Image/frmQuestion1.bmp", {460, 150}},
    {"Image/frmSolve.bmp", {672, 550}},
    {"Image/frmPrevPososta.bmp", {494, 206}},
    {"Image/frmhelp.bmp", {590, 480}},
    {"Image/frmLogo.bmp", {400, 320}},
    {"Image/frmGetPlithismo.bmp", {320, 180}},
    {"Image/frmGetPlithismoPerc.bmp", {320, 180}},
    {"Image/frmIncomeinput.bmp", {320, 180}},
    {"Image/frmPriceInput.bmp", {320, 180}},
    {"Image/frmSuperCat.bmp", {320, 180}},
    {"Image/frmBreakdown.bmp", {600, 368}},
    {"Image/frmExperiments.bmp", {660, 340}},
    {"Image/frmDemandCurve.bmp", {560, 390}},
    {"Image/graph1.bmp", {600, 420}},
    {"Image/graph2.bmp", {600, 420}},
    {"Image/Maps/ktiria.bmp", {437, 514}},
    {"Image/Maps/zones.bmp", {437, 514}},
    {"Image/Maps/ktiria_zones.bmp", {437, 514}},
    {"Image/Maps/super.bmp", {437, 514}},
    {"Image/Maps/super_ktiria.bmp", {437, 514}},
    {"Image/Maps/super_zones.bmp", {437, 514}},
    {"Image/Maps/super_zones_ktiria.bmp", {437, 514}},
    {"sys20.qmx", {800, 600}},
};

TEST(ProgramFolder, EveryPictureIsABmpOfItsSize)
{
    for (const Picture& pic : kPictures) {
        SCOPED_TRACE(pic.file);
        const QString path = kProgram + QLatin1Char('/') + QLatin1String(pic.file);
        const QImage img = ReadPicture(path);
        ASSERT_FALSE(img.isNull()) << "missing or unreadable";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.read(2), QByteArray("BM")) << "not a BMP file";
        EXPECT_EQ(img.size(), pic.size);
    }
}

TEST(ProgramFolder, PicturesAreNotFlatFills)
{
    // A finished picture has many colours; a stand-in is one flat colour.
    for (const Picture& pic : kPictures) {
        SCOPED_TRACE(pic.file);
        const QImage img = ReadPicture(kProgram + QLatin1Char('/') + QLatin1String(pic.file));
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                colours.insert(img.pixel(x, y));
        EXPECT_GT(colours.size(), 40);
    }
}

// How far a twice-as-large drawing, halved, lies from its picture: the mean
// difference per colour channel. The same drawing lies close (edges and
// text differ a little); a shifted, other or blank drawing lies far.
double HalvedDistance(const QImage& one, const QImage& twice)
{
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b =
        twice.convertToFormat(QImage::Format_RGB32).scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

QString SharpName(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
}

// Every picture is also delivered drawn at twice the size, as a PNG beside
// it, and it is the same picture.
TEST(ProgramFolder, EveryPictureHasItsTwiceAsLargeDrawing)
{
    for (const Picture& pic : kPictures) {
        SCOPED_TRACE(pic.file);
        const QString path = kProgram + QLatin1Char('/') + QLatin1String(pic.file);
        QImageReader reader(SharpName(path), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage twice = reader.read();
        ASSERT_FALSE(twice.isNull()) << "missing or not a PNG";
        EXPECT_EQ(twice.size(), pic.size * 2);
        EXPECT_LT(HalvedDistance(ReadPicture(path), twice), 6.0);
    }
    // A picture drawn only once is not: an unrelated picture lies far.
    const QImage map = ReadPicture(kProgram + QStringLiteral("/Image/frmMap.bmp"));
    const QImage other = ReadPicture(kProgram + QStringLiteral("/Image/frmAnalyze@2x.png"));
    EXPECT_GT(HalvedDistance(map, other), 6.0);
}

TEST(ProgramFolder, HelpPagesAreGreekHtmlWithTheirPictures)
{
    for (const char* page : {"main.htm", "map.htm", "analyze.htm", "2oTelvor.htm"}) {
        SCOPED_TRACE(page);
        QFile f(kProgram + QStringLiteral("/Help/") + QLatin1String(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QString text = QString::fromUtf8(bytes);
        EXPECT_EQ(text.toUtf8(), bytes) << "not valid UTF-8";
        EXPECT_TRUE(text.contains(QStringLiteral("charset=\"utf-8\""), Qt::CaseInsensitive)
                    || text.contains(QStringLiteral("charset=utf-8"), Qt::CaseInsensitive));
        EXPECT_GT(text.size(), 1500) << "a real page, not a stub";
        EXPECT_TRUE(text.contains(QStringLiteral("Γειτονι")) || text.contains(QStringLiteral("γειτονι")));
        // Every picture and link target the page names is delivered.
        static const QRegularExpression ref(QStringLiteral("(?:src|href)=\"([^\"#:]+)\""));
        for (auto it = ref.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(kProgram + QStringLiteral("/Help/") + target)) << qPrintable(target);
        }
    }
}

struct Face {
    const char* path;
    QSize size;
};

TEST(Faces, EveryFamilyHasItsSizeAndMask)
{
    const QSize small(16, 16), command(180, 45), big(120, 60), dialog(80, 30), choice(205, 30);
    const Face faces[] = {
        {"close", small},
        {"help", small},
        {"info", small},
        {"panelclose", small},
        {"cmd_analyse", command},
        {"cmd_createmap", command},
        {"cmd_back", command},
        {"cmd_season", command},
        {"cmd_solve", command},
        {"bighelp", big},
        {"dlg_firstprice", dialog},
        {"dlg_ok", dialog},
        {"dlg_cancel", dialog},
        {"dlg_worksheet", dialog},
        {"dlg_mywork", dialog},
        {"dlg_print", dialog},
        {"dlg_savepdf", dialog},
        {"choice_population", choice},
        {"choice_income", choice},
        {"choice_category", choice},
        {"choice_price", choice},
        {"choice_season", choice},
        {"answer_population", choice},
        {"answer_income", choice},
    };
    for (const Face& f : faces) {
        SCOPED_TRACE(f.path);
        const QImage normal(QStringLiteral(":/faces/%1.png").arg(QLatin1String(f.path)));
        const QImage down(QStringLiteral(":/faces/%1_down.png").arg(QLatin1String(f.path)));
        EXPECT_EQ(normal.size(), f.size);
        EXPECT_EQ(down.size(), f.size);
        EXPECT_NE(normal, down) << "the pressed face must look different";
        // Drawn at twice the size too, the same face.
        const QImage normal2(QStringLiteral(":/faces/%1@2x.png").arg(QLatin1String(f.path)));
        const QImage down2(QStringLiteral(":/faces/%1_down@2x.png").arg(QLatin1String(f.path)));
        EXPECT_EQ(normal2.size(), f.size * 2);
        EXPECT_EQ(down2.size(), f.size * 2);
        if (!normal2.isNull() && !down2.isNull()) {
            EXPECT_LT(HalvedDistance(normal, normal2), 10.0);
            EXPECT_LT(HalvedDistance(down, down2), 10.0);
        }
    }
    const Face masks[] = {{"close_mask", small},      {"help_mask", small},      {"info_mask", small},
                          {"panelclose_mask", small}, {"command_mask", command}, {"bighelp_mask", big},
                          {"dialog_mask", dialog},    {"choice_mask", choice}};
    for (const Face& m : masks) {
        SCOPED_TRACE(m.path);
        EXPECT_EQ(QImage(QStringLiteral(":/faces/%1.png").arg(QLatin1String(m.path))).size(), m.size);
    }
}

TEST(Faces, MasksHoldOnlyInsideWhiteAndTheirMaskColour)
{
    // MaskColor of each family: blue for the close icon (absent, so the whole
    // red square shows), black for the info icon, red for the others.
    struct M {
        const char* path;
        QRgb outside;
        bool outsideExpected;
    };
    const M masks[] = {{"close_mask", qRgb(0, 0, 255), false},  {"help_mask", qRgb(255, 0, 0), true},
                       {"info_mask", qRgb(0, 0, 0), true},      {"panelclose_mask", qRgb(255, 0, 0), true},
                       {"command_mask", qRgb(255, 0, 0), true}, {"bighelp_mask", qRgb(255, 0, 0), true},
                       {"dialog_mask", qRgb(255, 0, 0), true},  {"choice_mask", qRgb(255, 0, 0), true}};
    for (const M& m : masks) {
        SCOPED_TRACE(m.path);
        const QImage img =
            QImage(QStringLiteral(":/faces/%1.png").arg(QLatin1String(m.path))).convertToFormat(QImage::Format_RGB32);
        int inside = 0, outside = 0, other = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y) | 0xff000000u;
                if (c == qRgb(255, 255, 255))
                    ++inside;
                else if (c == m.outside)
                    ++outside;
                else
                    ++other;
            }
        EXPECT_EQ(other, 0);
        EXPECT_GT(inside, img.width() * img.height() / 2);
        EXPECT_EQ(outside > 0, m.outsideExpected);
        // Rounded shapes: the corners lie outside, the centre inside.
        if (m.outsideExpected) {
            EXPECT_EQ(img.pixel(0, 0) | 0xff000000u, m.outside);
            EXPECT_EQ(img.pixel(img.width() / 2, img.height() / 2) | 0xff000000u, qRgb(255, 255, 255));
        }
    }
}

TEST(Faces, HandCursorIsTwoColoursWithItsTipAtFiveZero)
{
    const QImage hand = QImage(QStringLiteral(":/cursors/hand.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(hand.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = hand.pixel(x, y);
            const bool ok = qAlpha(c) == 0 || c == qRgba(0, 0, 0, 255) || c == qRgba(255, 255, 255, 255);
            ASSERT_TRUE(ok) << "pixel " << x << "," << y;
        }
    // The fingertip is the top-most drawn pixel row and holds the hot spot.
    EXPECT_EQ(qAlpha(hand.pixel(5, 0)), 255);
    for (int x = 0; x < 32; ++x) {
        if (x < 3 || x > 8) {
            EXPECT_EQ(qAlpha(hand.pixel(x, 0)), 0) << x;
        }
    }
}

TEST(Faces, EveryResourcePathOfFacesMdExists)
{
    QFile md(QStringLiteral(TELVOR2_SOURCE_DIR "/art/FACES.md"));
    ASSERT_TRUE(md.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(md.readAll());
    static const QRegularExpression res(QStringLiteral("`(:/[A-Za-z0-9_/]+\\.png)`"));
    int count = 0;
    for (auto it = res.globalMatch(text); it.hasNext(); ++count) {
        const QString path = it.next().captured(1);
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
        // A listed face has its pressed twin.
        if (path.startsWith(QStringLiteral(":/faces/")) && !path.contains(QStringLiteral("_mask"))
            && !path.contains(QStringLiteral("_down")) && !path.contains(QStringLiteral("check_"))) {
            QString down = path;
            down.replace(QStringLiteral(".png"), QStringLiteral("_down.png"));
            EXPECT_TRUE(QFile::exists(down)) << qPrintable(down);
        }
    }
    EXPECT_GE(count, 35);
}

TEST(Toolbar, StripAndPressedLooksLineUp)
{
    const QImage bar = QImage(QStringLiteral(":/toolbar/bar.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bar.size(), QSize(800, 60));
    const QRect buttons[5] = {
        {19, 11, 101, 39}, {200, 10, 95, 44}, {386, 10, 52, 41}, {569, 10, 103, 41}, {739, 11, 53, 35}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QImage pressed =
            ReadPicture(kProgram + QStringLiteral("/Image/%1.bmp").arg(i)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(pressed.size(), buttons[i].size());
        // The pressed look differs from the released button under it, and is darker.
        const QImage released = bar.copy(buttons[i]);
        EXPECT_NE(pressed, released);
        qint64 sumPressed = 0, sumReleased = 0;
        for (int y = 0; y < pressed.height(); ++y)
            for (int x = 0; x < pressed.width(); ++x) {
                sumPressed += qGray(pressed.pixel(x, y));
                sumReleased += qGray(released.pixel(x, y));
            }
        EXPECT_LT(sumPressed, sumReleased);
    }
}

} // namespace
