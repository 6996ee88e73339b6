/*
 * Starts the table wizard at its first step and lets each step hide itself, run the next one
 * modally and end with that step's result.
 */
#include "wizards/tablewizard.h"

#include "wizards/tablewizardvalue.h"
#include "wizards/wiz1frm.h"

#include <QDialog>

std::optional<QString> openTableWizard(const Interaction &interaction, QWidget *parent)
{
    TableWizardValues values;
    Wiz1frm first(interaction, values, parent);
    interaction.runModal(first);
    return values.table;
}

void showNextStep(QDialog &current, QDialog &next, const Interaction &interaction)
{
    current.hide();
    const int result = interaction.runModal(next);
    current.done(result);
}
