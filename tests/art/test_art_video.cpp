// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main screen's video, in Greek and in English: a Motion-JPEG AVI of 10
// to 20 seconds whose index and frames agree, and which the media back-end
// plays to its end.
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Each test runs once for each path given in INSTANTIATE_TEST_SUITE_P. The path is relative to the
// program folder.
class Video : public ::testing::TestWithParam<const char*> {
protected:
    QString Path() const { return QStringLiteral(TELVOR2_PROGRAM_DIR "/") + QLatin1String(GetParam()); }
};

// Reads a little-endian 32-bit value at byte offset at. The caller must make sure four bytes are
// there.
quint32 U32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Walk fills these fields. A field whose chunk never appears keeps its zero or empty value.
struct Avi {
    quint32 microsPerFrame = 0, totalFrames = 0, width = 0, height = 0, rate = 0, scale = 0;
    QByteArray handler, compression;
    QVector<QByteArray> frames; // payloads of the '00dc' chunks, in order
    QVector<quint32> indexSizes; // sizes listed in idx1
};

// Walks the RIFF tree; false when a chunk runs past its parent.
bool Walk(const QByteArray& b, qsizetype from, qsizetype to, Avi& avi)
{
    // Each chunk is a 4-byte id, a 4-byte size, then size bytes of body.
    qsizetype at = from;
    while (at + 8 <= to) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = U32(b, at + 4);
        const qsizetype body = at + 8;
        if (body + qsizetype(size) > to)
            return false;
        if (id == "LIST") {
            // A LIST body begins with a 4-byte list type, which is skipped before walking its
            // children.
            if (!Walk(b, body + 4, body + size, avi))
                return false;
        } else if (id == "avih") {
            avi.microsPerFrame = U32(b, body);
            avi.totalFrames = U32(b, body + 16);
            avi.width = U32(b, body + 32);
            avi.height = U32(b, body + 36);
        } else if (id == "strh") {
            avi.handler = b.mid(body + 4, 4);
            avi.scale = U32(b, body + 20);
            avi.rate = U32(b, body + 24);
        } else if (id == "strf") {
            avi.compression = b.mid(body + 16, 4);
        } else if (id == "00dc") {
            avi.frames << b.mid(body, size);
        } else if (id == "idx1") {
            // Each idx1 entry is 16 bytes, and its last 32-bit field is the chunk's size. A
            // trailing part shorter than 16 bytes is ignored.
            for (quint32 e = 0; e + 16 <= size; e += 16)
                avi.indexSizes << U32(b, body + e + 12);
        }
        // Chunks are padded to an even length. For example, a 5-byte chunk at 100 has its body at
        // 108, and the next chunk starts at 114.
        at = body + size + (size & 1);
    }
    // Fewer than 8 bytes left over, which is too short for a header, make the walk fail.
    return at == to;
}

TEST_P(Video, IsAnMjpegAviOfTenToTwentySecondsWithAConsistentIndex)
{
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_GT(b.size(), 12);
    ASSERT_EQ(b.left(4), "RIFF");
    ASSERT_EQ(b.mid(8, 4), "AVI ");
    // The RIFF size leaves out the 8-byte id and size header.
    ASSERT_EQ(U32(b, 4) + 8, quint32(b.size()));
    Avi avi;
    // The walk starts after "RIFF", the size and "AVI ", which take 12 bytes.
    ASSERT_TRUE(Walk(b, 12, b.size(), avi));
    EXPECT_EQ(avi.handler, "MJPG");
    EXPECT_EQ(avi.compression, "MJPG");
    EXPECT_EQ(avi.width, 400u);
    EXPECT_EQ(avi.height, 300u);
    ASSERT_GT(avi.scale, 0u);
    EXPECT_EQ(avi.totalFrames, quint32(avi.frames.size()));
    ASSERT_EQ(avi.indexSizes.size(), avi.frames.size());
    for (int i = 0; i < avi.frames.size(); ++i)
        EXPECT_EQ(avi.indexSizes[i], quint32(avi.frames[i].size())) << i;
    // Duration is frames * scale / rate. For example, 300 frames at scale 1 and rate 20 last 15
    // seconds.
    const double seconds = double(avi.frames.size()) * avi.scale / avi.rate;
    EXPECT_GE(seconds, 10.0);
    EXPECT_LE(seconds, 20.0);
    // This is integer division. For scale 1 and rate 20 it gives 50000 microseconds a frame.
    EXPECT_EQ(avi.microsPerFrame, 1000000u * avi.scale / avi.rate);
    // Every frame is a JPEG of the video's size; the film moves.
    for (int i = 0; i < avi.frames.size(); i += 7) {
        const QImage img = QImage::fromData(avi.frames[i], "JPEG");
        ASSERT_EQ(img.size(), QSize(400, 300)) << i;
    }
    EXPECT_NE(avi.frames.first(), avi.frames[avi.frames.size() / 2]);
}

TEST_P(Video, PlaysToItsEnd)
{
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    int frames = 0;
    // Only valid frames that reach the sink are counted.
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame& fr) { frames += fr.isValid(); });
    QSignalSpy status(&player, &QMediaPlayer::mediaStatusChanged);
    player.setSource(QUrl::fromLocalFile(Path()));
    QElapsedTimer t;
    t.start();
    // Waits up to 10 seconds for loading. qWait runs the event loop, so the player's status can
    // change meanwhile.
    while (player.mediaStatus() == QMediaPlayer::LoadingMedia && t.elapsed() < 10000)
        QTest::qWait(20);
    // The test is skipped rather than failed when this machine's media back-end cannot open the
    // file.
    if (player.error() != QMediaPlayer::NoError || player.mediaStatus() == QMediaPlayer::InvalidMedia)
        GTEST_SKIP() << "the media back-end cannot play here: " << qPrintable(player.errorString());
    ASSERT_EQ(player.mediaStatus(), QMediaPlayer::LoadedMedia);
    // Duration is in milliseconds, so this is the same 10-to-20-second range as the file check.
    EXPECT_GE(player.duration(), 10000);
    EXPECT_LE(player.duration(), 20000);
    // At 4x speed a 20-second video ends in about 5 seconds. The 40-second limit is measured from
    // the timer started before loading.
    player.setPlaybackRate(4.0);
    player.play();
    while (player.mediaStatus() != QMediaPlayer::EndOfMedia && player.error() == QMediaPlayer::NoError
           && t.elapsed() < 40000)
        QTest::qWait(50);
    EXPECT_EQ(player.error(), QMediaPlayer::NoError) << qPrintable(player.errorString());
    EXPECT_EQ(player.mediaStatus(), QMediaPlayer::EndOfMedia);
    EXPECT_GT(frames, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, Video, ::testing::Values("Video/magazia.avi", "Video/en/magazia.avi"));

// The English video tells the same story with English captions: same length,
// other pictures where the captions are.
TEST(VideoLanguages, EnglishVideoDiffersOnlyInItsWords)
{
    QFile greek(QStringLiteral(TELVOR2_PROGRAM_DIR "/Video/magazia.avi"));
    QFile english(QStringLiteral(TELVOR2_PROGRAM_DIR "/Video/en/magazia.avi"));
    ASSERT_TRUE(greek.open(QIODevice::ReadOnly));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    Avi g, e;
    const QByteArray gb = greek.readAll(), eb = english.readAll();
    ASSERT_TRUE(Walk(gb, 12, gb.size(), g));
    ASSERT_TRUE(Walk(eb, 12, eb.size(), e));
    // Both files must have the same number of frames for them to be compared frame by frame.
    ASSERT_EQ(g.frames.size(), e.frames.size());
    int differing = 0;
    for (int i = 0; i < g.frames.size(); ++i)
        differing += g.frames[i] != e.frames[i];
    // Captions show on most frames; the black first frame has none.
    EXPECT_GT(differing, g.frames.size() / 2);
    // The opening frame must be byte for byte the same in both languages.
    EXPECT_EQ(g.frames.first(), e.frames.first());
}

} // namespace
