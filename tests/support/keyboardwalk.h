#pragma once

// Checks a window as a keyboard and screen-reader user meets it, through the accessibility
// interface and real key presses to the focused control:
// - every control that Tab can reach has a name a screen reader says;
// - no two input controls (anything but buttons, which their captions name) share a name;
// - Tab from the control that has the focus visits every enabled control once and comes
//   back, never turning back left along a row; Shift+Tab visits them the other way round.
// A box that types Tab (the main editor) is left with Ctrl+Tab and Ctrl+Shift+Tab, which
// must work there; in a dialog such a box is a problem of its own, as no dialog types Tab.
// A browser pane is met as the engine's inner widget that holds its focus: one stop, with a
// name, that Tab and Shift+Tab leave like any other control. A control that hands its focus
// to another (the main window's divider) is no stop; landing on it lands on the other.
// The window is shown and made active first. The result lists what is wrong, one line
// each, named by the window's and the controls' object names; empty when all is well.
#include <QStringList>

class QWidget;

QStringList keyboardProblems(QWidget &window);
