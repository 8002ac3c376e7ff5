// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HotSpot.h"
#include "HandCursor.h"

#include "RunTimeError.h"

#include <QKeyEvent>
#include <QMouseEvent>

HotSpot::HotSpot(QWidget* parent, const QRect& geometry, bool handCursor) : QWidget(parent)
{
    setGeometry(geometry);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    if (handCursor)
        setCursor(HandCursor());
    setFocusPolicy(Qt::TabFocus);
}

void HotSpot::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        RunGuarded([this] { emit Click(); });
        return;
    }
    if (e->key() == Qt::Key_Space) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HotSpot::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        e->accept();
        RunGuarded([this] { emit Click(); });
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void HotSpot::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
}

void HotSpot::mouseReleaseEvent(QMouseEvent* e)
{
    RunGuarded([&] {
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
