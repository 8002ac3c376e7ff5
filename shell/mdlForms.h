// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Placement of the borderless windows, which code moves rather than the
// user: the slide animation and the keep-on-screen rule of the pop-ups.
#include <QPoint>
#include <functional>
#include <optional>
#include <vector>

class Form;
class QWidget;

namespace SlideDirection {
constexpr int Up = 1;
constexpr int Down = 2;
constexpr int Left = 3;
constexpr int Right = 4;
}

// The positions a slide from start towards target goes through with the
// given step (+20 or -20): start, start + step, ... while not past the
// target, then the target itself as the final placement. A target behind
// the start gives the target alone.
std::vector<int> SlidePositions(int start, int step, int target);

// Moves the screen in 20-pixel steps in a direction (1 up, 2 down, 3 left,
// 4 right; anything else moves nothing), by distance pixels from where it
// stands or, without a distance, to the edge of the program's screen
// (ProgramScreenRect) in that direction.
// Pending events run after every step, so the program stays responsive and
// handlers may run in the middle of the slide; a window that is unloaded
// meanwhile ends the slide.
void SlideForm(Form& form, int direction, std::optional<int> distance = std::nullopt);
void SlideWindow(QWidget& window, int direction, std::optional<int> distance = std::nullopt);

// Called with the window's position after every step of a slide (tests).
void SetSlideStepObserver(std::function<void(QPoint)> observer);

// The keep-on-screen rule a pop-up applies each time it is activated, against
// the program's screen (ProgramScreenRect): a window that overhangs its right edge is moved left so that its
// right edge lies rightMarginTwips inside the screen (15 twips to a pixel;
// the choosers use 150, the input dialogs 0); one that overhangs the bottom
// edge is moved up to end on it. A window that fits, or that overhangs only
// to the left or above, stays where it is.
void KeepOnScreen(Form& form, int rightMarginTwips);
void KeepOnScreen(QWidget& window, int rightMarginTwips);
