// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VideoPlayer.h"
#include "RunTimeError.h"
#include "mdlMAIN.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

namespace {
using CreatePlayer = IVideoPlayer* (*)(QWidget*);

// The player module of this copy of the program: beside the executable (a
// build's program folder), in the installed tree's private library folder,
// or in the program folder a test has set.
CreatePlayer LoadPlayerModule(QString& why)
{
    static CreatePlayer create = nullptr;
    static QString failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const QString exe = QCoreApplication::applicationDirPath();
        const QStringList places{exe, exe + QLatin1String("/" TELVOR2_VIDEO_MODULE_FROM_BIN), ProgramFolder()};
        for (const QString& place : places) {
            const QString file = QDir(place).filePath(QStringLiteral("telvor2-video.so"));
            if (place.isEmpty() || !QFileInfo(file).isFile())
                continue;
            QLibrary library(file);
            create = reinterpret_cast<CreatePlayer>(library.resolve("telvor2_create_video_player"));
            if (create)
                break;
            // The loader's own (English) reason is not the pupil's; the file
            // tells whoever mends the installation where to look.
            failure = QDir::toNativeSeparators(file);
        }
        if (!create && failure.isEmpty())
            failure = QStringLiteral("telvor2-video.so");
    }
    why = failure;
    return create;
}

// Forwards to the module's player; checks the file first, so a missing
// video is error 53 as for every other file of the program.
class ModulePlayer final : public IVideoPlayer {
public:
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
    MissingPlayer(QWidget* parent, QString why) : m_widget(new QWidget(parent)), m_why(std::move(why))
    {
        m_widget->hide();
    }
    QWidget* Widget() override { return m_widget; }
    void SetShowControls(bool) override {}
    void Play(const QString& path) override
    {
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
    static std::function<std::unique_ptr<IVideoPlayer>(QWidget*)> factory;
    return factory;
}
}

std::unique_ptr<IVideoPlayer> CreateVideoPlayer(QWidget* parent)
{
    QString why;
    if (CreatePlayer create = LoadPlayerModule(why))
        return std::make_unique<ModulePlayer>(create(parent));
    return std::make_unique<MissingPlayer>(parent, why);
}

void SetVideoPlayerFactory(std::function<std::unique_ptr<IVideoPlayer>(QWidget*)> factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<IVideoPlayer> MakeVideoPlayer(QWidget* parent)
{
    return Factory() ? Factory()(parent) : CreateVideoPlayer(parent);
}
