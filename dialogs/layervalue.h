#pragma once

#include "dialogs/wrap.h"

#include "dialogs/tagattributes.h"

#include <QString>

// What the layer dialog holds, control by control; the defaults are the dialog's state when
// it opens: every box unticked, every field empty.
struct LayerState {
    QString left;          // Text1
    QString top;           // Text2
    TickedText width;      // chkWidth + txtWidth
    TickedText height;     // chkHeight + txtHeight
    TickedText background; // Check1 + Text3: an image path
    TickedText bgcolor;    // Check2 + Text4
};

// "<layer left=.. top=..", always, then width=, height=, background=".." and bgcolor= for
// the ticked rows in that order, then ">". Only the background is quoted; texts go in as
// typed, empty ones too.
QString layerStartTag(const LayerState &state);

// What wraps the selection: the start tag and CR LF before it, "</layer>" and CR LF after
// it, so the end tag stands on the selection's last line.
Wrap layerWrap(const LayerState &state);
