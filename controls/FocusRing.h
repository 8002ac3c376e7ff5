// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keyboard focus made visible.
//
// The ring is shown only while the pupil works with the keyboard: a
// navigation key (Tab, Shift+Tab, an arrow key) turns the keyboard look on,
// a mouse press turns it off again. A pupil who only uses the mouse
// therefore sees every screen exactly as it is drawn.
//
// Skinned buttons draw the ring themselves, inside their mask's outline
// (DrawRing); every other control that takes the focus (text boxes, lists,
// option buttons, the map's store hot spots, the toolbar's pictures) gets
// the same two-tone ring drawn around it by one overlay. The ring is dark
// outside and white inside, so one of the two reads on any background of
// the program. A widget whose dynamic property "focusRingShape" is
// "ellipse" gets a round ring.
#include <QColor>

class QPainter;
class QRegion;
class QWidget;

namespace FocusRing {

inline const QColor Outer{0x10, 0x10, 0x30};
inline const QColor Inner{0xFF, 0xFF, 0xFF};

// Watches the application's input and focus; safe to call again.
void Install();

// True while navigation keys, not the mouse, were used last.
bool KeyboardMode();
void SetKeyboardMode(bool on);

// Whether w shows its ring now: it has the focus and the keyboard look is on.
bool Shown(const QWidget* w);

// Draws the ring inside the outline of shape: a dark band along the edge
// and a white band inside it, each `band` pixels wide; lightOutside swaps
// them, for a small control on a dark ground (the icons on a title band),
// whose thin dark edge would vanish into it.
void DrawRing(QPainter& p, const QRegion& shape, int band, bool lightOutside = false);

}
