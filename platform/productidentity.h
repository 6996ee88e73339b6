#pragma once

#include <QPixmap>
#include <QString>

// What names the program on its splash window and in its about box.

// "Ver. " + major.minor.revision of the program.
QString versionCaption();

// The program's logo, drawn at size × size pixels.
QPixmap productLogo(int size);
