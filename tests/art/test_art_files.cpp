// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file the program loads is in the program folder after a build, at its
// size, in the format its name promises; the compiled-in faces are complete.
// What carries words is there once more in English, beside nothing else.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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
    bool words = false; // carries words: drawn once more for English
};

// Files of the program folder and the sizes the screens rely on.
const Picture kPictures[] = {
    {"Image/0.bmp", {101, 39}, true},
    {"Image/1.bmp", {95, 44}, true},
    {"Image/2.bmp", {52, 41}},
    {"Image/3.bmp", {103, 41}, true},
    {"Image/4.bmp", {53, 35}},
    {"Image/frmmain.bmp", {800, 600}, true},
    {"Image/frmMap.bmp", {800, 600}, true},
    {"Image/frmAnalyze.bmp", {800, 600}, true},
    {"Image/frmChooseAction.bmp", {249, 230}},
    {"Image/frmChooseType.bmp", {335, 140}, true},
    {"Image/frmQuestion1.bmp", {460, 150}},
    {"Image/frmSolve.bmp", {672, 550}},
    {"Image/frmPrevPososta.bmp", {494, 206}},
    {"Image/frmhelp.bmp", {590, 480}},
    {"Image/frmLogo.bmp", {400, 320}, true},
    {"Image/frmGetPlithismo.bmp", {320, 180}},
    {"Image/frmGetPlithismoPerc.bmp", {320, 180}},
    {"Image/frmIncomeinput.bmp", {320, 180}},
    {"Image/frmPriceInput.bmp", {320, 180}},
    {"Image/frmSuperCat.bmp", {320, 180}},
    {"Image/frmBreakdown.bmp", {600, 368}},
    {"Image/frmExperiments.bmp", {660, 340}},
    {"Image/frmDemandCurve.bmp", {560, 390}},
    {"Image/graph1.bmp", {600, 420}, true},
    {"Image/graph2.bmp", {600, 420}, true},
    {"Image/Maps/ktiria.bmp", {437, 514}, true},
    {"Image/Maps/zones.bmp", {437, 514}, true},
    {"Image/Maps/ktiria_zones.bmp", {437, 514}, true},
    {"Image/Maps/super.bmp", {437, 514}, true},
    {"Image/Maps/super_ktiria.bmp", {437, 514}, true},
    {"Image/Maps/super_zones.bmp", {437, 514}, true},
    {"Image/Maps/super_zones_ktiria.bmp", {437, 514}, true},
    {"sys20.qmx", {800, 600}, true},
};

// A file's English version: "Image/Maps/zones.bmp" -> "Image/en/Maps/zones.bmp",
// "sys20.qmx" -> "en/sys20.qmx".
QString English(const QString& file)
{
    const int slash = file.indexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral("en/") + file : file.left(slash) + QStringLiteral("/en") + file.mid(slash);
}

// The picture's files of the program folder: the Greek one, and the English
// one where it carries words.
QStringList Versions(const Picture& pic)
{
    QStringList files{QLatin1String(pic.file)};
    if (pic.words)
        files << English(QLatin1String(pic.file));
    return files;
}

TEST(ProgramFolder, EveryPictureIsABmpOfItsSize)
{
    for (const Picture& pic : kPictures)
        for (const QString& file : Versions(pic)) {
            SCOPED_TRACE(file.toStdString());
            const QString path = kProgram + QLatin1Char('/') + file;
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
    for (const Picture& pic : kPictures)
        for (const QString& file : Versions(pic)) {
            SCOPED_TRACE(file.toStdString());
            const QImage img = ReadPicture(kProgram + QLatin1Char('/') + file);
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
    for (const Picture& pic : kPictures)
        for (const QString& file : Versions(pic)) {
            SCOPED_TRACE(file.toStdString());
            const QString path = kProgram + QLatin1Char('/') + file;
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

// The pictures with words have their English drawing, and nothing else
// does: each English file has its Greek twin of the same size and differs
// from it. A picture without words drawn again would be the same.
TEST(ProgramFolder, EnglishFoldersHoldOnlyWhatCarriesWords)
{
    for (const Picture& pic : kPictures) {
        SCOPED_TRACE(pic.file);
        EXPECT_EQ(QFile::exists(kProgram + QLatin1Char('/') + English(QLatin1String(pic.file))), pic.words);
    }
    int files = 0;
    for (const char* folder : {"Image/en", "en", "Help/en/pictures", "Video/en"}) {
        QDirIterator it(kProgram + QLatin1Char('/') + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString english = QDir(kProgram).relativeFilePath(it.next());
            SCOPED_TRACE(english.toStdString());
            ++files;
            QString greek = english;
            greek.remove(greek.startsWith(QLatin1String("en/")) ? greek.indexOf(QLatin1String("en/"))
                                                                : greek.indexOf(QLatin1String("/en/")) + 1,
                         3);
            QFile g(kProgram + QLatin1Char('/') + greek), e(kProgram + QLatin1Char('/') + english);
            ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << "no Greek twin " << qPrintable(greek);
            ASSERT_TRUE(e.open(QIODevice::ReadOnly));
            const QByteArray gb = g.readAll(), eb = e.readAll();
            EXPECT_NE(gb, eb) << "the same in both languages: has no words";
            const QImage gi = QImage::fromData(gb), ei = QImage::fromData(eb);
            EXPECT_EQ(gi.size(), ei.size());
        }
    }
    EXPECT_GT(files, 40);
}

// The help pages of each language, with every picture and page they name.
TEST(ProgramFolder, HelpPagesOfEachLanguageWithTheirPictures)
{
    static const QRegularExpression greekLetter(QStringLiteral("[\\x{0370}-\\x{03ff}\\x{1f00}-\\x{1fff}]"));
    struct Language {
        const char* folder;
        const char* lang;
        const char* word; // a word every page has
    };
    for (const Language& language : {Language{"Help/", "el", "γειτονι"}, Language{"Help/en/", "en", "neighbourhood"}}) {
        for (const char* page : {"main.htm", "map.htm", "analyze.htm", "2oTelvor.htm"}) {
            SCOPED_TRACE(std::string(language.folder) + page);
            const QString folder = kProgram + QLatin1Char('/') + QLatin1String(language.folder);
            QFile f(folder + QLatin1String(page));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QString text = QString::fromUtf8(bytes);
            EXPECT_EQ(text.toUtf8(), bytes) << "not valid UTF-8";
            EXPECT_TRUE(text.contains(QStringLiteral("charset=\"utf-8\""), Qt::CaseInsensitive)
                        || text.contains(QStringLiteral("charset=utf-8"), Qt::CaseInsensitive));
            EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(language.lang))));
            EXPECT_GT(text.size(), 1500) << "a real page, not a stub";
            EXPECT_TRUE(text.contains(QString::fromUtf8(language.word), Qt::CaseInsensitive));
            if (QLatin1String(language.lang) == QLatin1String("en")) {
                const auto greek = greekLetter.match(text);
                EXPECT_FALSE(greek.hasMatch())
                    << "Greek left: " << qPrintable(text.mid(greek.capturedStart() - 30, 60));
            }
            // Every picture and link target the page names is delivered.
            static const QRegularExpression ref(QStringLiteral("(?:src|href)=\"([^\"#:]+)\""));
            for (auto it = ref.globalMatch(text); it.hasNext();) {
                const QString target = it.next().captured(1);
                EXPECT_TRUE(QFile::exists(folder + target)) << qPrintable(target);
            }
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

TEST(Toolbar, StripAndPressedLooksLineUpInEachLanguage)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "el");
        const QImage bar =
            QImage(english ? QStringLiteral(":/toolbar/en/bar.png") : QStringLiteral(":/toolbar/bar.png"))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bar.size(), QSize(800, 60));
        const QRect buttons[5] = {
            {19, 11, 101, 39}, {200, 10, 95, 44}, {386, 10, 52, 41}, {569, 10, 103, 41}, {739, 11, 53, 35}};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // English where the button has a caption, the one picture otherwise.
            QString file = QStringLiteral("Image/%1.bmp").arg(i);
            if (english && QFile::exists(kProgram + QLatin1Char('/') + English(file)))
                file = English(file);
            const QImage pressed =
                ReadPicture(kProgram + QLatin1Char('/') + file).convertToFormat(QImage::Format_RGB32);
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
}

// Every caption face is drawn in English too, at its size, pressed and
// twice as large; the English ones differ from the Greek. Masks, icons and
// check boxes have no words and exist once.
TEST(Faces, CaptionFacesInEnglishShareTheirFamilysMask)
{
    const char* const captioned[] = {"cmd_analyse",  "cmd_createmap",     "cmd_back",          "cmd_season",
                                     "cmd_solve",    "bighelp",           "dlg_firstprice",    "dlg_ok",
                                     "dlg_cancel",   "dlg_worksheet",     "dlg_mywork",        "dlg_print",
                                     "dlg_savepdf",  "choice_population", "choice_income",     "choice_category",
                                     "choice_price", "choice_season",     "answer_population", "answer_income"};
    for (const char* face : captioned)
        for (const char* variant : {"", "_down", "@2x", "_down@2x"}) {
            const QString name = QLatin1String(face) + QLatin1String(variant) + QStringLiteral(".png");
            SCOPED_TRACE(name.toStdString());
            const QImage greek(QStringLiteral(":/faces/") + name), english(QStringLiteral(":/faces/en/") + name);
            ASSERT_FALSE(english.isNull());
            EXPECT_EQ(english.size(), greek.size());
            EXPECT_NE(english, greek);
        }
    for (const char* shared : {"command_mask", "bighelp_mask", "dialog_mask", "choice_mask", "close", "help_mask",
                               "check_on", "check_off"}) {
        SCOPED_TRACE(shared);
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/faces/%1.png").arg(QLatin1String(shared))));
        EXPECT_FALSE(QFile::exists(QStringLiteral(":/faces/en/%1.png").arg(QLatin1String(shared))));
    }
}

// Drawing the other languages leaves the Greek files as they are: the
// generator run for Greek alone writes exactly the Greek files of the build,
// byte for byte, and no language folder.
TEST(Generator, GreekDrawingIsTheSameWithOrWithoutOtherLanguages)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess gen;
    gen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gen.start(QStringLiteral(TELVOR2_ARTGEN),
              {QStringLiteral("--town"), QStringLiteral(TELVOR2_SOURCE_DIR "/art/town.json"),
               QStringLiteral("--help-pages"), QStringLiteral(TELVOR2_SOURCE_DIR "/art/help"),
               QStringLiteral("--program"), out.filePath(QStringLiteral("program")), QStringLiteral("--resources"),
               out.filePath(QStringLiteral("res")), QStringLiteral("--languages"), QStringLiteral("el")});
    ASSERT_TRUE(gen.waitForFinished(600000));
    ASSERT_EQ(gen.exitCode(), 0);
    struct Tree {
        QString alone, built;
    };
    int files = 0;
    for (const Tree& t : {Tree{out.filePath(QStringLiteral("program")), kProgram},
                          Tree{out.filePath(QStringLiteral("res")), QStringLiteral(TELVOR2_ART_RES_DIR)}}) {
        QDirIterator it(t.alone, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(t.alone).relativeFilePath(path);
            SCOPED_TRACE(relative.toStdString());
            ++files;
            EXPECT_FALSE(relative.startsWith(QLatin1String("en/")) || relative.contains(QLatin1String("/en/")));
            QFile a(path), b(t.built + QLatin1Char('/') + relative);
            ASSERT_TRUE(a.open(QIODevice::ReadOnly));
            ASSERT_TRUE(b.open(QIODevice::ReadOnly));
            EXPECT_TRUE(a.readAll() == b.readAll()) << "differs from the build's";
        }
    }
    EXPECT_GT(files, 200);
}

} // namespace
