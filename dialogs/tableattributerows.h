#pragma once

#include "dialogs/tablevalue.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QWidget;

// The three ticked rows of a table's start tag (border, cellspacing, cellpadding), each
// with its value field as the table state opens. The table attributes dialog and the
// table wizard's second step show the same rows and read the same state from them.
struct TableAttributeRows {
    QCheckBox *Check1 = nullptr; // border
    QLineEdit *Text1 = nullptr;
    QCheckBox *Check2 = nullptr; // cellspacing
    QLineEdit *Text2 = nullptr;
    QCheckBox *Check3 = nullptr; // cellpadding
    QLineEdit *Text3 = nullptr;

    // What the controls hold now.
    TableState state() const;
};

// Makes the rows as children of owner, appended to grid: the box in column 0, its field
// in column 1. Each field carries its box's caption as its accessible name.
TableAttributeRows addTableAttributeRows(QWidget *owner, QGridLayout *grid);
