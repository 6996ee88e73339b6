#pragma once

#include "dialogs/tagattributes.h"

#include <QString>
#include <QStringList>

// The items of the image dialog's alignment list (lstAlign), in list order: left, right,
// top, center, bottom, texttop, absmiddle, absbottom.
const QStringList &imageAlignItems();

// What the image dialog holds, control by control; the defaults are the dialog's state when
// it opens: every box unticked, every field empty, the list on its first item.
struct ImageState {
    QString src;                                        // txtSrc
    TickedText align{false, imageAlignItems().first()}; // chkAlign + lstAlign
    TickedText alt;                                     // chkAlt + txtAlt
    TickedText width;                                   // chkWidth + txtWidth
    TickedText height;                                  // chkHeight + txtHeight
    TickedText border;                                  // chkBorder + txtBorder
    TickedText hspace;                                  // chkHspace + txtHspace
    TickedText vspace;                                  // chkVspace + txtVspace
    TickedText lowsrc;                                  // chkLowsrc + txtLowsrc
};

// "<img src=".."", always, then align and alt quoted, then width, height, border, hspace,
// vspace and lowsrc bare, for the ticked rows in that order, then ">". Texts go in as
// typed, empty ones too.
QString imageTag(const ImageState &state);
