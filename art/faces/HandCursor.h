// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hand-style mouse cursor of hot spots and buttons: the resource
// ":/cursors/hand.png", a 32x32 two-colour pointing hand, hot spot at the
// fingertip (5, 0).
#include <QCursor>

QCursor HandCursor();
