// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keys as the screens and controls compare them: the classic virtual key
// codes (8 Backspace, 9 Tab, 13 Enter, 16 Shift, 27 Escape, 32 Space,
// 65-90 letters, ...) and the shift state as a bit set (1 Shift, 2 Ctrl,
// 4 Alt).
#include <Qt>

class QKeyEvent;

int VbShift(Qt::KeyboardModifiers m);
// 0 for a key without a code.
int VbKeyCode(const QKeyEvent* e);

// The keyboard's click, one rule for every control that can be clicked:
// Enter (or the keypad's Enter) as it goes down, Space as it comes up. A
// held key's repeats never click again.
// IsKeyClick: this press or release is a click.
bool IsKeyClick(const QKeyEvent* e);
// IsClickKey: a press or release of Enter or Space, which the clicking
// control keeps for itself even when it is not the click.
bool IsClickKey(const QKeyEvent* e);
