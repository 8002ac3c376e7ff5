// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

namespace {
// The twice-as-large drawings of compiled-in pictures, by the picture's
// cache key (every copy of a shared picture has the same key).
QHash<qint64, QImage>& SharpOfCompiledIn()
{
    static QHash<qint64, QImage> sharp;
    return sharp;
}
}

namespace {
QImage Decode(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return WithFullColourTable(reader.read());
}

struct Ahead {
    std::mutex lock;
    std::condition_variable ready;
    QStringList pending;
    QHash<QString, QImage> done;
    std::vector<std::future<void>> readers;
};
Ahead& ReadingAhead()
{
    static Ahead ahead;
    return ahead;
}
}

QImage ReadAsNamed(const QString& path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix == "bmp") {
        if (QImage plain = ReadPlainBmp(path); !plain.isNull())
            return plain;
    }
    return Decode(path, suffix.constData());
}

void ReadAhead(const QStringList& paths)
{
    Ahead& a = ReadingAhead();
    a.readers.clear(); // waits for any earlier ones
    {
        const std::lock_guard<std::mutex> hold(a.lock);
        a.pending = paths;
        a.done.clear();
    }
    // A thread for each: the first screen waits for its picture and the
    // toolbar's at different moments, and neither should wait for both.
    for (const QString& path : paths) {
        a.readers.push_back(std::async(std::launch::async, [&a, path] {
            const QImage image = ReadAsNamed(path);
            const std::lock_guard<std::mutex> hold(a.lock);
            a.pending.removeOne(path);
            a.done.insert(path, image);
            a.ready.notify_all();
        }));
    }
}

void EndReadingAhead()
{
    Ahead& a = ReadingAhead();
    a.readers.clear();
    const std::lock_guard<std::mutex> hold(a.lock);
    a.pending.clear();
    a.done.clear();
}

QImage TakeReadAhead(const QString& path)
{
    Ahead& a = ReadingAhead();
    std::unique_lock<std::mutex> hold(a.lock);
    if (!a.pending.contains(path) && !a.done.contains(path))
        return {};
    a.ready.wait(hold, [&] { return a.done.contains(path); });
    return a.done.take(path);
}

QImage ReadImageAs(const QString& path, const char* format)
{
    // Pictures compiled into the program never change: each is decoded once
    // and then shared (a QImage copy shares its pixels). The screens' faces,
    // masks and area shapes are read again every time a screen loads.
    static QHash<QString, QImage> compiledIn;
    const bool resource = path.startsWith(QLatin1String(":/"));
    if (resource) {
        const auto it = compiledIn.constFind(path);
        if (it != compiledIn.constEnd())
            return *it;
    }
    QImage image = TakeReadAhead(path);
    if (image.isNull())
        image = Decode(path, format);
    if (resource && !image.isNull()) {
        compiledIn.insert(path, image);
        const QImage sharp = ReadSharpVariant(path, image.size());
        if (!sharp.isNull())
            SharpOfCompiledIn().insert(image.cacheKey(), sharp);
    }
    return image;
}

QImage ReadPlainBmp(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    constexpr qint64 HeaderSize = 14 + 40;
    if (size < HeaderSize)
        return {};
    const uchar* data = file.map(0, size);
    if (!data)
        return {};
    const auto u16 = [data](int at) { return quint32(data[at]) | quint32(data[at + 1]) << 8; };
    const auto u32 = [&u16](int at) { return u16(at) | u16(at + 2) << 16; };
    const quint32 pixelsAt = u32(10);
    const quint32 infoSize = u32(14);
    const auto width = qint32(u32(18));
    const auto signedHeight = qint32(u32(22));
    // "BM", a Windows 3 (or later) header, one plane, 24 bits, no compression.
    if (data[0] != 'B' || data[1] != 'M' || infoSize < 40 || u16(26) != 1 || u16(28) != 24 || u32(30) != 0)
        return {};
    if (width <= 0 || width > 32768 || signedHeight == 0 || signedHeight < -32768 || signedHeight > 32768)
        return {};
    const int height = signedHeight < 0 ? -signedHeight : signedHeight;
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    if (pixelsAt < 14 + infoSize || qint64(pixelsAt) + stride * height > size)
        return {};
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    // Stored bottom row first unless the height is negative; each pixel
    // blue, green, red, which one pass over the whole image turns round.
    const auto rowBytes = size_t(width) * 3;
    for (int row = 0; row < height; ++row)
        std::memcpy(image.scanLine(signedHeight > 0 ? height - 1 - row : row), data + pixelsAt + stride * row,
                    rowBytes);
    image.rgbSwap();
    // Qt's reader keeps the file's resolution; so does this.
    if (const auto dpmX = qint32(u32(38)); dpmX > 0)
        image.setDotsPerMeterX(dpmX);
    if (const auto dpmY = qint32(u32(42)); dpmY > 0)
        image.setDotsPerMeterY(dpmY);
    return image;
}

QImage WithFullColourTable(QImage image)
{
    int needed = 0;
    switch (image.format()) {
    case QImage::Format_Indexed8:
        needed = 256;
        break;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        needed = 2;
        break;
    default:
        return image;
    }
    if (image.colorCount() < needed) {
        QList<QRgb> table = image.colorTable();
        table.resize(needed, qRgb(0, 0, 0));
        image.setColorTable(table);
    }
    return image;
}

QImage ReadSharpVariant(const QString& path, QSize oneSize)
{
    if (!qGuiApp || qGuiApp->devicePixelRatio() <= 1.0 || oneSize.isEmpty())
        return {};
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString stem = dot > slash ? path.left(dot) : path;
    const QString sharpPath = stem + QLatin1String("@2x.png");
    if (!QFileInfo::exists(sharpPath))
        return {};
    QImageReader reader(sharpPath, "png");
    reader.setAutoDetectImageFormat(false);
    QImage sharp = WithFullColourTable(reader.read());
    if (sharp.isNull() || sharp.size() != oneSize * 2)
        return {};
    sharp.setDevicePixelRatio(2.0);
    return sharp;
}

void RememberSharpVariant(const QImage& picture, const QImage& sharp)
{
    if (!picture.isNull() && !sharp.isNull())
        SharpOfCompiledIn().insert(picture.cacheKey(), sharp);
}

QImage SharpVariantOf(const QImage& picture)
{
    if (picture.isNull())
        return {};
    return SharpOfCompiledIn().value(picture.cacheKey());
}

void DrawPicture(QPainter& p, const QPointF& at, const QImage& picture, const QImage& sharp)
{
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (sharp.isNull() || ratio <= 1.0) {
        p.drawImage(at, picture);
        return;
    }
    // Between 1 and 2 the larger drawing is made smaller, smoothly.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, ratio != 2.0);
    p.drawImage(QRectF(at, QSizeF(picture.size())), sharp);
    p.restore();
}
