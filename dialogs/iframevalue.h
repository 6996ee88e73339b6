#pragma once

#include "dialogs/tagattributes.h"

#include <QString>
#include <QStringList>

// The items of the inline frame dialog's alignment list (lstAlign), in list order: left,
// right, top, center, bottom.
const QStringList &inlineFrameAlignItems();

// What the inline frame dialog holds, control by control; the defaults are the dialog's
// state when it opens: the box unticked, every field empty, the list on its first item.
struct InlineFrameState {
    QString src;                                              // txtSrc
    QString name;                                             // txtName
    TickedText align{false, inlineFrameAlignItems().first()}; // chkAlign + lstAlign
    QString width;                                            // txtWidth
    QString height;                                           // txtHeight
};

// The iframe start tag; no end tag goes with it. src, name and (while ticked) align each
// put their value on a line of its own, between CR LFs; width and height follow bare on the
// last line, then ">". Nothing is quoted; texts go in as typed, empty ones too.
QString inlineFrameTag(const InlineFrameState &state);
