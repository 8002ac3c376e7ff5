// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The video player of the main screen, on Qt Multimedia. It is built as a
// module of its own that the program loads on the first click on the video:
// Qt Multimedia brings the audio system's client libraries and the media
// back-end with it, which nothing else in the program needs.
#include "RunTimeError.h"
#include "VideoPlayer.h"

#include <QCoreApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

namespace {
// Shows the frames of a video sink on black, scaled to fit with their aspect
// ratio kept. The frames are turned into pictures on the CPU and painted like
// any other widget. Qt 6.4's QVideoWidget renders through a window of its
// own instead, which either needs the system's OpenGL driver (loaded into
// the program, and unloaded at the end with memory it still held) or, where
// there is no OpenGL, draws into a backing store that is never freed.
class VideoSurface final : public QWidget {
public:
    explicit VideoSurface(QWidget* parent) : QWidget(parent), m_sink(new QVideoSink(this))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Without this, turning a frame into a picture sets up an OpenGL
        // context for the conversion. No screen of the program uses OpenGL.
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
        QObject::connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            m_frame = frame;
            update();
        });
    }

    ~VideoSurface() override
    {
        // A player showing on this surface goes first: until it is gone,
        // GStreamer's threads may still hand frames to the sink.
        const auto players = findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly);
        for (QMediaPlayer* player : players) {
            player->stop();
            delete player;
        }
    }

    QVideoSink* Sink() const { return m_sink; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        const QImage picture = m_frame.isValid() ? m_frame.toImage() : QImage();
        if (picture.isNull())
            return;
        const QSize fitted = picture.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted), picture);
    }

private:
    QVideoSink* m_sink;
    QVideoFrame m_frame;
};

class QtVideoPlayer final : public IVideoPlayer {
public:
    explicit QtVideoPlayer(QWidget* parent) : m_widget(new VideoSurface(parent)), m_player(new QMediaPlayer(m_widget))
    {
        m_widget->hide();
        m_player->setVideoSink(m_widget->Sink());
        QObject::connect(m_player, &QMediaPlayer::playbackStateChanged, m_widget,
                         [this](QMediaPlayer::PlaybackState s) {
                             const int next = StateNumber(s);
                             const int old = m_state;
                             m_state = next;
                             if (PlayStateChange)
                                 PlayStateChange(old, next);
                         });
        // Playing starts once the file is loaded: starting earlier can hang
        // the GStreamer back-end.
        QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_widget, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::LoadedMedia && m_wantPlay) {
                m_wantPlay = false;
                m_player->play();
            } else if (s == QMediaPlayer::InvalidMedia && m_wantPlay) {
                m_wantPlay = false;
            }
        });
        // One failure of a file is one message: the GStreamer back-end
        // reports a damaged file once per pipeline element that gives up
        // ("Internal data stream error", "Could not determine type of
        // stream", ...). Only the first report of each Play goes on, told in
        // the pupil's words rather than the engine's.
        QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_widget,
                         [this](QMediaPlayer::Error e, const QString&) {
                             m_wantPlay = false;
                             if (e == QMediaPlayer::NoError || m_errorReported)
                                 return;
                             m_errorReported = true;
                             if (Error)
                                 Error(ErrorNumber(e), ErrorText(e));
                         });
    }

    ~QtVideoPlayer() override
    {
        // The widget and the media player go with the window: they may
        // outlive this object for a moment, and must then no longer call
        // back, or be gone already (a window destroyed when a failure ends
        // the program, before its screen could unload).
        if (m_player) {
            QObject::disconnect(m_player, nullptr, m_widget, nullptr);
            m_player->stop();
        }
        if (m_widget)
            m_widget->deleteLater();
    }

    QWidget* Widget() override { return m_widget; }
    void SetShowControls(bool) override {} // the surface has no controls of its own

    void Play(const QString& path) override
    {
        // The program has checked that the file exists.
        m_wantPlay = true;
        m_errorReported = false;
        const QUrl url = QUrl::fromLocalFile(path);
        if (m_player->source() == url && Playable(m_player->mediaStatus())) {
            m_wantPlay = false;
            m_player->setPosition(0);
            m_player->play();
            return;
        }
        // A file that failed to load is loaded afresh (it may have been
        // mended meanwhile, and otherwise fails again and says so); the
        // player ignores a source equal to the one it has.
        if (m_player->source() == url)
            m_player->setSource(QUrl());
        m_player->setSource(url);
    }

    void Stop() override
    {
        m_wantPlay = false;
        m_player->stop();
    }

private:
    static int StateNumber(QMediaPlayer::PlaybackState s)
    {
        switch (s) {
        case QMediaPlayer::StoppedState:
            return 0;
        case QMediaPlayer::PausedState:
            return 1;
        case QMediaPlayer::PlayingState:
            return 2;
        }
        return 0;
    }
    // Whether the loaded file can simply be started again from the beginning.
    static bool Playable(QMediaPlayer::MediaStatus s)
    {
        switch (s) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::StalledMedia:
        case QMediaPlayer::BufferingMedia:
        case QMediaPlayer::BufferedMedia:
        case QMediaPlayer::EndOfMedia:
            return true;
        default:
            return false;
        }
    }
    static QString ErrorText(QMediaPlayer::Error e)
    {
        switch (e) {
        case QMediaPlayer::ResourceError:
        case QMediaPlayer::FormatError:
            return QCoreApplication::translate(
                "QtVideoPlayer", "Το βίντεο δεν μπορεί να παιχτεί: το αρχείο του είναι χαλασμένο ή δεν είναι βίντεο.");
        default:
            return QCoreApplication::translate("QtVideoPlayer",
                                               "Το βίντεο δεν μπορεί να παιχτεί σε αυτόν τον υπολογιστή.");
        }
    }
    static int ErrorNumber(QMediaPlayer::Error e)
    {
        switch (e) {
        case QMediaPlayer::ResourceError:
            return ErrNo::FileNotFound;
        case QMediaPlayer::FormatError:
            return ErrNo::InvalidPicture;
        default:
            return ErrNo::InvalidProcedureCall;
        }
    }

    QPointer<VideoSurface> m_widget;
    QPointer<QMediaPlayer> m_player;
    int m_state = 0;
    bool m_wantPlay = false;
    bool m_errorReported = false; // the current file's failure has been told
};
}

extern "C" Q_DECL_EXPORT IVideoPlayer* telvor2_create_video_player(QWidget* parent)
{
    return new QtVideoPlayer(parent);
}
