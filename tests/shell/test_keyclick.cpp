// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's click, the same on every clickable thing of the screens:
// Enter clicks as it goes down, Space as it comes up, a held key's repeats
// never click again; Escape closes a window that asks for it.
#include "Button.h"
#include "Form.h"
#include "HotSpot.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Stroke {
    Qt::Key key;
    bool press;
    bool repeat = false;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct Case {
    const char* name;
    std::vector<Stroke> strokes;
    // Clicks counted after each stroke.
    std::vector<int> clicks;
};

QString TextOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_A:
        return QStringLiteral("a");
    default:
        return {};
    }
}

const Case Cases[] = {
    {"Enter clicks on press", {{Qt::Key_Return, true}, {Qt::Key_Return, false}}, {1, 1}},
    {"keypad Enter clicks on press",
     {{Qt::Key_Enter, true, false, Qt::KeypadModifier}, {Qt::Key_Enter, false, false, Qt::KeypadModifier}},
     {1, 1}},
    {"Space clicks on release, not on press", {{Qt::Key_Space, true}, {Qt::Key_Space, false}}, {0, 1}},
    {"held Enter clicks once",
     {{Qt::Key_Return, true},
      {Qt::Key_Return, false, true},
      {Qt::Key_Return, true, true},
      {Qt::Key_Return, false, true},
      {Qt::Key_Return, true, true},
      {Qt::Key_Return, false}},
     {1, 1, 1, 1, 1, 1}},
    {"held Space clicks once, on the real release",
     {{Qt::Key_Space, true},
      {Qt::Key_Space, false, true},
      {Qt::Key_Space, true, true},
      {Qt::Key_Space, false, true},
      {Qt::Key_Space, true, true},
      {Qt::Key_Space, false}},
     {0, 0, 0, 0, 0, 1}},
    {"two strokes click twice",
     {{Qt::Key_Return, true}, {Qt::Key_Return, false}, {Qt::Key_Space, true}, {Qt::Key_Space, false}},
     {1, 1, 1, 2}},
    {"another key does not click", {{Qt::Key_A, true}, {Qt::Key_A, false}}, {0, 0}},
};

// A shown window holding the thing under test.
struct Host {
    QWidget window;
    Host()
    {
        window.resize(200, 100);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

// Sends the case's strokes to w and checks the clicks counted after each.
void Play(QWidget* w, const int& clicks, const Case& c, const std::vector<int>& expected)
{
    for (std::size_t i = 0; i < c.strokes.size(); ++i) {
        const Stroke& s = c.strokes[i];
        QTest::simulateEvent(w, s.press, s.key, s.modifiers, TextOf(s.key), s.repeat);
        EXPECT_EQ(clicks, expected[i]) << c.name << ", after stroke " << i;
    }
}

TEST(KeyClick, ButtonThatClicksOnKeys)
{
    for (const Case& c : Cases) {
        Host h;
        auto* b = new Button(&h.window);
        b->resize(40, 30);
        b->setBackStyle(1);
        b->setClickOnKeys(true);
        int clicks = 0;
        QObject::connect(b, &Button::Click, [&] { ++clicks; });
        Play(b, clicks, c, c.clicks);
        EXPECT_FALSE(b->IsPressedLook()) << c.name;
    }
}

TEST(KeyClick, HotSpot)
{
    for (const Case& c : Cases) {
        Host h;
        auto* spot = new HotSpot(&h.window, {10, 10, 50, 50});
        int clicks = 0;
        QObject::connect(spot, &HotSpot::Click, [&] { ++clicks; });
        Play(spot, clicks, c, c.clicks);
    }
}

TEST(KeyClick, ButtonLeftAtItsDefaultAnswersTheMouseOnly)
{
    for (const Case& c : Cases) {
        Host h;
        auto* b = new Button(&h.window);
        b->resize(40, 30);
        b->setBackStyle(1);
        int clicks = 0;
        QObject::connect(b, &Button::Click, [&] { ++clicks; });
        Play(b, clicks, c, std::vector<int>(c.strokes.size(), 0));
    }
}

// A window with a text box that has the focus; it closes on Escape when
// asked to.
class frmKeys : public Form {
public:
    frmKeys() : Form(QStringLiteral("frmKeys")) {}
    bool closeOnEscape = false;
    QPointer<QLineEdit> txtInput;

protected:
    void Form_Load() override
    {
        Window()->setGeometry(0, 0, 200, 100);
        txtInput = new QLineEdit(Window());
        txtInput->setGeometry(10, 10, 100, 24);
        if (closeOnEscape)
            CloseOnEscape();
    }
};

TEST(KeyClick, EscapeClosesTheWindowThatAsksForIt)
{
    for (const bool asks : {true, false}) {
        frmKeys& f = Form::Get<frmKeys>();
        f.closeOnEscape = asks;
        f.Show();
        f.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.Window()));
        f.txtInput->setFocus();
        QTest::keyClick(f.txtInput.data(), Qt::Key_Escape);
        EXPECT_EQ(f.IsLoaded(), !asks) << (asks ? "asks" : "does not ask");
        if (f.IsLoaded())
            f.Unload();
    }
}

} // namespace
