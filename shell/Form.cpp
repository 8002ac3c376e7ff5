// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"
#include "Platform.h"
#include "ImageFile.h"
#include "AppPath.h"
#include "KeyCodes.h"
#include "KeyboardOwner.h"
#include "ProgramScreen.h"
#include "RunTimeError.h"
#include "Strings.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace {
// The registry and the end-of-program handler are never destroyed: the
// screens are static objects themselves, and their destructors (which run at
// process exit, in an order no one controls) still look at the registry.
std::vector<Form*>& Registry()
{
    static auto* forms = new std::vector<Form*>;
    return *forms;
}
std::function<void()>& AllUnloadedHandler()
{
    static auto* handler = new std::function<void()>;
    return *handler;
}
bool g_endCheckPending = false;

// Windows of unloaded screens, hidden, wait here until the event loop is idle
// at its outermost level. A window cannot go sooner: the handler that
// unloaded it may run inside a nested event loop (a slide's steps, a message
// box) called from code further up the stack that still holds the window,
// such as Qt's activation of windows or its delivery of a mouse click; a
// deleteLater() would be carried out by that nested loop.
std::vector<QPointer<QWidget>>& UnloadedWindows()
{
    static auto* windows = new std::vector<QPointer<QWidget>>;
    return *windows;
}

void DeleteUnloadedWindows()
{
    std::vector<QPointer<QWidget>> windows;
    windows.swap(UnloadedWindows());
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
}

void DeleteWhenIdle(QWidget* w)
{
    UnloadedWindows().emplace_back(w);
    // The dispatcher announces that it is about to wait for events only in
    // a loop that waits (not in a nested processEvents()); the loop level
    // tells the main loop (1), or none in tests (0), from a modal one.
    static QPointer<QAbstractEventDispatcher> watched;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher && watched != dispatcher) {
        watched = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
            if (QThread::currentThread()->loopLevel() <= 1 && !UnloadedWindows().empty())
                DeleteUnloadedWindows();
        });
    }
}

// With no screen left, the program ends once the event handler that
// unloaded the last one has returned: that handler may still load and show
// another screen (the toolbar's main-screen button unloads everything and
// then shows a fresh main screen).
void ScheduleEndCheck()
{
    if (g_endCheckPending || !AllUnloadedHandler() || !QCoreApplication::instance())
        return;
    g_endCheckPending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            g_endCheckPending = false;
            if (Registry().empty() && AllUnloadedHandler())
                AllUnloadedHandler()();
        },
        Qt::QueuedConnection);
}

// A window that had the keyboard has closed: a moment later (the handler
// that closed it may show the next screen itself, and a window manager
// gives the keyboard to the window beneath on its own), the top screen
// still shown gets the keyboard back if no window has it. Without a window
// manager nothing else would give it back: the keys would go to the root
// window, and a pupil without a mouse would be stuck. Asking a window
// manager for it as well would race with its own choice. A window of
// another program that took the keyboard meanwhile (the pupil switched
// away) keeps it.
void ReturnKeyboard()
{
    if (!QCoreApplication::instance())
        return;
    QTimer::singleShot(250, QCoreApplication::instance(), [] {
        const QWidget* now = QApplication::activeWindow();
        if (now && now->isVisible())
            return;
        if (QApplication::activePopupWidget())
            return;
        if (AnotherProgramHasTheKeyboard())
            return;
        // A modal window (a screen shown modally, a message) keeps the
        // keyboard while it is open.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            modal->activateWindow();
            return;
        }
        for (auto f = Registry().rbegin(); f != Registry().rend(); ++f) {
            QWidget* w = (*f)->LoadedWindow();
            if (w && w->isVisible()) {
                w->activateWindow();
                return;
            }
        }
    });
}

// Shows a window in front and gives it the focus (the offscreen test
// platform has no stacking order to change).
void Present(QWidget* w)
{
    w->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    w->activateWindow();
}
}

namespace {
// Events that would run a screen's handlers: what the pupil does with the
// mouse and keys, timers and calls queued to a control.
bool ReachesHandlers(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Timer:
    case QEvent::MetaCall:
        return true;
    default:
        return false;
    }
}
}

// Sees every event on its way to any object of the program, before the
// object and its own filters do.
//
// The window of an unloaded screen waits, hidden, to be deleted when the
// program is idle; its controls still exist. Clicks and keys the window
// system had already addressed to it before it was hidden (a pupil clicking
// on while a slow step runs, the second click of a double click that closed
// the screen), its timers and the calls queued to its controls would run the
// screen's handlers on a screen that is no longer loaded: they would find
// its data gone, or load the screen again without showing it, leaving a
// program that runs with no window to close. Those events are dropped here;
// the screen's timers are stopped, and the ones Qt's controls keep for
// themselves are let through (see DropForUnloaded).
//
// With key preview on, a screen also sees every key meant for its window or
// any of its controls before they do.
class ScreenEventFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!ReachesHandlers(e->type()))
            return false;
        QObject* o = watched;
        while (o && !o->isWidgetType())
            o = o->parent();
        if (!o)
            return false;
        auto* w = static_cast<QWidget*>(o);
        auto* fw = qobject_cast<FormWindow*>(w->window());
        if (!fw)
            return false;
        if (fw->Owner().m_window != fw)
            return DropForUnloaded(watched, e);
        if (e->type() == QEvent::KeyPress && w == watched && fw->Owner().m_keyPreview)
            PreviewKey(*fw, w, static_cast<QKeyEvent*>(e));
        return false;
    }

    static void Install()
    {
        static QPointer<ScreenEventFilter> filter;
        QCoreApplication* app = QCoreApplication::instance();
        if (filter || !app)
            return;
        // Owned by the application: a test that makes a new one gets a new filter.
        filter = new ScreenEventFilter(app);
        app->installEventFilter(filter);
    }

private:
    // Whether an event for an unloaded screen's window is dropped. A timer
    // keeps firing until its owner handles it: a screen's own QTimer is
    // stopped here, so its handler never runs again; the timers of Qt's own
    // controls (a table's delayed layout, a text's lazy layout) are let
    // through, because only handling them stops them, and a dropped
    // zero-interval one would come back at once, over and over, and keep
    // the program busy with no input at all.
    static bool DropForUnloaded(QObject* watched, QEvent* e)
    {
        if (e->type() != QEvent::Timer)
            return true;
        if (auto* timer = qobject_cast<QTimer*>(watched)) {
            timer->stop();
            return true;
        }
        return false;
    }

    static void PreviewKey(FormWindow& fw, QWidget* w, QKeyEvent* ke)
    {
        // A key event travels from the focus widget up to the window and
        // passes this filter at each step; take it at its first receiver.
        QWidget* first = QApplication::focusWidget();
        if (!first || first->window() != &fw)
            first = &fw;
        if (w != first)
            return;
        Form& f = fw.Owner();
        const int code = VbKeyCode(ke);
        RunGuarded([&] {
            if (code)
                f.Form_KeyDown(code, VbShift(ke->modifiers()));
            const int ascii = KeyAsciiOf(ke);
            if (ascii == 27 && f.m_closeOnEscape && f.IsLoaded())
                f.Unload();
            else if (ascii && f.IsLoaded())
                f.Form_KeyPress(ascii);
        });
    }
};

const std::vector<Form*>& Forms()
{
    return Registry();
}

void SetAllFormsUnloadedHandler(std::function<void()> handler)
{
    AllUnloadedHandler() = std::move(handler);
}

QImage LoadPicture(const QString& relative)
{
    const QString path = AppFileInLanguage(relative);
    if (!QFileInfo::exists(path))
        throw RunTimeError::FileNotFound(path);
    // Read as what its name says first: guessing the format from the
    // content loads and asks every image plug-in, which costs start-up
    // time for the program's own pictures. A picture saved in another
    // format under this name is still read, by its content.
    // The program's BMPs are plain 24-bit ones, read the short way (the
    // screens' pictures take a quarter less memory so); read ahead when the
    // start asked for that.
    QImage image = TakeReadAhead(path);
    if (image.isNull())
        image = ReadAsNamed(path);
    if (image.isNull())
        image = WithFullColourTable(QImage(path));
    if (image.isNull())
        throw RunTimeError::InvalidPicture(path);
    return image;
}

FormWindow::FormWindow(Form& owner) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_owner(owner)
{
    setObjectName(owner.Name());
    // The title is what window lists, task switchers and screen readers
    // announce: the program's name until the screen gives its own caption.
    // The role names the screen for scripts that drive the program.
    setWindowTitle(owner.m_title.isEmpty() ? LoadResString(115) : owner.m_title);
    setWindowRole(owner.Name());
    setAttribute(Qt::WA_QuitOnClose, false);
}

bool FormWindow::event(QEvent* e)
{
    // The window of an unloaded screen waits hidden to be deleted; what
    // still reaches it (an activation Qt had queued, say) is no longer the
    // screen's business, and would load the screen again.
    if (m_owner.m_window != this)
        return QWidget::event(e);
    bool handled = false;
    RunGuarded([&] {
        if (m_owner.Form_Event(e)) {
            handled = true;
            return;
        }
        switch (e->type()) {
        case QEvent::WindowActivate:
            m_owner.Form_Activate();
            break;
        case QEvent::WindowDeactivate:
            // The keyboard going to the backdrop is no pupil's doing: a
            // window manager hands it there when a message box closes, and
            // the backdrop passes it straight back to the screen on top.
            // A pop-up that closes on focus loss stays for that.
            if (!m_owner.HasOpenBox() && !(BackdropWindow() && QApplication::activeWindow() == BackdropWindow()))
                m_owner.Form_Deactivate();
            break;
        default:
            break;
        }
    });
    return handled || QWidget::event(e);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    if (m_owner.m_window != this)
        return;
    if (m_owner.m_picture.isNull() && !m_owner.m_picturePath.isEmpty())
        m_owner.TakeBackPicture();
    QPainter p(this);
    if (!m_owner.m_picture.isNull())
        DrawPicture(p, QPointF(0, 0), m_owner.m_picture, m_owner.m_sharpPicture);
    RunGuarded([&] { m_owner.Form_Paint(p); });
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The screen decides; the window itself is destroyed by Unload.
    e->ignore();
    if (!m_owner.m_unloading && m_owner.m_window == this)
        RunGuarded([&] { m_owner.Form_QueryClose(); });
}

Form::Form(QString name) : m_name(std::move(name)) {}

Form::~Form()
{
    auto& reg = Registry();
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    // Screens outlive the application object; a window can only be
    // destroyed while it still exists.
    if (QCoreApplication::instance())
        delete m_window.data();
}

FormWindow* Form::Window()
{
    if (!m_window)
        Load();
    return m_window;
}

void Form::Load()
{
    if (m_window)
        return;
    ScreenEventFilter::Install();
    m_window = new FormWindow(*this);
    Registry().push_back(this);
    // Each loading says afresh whether Escape closes this window.
    m_closeOnEscape = false;
    try {
        Form_Load();
    } catch (...) {
        // A screen that fails to load leaves nothing half-built behind.
        auto& reg = Registry();
        reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
        delete m_window.data();
        m_window = nullptr;
        throw;
    }
}

void Form::Unload()
{
    if (!m_window || m_unloading)
        return;
    m_unloading = true;
    try {
        Form_Unload();
    } catch (...) {
        m_unloading = false;
        throw;
    }
    auto& reg = Registry();
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    FormWindow* w = m_window;
    m_window = nullptr;
    const bool hadKeyboard = w->isActiveWindow();
    w->hide();
    DeleteWhenIdle(w);
    // The picture belongs to the loaded screen: the next load sets it
    // again. A screen picture takes 1.9 MB, and the main screen's would
    // otherwise stay while the pupil works on the map and the analysis.
    m_picture = QImage();
    m_sharpPicture = QImage();
    m_picturePath.clear();
    if (hadKeyboard)
        ReturnKeyboard();
    m_unloading = false;
    if (m_modalLoop)
        m_modalLoop->quit();
    if (reg.empty())
        ScheduleEndCheck();
}

void DestroyAllWindows()
{
    auto& reg = Registry();
    while (!reg.empty()) {
        Form* f = reg.back();
        reg.pop_back();
        delete f->m_window.data();
        f->m_window = nullptr;
    }
    DeleteUnloadedWindows();
    RemoveBackdrop();
}

void Form::Show(int modal)
{
    FormWindow* w = Window();
    AttachToScreenBeneath(w, modal != 0);
    if (modal && !m_modalLoop) {
        // The window the pupil worked in gets the keyboard back afterwards;
        // without a window manager nothing else would give it back, and a
        // pupil without a mouse would be left with keys that go nowhere.
        const QPointer<QWidget> before = QApplication::activeWindow();
        w->setWindowModality(Qt::ApplicationModal);
        Present(w);
        QEventLoop loop;
        m_modalLoop = &loop;
        if (m_window) // the screen may have unloaded itself while showing
            loop.exec(QEventLoop::DialogExec);
        m_modalLoop = nullptr;
        const QWidget* now = QApplication::activeWindow();
        if (!now || now == w || !now->isVisible()) {
            QWidget* next = before && before != w && before->isVisible() ? before.data() : nullptr;
            // Or the top screen still shown.
            for (auto f = Forms().rbegin(); !next && f != Forms().rend(); ++f)
                if ((*f)->m_window && (*f)->m_window != w && (*f)->m_window->isVisible())
                    next = (*f)->m_window;
            if (next)
                next->activateWindow();
        }
        return;
    }
    Present(w);
}

void Form::SetTitle(const QString& title)
{
    m_title = title;
    if (m_window)
        m_window->setWindowTitle(title);
}

void Form::Hide()
{
    if (m_window)
        m_window->hide();
}

void Form::SetPicture(const QString& relative)
{
    ReadPicture(relative);
    if (m_window)
        m_window->update();
}

void Form::ReadPicture(const QString& relative)
{
    m_picture = LoadPicture(relative);
    m_picturePath = relative;
    // The larger drawing of the same language as the picture.
    m_sharpPicture = ReadSharpVariant(AppFileInLanguage(relative), m_picture.size());
}

void Form::TakeBackPicture()
{
    try {
        ReadPicture(m_picturePath);
    } catch (const RunTimeError& e) {
        // The file went away while the screen was covered: the screen is
        // drawn without it, and the error is told once the paint is over.
        m_picturePath.clear();
        RaiseWhenIdle(e);
    }
}

void Form::SetPicture(const QImage& picture)
{
    m_picture = picture;
    m_sharpPicture = QImage();
    m_picturePath.clear();
    if (m_window)
        m_window->update();
}

void Form::LetPictureGo()
{
    if (m_picturePath.isEmpty())
        return;
    m_picture = QImage();
    m_sharpPicture = QImage();
}

void Form::SetKeyPreview(bool on)
{
    ScreenEventFilter::Install();
    m_keyPreview = on;
}

void Form::CloseOnEscape()
{
    SetKeyPreview(true);
    m_closeOnEscape = true;
}

void Form::Form_KeyDown(int, int) {}
void Form::Form_KeyPress(int) {}

int KeyAsciiOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 32)
        return t[0].unicode();
    return 0;
}

bool Form::Form_Event(QEvent*)
{
    return false;
}
void Form::Form_Paint(QPainter&) {}
void Form::Form_QueryClose()
{
    Unload();
}
