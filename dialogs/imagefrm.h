#pragma once

#include "dialogs/imagevalue.h"
#include "dialogs/tickedrow.h"
#include "platform/commandwiring.h"
#include "platform/interaction.h"

#include <QDialog>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The image dialog ("<img>"): the image path across the top, which "参照" fills from the
// link path chooser; below it ticked rows for alignment, alternative text, width, height
// and border on the left, and for the margins and the two-stage image on the right, with
// "OK". The alignment list opens on its first item and always keeps one chosen. "OK"
// closes it with its state; the close box and Esc give nothing. There is no default
// button, so Enter in a field presses neither "OK" nor "参照". Ticking a box enables
// nothing.
class imgForm : public QDialog {
    Q_OBJECT
public:
    explicit imgForm(ChoosePath choosePath, QWidget *parent = nullptr);

    // What the controls hold now.
    ImageState state() const;

    QLabel *lblSrc; // "表示ファイルの指定"
    QLineEdit *txtSrc;
    QPushButton *Command2; // "参照"
    TickedRow alignRow;  // chkAlign + lstAlign
    TickedRow altRow;    // chkAlt + txtAlt
    TickedRow widthRow;  // chkWidth + txtWidth
    TickedRow heightRow; // chkHeight + txtHeight
    TickedRow borderRow; // chkBorder + txtBorder
    TickedRow hspaceRow; // chkHspace + txtHspace
    TickedRow vspaceRow; // chkVspace + txtVspace
    TickedRow lowsrcRow; // chkLowsrc + txtLowsrc
    QFrame *Line1;         // under the path
    QFrame *Line2;         // between the columns
    QPushButton *Command1; // "OK"

private:
    ChoosePath m_choosePath;
};

// Shows a fresh image dialog modally over parent; "参照" opens the link path chooser through
// choosePath. After "OK" the "<img src=...>" tag that replaces the selection; nothing after
// the close box or Esc. The opener puts it in with InsertFragment, which leaves the caret
// after ">", and gives the editor the focus whichever way the dialog closed.
std::optional<QString> openImage(const Interaction &interaction, QWidget *parent, ChoosePath choosePath);
