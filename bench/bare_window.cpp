// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt Widgets program that shows a frameless 800x600 window: the
// yardstick telvor2's start-up is measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::FramelessWindowHint);
    w.setFixedSize(800, 600);
    w.move(0, 0);
    w.show();
    return app.exec();
}
