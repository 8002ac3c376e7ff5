// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HandCursor.h"

#include <QImageReader>
#include <QPixmap>

QCursor HandCursor()
{
    // Every hot spot of every screen takes this cursor: the picture is
    // decoded once and the cursor shared (copies of a QCursor share its
    // data, and the display makes one cursor of it). Kept until the
    // program ends, so it is never destroyed after the application.
    static const QCursor* const hand = [] {
        // Read as PNG outright, without asking every image plug-in.
        QImageReader reader(QStringLiteral(":/cursors/hand.png"), "png");
        reader.setAutoDetectImageFormat(false);
        const QPixmap picture = QPixmap::fromImage(reader.read());
        return picture.isNull() ? new QCursor(Qt::PointingHandCursor) : new QCursor(picture, 5, 0);
    }();
    return *hand;
}
