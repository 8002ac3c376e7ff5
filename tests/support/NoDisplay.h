// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The display-mode stand-in for screen tests: the program believes it set
// and restored the mode, and the test's display is left as it is.
#include "DisplayMode.h"

struct NoDisplay : IDisplayMode {
    void SetDisplayMode(int&, int&) override {}
    void RestoreDisplayMode() override {}
};
