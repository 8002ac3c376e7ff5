// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// One PNG showing every generated picture at its size with its file name.
#include "ContactSheet.h"
#include "Style.h"

#include <QDirIterator>
#include <QFontMetrics>
#include <QFileInfo>
#include <QImageReader>

namespace art {

// Finds and decodes the pictures, keeps the language's ones, packs them into shelves, paints them
// and saves a PNG. It returns false, with *error set when error is given, if nothing is found or
// the file cannot be written.
bool WriteContactSheet(const QStringList& roots, const QString& language, const QStringList& languages,
                       const QString& target, QString* error)
{
    // A language's folder is the first or the second one of a file's path.
    auto folderLanguage = [&languages](const QString& relative) {
        const QStringList parts = relative.split(QLatin1Char('/'));
        // Only folders are looked at, never the file name: the loop stops before the last part.
        // "Image/en/a.bmp" checks "Image" and "en"; "en/sys20.qmx" checks "en"; a file directly in
        // the root has no folder and belongs to "el".
        for (int i = 0; i < qMin(2, int(parts.size()) - 1); ++i)
            if (languages.contains(parts[i]) && parts[i] != QLatin1String("el"))
                return parts[i];
        return QStringLiteral("el");
    };
    struct Item {
        QString name;
        QImage img;
    };
    QVector<Item> items;
    for (const QString& root : roots) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        // Sorting each root's list makes the order on the sheet independent of the directory
        // listing order. The roots themselves keep the order given.
        files.sort();
        for (const QString& file : files) {
            QImageReader reader(file);
            // The format is read from the content. Files that are not pictures fail to decode and
            // are skipped by the null check below.
            reader.setDecideFormatFromContent(true);
            const QImage img = reader.read();
            if (img.isNull())
                continue;
            // The path relative to its root is both the language test's input and the caption.
            const QString relative = QDir(root).relativeFilePath(QFileInfo(file).absoluteFilePath());
            if (folderLanguage(relative) != language)
                continue;
            items << Item{relative, img};
        }
    }
    if (items.isEmpty()) {
        if (error)
            *error = QStringLiteral("no pictures found");
        return false;
    }
    // Shelf packing: rows of pictures at natural size, 1640 pixels wide.
    const int width = 1640, gap = 16, caption = 18;
    const QFontMetrics fm(Font(11, true));
    auto label = [](const Item& item) {
        return QStringLiteral("%1  %2x%3").arg(item.name).arg(item.img.width()).arg(item.img.height());
    };
    QVector<QPoint> at(items.size());
    int x = gap, y = gap, rowHeight = 0;
    for (int i = 0; i < items.size(); ++i) {
        const QSize s = items[i].img.size();
        // A cell is as wide as its picture or its caption, whichever is wider.
        const int w = qMax(s.width(), fm.horizontalAdvance(label(items[i])));
        // A new shelf starts when the cell would pass the right margin, but never at the start of
        // a row, so a picture wider than the sheet gets a row of its own. For example, x = 1500
        // and w = 200 give 1716 > 1640, so y grows by rowHeight + 18 + 16.
        if (x + w + gap > width && x > gap) {
            x = gap;
            y += rowHeight + caption + gap;
            rowHeight = 0;
        }
        at[i] = QPoint(x, y);
        x += w + gap;
        rowHeight = qMax(rowHeight, s.height());
    }
    // The sheet's height is known only after packing: the last shelf's top plus its tallest
    // picture, caption and gap.
    const int height = y + rowHeight + caption + gap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x9a, 0xa4, 0xb0));
    QPainter p(&sheet);
    Smooth(p);
    for (int i = 0; i < items.size(); ++i) {
        const QImage& img = items[i].img;
        // A checkerboard shows transparency in cursors.
        for (int cy = 0; cy < img.height(); cy += 8)
            for (int cx = 0; cx < img.width(); cx += 8)
                p.fillRect(QRect(at[i].x() + cx, at[i].y() + cy, qMin(8, img.width() - cx), qMin(8, img.height() - cy)),
                           ((cx + cy) / 8) % 2 ? QColor(0xcc, 0xcc, 0xcc) : QColor(0xee, 0xee, 0xee));
        p.drawImage(at[i], img);
        p.setFont(Font(11, true));
        p.setPen(Qt::white);
        // The caption sits 2 below the picture and may run the full sheet width, so long names are
        // cut by the sheet edge, not wrapped.
        p.drawText(QRect(at[i].x(), at[i].y() + img.height() + 2, width, caption), Qt::AlignLeft | Qt::AlignVCenter,
                   label(items[i]));
    }
    p.end();
    if (!sheet.save(target, "PNG")) {
        if (error)
            *error = target + QStringLiteral(": cannot write");
        return false;
    }
    return true;
}

} // namespace art
