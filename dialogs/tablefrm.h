#pragma once

#include "dialogs/tableattributerows.h"
#include "platform/interaction.h"

#include <QDialog>

#include <optional>

class QPushButton;

// The table attributes dialog ("<table>"): three ticked rows, each with its value field.
// "OK" closes it with its state; the close box and Esc give nothing. There is no default
// button, so Enter in a field does nothing. Ticking a box enables nothing.
class hyoufrm : public QDialog {
    Q_OBJECT
public:
    explicit hyoufrm(QWidget *parent = nullptr);

    // What the controls hold now.
    TableState state() const;

    TableAttributeRows rows; // Check1/Text1 .. Check3/Text3
    QPushButton *Command1;   // "OK"
};

// Shows a fresh table attributes dialog modally over parent; after "OK" the text that goes
// around the selection (opening: the start tag + CR LF; closing: CR LF + "</table>"),
// nothing after the close box or Esc. The opener wraps the editor's selection with
// WrapSelection(editor, wrap.opening, wrap.closing), which leaves the caret after
// "</table>", and gives the editor the focus whichever way the dialog closed.
std::optional<Wrap> openTableAttributes(const Interaction &interaction, QWidget *parent);
