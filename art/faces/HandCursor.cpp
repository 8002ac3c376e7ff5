// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HandCursor.h"

#include <QImageReader>
#include <QPixmap>

QCursor HandCursor()
{
    // Read as PNG outright, without asking every image plug-in.
    QImageReader reader(QStringLiteral(":/cursors/hand.png"), "png");
    reader.setAutoDetectImageFormat(false);
    const QPixmap hand = QPixmap::fromImage(reader.read());
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, 5, 0);
}
