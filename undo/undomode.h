#pragma once

#include <QtGlobal>

// The undo mode setting. The numbers are the ones the settings store keeps.
enum class UndoMode : qint16 {
    Off = 0,    // no history
    Files = 1,  // "modo0.tmp" .. "modo3.tmp" in the history folder
    Memory = 2, // MemoryUndoBuffer
};
