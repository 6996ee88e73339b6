#pragma once

#include "undo/undomode.h"

#include <QString>

// The options dialog's rules, apart from its window.

// The font label: "フォントサイズ=" and the size in points, rounded to four decimals,
// without trailing zeros or a bare point, always with "." (9.75, 10, 9.1235).
QString fontSizeCaption(double points);

// The counter's first value: the whole points of the size, held to the counter's range.
constexpr int smallestFontPoints = 8;
constexpr int largestFontPoints = 72;
int fontSizeCounter(double points);

// What the options dialog holds; the defaults are the editor's design font and the
// undo mode read at start-up.
struct OptionState {
    double fontPoints = 9.75; // the editor's size as the dialog opened on it
    int counter = 9;          // UpDown1
    bool bold = false;        // Check1
    int undoOption = 1;       // 0 Option1, 1 Option2, 2 Option3; -1 none selected
};

// The undo mode after OK: the selected option's, or the old one when none is selected.
UndoMode chosenUndoMode(const OptionState &state, UndoMode currentMode);
