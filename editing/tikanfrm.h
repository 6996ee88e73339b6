#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The replace window ("置換"): the search string, the replacement and four buttons.
// Widgets only; the opener wires the buttons to the editor. It is shown modelessly and
// is deleted when closed ("キャンセル", Esc or the close box), so each opening starts empty.
class TikanFrm : public QDialog {
    Q_OBJECT
public:
    explicit TikanFrm(QWidget *parent);

    QLineEdit *Text1 = nullptr;      // search string
    QLineEdit *Text2 = nullptr;      // replacement
    QPushButton *Command1 = nullptr; // find next
    QPushButton *Command3 = nullptr; // replace
    QPushButton *Command4 = nullptr; // replace all
    QPushButton *Command2 = nullptr; // cancel
};
