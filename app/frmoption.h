#pragma once

#include "app/optionvalue.h"
#include "platform/interaction.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// The options dialog ("OPTION"): the editor's font size and boldness on one tab, where
// the undo history lives on the other. "OK" closes it with its state; "キャンセル", the
// close box and Esc give nothing. There is no default button.
class frmOption : public QDialog {
    Q_OBJECT
public:
    // Opens on the given state: the label shows its size exactly, the counter its
    // whole points.
    explicit frmOption(const OptionState &opened, QWidget *parent = nullptr);

    // What the controls hold now.
    OptionState state() const;

    QTabWidget *SSTab1;
    QLabel *Label1;
    QSpinBox *UpDown1;
    QCheckBox *Check1; // "太字"
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QPushButton *Command1; // "OK"
    QPushButton *Command2; // "キャンセル"

private:
    double m_openedPoints;
};

// Shows a fresh options dialog modally over parent, opened on the state; the state after
// "OK", nothing otherwise.
std::optional<OptionState> openOptions(const Interaction &interaction, QWidget *parent, const OptionState &opened);
