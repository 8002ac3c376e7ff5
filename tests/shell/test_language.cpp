// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in English, drawn at twice the size like "telvor2 --scale 2":
// its screens, toolbar, button faces, help pages and video are the English
// ones where there are English ones and the Greek ones elsewhere; the button
// masks are the same in both languages; and each twice-as-large drawing comes
// from the same language as its picture. In Greek everything is as before.
#include "ScenarioCopy.h"
#include "RecordingPlayer.h"
#include "ProgramFixture.h"
#include "AppPath.h"
#include "Button.h"
#include "DisplayScale.h"
#include "Form.h"
#include "ImageFile.h"
#include "Language.h"
#include "RunTimeError.h"
#include "VideoPlayer.h"
#include "frmChooseAction.h"
#include "frmHelp.h"
#include "frmMain.h"
#include "frmMap.h"
#include "mdlGeneral.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

char arg0[] = "telvor2";
char arg1[] = "--scale";
char arg2[] = "2";
char* scaleArgs[] = {arg0, arg1, arg2};
const double g_startFactor = ApplyDisplayScale(3, scaleArgs);

// A picture as plain pixels, whatever format and pixel ratio it was read in.
QImage Pixels(const QImage& image)
{
    QImage plain = image.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

// A file of the built program folder, as plain pixels.
QImage ProgramPicture(const QString& relative)
{
    QImageReader reader(QStringLiteral(TELVOR2_PROGRAM_DIR "/") + relative);
    reader.setDecideFormatFromContent(true);
    return Pixels(reader.read());
}

QImage Resource(const QString& path)
{
    return Pixels(QImage(path));
}

// The whole program started in a language, on a 1600x1200 screen.
class ProgramIn : public ProgramFixture, public ::testing::WithParamInterface<const char*> {
protected:
    RecordingPlayer* player = nullptr;
    QSize ScreenSize() const override { return {1600, 1200}; }
    void SetUp() override
    {
        SetUiLanguage(QString::fromLatin1(GetParam()));
        SetVideoPlayerFactory([this](QWidget* parent) {
            auto p = std::make_unique<RecordingPlayer>(parent);
            player = p.get();
            return p;
        });
        ProgramFixture::SetUp();
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        SetVideoPlayerFactory(nullptr);
        SetUiLanguage(QStringLiteral("el"));
    }
    bool English() const { return UiLanguage() == QLatin1String("en"); }
    // Where the language's own pictures are: "Image/en/" or "Image/".
    QString Own(const QString& folder) const
    {
        return English() ? folder + QStringLiteral("/en/") : folder + QLatin1Char('/');
    }

    // Opens the help viewer on page and returns the file it shows.
    QString HelpFileShown(const QString& page)
    {
        QString shown;
        auto& help = Form::Get<frmHelp>();
        help.FileName = page;
        QTimer::singleShot(0, [&] {
            if (help.IsLoaded()) {
                shown = help.wbHelp->PageMissing() ? QString() : help.wbHelp->RequestedPage();
                help.Unload();
            }
        });
        help.Show(1);
        return shown;
    }
};

TEST_P(ProgramIn, ScreensShowTheLanguagesPicturesDrawnLargerFromTheSameFolder)
{
    ASSERT_DOUBLE_EQ(g_startFactor, 2.0);
    auto& main = Form::Get<frmMain>();
    ASSERT_TRUE(main.IsLoaded());
    const QString image = Own(QStringLiteral("Image"));
    // The two languages' main screens differ: comparing against the wrong one fails.
    ASSERT_NE(ProgramPicture(QStringLiteral("Image/frmmain.bmp")),
              ProgramPicture(QStringLiteral("Image/en/frmmain.bmp")));
    EXPECT_EQ(Pixels(main.Picture()), ProgramPicture(image + QStringLiteral("frmmain.bmp")));
    EXPECT_EQ(Pixels(main.SharpPicture()), ProgramPicture(image + QStringLiteral("frmmain@2x.png")));

    // The toolbar's pressed looks: captions in the language; the two without
    // a caption are the same pictures in both languages.
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Pixels(g_BarPictures[i]), ProgramPicture(image + QStringLiteral("%1.bmp").arg(i)));
        EXPECT_EQ(Pixels(SharpVariantOf(g_BarPictures[i])), ProgramPicture(image + QStringLiteral("%1@2x.png").arg(i)));
    }
    for (int i : {2, 4}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(QFile::exists(QStringLiteral(TELVOR2_PROGRAM_DIR "/Image/en/%1.bmp").arg(i)));
        EXPECT_EQ(Pixels(g_BarPictures[i]), ProgramPicture(QStringLiteral("Image/%1.bmp").arg(i)));
        EXPECT_EQ(Pixels(SharpVariantOf(g_BarPictures[i])), ProgramPicture(QStringLiteral("Image/%1@2x.png").arg(i)));
    }

    // The map screen: background, town map and the caption faces in the
    // language; the faces' shape is the one mask of their family.
    main.Image1_Click();
    auto& map = Form::Get<frmMap>();
    ASSERT_TRUE(map.IsLoaded());
    map.LoadMap();
    EXPECT_EQ(Pixels(map.Picture()), ProgramPicture(image + QStringLiteral("frmMap.bmp")));
    EXPECT_EQ(Pixels(map.SharpPicture()), ProgramPicture(image + QStringLiteral("frmMap@2x.png")));
    const QString mapFile = g_MapFiles.at(g_MapLayers);
    EXPECT_EQ(Pixels(map.PictureRegion1->pixmap().toImage()),
              ProgramPicture(image + QStringLiteral("Maps/") + mapFile.left(mapFile.lastIndexOf('.'))
                             + QStringLiteral("@2x.png")));
    const QString faces = English() ? QStringLiteral(":/faces/en/") : QStringLiteral(":/faces/");
    ASSERT_NE(Resource(QStringLiteral(":/faces/cmd_analyse.png")),
              Resource(QStringLiteral(":/faces/en/cmd_analyse.png")));
    EXPECT_EQ(Pixels(*map.btnAnalyse->Picture()), Resource(faces + QStringLiteral("cmd_analyse.png")));
    EXPECT_EQ(Pixels(*map.btnAnalyse->PictureDown()), Resource(faces + QStringLiteral("cmd_analyse_down.png")));
    EXPECT_EQ(Pixels(*map.btnBack->Picture()), Resource(faces + QStringLiteral("cmd_back.png")));
    EXPECT_EQ(Pixels(*map.btnAnalyse->MaskPicture()), Resource(QStringLiteral(":/faces/command_mask.png")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/faces/en/command_mask.png")));

    // The action chooser's background has no words: the Greek one, with
    // its own larger drawing.
    map.btnAnalyse_Click();
    auto& chooser = Form::Get<frmChooseAction>();
    ASSERT_TRUE(chooser.IsLoaded());
    EXPECT_FALSE(QFile::exists(QStringLiteral(TELVOR2_PROGRAM_DIR "/Image/en/frmChooseAction.bmp")));
    EXPECT_EQ(Pixels(chooser.Picture()), ProgramPicture(QStringLiteral("Image/frmChooseAction.bmp")));
    EXPECT_EQ(Pixels(chooser.SharpPicture()), ProgramPicture(QStringLiteral("Image/frmChooseAction@2x.png")));
}

TEST_P(ProgramIn, HelpPagesAndVideoAreTheLanguages)
{
    const QString help = QDir(QStringLiteral(TELVOR2_PROGRAM_DIR)).filePath(Own(QStringLiteral("Help")));
    for (const char* page : {"main.htm", "map.htm", "analyze.htm", "2oTelvor.htm"}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(HelpFileShown(QLatin1String(page)), help + QLatin1String(page));
    }
    Form::Get<frmMain>().Image2_Click();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->played,
              QDir(QStringLiteral(TELVOR2_PROGRAM_DIR)).filePath(Own(QStringLiteral("Video")) + "magazia.avi"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramIn, ::testing::Values("el", "en"));

// Drawn larger, a picture whose language has it but not its larger drawing
// is drawn from itself: never from the Greek larger drawing, whose words
// would be the wrong ones.
TEST(LanguagePicture, LargerDrawingNeverComesFromAnotherLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("Image/en"));
    auto save = [&](const QString& relative, QSize size, QColor colour) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(dir.filePath(relative)));
    };
    const QColor greek(Qt::blue), greekLarger(Qt::darkBlue), english(Qt::red), englishLarger(Qt::darkRed);
    save(QStringLiteral("Image/both.bmp"), {10, 8}, greek);
    save(QStringLiteral("Image/both@2x.png"), {20, 16}, greekLarger);
    save(QStringLiteral("Image/en/both.bmp"), {10, 8}, english);
    save(QStringLiteral("Image/en/both@2x.png"), {20, 16}, englishLarger);
    save(QStringLiteral("Image/onesize.bmp"), {10, 8}, greek);
    save(QStringLiteral("Image/onesize@2x.png"), {20, 16}, greekLarger);
    save(QStringLiteral("Image/en/onesize.bmp"), {10, 8}, english);
    save(QStringLiteral("Image/greekonly.bmp"), {10, 8}, greek);
    save(QStringLiteral("Image/greekonly@2x.png"), {20, 16}, greekLarger);

    struct Row {
        const char* language;
        const char* picture;
        QColor shown;
        QColor larger; // invalid: no larger drawing
    };
    const Row rows[] = {
        {"en", "both", english, englishLarger},  {"en", "onesize", english, QColor()},
        {"en", "greekonly", greek, greekLarger}, {"el", "both", greek, greekLarger},
        {"el", "onesize", greek, greekLarger},
    };
    Form& form = Form::Get<frmChooseAction>(); // any screen: only its picture is used
    g_AppPath = dir.path() + QLatin1Char('/');
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.language) + " " + r.picture);
        SetUiLanguage(QLatin1String(r.language));
        form.SetPicture(QStringLiteral("\\Image\\%1.bmp").arg(QLatin1String(r.picture)));
        EXPECT_EQ(form.Picture().pixelColor(0, 0), r.shown);
        EXPECT_EQ(form.SharpPicture().isNull(), !r.larger.isValid());
        if (r.larger.isValid()) {
            EXPECT_EQ(form.SharpPicture().pixelColor(0, 0), r.larger);
        }
    }
    SetUiLanguage(QStringLiteral("el"));
    ResetGeneralState();
}

} // namespace
