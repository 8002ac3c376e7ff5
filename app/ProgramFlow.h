// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The order of the screens, in one place: each screen reports what happened
// (ScreenFlow), and this flow decides which screen comes next and hands it
// what it needs. The screens' folders never include one another; only this
// floor sees them all.

// Installs the flow and starts the program: start-up (StartUp), then the
// main screen. Raises RunTimeError when start-up fails.
void Main();
// Installs the program's flow without starting anything (tests that open
// one screen on its own).
void InstallProgramFlow();
