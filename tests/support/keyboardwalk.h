#pragma once

// Checks a window as a keyboard and screen-reader user meets it, through the accessibility
// interface and real key presses to the focused control:
// - every control that Tab can reach has a name a screen reader says;
// - no two input controls (anything but buttons, which their captions name) share a name;
// - Tab from the control that has the focus visits every enabled control once and comes
//   back, never turning back left along a row; Shift+Tab visits them the other way round.
// A box that types Tab (the main editor) is left with Ctrl+Tab, which must work there.
// The window is shown and made active first. The result lists what is wrong, one line
// each, named by the window's and the controls' object names; empty when all is well.
#include <QStringList>

class QWidget;

QStringList keyboardProblems(QWidget &window);
