#pragma once

#include "dialogs/hrvalue.h"
#include "dialogs/tickedrow.h"
#include "platform/interaction.h"

#include <QDialog>

#include <optional>

class QFrame;
class QPushButton;
class QRadioButton;

// The horizontal rule dialog ("<HR>"): ticked rows for size, width (in pixels or percent)
// and position, and the solid tick, separated by lines. The position list opens with no
// item chosen; ticked so, it writes nothing. "OK" closes it with its state; the close box
// and Esc give nothing. There is no default button, so Enter in a field does nothing.
// Ticking a box enables nothing.
class hrfrm : public QDialog {
    Q_OBJECT
public:
    explicit hrfrm(QWidget *parent = nullptr);

    // What the controls hold now.
    HorizontalRuleState state() const;

    TickedRow sizeRow;   // Check1 + Text1
    TickedRow widthRow;  // Check2 + Text2
    QRadioButton *Option1; // "ピクセル値"
    QRadioButton *Option2; // "割合"
    TickedRow alignRow;  // Check4 + List1
    QCheckBox *Check3;     // noshade
    QFrame *Line1;
    QFrame *Line2;
    QFrame *Line3;
    QFrame *Line4;
    QPushButton *Command1; // "OK"
};

// Shows a fresh horizontal rule dialog modally over parent; after "OK" the "<hr ...>" tag
// that replaces the selection, nothing after the close box or Esc. The opener puts it in
// with InsertFragment, which leaves the caret after ">", and gives the editor the focus
// whichever way the dialog closed.
std::optional<QString> openHorizontalRule(const Interaction &interaction, QWidget *parent);
