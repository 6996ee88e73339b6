#pragma once

#include "dialogs/wrap.h"

#include <QString>
#include <QStringList>

// The items of the cell dialog's position lists, in list order.
const QStringList &cellAlignItems();  // List1: left, center, right
const QStringList &cellValignItems(); // List2: top, middle, bottom

// What the cell attributes dialog holds; the defaults are the dialog as it opens, with the
// first item of each list selected.
struct CellState {
    bool colspan = false;                           // Check1
    QString columns = QStringLiteral("2");          // Text1
    bool rowspan = false;                           // Check2
    QString rows = QStringLiteral("2");             // Text2
    bool align = false;                             // Check3
    QString alignItem = cellAlignItems().first();   // List1
    bool valign = false;                            // Check4
    QString valignItem = cellValignItems().first(); // List2
};

// "<td", then colspan=, rowspan=, align= and valign= for the ticked rows in that order,
// then ">". Values go in bare and as typed or listed.
QString cellStartTag(const CellState &state);

// What wraps the selection: the start tag before it and "</td>" after it, no line breaks.
Wrap cellWrap(const CellState &state);
