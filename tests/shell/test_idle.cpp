// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A program left alone does nothing: while a modal screen waits for the
// pupil, no timer of a screen that has gone keeps firing.
#include "Form.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Counts the timer events on their way to Qt's own objects inside one
// window (a screen's QTimer is left out: it is checked on its own).
class TimerCounter : public QObject {
public:
    explicit TimerCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~TimerCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Timer && !qobject_cast<QTimer*>(o))
            for (QObject* p = o; p && m_window; p = p->parent())
                if (p == m_window) {
                    ++count;
                    break;
                }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

// A screen with a filled table (Qt's view lays itself out and fetches rows
// on zero-interval timers of its own) and a timer of the screen's own.
class frmTableTest : public Form {
public:
    frmTableTest() : Form(QStringLiteral("frmTableTest")) {}
    QPointer<QTableWidget> table;
    QPointer<QTimer> timer;
    int ticks = 0;

protected:
    void Form_Load() override
    {
        FormWindow* w = Window();
        w->resize(300, 200);
        table = new QTableWidget(6, 3, w);
        table->setGeometry(10, 10, 280, 180);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                table->setItem(r, c, new QTableWidgetItem(QString::number(r * 3 + c)));
        timer = new QTimer(w);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, w, [this] { ++ticks; });
        timer->start();
    }
};

class frmCoverTest : public Form {
public:
    frmCoverTest() : Form(QStringLiteral("frmCoverTest")) {}

protected:
    void Form_Load() override { Window()->resize(400, 300); }
};

// Runs body inside a modal screen opened from the program's own event loop,
// as the program's pop-ups run: a window unloaded there waits, hidden, to be
// deleted until the program is back in its own loop.
void InModalScreen(const std::function<void()>& body)
{
    auto& cover = Form::Get<frmCoverTest>();
    QEventLoop program;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            body();
            cover.Unload();
        });
        cover.Show(1);
        program.quit();
    });
    program.exec();
}

void Idle(int ms)
{
    QEventLoop idle;
    QTimer::singleShot(ms, &idle, &QEventLoop::quit);
    idle.exec();
}

// The pupil closes a window with a table at once (an Escape already on its
// way), while a modal screen stays open: the table's own zero-interval timers
// had not yet run. Dropping their events kept them firing on every turn of
// the loop, a whole core busy with no input; the screen's own timer must not
// run its handler on the unloaded screen either.
TEST(IdleModalLoop, TimersOfAScreenUnloadedAtOnceStop)
{
    InModalScreen([] {
        auto& screen = Form::Get<frmTableTest>();
        screen.Load();
        QPointer<QWidget> window = screen.Window();
        screen.Show(0);
        screen.Unload();
        TimerCounter timers(window);
        Idle(300);
        ASSERT_FALSE(window.isNull()) << "the unloaded window is kept until the program's own loop";
        EXPECT_LT(timers.count, 20) << "timers kept firing for the unloaded window";
        EXPECT_EQ(screen.ticks, 0) << "the screen's timer ran its handler after the screen unloaded";
        ASSERT_TRUE(screen.timer);
        EXPECT_FALSE(screen.timer->isActive());
    });
}

} // namespace
