// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mdlForms.h"
#include "Form.h"
#include "ProgramScreen.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace {
std::function<void(QPoint)>& StepObserver()
{
    static std::function<void(QPoint)> observer;
    return observer;
}

// On a program screen centred on a larger monitor, a sliding window shows
// only its part inside the program's screen, as it would on a display of
// that size; a window wholly outside shows nothing.
void ClipToProgramScreen(QWidget& window)
{
    const QRect area = ProgramScreenRect();
    if (area == MonitorGeometry())
        return;
    const QRect inside = area.intersected(window.geometry()).translated(-window.pos());
    if (inside == window.rect())
        window.clearMask();
    else if (inside.isEmpty())
        window.setMask(QRegion(-1, -1, 1, 1)); // outside the window: nothing of it shows
    else
        window.setMask(QRegion(inside));
}
}

std::vector<int> SlidePositions(int start, int step, int target)
{
    std::vector<int> positions;
    if (step > 0) {
        for (int p = start; p <= target; p += step)
            positions.push_back(p);
    } else if (step < 0) {
        for (int p = start; p >= target; p += step)
            positions.push_back(p);
    }
    positions.push_back(target);
    return positions;
}

void SetSlideStepObserver(std::function<void(QPoint)> observer)
{
    StepObserver() = std::move(observer);
}

void SlideForm(Form& form, int direction, std::optional<int> distance)
{
    if (direction < SlideDirection::Up || direction > SlideDirection::Right)
        return;
    SlideWindow(*form.Window(), direction, distance);
}

void SlideWindow(QWidget& window, int direction, std::optional<int> distance)
{
    if (direction < SlideDirection::Up || direction > SlideDirection::Right)
        return;
    const bool vertical = direction == SlideDirection::Up || direction == SlideDirection::Down;
    const int step = (direction == SlideDirection::Up || direction == SlideDirection::Left) ? -20 : 20;
    const QRect area = ProgramScreenRect();
    const int start = vertical ? window.y() : window.x();
    int target = 0;
    if (distance) {
        target = start + (step > 0 ? *distance : -*distance);
    } else {
        switch (direction) {
        case SlideDirection::Up:
            target = area.top();
            break;
        case SlideDirection::Down:
            target = area.top() + area.height() - window.height();
            break;
        case SlideDirection::Left:
            target = area.left();
            break;
        default:
            target = area.left() + area.width() - window.width();
            break;
        }
    }

    // Handlers run between the steps and may unload the window, which hides
    // it at once and deletes it later.
    QPointer<QWidget> w(&window);
    const bool shown = window.isVisible();
    const std::vector<int> positions = SlidePositions(start, step, target);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!w || (shown && !w->isVisible()))
            return;
        if (vertical)
            w->move(w->x(), positions[i]);
        else
            w->move(positions[i], w->y());
        ClipToProgramScreen(*w);
        if (StepObserver())
            StepObserver()(w->pos());
        // The last position is the final placement, without a pause after it.
        if (i + 1 < positions.size())
            QCoreApplication::processEvents();
    }
}

void KeepOnScreen(Form& form, int rightMarginTwips)
{
    if (form.IsLoaded())
        KeepOnScreen(*form.Window(), rightMarginTwips);
}

void KeepOnScreen(QWidget& window, int rightMarginTwips)
{
    const QRect area = ProgramScreenRect();
    const int screenRight = area.left() + area.width();
    const int screenBottom = area.top() + area.height();
    QPoint pos = window.pos();
    // Strict comparisons: a window that ends exactly on the edge fits.
    if (pos.x() + window.width() > screenRight)
        pos.setX(screenRight - window.width() - TwipsToPixels(rightMarginTwips));
    if (pos.y() + window.height() > screenBottom)
        pos.setY(screenBottom - window.height());
    if (pos != window.pos())
        window.move(pos);
}
