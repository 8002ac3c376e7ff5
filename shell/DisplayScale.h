// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing the whole program larger on a big screen (a classroom projector).
// Qt's own scaling does the work: every window, hit area, mask and placement
// keeps its 800x600 coordinates and is drawn larger, so nothing in the
// screens changes. The factor must be in place before the application
// object exists.
#include <QSize>
#include <QString>

// The factor the program is drawn at for a scale option ("fit", "1.5" ...;
// empty means 1) on a monitor of the given size in pixels. "fit" takes the
// largest step of a quarter with which 800x600 still fits the monitor; a
// chosen factor is kept to that too, so the program's screen is never cut
// off. Never below 1; an unknown monitor size (empty) leaves a chosen
// factor as it is and makes "fit" 1.
double ScaleFactorFor(const QString& scale, QSize monitorPixels);

// Reads --scale and the Scale setting from the command line and settings
// and, when the factor is not 1, sets Qt's scale factor for this process.
// Called before the application object is made; returns the factor.
double ApplyDisplayScale(int argc, char** argv);

// The factor this run is drawn at (1 unless ApplyDisplayScale set another).
double DisplayScaleFactor();
