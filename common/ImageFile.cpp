#include "ImageFile.h"

#include <QHash>
#include <QImageReader>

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
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    const QImage image = WithFullColourTable(reader.read());
    if (resource && !image.isNull())
        compiledIn.insert(path, image);
    return image;
}

QImage WithFullColourTable(QImage image)
{
    int needed = 0;
    switch (image.format()) {
    case QImage::Format_Indexed8: needed = 256; break;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: needed = 2; break;
    default: return image;
    }
    if (image.colorCount() < needed) {
        QList<QRgb> table = image.colorTable();
        table.resize(needed, qRgb(0, 0, 0));
        image.setColorTable(table);
    }
    return image;
}
