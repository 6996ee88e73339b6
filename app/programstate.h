#pragma once

#include <QString>

// Variables every window of the program shares.
struct ProgramState {
    qint16 UndoMode = 1;  // 0 no undo, 1 history in files, 2 history in memory
};
