#pragma once

#include "platform/interaction.h"

#include <QString>

#include <optional>

class QDialog;
class QWidget;

// Shows a fresh table wizard over parent: the size (Wiz1frm), the table tag (Wiz2frm)
// and the cells (Wiz3frm), each step modal through interaction. After the third step's
// "OK" the whole table text (lines ending in CR LF, none after "</table>"); nothing when
// any step was closed with its close box or Esc. Every step is gone when this returns.
// The opener inserts the text with InsertFragment and gives the editor the focus.
std::optional<QString> openTableWizard(const Interaction &interaction, QWidget *parent);

// One step handing on to the next: current hides itself, next runs modally through
// interaction, and current ends with next's result, so closing any later step ends the
// whole chain.
void showNextStep(QDialog &current, QDialog &next, const Interaction &interaction);
