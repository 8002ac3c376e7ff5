#pragma once
// What screen readers see of the program's own controls. Skinned buttons,
// hot spots and the toolbar's pictures are plain widgets to Qt; here they
// become push buttons whose "press" action does what a click does, so a
// screen reader names them as buttons and can press them.
//
// Every control takes its name from QWidget::accessibleName (set by the
// screens, in Greek, with the current value where there is one).
#include <functional>

class QWidget;

namespace Accessible {

// Registers the interfaces with Qt's accessibility; safe to call again.
void Install();

// Marks w as pressable: a screen reader's press runs press(). Skinned
// buttons and hot spots are pressable without this (the press raises their
// Click). Call it before anything reads w's accessible interface (setting
// its accessible name does), which Qt keeps once made.
void SetPressAction(QWidget* w, std::function<void()> press);

}
