#pragma once

#include "dialogs/cellvalue.h"
#include "platform/interaction.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The cell attributes dialog ("<td>"): two span rows with a count field and two position
// rows with a list each, separated by lines. Each list opens with its first item selected
// and always keeps one selected. "OK" closes it with its state; the close box and Esc give
// nothing. There is no default button, so Enter in a field does nothing. Ticking a box
// enables nothing.
class tdfrm : public QDialog {
    Q_OBJECT
public:
    explicit tdfrm(QWidget *parent = nullptr);

    // What the controls hold now.
    CellState state() const;

    QCheckBox *Check1; // colspan
    QLineEdit *Text1;
    QLabel *Label1;    // "つ"
    QCheckBox *Check2; // rowspan
    QLineEdit *Text2;
    QLabel *Label2;    // "つ"
    QCheckBox *Check3; // align
    QListWidget *List1;
    QCheckBox *Check4; // valign
    QListWidget *List2;
    QFrame *Line1;
    QFrame *Line2;
    QFrame *Line3;
    QFrame *Line4;
    QPushButton *Command1; // "OK"
};

// Shows a fresh cell attributes dialog modally over parent; after "OK" the text that goes
// around the selection (opening: the start tag; closing: "</td>"; no line breaks), nothing
// after the close box or Esc. The opener wraps the editor's selection with
// WrapSelection(editor, wrap.opening, wrap.closing), which leaves the caret after "</td>",
// and gives the editor the focus whichever way the dialog closed.
std::optional<Wrap> openCellAttributes(const Interaction &interaction, QWidget *parent);
