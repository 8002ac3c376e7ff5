// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main screen's media player behind a small interface, so the screen's
// handling of play states can be driven by a fake in tests.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;
    // The widget that shows the picture; the screen places and shows it.
    virtual QWidget* Widget() = 0;
    // The player's controls are never offered to the pupil (the player's
    // one Boolean setting, set to false before playing).
    virtual void SetShowControls(bool on) = 0;
    // Opens the file; playback starts as soon as it is loaded. A missing
    // file raises RunTimeError 53.
    virtual void Play(const QString& path) = 0;
    virtual void Stop() = 0;
    // Play states as the screen knows them: 0 stopped, 1 paused, 2 playing.
    std::function<void(int oldState, int newState)> PlayStateChange;
    // Errors while loading or playing: number and description.
    std::function<void(int number, const QString& description)> Error;
};

// The Qt Multimedia player (a QMediaPlayer showing its frames in a widget) on
// parent, from the player module loaded on first use; where the module cannot
// be loaded, a player whose every Play reports why.
std::unique_ptr<IVideoPlayer> CreateVideoPlayer(QWidget* parent);
// Tests replace the player the main screen creates.
void SetVideoPlayerFactory(std::function<std::unique_ptr<IVideoPlayer>(QWidget*)> factory);
std::unique_ptr<IVideoPlayer> MakeVideoPlayer(QWidget* parent);
