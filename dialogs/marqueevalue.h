#pragma once

#include "dialogs/wrap.h"

#include "dialogs/tagattributes.h"

#include <QString>
#include <QStringList>

// The items of the marquee dialog's lists, in list order.
const QStringList &marqueeAlignItems();     // lstAlign: left, center, right
const QStringList &marqueeBehaviorItems();  // lstBehavior: scroll, slide, alternate
const QStringList &marqueeDirectionItems(); // lstDirection: left, right

// What the marquee dialog holds, control by control; the defaults are the dialog's state
// when it opens: every box unticked, every field empty, each list on its first item.
struct MarqueeState {
    TickedText align{false, marqueeAlignItems().first()};         // chkAlign + lstAlign
    TickedText behavior{false, marqueeBehaviorItems().first()};   // chkBehavior + lstBehavior
    TickedText direction{false, marqueeDirectionItems().first()}; // chkDirection + lstDirection
    TickedText height;                                            // chkHeight + txtHeight
    TickedText width;                                             // chkWidth + txtWidth
    TickedText hspace;                                            // chkHspace + txtHspace
    TickedText vspace;                                            // chkVspace + txtVspace
    TickedText loop;                                              // chkLoop + txtLoop
    TickedText scrollamount;                                      // chkScrollamount + txtScrollamount
    TickedText scrolldelay;                                       // chkScrolldelay + txtScrolldelay
};

// "<marquee", then align, behavior and dirction (so spelt: pages made with it carry that
// word) quoted, then height, width, hspace, vspace, loop, scrollamount and scrolldelay bare,
// for the ticked rows in that order, then ">". A ticked list with no item chosen writes
// nothing. Texts go in as typed, empty ones too.
QString marqueeStartTag(const MarqueeState &state);

// What wraps the selection: the start tag before it and "</marquee>" after it, no line
// breaks.
Wrap marqueeWrap(const MarqueeState &state);
