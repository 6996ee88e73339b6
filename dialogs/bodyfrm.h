#pragma once

#include "dialogs/bodyvalue.h"
#include "platform/interaction.h"

#include <QDialog>
#include <QList>

#include <optional>

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class RgbSliderSet;

// The body attributes dialog ("<body>"): colour rows, a background image and a slider set
// whose mix the "←" buttons copy into a row. "OK" closes it with its state; the close box
// and Esc give nothing. There is no default button, so Enter in a field does nothing.
class bodyfrm : public QDialog {
    Q_OBJECT
public:
    explicit bodyfrm(QWidget *parent = nullptr);

    // What the controls hold now.
    BodyState state() const;

    // Colour rows, i = 0 to 4.
    QList<QCheckBox *> chk;
    QList<QLabel *> Label1;
    QList<QLineEdit *> bgtxt;
    QList<QPushButton *> Command1; // "←"

    // Background image
    QCheckBox *Check1;
    QLabel *Label2;
    QLineEdit *Text1;
    QCheckBox *Check2;

    // Vertical sliders; the code of the mix is shown on their alllbl.
    RgbSliderSet *sliders;
    QPushButton *Command3; // "反転"

    QPushButton *Command2; // "OK"

private:
    QLayout *buildColorRows(const BodyState &opened);
    QLayout *buildLeftColumn();
    QLayout *buildMixer();
    void showMixCode();
    void Command1_Click(int index);
};

// Shows a fresh body attributes dialog modally over parent; after "OK" the text that goes
// around the selection, nothing after the close box. The opener wraps the editor's
// selection with WrapSelection(editor, wrap.opening, wrap.closing), which leaves the caret
// after "</body>", and gives the editor the focus whichever way the dialog closed.
std::optional<Wrap> openBodyAttributes(const Interaction &interaction, QWidget *parent);
