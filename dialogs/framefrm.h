#pragma once

#include "dialogs/framevalue.h"
#include "platform/commandwiring.h"
#include "platform/interaction.h"

#include <QDialog>
#include <QList>

#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The frameset dialog ("<frame>"): the split direction, then one group per frame with its
// size, its unit (percent, pixels or all the rest) and the page it shows, which "参照" fills
// from the link path chooser. Only one frame takes the rest: choosing it in one group, by
// mouse, keyboard or code, moves every other group that had it to pixels, its number kept.
//
// The third group is off until ticked. Its tick is the group box's own title check box, so
// it stays usable while the group's controls are disabled; that checkable box carries the
// name Check1 and reads as a check box to assistive tools, and Frame2(2) is the panel
// inside it that holds the third frame's controls.
//
// "OK" closes it with its state; the close box and Esc give nothing. There is no default
// button, so Enter in a field presses neither "OK" nor "参照".
class framefrm : public QDialog {
    Q_OBJECT
public:
    explicit framefrm(ChoosePath choosePath, QWidget *parent = nullptr);

    // What the controls hold now.
    FramesetState state() const;

    QGroupBox *Frame1;     // "フレーム"
    QRadioButton *Option1; // "縦に分割": rows
    QRadioButton *Option2; // "横に分割": cols
    // The groups "フレーム1" and "フレーム2", and the third group's panel inside Check1.
    QList<QWidget *> Frame2;
    QGroupBox *Check1; // "フレーム3", the checkable third group
    QList<QLineEdit *> Text1;
    QList<QRadioButton *> Option3; // "パーセント"
    QList<QRadioButton *> Option4; // "ピクセル"
    QList<QRadioButton *> Option5; // "残り全部"
    QList<QLineEdit *> Text2;
    QList<QPushButton *> Command2; // "参照"
    QPushButton *Command1;         // "OK"

private:
    // Makes the controls of frame index inside group; the size field is named for assistive
    // tools by the group's title.
    void makeGroupControls(QWidget *group, int index, const QString &title, const FrameState &opened);
    void Option5_Toggled(int index, bool on);

    ChoosePath m_choosePath;
};

// Shows a fresh frameset dialog modally over parent; "参照" opens the link path chooser
// through choosePath. After "OK" the whole frameset element, which replaces the selection;
// nothing after the close box or Esc. The opener puts it in with InsertFragment, which
// leaves the caret after "</frameset>", and gives the editor the focus whichever way the
// dialog closed.
std::optional<QString> openFrameset(const Interaction &interaction, QWidget *parent, ChoosePath choosePath);
