// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A stand-in for the video module (loaded at run time in the program): it
// records the file the main screen asks it to play, refuses a missing one
// as the real player does, and lets a test report the player's states.
#include "RunTimeError.h"
#include "VideoPlayer.h"

#include <QFile>
#include <QString>
#include <QWidget>

struct RecordingPlayer : IVideoPlayer {
    QWidget* widget;
    QString played;
    explicit RecordingPlayer(QWidget* parent) : widget(new QWidget(parent)) { widget->hide(); }
    QWidget* Widget() override { return widget; }
    void SetShowControls(bool) override {}
    void Play(const QString& path) override
    {
        if (!QFile::exists(path))
            throw RunTimeError::FileNotFound(path);
        played = path;
    }
    void Stop() override {}
};
