#pragma once

#include "dialogs/wrap.h"

#include <QString>
#include <QStringList>

// What the table attributes dialog holds, control by control; the defaults are the dialog's
// state when it opens. The table wizard builds its start tag from the same state.
struct TableState {
    bool border = false;                        // Check1
    QString borderWidth = QStringLiteral("10"); // Text1
    bool spacing = false;                       // Check2
    QString cellSpacing = QStringLiteral("5");  // Text2
    bool padding = false;                       // Check3
    QString cellPadding = QStringLiteral("2");  // Text3
};

// "<table", then border=, cellspacing= and cellpadding= for the ticked rows in that order,
// then ">". Values go in bare and as typed, empty ones too.
QString tableStartTag(const TableState &state);

// What wraps the selection: the start tag and CR LF before it, CR LF and "</table>" after
// it, so an empty selection leaves one empty line between the tags.
Wrap tableWrap(const TableState &state);
