#pragma once

#include "dialogs/marqueevalue.h"
#include "dialogs/tickedrow.h"
#include "platform/interaction.h"

#include <QDialog>

#include <optional>

class QFrame;
class QPushButton;

// The marquee dialog ("marquee"): ticked rows for the three lists (position, scrolling
// method, direction), then for the area's size and margins and for the motion, separated
// by lines. Each list opens on its first item and always keeps one chosen. "OK" closes it
// with its state; the close box and Esc give nothing. There is no default button, so Enter
// in a field does nothing. Ticking a box enables nothing.
class Marqueefrm : public QDialog {
    Q_OBJECT
public:
    explicit Marqueefrm(QWidget *parent = nullptr);

    // What the controls hold now.
    MarqueeState state() const;

    TickedRow alignRow;        // chkAlign + lstAlign
    TickedRow behaviorRow;     // chkBehavior + lstBehavior
    TickedRow directionRow;    // chkDirection + lstDirection
    TickedRow heightRow;       // chkHeight + txtHeight
    TickedRow widthRow;        // chkWidth + txtWidth
    TickedRow hspaceRow;       // chkHspace + txtHspace
    TickedRow vspaceRow;       // chkVspace + txtVspace
    TickedRow loopRow;         // chkLoop + txtLoop
    TickedRow scrollamountRow; // chkScrollamount + txtScrollamount
    TickedRow scrolldelayRow;  // chkScrolldelay + txtScrolldelay
    QFrame *Line1;
    QFrame *Line2;
    QFrame *Line3;
    QFrame *Line4;
    QPushButton *cmdOK; // "OK"
};

// Shows a fresh marquee dialog modally over parent; after "OK" the text that goes around
// the selection (opening: the start tag; closing: "</marquee>"; no line breaks), nothing
// after the close box or Esc. The opener wraps the editor's selection with
// WrapSelection(editor, wrap.opening, wrap.closing), which leaves the caret after
// "</marquee>", and leaves the focus where it is whichever way the dialog closed.
std::optional<Wrap> openMarquee(const Interaction &interaction, QWidget *parent);
