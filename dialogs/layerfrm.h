#pragma once

#include "dialogs/layervalue.h"
#include "dialogs/tickedrow.h"
#include "platform/commandwiring.h"
#include "platform/interaction.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The layer dialog ("<layer>"): the distances from the left and top edges, always written,
// then ticked rows for width, height, background image and background colour; "参照" fills
// the colour field from the colour mixer. "OK" closes it with its state; the close box and
// Esc give nothing. There is no default button, so Enter in a field does nothing. Every
// field takes input whether or not its box is ticked.
class frmLay : public QDialog {
    Q_OBJECT
public:
    explicit frmLay(ChooseColor chooseColor, QWidget *parent = nullptr);

    // What the controls hold now.
    LayerState state() const;

    QLabel *Label1; // "左端からの距離"
    QLineEdit *Text1;
    QLabel *Label2; // "上端からの距離"
    QLineEdit *Text2;
    QLabel *Label3;            // note on enclosing layers
    TickedRow widthRow;      // chkWidth + txtWidth
    TickedRow heightRow;     // chkHeight + txtHeight
    TickedRow backgroundRow; // Check1 + Text3
    TickedRow bgcolorRow;    // Check2 + Text4
    QPushButton *Command1;     // "参照"
    QLabel *Label4;            // note on browsers
    QPushButton *Command2;     // "OK"

private:
    ChooseColor m_chooseColor;
};

// Shows a fresh layer dialog modally over parent; "参照" opens the colour mixer through
// chooseColor. After "OK" the text that goes around the selection (opening: the start tag +
// CR LF; closing: "</layer>" + CR LF), nothing after the close box or Esc. The opener wraps
// the editor's selection with WrapSelection(editor, wrap.opening, wrap.closing), which
// leaves the caret after the final CR LF, and gives the editor the focus whichever way the
// dialog closed.
std::optional<Wrap> openLayer(const Interaction &interaction, QWidget *parent, ChooseColor chooseColor);
