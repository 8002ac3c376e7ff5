// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Screens. Every screen is one object of a class named after the form
// (frmMain, frmMap, ...) that lives for the whole run: Form::Get<frmMain>().
// Loading builds its borderless window and controls and runs the loading
// steps; unloading destroys only the window and controls, so the screen's
// own members keep their values while it is unloaded. Forms() lists the
// loaded screens in load order.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class Form;
class QEventLoop;
class QKeyEvent;

constexpr int TwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}
constexpr int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// The window of a loaded screen: paints the background picture and hands
// every event to its screen first.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form& owner);
    Form& Owner() const { return m_owner; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Form& m_owner;
};

class Form {
public:
    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The one instance of a screen class.
    template <class T> static T& Get()
    {
        static T instance;
        return instance;
    }

    const QString& Name() const { return m_name; }
    // The window's title, as window lists and screen readers show it: the
    // caption the pupil sees on the screen.
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title);
    bool IsLoaded() const { return m_window != nullptr; }
    // The window; loads the screen first when it is not loaded.
    FormWindow* Window();
    // The window while the screen is loaded, else none: the parent for a
    // message that must not load the screen again.
    FormWindow* LoadedWindow() const { return m_window; }

    void Load();
    void Unload();
    // Shows the screen, loading it first. Modal (1) blocks the caller in a
    // nested event loop until the screen unloads; 0 returns at once.
    void Show(int modal = 0);
    void Hide();
    bool IsModalRunning() const { return m_modalLoop != nullptr; }
    // Message boxes open over this screen (see MsgBox); while there is one,
    // the box taking the focus is not a deactivation of the screen.
    void BoxOpened() { ++m_openBoxes; }
    void BoxClosed() { --m_openBoxes; }
    bool HasOpenBox() const { return m_openBoxes > 0; }

    // The background picture, painted at the window's top-left corner.
    const QImage& Picture() const { return m_picture; }
    // Its twice-as-large drawing while the program is drawn larger (see
    // ReadSharpVariant), else a null image; only for painting.
    const QImage& SharpPicture() const { return m_sharpPicture; }
    // Loads g_AppPath + relative as the background; a missing or unreadable
    // file raises RunTimeError 53 naming it.
    void SetPicture(const QString& relative);
    void SetPicture(const QImage& picture);
    // Lets go of a picture read from a file while another screen covers this
    // one: the next paint reads it again. A picture given as an image stays.
    void LetPictureGo();

protected:
    // Builds the controls on a freshly made window and runs the loading steps.
    virtual void Form_Load() {}
    // Runs before the window is destroyed.
    virtual void Form_Unload() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    // Raw window events, seen before the window handles them; return true
    // to consume the event.
    virtual bool Form_Event(QEvent* e);
    // Drawing on top of the background picture.
    virtual void Form_Paint(QPainter& p);
    // A close request from the window system; unloads the screen by default.
    virtual void Form_QueryClose();
    // With key preview on, the screen sees every key meant for its window or
    // any of its controls before they do, as key codes (16 Shift, 9 Tab,
    // 13 Enter, 27 Escape, 32 Space, 65-90 letters) and typed characters.
    void SetKeyPreview(bool on);
    // Escape, pressed anywhere in the window, unloads the screen (a window
    // opened over a screen closes so); turns key preview on. Called from
    // Form_Load; it holds until the screen unloads.
    void CloseOnEscape();
    virtual void Form_KeyDown(int keyCode, int shift);
    virtual void Form_KeyPress(int keyAscii);

private:
    friend class FormWindow;
    friend class ScreenEventFilter;
    friend void DestroyAllWindows();
    void ReadPicture(const QString& relative);
    void TakeBackPicture();
    bool m_keyPreview = false;
    bool m_closeOnEscape = false;
    QString m_name;
    QString m_title;
    QPointer<FormWindow> m_window;
    QImage m_picture;
    QImage m_sharpPicture;
    // The file the picture was read from, while it can be read again.
    QString m_picturePath;
    QEventLoop* m_modalLoop = nullptr;
    bool m_unloading = false;
    int m_openBoxes = 0;
};

// The character code a key event types (13 Enter, 9 Tab, 27 Escape, the
// character itself otherwise); 0 when it types none.
int KeyAsciiOf(const QKeyEvent* e);

// Loaded screens in load order.
const std::vector<Form*>& Forms();

// Called when the event handler that unloaded the last screen has returned
// and still no screen is loaded (the program then ends).
void SetAllFormsUnloadedHandler(std::function<void()> handler);

// At the very end of the program, after the event loop: destroys the windows
// of the screens still loaded, without their unload handling, those of
// unloaded screens not yet deleted, and the backdrop, while the application
// object still exists.
void DestroyAllWindows();

// Loads a picture from the program folder, raising RunTimeError 53 naming
// the file when it is missing or unreadable.
QImage LoadPicture(const QString& relative);
