/*
 * Builds the options dialog from an OptionState and reads one back. The constructor lays out an
 * editing tab, with a size counter and a bold box, and an undo tab with three radio buttons, then
 * adds OK and Cancel buttons below. state() collects what the controls hold. openOptions runs a
 * fresh dialog modally through the Interaction and returns state() only when the dialog was
 * accepted. The opened size is carried through unchanged in m_openedPoints, because the counter
 * holds only whole points.
 */
#include "app/frmoption.h"

#include "app/mainwindowlayout.h"
#include "dialogs/dialogwidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

frmOption::frmOption(const OptionState &opened, QWidget *parent)
    : QDialog(parent)
    , m_openedPoints(opened.fontPoints)
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("OPTION"));

    SSTab1 = named(new QTabWidget(this), QStringLiteral("SSTab1"));

    auto *editing = new QWidget;
    Label1 = named(new QLabel(fontSizeCaption(opened.fontPoints), editing), QStringLiteral("Label1"));
    UpDown1 = named(new QSpinBox(editing), QStringLiteral("UpDown1"));
    // This is the same range that fontSizeCounter clamps to, so an opening counter computed by it
    // always fits, and QSpinBox keeps any other value inside the range.
    UpDown1->setRange(smallestFontPoints, largestFontPoints);
    UpDown1->setSingleStep(1);
    UpDown1->setValue(opened.counter);
    UpDown1->setAccessibleName(QStringLiteral("フォントサイズ"));
    Label1->setBuddy(UpDown1);
    // Moving the counter shows its whole number; the opening label keeps the exact size.
    connect(UpDown1, &QSpinBox::valueChanged, Label1, [this](int points) { Label1->setText(fontSizeCaption(points)); });
    Check1 = named(new QCheckBox(QStringLiteral("太字"), editing), QStringLiteral("Check1"));
    Check1->setChecked(opened.bold);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(Label1);
    sizeRow->addWidget(UpDown1);
    sizeRow->addStretch();
    auto *editingLayout = new QVBoxLayout(editing);
    editingLayout->addLayout(sizeRow);
    editingLayout->addWidget(Check1);
    editingLayout->addStretch();
    SSTab1->addTab(editing, QStringLiteral("編集"));

    auto *undo = new QWidget;
    Option1 =
        named(new QRadioButton(QStringLiteral("元に戻す機能を使わない（高速）"), undo), QStringLiteral("Option1"));
    Option2 =
        named(new QRadioButton(QStringLiteral("ファイルを使って元に戻す機能を使用"), undo), QStringLiteral("Option2"));
    Option3 = named(new QRadioButton(QStringLiteral("メモリを使って元に戻す機能を使用（高速）"), undo),
                    QStringLiteral("Option3"));
    // A stored mode outside the three leaves all of them unselected.
    auto *modes = new QButtonGroup(this);
    // The ids 0 to 2 follow OptionState::undoOption, so button() finds the stored mode's radio
    // button, and state() maps the choice back in the same order.
    modes->addButton(Option1, 0);
    modes->addButton(Option2, 1);
    modes->addButton(Option3, 2);
    if (QAbstractButton *selected = modes->button(opened.undoOption))
        selected->setChecked(true);
    auto *undoLayout = new QVBoxLayout(undo);
    undoLayout->addWidget(Option1);
    undoLayout->addWidget(Option2);
    undoLayout->addWidget(Option3);
    undoLayout->addStretch();
    SSTab1->addTab(undo, QStringLiteral("UNDO"));

    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command2 = plainButton(this, QStringLiteral("Command2"), QStringLiteral("キャンセル"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    // The dialog's design size; it grows only when the captions need more.
    setMinimumSize(twipsToPixels(4650), twipsToPixels(2655));
}

OptionState frmOption::state() const
{
    OptionState s;
    // The size the dialog opened on is returned as it came in; the new size a caller applies is
    // counter.
    s.fontPoints = m_openedPoints;
    s.counter = UpDown1->value();
    s.bold = Check1->isChecked();
    // The buttons are tested in order; when none is checked, -1 comes back, and chosenUndoMode
    // then keeps the current mode.
    s.undoOption = Option1->isChecked() ? 0 : Option2->isChecked() ? 1 : Option3->isChecked() ? 2 : -1;
    return s;
}

std::optional<OptionState> openOptions(const Interaction &interaction, QWidget *parent, const OptionState &opened)
{
    // The dialog lives on the stack, so each call builds new controls from opened and reads
    // state() before they are destroyed.
    frmOption dialog(opened, parent);
    if (interaction.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.state();
}
