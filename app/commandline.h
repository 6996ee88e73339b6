#pragma once

#include <QString>
#include <QStringList>

// "--version" or "--help" as the whole command line is answered on the terminal before
// any window or the web engine starts; any other command line names a document.
enum class StartRequest { Window, Version, Help };

// The arguments without the program's name.
StartRequest startRequest(const QStringList &arguments);

// A short usage in Japanese, ending in a line break.
QString usageText();
