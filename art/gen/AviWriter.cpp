// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AviWriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace art {

namespace {

// Integers in RIFF files are little-endian, so every 32-bit field goes through here as four bytes,
// whatever the host's byte order.
void U32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void U16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
// Copies exactly four characters, so each tag passed must be four long; "AVI " keeps its trailing
// space for that reason.
void Fcc(QByteArray& b, const char* f)
{
    b.append(f, 4);
}

// A RIFF chunk: tag, the unpadded data length, the data, and one zero byte when the length is odd,
// so the next chunk starts on an even offset. A 5-byte frame gives 4 + 4 + 5 + 1 = 14 bytes.
QByteArray Chunk(const char* fcc, const QByteArray& data)
{
    QByteArray b;
    Fcc(b, fcc);
    U32(b, quint32(data.size()));
    b.append(data);
    if (data.size() % 2)
        b.append('\0');
    return b;
}

// A LIST's size counts its four-byte type code plus the data. The data here is always whole
// chunks, already padded to even sizes, so no padding is added.
QByteArray List(const char* type, const QByteArray& data)
{
    QByteArray b;
    Fcc(b, "LIST");
    U32(b, quint32(data.size() + 4));
    Fcc(b, type);
    b.append(data);
    return b;
}

} // namespace

bool AviWriter::AddFrame(const QImage& frame)
{
    // Scaling ignores the aspect ratio so that every stored JPEG has exactly the size written into
    // the headers.
    QImage img = frame.size() == m_size ? frame : frame.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "JPEG");
    w.setQuality(m_quality);
    // JPEG has no alpha channel, so the frame is flattened to RGB first. On failure nothing is
    // stored and the frame count stays the same.
    if (!w.write(img.convertToFormat(QImage::Format_RGB888)))
        return false;
    m_frames << jpeg;
    return true;
}

QByteArray AviWriter::Finish() const
{
    // The largest frame becomes the suggested buffer size in both headers, and the total sets the
    // average data rate.
    const quint32 frames = quint32(m_frames.size());
    quint32 largest = 0;
    quint64 total = 0;
    for (const QByteArray& f : m_frames) {
        largest = qMax(largest, quint32(f.size()));
        total += quint64(f.size());
    }
    const quint32 w = quint32(m_size.width()), h = quint32(m_size.height());

    QByteArray avih;
    U32(avih, quint32(1000000 / m_fps)); // microseconds per frame
    // For example, 10 frames totalling 200000 bytes at 25 fps give 200000 * 25 / 10 = 500000. With
    // no frames the field is 0 instead of a division by zero.
    U32(avih, quint32(frames ? total * quint64(m_fps) / frames : 0)); // max bytes per second
    U32(avih, 0); // padding granularity
    U32(avih, 0x10); // AVIF_HASINDEX
    U32(avih, frames);
    U32(avih, 0); // initial frames
    U32(avih, 1); // streams
    U32(avih, largest);
    U32(avih, w);
    U32(avih, h);
    for (int i = 0; i < 4; ++i)
        U32(avih, 0);

    QByteArray strh;
    Fcc(strh, "vids");
    Fcc(strh, "MJPG");
    U32(strh, 0); // flags
    U16(strh, 0); // priority
    U16(strh, 0); // language
    U32(strh, 0); // initial frames
    U32(strh, 1); // scale
    U32(strh, quint32(m_fps)); // rate: frames per second = rate / scale
    U32(strh, 0); // start
    U32(strh, frames); // length
    U32(strh, largest); // suggested buffer size
    U32(strh, 0xFFFFFFFFu); // quality: default
    U32(strh, 0); // sample size: varies
    U16(strh, 0);
    U16(strh, 0);
    U16(strh, quint16(w));
    U16(strh, quint16(h));

    QByteArray strf; // BITMAPINFOHEADER
    U32(strf, 40);
    U32(strf, w);
    U32(strf, h);
    U16(strf, 1);
    U16(strf, 24);
    Fcc(strf, "MJPG");
    U32(strf, w * h * 3);
    U32(strf, 0);
    U32(strf, 0);
    U32(strf, 0);
    U32(strf, 0);

    // The header list holds the main header, then one stream list with the stream header and its
    // format.
    const QByteArray hdrl = List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf)));

    QByteArray movi;
    QByteArray idx;
    // Index offsets are measured from the 'movi' type code, so the first chunk is at 4. Each entry
    // then adds the padded chunk size: frames of 5 and 8 bytes get offsets 4 and 18.
    quint32 offset = 4; // from the 'movi' type code
    for (const QByteArray& f : m_frames) {
        Fcc(idx, "00dc");
        U32(idx, 0x10); // AVIIF_KEYFRAME
        U32(idx, offset);
        U32(idx, quint32(f.size()));
        const QByteArray c = Chunk("00dc", f);
        movi.append(c);
        offset += quint32(c.size());
    }
    const QByteArray body = hdrl + List("movi", movi) + Chunk("idx1", idx);
    QByteArray file;
    Fcc(file, "RIFF");
    // The RIFF size counts the "AVI " form type plus the body, not the eight bytes of the RIFF tag
    // and size.
    U32(file, quint32(body.size() + 4));
    Fcc(file, "AVI ");
    file.append(body);
    return file;
}

} // namespace art
