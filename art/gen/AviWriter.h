// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small writer of Motion-JPEG video in an AVI container: one video stream,
// every frame a JPEG key frame, with the index at the end.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QVector>

namespace art {

class AviWriter {
public:
    AviWriter(QSize size, int framesPerSecond, int jpegQuality = 85)
        : m_size(size), m_fps(framesPerSecond), m_quality(jpegQuality)
    {
    }

    // Adds a frame; it is scaled to the video size when it differs.
    bool AddFrame(const QImage& frame);
    int FrameCount() const { return m_frames.size(); }
    // The whole file.
    QByteArray Finish() const;

private:
    QSize m_size;
    int m_fps;
    int m_quality;
    QVector<QByteArray> m_frames;
};

} // namespace art
