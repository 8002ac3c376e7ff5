#include "DisplayMode.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef TELVOR2_HAVE_XRANDR
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#endif

namespace {
class NullDisplayMode final : public IDisplayMode {
public:
    void SetDisplayMode(int&, int&) override {}
    void RestoreDisplayMode() override {}
};

#ifdef TELVOR2_HAVE_XRANDR
// Uses the screen-size part of XRandR (what "xrandr -s WxH" does): it picks
// the configured size that matches and remembers the size and rotation in
// force before, for the restore.
class XRandrDisplayMode final : public IDisplayMode {
public:
    ~XRandrDisplayMode() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    void SetDisplayMode(int& width, int& height) override
    {
        if (!Open())
            return;
        Window root = DefaultRootWindow(m_display);
        XRRScreenConfiguration* conf = XRRGetScreenInfo(m_display, root);
        if (!conf)
            return;
        int count = 0;
        XRRScreenSize* sizes = XRRConfigSizes(conf, &count);
        int target = -1;
        for (int i = 0; i < count; ++i)
            if (sizes[i].width == width && sizes[i].height == height)
                target = i;
        Rotation rotation = 0;
        const SizeID current = XRRConfigCurrentConfiguration(conf, &rotation);
        if (target >= 0 && target != current) {
            if (XRRSetScreenConfig(m_display, conf, root, target, rotation, CurrentTime) == Success) {
                if (!m_saved) {
                    m_saved = true;
                    m_savedSize = current;
                    m_savedRotation = rotation;
                }
            }
            XSync(m_display, False);
        }
        XRRFreeScreenConfigInfo(conf);
    }

    void RestoreDisplayMode() override
    {
        if (!m_saved || !m_display)
            return;
        Window root = DefaultRootWindow(m_display);
        XRRScreenConfiguration* conf = XRRGetScreenInfo(m_display, root);
        if (!conf)
            return;
        XRRSetScreenConfig(m_display, conf, root, m_savedSize, m_savedRotation, CurrentTime);
        XSync(m_display, False);
        XRRFreeScreenConfigInfo(conf);
        m_saved = false;
    }

private:
    bool Open()
    {
        if (!m_display)
            m_display = XOpenDisplay(nullptr);
        return m_display != nullptr;
    }

    Display* m_display = nullptr;
    bool m_saved = false;
    SizeID m_savedSize = 0;
    Rotation m_savedRotation = 0;
};

bool XRandrUsable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    int ev = 0, err = 0;
    const bool ok = XRRQueryExtension(d, &ev, &err);
    XCloseDisplay(d);
    return ok;
}
#endif

std::unique_ptr<IDisplayMode>& Instance()
{
    static std::unique_ptr<IDisplayMode> instance;
    return instance;
}

std::function<QSize()>& SizeSource()
{
    static std::function<QSize()> source;
    return source;
}
}

std::unique_ptr<IDisplayMode> CreatePlatformDisplayMode()
{
#ifdef TELVOR2_HAVE_XRANDR
    if (XRandrUsable())
        return std::make_unique<XRandrDisplayMode>();
#endif
    return std::make_unique<NullDisplayMode>();
}

IDisplayMode& DisplayModeComponent()
{
    auto& inst = Instance();
    if (!inst)
        inst = CreatePlatformDisplayMode();
    return *inst;
}

void SetDisplayModeComponent(std::unique_ptr<IDisplayMode> component)
{
    Instance() = std::move(component);
}

QSize ScreenSizePixels()
{
    if (SizeSource())
        return SizeSource()();
#ifdef TELVOR2_HAVE_XRANDR
    // Ask the X server itself: Qt's idea of the screen may lag behind a mode
    // change made by another program.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (Display* d = XOpenDisplay(nullptr)) {
            const QSize s(DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d)));
            XCloseDisplay(d);
            return s;
        }
    }
#endif
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return {800, 600};
}

void SetScreenSizeSource(std::function<QSize()> source)
{
    SizeSource() = std::move(source);
}
