// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VideoPlayer.h"
#include "ProgramModule.h"
#include "RunTimeError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace {
using CreatePlayer = IVideoPlayer* (*)(QWidget*);

// Forwards to the module's player; checks the file first, so a missing
// video is error 53 as for every other file of the program.
class ModulePlayer final : public IVideoPlayer {
public:
    // The wrapper takes ownership of inner. It routes inner's callbacks to its own PlayStateChange
    // and Error, testing them at each event, so the screen may assign them after construction.
    // Capturing this is sound because inner lives and dies with the wrapper.
    explicit ModulePlayer(IVideoPlayer* inner) : m_inner(inner)
    {
        m_inner->PlayStateChange = [this](int o, int n) {
            if (PlayStateChange)
                PlayStateChange(o, n);
        };
        m_inner->Error = [this](int number, const QString& d) {
            if (Error)
                Error(number, d);
        };
    }
    QWidget* Widget() override { return m_inner->Widget(); }
    void SetShowControls(bool on) override { m_inner->SetShowControls(on); }
    void Play(const QString& path) override
    {
        // A directory or a missing path fails isFile, so the exception is thrown before the module
        // sees the path.
        if (!QFileInfo(path).isFile())
            throw RunTimeError::FileNotFound(path);
        m_inner->Play(path);
    }
    void Stop() override { m_inner->Stop(); }

private:
    std::unique_ptr<IVideoPlayer> m_inner;
};

// Where the module cannot be loaded: a hidden widget, and every Play says
// why in the pupil's words.
class MissingPlayer final : public IVideoPlayer {
public:
    // The widget is parented to parent and is not deleted by this class.
    MissingPlayer(QWidget* parent, QString why) : m_widget(new QWidget(parent)), m_why(std::move(why))
    {
        m_widget->hide();
    }
    QWidget* Widget() override { return m_widget; }
    void SetShowControls(bool) override {}
    void Play(const QString& path) override
    {
        // As with the module player, a missing file throws first. An existing file is only
        // reported through Error, and only when a handler is set; nothing is thrown.
        if (!QFileInfo(path).isFile())
            throw RunTimeError::FileNotFound(path);
        if (Error)
            Error(ErrNo::FileNotFound,
                  QCoreApplication::translate(
                      "VideoPlayer",
                      "Το βίντεο δεν μπορεί να παιχτεί: λείπει ή είναι χαλασμένο το πρόσθετο αναπαραγωγής "
                      "του προγράμματος (%1).")
                      .arg(m_why));
    }
    void Stop() override {}

private:
    QWidget* m_widget;
    QString m_why;
};

std::function<std::unique_ptr<IVideoPlayer>(QWidget*)>& Factory()
{
    // Empty until SetVideoPlayerFactory gives it a function.
    static std::function<std::unique_ptr<IVideoPlayer>(QWidget*)> factory;
    return factory;
}
}

std::unique_ptr<IVideoPlayer> CreateVideoPlayer(QWidget* parent)
{
    // why is filled by ResolveModule and handed to MissingPlayer, which quotes it in its message.
    QString why;
    if (auto create = reinterpret_cast<CreatePlayer>(
            ResolveModule(QStringLiteral("telvor2-video.so"), "telvor2_create_video_player", why)))
        return std::make_unique<ModulePlayer>(create(parent));
    return std::make_unique<MissingPlayer>(parent, why);
}

void SetVideoPlayerFactory(std::function<std::unique_ptr<IVideoPlayer>(QWidget*)> factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<IVideoPlayer> MakeVideoPlayer(QWidget* parent)
{
    // A factory that has been set wins; setting an empty function restores the real player.
    return Factory() ? Factory()(parent) : CreateVideoPlayer(parent);
}
