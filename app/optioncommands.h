#pragma once

#include "platform/commandwiring.h"

#include <QtGlobal>

#include <functional>

class QAction;
struct UndoHistory;

// The undo mode and its history as the options dialog changes them; the main window owns
// both. followItems brings Undo and Redo in the Edit menu up to date with the new mode.
struct UndoModeAccess {
    qint16 *mode = nullptr;
    UndoHistory *history = nullptr;
    std::function<void()> followItems;
};

// "オプション(&O)": the options dialog over the editor's font and the undo mode. OK sets the
// editor's whole-point size and boldness (the text stays as it is) and moves the history
// to the chosen mode.
void ConnectOptions(QAction *options, const CommandContext &context, const UndoModeAccess &undo);
