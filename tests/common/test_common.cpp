// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppPath.h"
#include "ImageFile.h"
#include "Language.h"
#include "Rounding.h"
#include "RunCache.h"
#include "RunTimeError.h"
#include "mdlGeneral.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double in;
        std::int32_t out;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {2626.05, 2626},
        {-0.4, 0},
        {2147483647.0, 2147483647},
        {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {2147483647.4, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToLong(c.in), c.out) << c.in;
}

TEST(Rounding, OutOfRangeIsAnOverflowError)
{
    for (double v : {2147483647.5 + 1, 2147483648.0, -2147483649.0, 1e300, std::numeric_limits<double>::infinity(),
                     std::nan("")}) {
        try {
            RoundToLong(v);
            ADD_FAILURE() << "no error for " << v;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.Number(), 6) << v;
        }
    }
    EXPECT_EQ(RoundToInt(32767.4), 32767);
    EXPECT_THROW(RoundToInt(32767.6), RunTimeError);
}

// Each value is made once while it is kept; past the bound the least
// recently used goes first and is made again when asked for.
TEST(RunCache, MakesAValueOnceAndDropsTheLeastRecentlyUsedFirst)
{
    RunCache<int, QString> cache(2);
    std::map<int, int> made;
    const auto get = [&](int key) {
        return cache.Get(key, [&] {
            ++made[key];
            return QString::number(key * 10);
        });
    };
    EXPECT_EQ(get(1), QStringLiteral("10"));
    EXPECT_EQ(get(1), QStringLiteral("10"));
    EXPECT_EQ(get(2), QStringLiteral("20"));
    EXPECT_EQ(made, (std::map<int, int>{{1, 1}, {2, 1}}));
    get(1); // 2 is now the least recently used
    get(3); // over the bound: 2 goes
    get(1);
    get(2);
    EXPECT_EQ(made, (std::map<int, int>{{1, 1}, {2, 2}, {3, 1}}));
}

TEST(AppPath, TrailingSeparatorAddedOnce)
{
    EXPECT_EQ(WithTrailingSeparator("/opt/telvor2"), "/opt/telvor2/");
    EXPECT_EQ(WithTrailingSeparator("/opt/telvor2/"), "/opt/telvor2/");
    EXPECT_EQ(WithTrailingSeparator("/"), "/"); // a root stays as it is
}

TEST(AppPath, ResolvesBackslashesDoubledSeparatorsAndLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("Image/Maps");
    QFile f(dir.path() + "/Image/frmIncomeinput.bmp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile m(dir.path() + "/Image/Maps/ktiria.bmp");
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.close();

    const QString base = WithTrailingSeparator(dir.path());
    EXPECT_EQ(ResolvePath(base + "\\Image\\frmIncomeInput.bmp"), dir.path() + "/Image/frmIncomeinput.bmp");
    EXPECT_EQ(ResolvePath(base + "image\\maps\\KTIRIA.BMP"), dir.path() + "/Image/Maps/ktiria.bmp");
    EXPECT_EQ(ResolvePath(base + "Image//Maps/ktiria.bmp"), dir.path() + "/Image/Maps/ktiria.bmp");
    // A missing file keeps its normalised name, so the caller can report it.
    EXPECT_EQ(ResolvePath(base + "\\Image\\nothere.bmp"), dir.path() + "/Image/nothere.bmp");

    g_AppPath = base;
    EXPECT_EQ(AppFile("\\Image\\FRMINCOMEINPUT.bmp"), dir.path() + "/Image/frmIncomeinput.bmp");
    ResetGeneralState();
}

// A language's own file is in a folder named by its code right below the
// top folder (at the top for a file there); where it has none, the Greek
// file is taken. Greek never looks into another language's folder.
TEST(AppPath, LanguageFileOrTheGreekOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* file :
         {"Image/frmMap.bmp", "Image/en/frmMap.bmp", "Image/frmSolve.bmp", "Image/Maps/zones.bmp",
          "Image/en/Maps/zones.bmp", "sys20.qmx", "en/sys20.qmx", "Help/map.htm", "Help/main.htm", "Help/en/Map.htm"}) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(QLatin1String(file))).path());
        QFile f(dir.filePath(QLatin1String(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    g_AppPath = WithTrailingSeparator(dir.path());
    const struct {
        const char* language;
        const char* asked;
        const char* found;
    } rows[] = {
        {"en", "\\Image\\frmMap.bmp", "Image/en/frmMap.bmp"},
        {"en", "Image\\FRMMAP.BMP", "Image/en/frmMap.bmp"},
        {"en", "\\Image\\frmSolve.bmp", "Image/frmSolve.bmp"}, // no English one
        {"en", "\\Image\\Maps\\zones.bmp", "Image/en/Maps/zones.bmp"},
        {"en", "\\sys20.qmx", "en/sys20.qmx"},
        {"en", "Help\\map.htm", "Help/en/Map.htm"},
        {"en", "Help\\main.htm", "Help/main.htm"},
        {"en", "\\Image\\nothere.bmp", "Image/nothere.bmp"}, // reported by its Greek name
        {"el", "\\Image\\frmMap.bmp", "Image/frmMap.bmp"},
        {"el", "\\sys20.qmx", "sys20.qmx"},
    };
    for (const auto& r : rows) {
        SetUiLanguage(QLatin1String(r.language));
        EXPECT_EQ(AppFileInLanguage(QLatin1String(r.asked)), dir.filePath(QLatin1String(r.found)))
            << r.language << " " << r.asked;
    }
    SetUiLanguage(QStringLiteral("el"));
    ResetGeneralState();
}

// A damaged RLE8 BMP whose pixels point past its two-entry colour table
// (found by fuzzing): read as the program reads its pictures, the table
// covers every value, so drawing reads no entry that is not there.
TEST(ImageFile, DamagedIndexedBmpGetsAColourTableForEveryPixelValue)
{
    QFile input(QStringLiteral(TELVOR2_SOURCE_DIR "/tests/fuzz/corpus/fuzz_pictures/bmp-rle8-index-past-colour-table"));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    const QByteArray bmp = input.readAll().mid(1); // the first byte picks the fuzzed picture
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.bmp"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bmp);
    out.close();

    const QImage image = ReadImageAs(path, "bmp");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.colorCount(), 256);
    EXPECT_EQ(image.color(255), qRgb(0, 0, 0));
    QImage canvas(64, 48, QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, image);
}

TEST(Language, OnlyALanguageTheProgramSpeaksIsSet)
{
    EXPECT_EQ(UiLanguage(), "el");
    SetUiLanguage("en");
    EXPECT_EQ(UiLanguage(), "en");
    for (const char* unknown : {"fr", "", "EN", "en_GB"}) {
        SetUiLanguage("en");
        SetUiLanguage(unknown);
        EXPECT_EQ(UiLanguage(), "el") << unknown;
    }
}

// The screens' pictures are read the short way when they are plain 24-bit
// BMPs: what is read must be exactly what Qt reads, whatever the padding at
// the rows' ends and the order of the rows; anything else is left to Qt.
TEST(ImageFile, PlainBmpReadsAsQtReadsItAndLeavesOtherFilesToQt)
{
    QTemporaryDir dir;
    QImage source(7, 5, QImage::Format_RGB32); // 21 bytes a row: 3 of padding
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 36, y * 60, (x * y * 13) % 256));
    const QString bottomUp = dir.filePath(QStringLiteral("bottomup.bmp"));
    ASSERT_TRUE(source.save(bottomUp, "BMP"));
    QFile file(bottomUp);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray plain = file.readAll();
    file.close();

    // The same picture stored top row first, as a negative height says.
    QByteArray topDown = plain;
    const qint32 height = -source.height();
    std::memcpy(topDown.data() + 22, &height, 4);
    const int at = int(quint8(plain[10])) | int(quint8(plain[11])) << 8;
    const int stride = (source.width() * 3 + 3) & ~3;
    for (int row = 0; row < source.height(); ++row)
        topDown.replace(at + row * stride, stride, plain.mid(at + (source.height() - 1 - row) * stride, stride));

    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    };
    const QString topDownPath = write("topdown.bmp", topDown);
    for (const QString& path : {bottomUp, topDownPath}) {
        const QImage read = ReadPlainBmp(path);
        ASSERT_EQ(read.format(), QImage::Format_RGB888) << path.toStdString();
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), source) << path.toStdString();
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), QImage(path).convertToFormat(QImage::Format_RGB32));
    }

    QImage indexed = source.convertToFormat(QImage::Format_Indexed8);
    const QString eightBit = dir.filePath(QStringLiteral("indexed.bmp"));
    ASSERT_TRUE(indexed.save(eightBit, "BMP"));
    QByteArray compressed = plain;
    compressed[30] = 1; // RLE8 claimed
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        source.save(&buffer, "PNG");
    }
    const QString others[] = {
        eightBit,
        write("short.bmp", plain.left(plain.size() - 1)), // the last row cut
        write("header.bmp", plain.left(40)),
        write("compressed.bmp", compressed),
        write("png-named.bmp", png),
        dir.filePath(QStringLiteral("missing.bmp")),
    };
    for (const QString& path : others)
        EXPECT_TRUE(ReadPlainBmp(path).isNull()) << path.toStdString();
}

// A picture that cannot be read because the program has no descriptor left
// is intact: the error says what is short instead of calling it damaged.
TEST(RunTimeErrors, APictureUnreadableForWantOfDescriptorsIsNotCalledDamaged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("frmMap.bmp"));
    QFile f(picture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    EXPECT_EQ(RunTimeError::InvalidPicture(picture).Number(), ErrNo::InvalidPicture);

    // The lowest free descriptor as the limit: no file can be opened.
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowest, 0);
    ::close(lowest);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = rlim_t(lowest);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    const RunTimeError shortage = RunTimeError::InvalidPicture(picture);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(shortage.Number(), ErrNo::TooManyFiles);
    EXPECT_TRUE(shortage.Description().contains(picture)) << shortage.Message().toStdString();
    EXPECT_FALSE(shortage.Description().contains(QStringLiteral("χαλασμένη"))) << shortage.Message().toStdString();
}
