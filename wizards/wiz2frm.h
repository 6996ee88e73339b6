#pragma once

#include "dialogs/tableattributerows.h"
#include "platform/interaction.h"
#include "wizards/tablewizardvalue.h"

#include <QDialog>

class QPushButton;

// The table wizard's second step: the table dialog's three ticked rows (border,
// cellspacing, cellpadding). "次へ-->" builds the table tag from them and hands on to the
// third step. No default button; the close box and Esc end the wizard.
class Wiz2frm : public QDialog {
    Q_OBJECT
public:
    Wiz2frm(const Interaction &interaction, TableWizardValues &values, QWidget *parent = nullptr);

    TableAttributeRows rows; // Check1/Text1 .. Check3/Text3
    QPushButton *Command1;   // "次へ-->"

private:
    void Command1_Click();

    const Interaction &m_interaction;
    TableWizardValues &m_values;
};
