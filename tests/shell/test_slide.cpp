// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Window sliding (the positions a slide goes through) and the keep-on-screen
// rule of the pop-ups.
#include "Form.h"
#include "ProgramScreen.h"
#include "mdlForms.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks how a window slides and how pop-ups are pulled back onto the program's screen. It uses
// one test form whose load step places its window at the rectangle in its geometry field, so each
// test sets that field before Show. Each test then calls SlideForm or KeepOnScreen and compares
// the window's final position. SlidePositions gives the expected list of positions, and
// SlideRecorder collects the positions actually reported while a slide runs. Each test unloads the
// form it got from Form::Get before the next one shows it.
class frmSlideTest : public Form {
public:
    frmSlideTest() : Form(QStringLiteral("frmSlideTest")) {}
    QRect geometry{0, 0, 800, 600};

protected:
    void Form_Load() override { Window()->setGeometry(geometry); }
};

// The program's screen, which every placement rule works in.
QRect ScreenArea()
{
    return ProgramScreenRect();
}

// Lists from, from+step and so on, including to when a step lands on it; a negative step counts
// down. Range(-800, 0, 20) gives -800, -780, …, 0, which is 41 values.
std::vector<int> Range(int from, int to, int step)
{
    std::vector<int> v;
    for (int p = from; step > 0 ? p <= to : p >= to; p += step)
        v.push_back(p);
    return v;
}

// Takes a by value, so the joined list is built in that copy and returned.
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SlidePositions, StepsThenFinalPlacement)
{
    struct Case {
        int start, step, target;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // Down to the bottom edge of a 600-high screen from -800: 41 steps,
        // then 0 once more.
        {-800, 20, 0, Concat(Range(-800, 0, 20), {0})},
        // Up by 50 from 100: the last step stops short, the final placement
        // makes up the rest.
        {100, -20, 50, {100, 80, 60, 50}},
        // Out of sight: on to the far target.
        {0, 20, 12000, Concat(Range(0, 12000, 20), {12000})},
        // A target behind the start: placed there at once.
        {100, 20, 50, {50}},
        {100, -20, 150, {150}},
        {40, 20, 40, {40, 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlidePositions(c.start, c.step, c.target), c.expected) << c.start << " -> " << c.target;
}

// Installs the slide-step observer for as long as it exists and removes it in the destructor, so
// later slides report to nothing.
struct SlideRecorder {
    std::vector<QPoint> positions;
    SlideRecorder()
    {
        SetSlideStepObserver([this](QPoint p) { positions.push_back(p); });
    }
    ~SlideRecorder() { SetSlideStepObserver({}); }
    std::vector<int> Ys() const
    {
        std::vector<int> ys;
        for (QPoint p : positions)
            ys.push_back(p.y());
        return ys;
    }
    std::vector<int> Xs() const
    {
        std::vector<int> xs;
        for (QPoint p : positions)
            xs.push_back(p.x());
        return xs;
    }
};

TEST(SlideForm, SlidesInFromAboveToTheBottomEdge)
{
    auto& f = Form::Get<frmSlideTest>();
    // The top coordinate that puts the 600-high window's bottom edge on the screen's bottom edge.
    const int bottom = ScreenArea().height() - 600;
    f.geometry = QRect(0, -800, 800, 600);
    f.Show();
    // Pending events run between the steps.
    int ticks = 0;
    // A zero-interval timer fires each time the event loop runs. More than 10 ticks shows that
    // events were processed during the slide rather than blocked.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    {
        // The recorder's scope ends before the final checks, which removes the observer.
        SlideRecorder rec;
        SlideForm(f, SlideDirection::Down);
        EXPECT_EQ(rec.Ys(), SlidePositions(-800, 20, bottom));
        for (QPoint p : rec.positions)
            EXPECT_EQ(p.x(), 0);
    }
    EXPECT_GT(ticks, 10);
    EXPECT_EQ(f.Window()->pos(), QPoint(0, bottom));
    f.Unload();
}

TEST(SlideForm, EveryDirectionWithAndWithoutDistance)
{
    auto& f = Form::Get<frmSlideTest>();
    const QRect area = ScreenArea();
    struct Case {
        int direction;
        std::optional<int> distance;
        QPoint start;
        QPoint end;
        bool vertical;
    };
    // Without a distance, a slide goes to the screen edge in its direction. For Right, that puts
    // the 200-wide window's right edge on the screen's right edge.
    const Case cases[] = {
        {SlideDirection::Up, 50, {30, 100}, {30, 50}, true},
        {SlideDirection::Up, std::nullopt, {30, 100}, {30, area.top()}, true},
        {SlideDirection::Down, 70, {30, 100}, {30, 170}, true},
        {SlideDirection::Left, 45, {100, 30}, {55, 30}, false},
        {SlideDirection::Left, std::nullopt, {100, 30}, {area.left(), 30}, false},
        {SlideDirection::Right, std::nullopt, {0, 30}, {area.right() + 1 - 200, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        f.geometry = QRect(c.start, QSize(200, 100));
        f.Show();
        SlideRecorder rec;
        SlideForm(f, c.direction, c.distance);
        const int from = c.vertical ? c.start.y() : c.start.x();
        const int to = c.vertical ? c.end.y() : c.end.x();
        // Odd direction values (Up and Left here) move toward smaller coordinates, so their
        // expected step is -20.
        EXPECT_EQ(c.vertical ? rec.Ys() : rec.Xs(), SlidePositions(from, c.direction % 2 ? -20 : 20, to));
        EXPECT_EQ(f.Window()->pos(), c.end);
        f.Unload();
    }
}

TEST(SlideForm, OtherDirectionsMoveNothing)
{
    auto& f = Form::Get<frmSlideTest>();
    f.geometry = QRect(10, 20, 200, 100);
    f.Show();
    // With these values nothing moves and no step is reported, whether or not a distance is given.
    for (int direction : {0, 5, -1}) {
        SlideRecorder rec;
        SlideForm(f, direction, 100);
        SlideForm(f, direction);
        EXPECT_TRUE(rec.positions.empty());
        EXPECT_EQ(f.Window()->pos(), QPoint(10, 20));
    }
    f.Unload();
}

TEST(SlideForm, UnloadedMidwayEndsTheSlide)
{
    auto& f = Form::Get<frmSlideTest>();
    f.geometry = QRect(0, 0, 800, 600);
    f.Show();
    int steps = 0;
    // A click handler running between the steps unloads the window.
    SetSlideStepObserver([&](QPoint) {
        // The unload is queued so that it runs while events are processed between steps, as a
        // click would. Left alone, the 12000 slide would take about 600 steps.
        if (++steps == 3)
            QTimer::singleShot(0, [&f] { f.Unload(); });
    });
    SlideForm(f, SlideDirection::Down, 12000);
    // Cleared here because the observer holds steps by reference.
    SetSlideStepObserver({});
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_LT(steps, 10);
}

TEST(KeepOnScreen, MarginCases)
{
    auto& f = Form::Get<frmSlideTest>();
    const QRect area = ScreenArea();
    // QRect::right() is the last pixel inside the rectangle, so +1 is the first pixel past it; the
    // same holds for bottom.
    const int right = area.right() + 1;
    const int bottom = area.bottom() + 1;
    struct Case {
        const char* what;
        QRect window;
        int marginTwips;
        QPoint expected;
    };
    // A margin of 150 pulls a window that overhangs the right edge 10 further in. The bottom gets
    // no margin, and windows overhanging left or above stay where they are.
    const Case cases[] = {
        {"chooser overhanging right", {right - 100, 50, 249, 200}, 150, {right - 249 - 10, 50}},
        {"input dialog overhanging right", {right - 100, 50, 249, 200}, 0, {right - 249, 50}},
        {"right edge exactly on the screen's", {right - 249, 50, 249, 200}, 150, {right - 249, 50}},
        {"overhanging the bottom", {40, bottom - 50, 249, 200}, 150, {40, bottom - 200}},
        {"overhanging right and bottom", {right - 1, bottom - 1, 100, 80}, 0, {right - 100, bottom - 80}},
        {"overhanging left and above", {-30, -40, 249, 200}, 150, {-30, -40}},
        {"fitting", {100, 100, 249, 200}, 150, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.geometry = c.window;
        f.Show();
        KeepOnScreen(f, c.marginTwips);
        EXPECT_EQ(f.Window()->pos(), c.expected);
        f.Unload();
    }
}

}
