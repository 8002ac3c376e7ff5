// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A transparent clickable area laid over a screen's picture, with the hand
// cursor, that reports clicks and mouse moves.
#include <QWidget>

class HotSpot : public QWidget {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent, const QRect& geometry, bool handCursor = true);

signals:
    void Click();
    void MouseMove();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // Reached with Tab only, so a click leaves the focus where it was;
    // the keyboard's click (IsKeyClick) acts as a click.
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    bool ClickByKey(QKeyEvent* e);
    bool m_pressed = false;
};
