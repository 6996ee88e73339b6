#pragma once

#include "platform/commandwiring.h"

struct EditMenu;
struct UndoHistory;

// "オプション(&O)" of the Edit menu: the options dialog over the editor's font and the
// history's undo mode, both the main window's. OK sets the editor's whole-point size and
// boldness (the text stays as it is), moves the history to the chosen mode and brings
// the menu's Undo and Redo up to date with it.
void ConnectOptions(const EditMenu &edit, const CommandContext &context, UndoHistory &history);
