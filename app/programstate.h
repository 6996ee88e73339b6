#pragma once

#include <QString>

// Variables every window of the program shares.
struct ProgramState {
    QString DocumentPath; // full path of the document; the untitled one is "tmp.htm" in the program folder
};
