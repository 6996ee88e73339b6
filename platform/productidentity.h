#pragma once

#include <QPixmap>
#include <QString>

// What names the program on its splash window and in its about box.

// "Ver. " + major.minor.revision of the program.
QString versionCaption();

// "Velquin " + the version, as the command line's "--version" prints it.
QString versionLine();

// The program's logo, drawn at size × size pixels.
QPixmap productLogo(int size);
