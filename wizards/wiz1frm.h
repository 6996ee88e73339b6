#pragma once

#include "platform/interaction.h"
#include "wizards/tablewizardvalue.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollBar;

// The table wizard's first step: the size, columns on the horizontal bar and rows on the
// vertical one, 1 to 10 each, with the size line following both bars also while a thumb
// is dragged. "次へ-->" stores the size and hands on to the second step. No default
// button; the close box and Esc end the wizard.
class Wiz1frm : public QDialog {
    Q_OBJECT
public:
    Wiz1frm(const Interaction &interaction, TableWizardValues &values, QWidget *parent = nullptr);

    QLabel *Label2;
    QScrollBar *HScroll1;  // columns
    QScrollBar *VScroll1;  // rows
    QLabel *Label1;        // the size line, "columns,rows"
    QPushButton *Command1; // "次へ-->"

private:
    void ShowTableSize();
    void Command1_Click();

    const Interaction &m_interaction;
    TableWizardValues &m_values;
};
