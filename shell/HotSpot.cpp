// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HotSpot.h"
#include "HandCursor.h"
#include "KeyCodes.h"

#include "RunTimeError.h"

#include <QKeyEvent>
#include <QMouseEvent>

// Turns a left press released inside the widget's rectangle, or a click key while it has Tab
// focus, into the Click signal, and reports every pointer move as MouseMove; signals are emitted
// through RunGuarded, and m_pressed carries the press over to the release.
HotSpot::HotSpot(QWidget* parent, const QRect& geometry, bool handCursor) : QWidget(parent)
{
    setGeometry(geometry);
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    if (handCursor)
        setCursor(HandCursor());
    setFocusPolicy(Qt::TabFocus);
}

void HotSpot::keyPressEvent(QKeyEvent* e)
{
    if (!ClickByKey(e))
        QWidget::keyPressEvent(e);
}

void HotSpot::keyReleaseEvent(QKeyEvent* e)
{
    if (!ClickByKey(e))
        QWidget::keyReleaseEvent(e);
}

bool HotSpot::ClickByKey(QKeyEvent* e)
{
    if (!IsClickKey(e))
        return false;
    // Both press and release of a click key are consumed, so the base class never sees them; Click
    // comes only where IsKeyClick holds.
    e->accept();
    if (IsKeyClick(e))
        RunGuarded([this] { emit Click(); });
    return true;
}

void HotSpot::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
}

void HotSpot::mouseReleaseEvent(QMouseEvent* e)
{
    RunGuarded([&] {
        // Pressing inside, dragging out and releasing outside gives no click.
        const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        m_pressed = false;
        if (click)
            emit Click();
    });
}

void HotSpot::mouseMoveEvent(QMouseEvent*)
{
    RunGuarded([&] { emit MouseMove(); });
}
