// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who has the keyboard when none of the program's windows has it.

// True when the display's keyboard focus is on a window of another program
// (the pupil switched away, or another program came to the front): then
// the program must not take the keyboard back. False when the keyboard went
// nowhere (the root window, or no window), when it is on one of the
// program's own windows, and where the display cannot be asked (no X11).
bool AnotherProgramHasTheKeyboard();
