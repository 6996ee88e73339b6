#pragma once

#include <QString>
#include <QStringList>

// What the installer tells the user, in Japanese throughout.

// Why a file operation failed: the program's own words for the usual causes, the
// system's text for anything else.
QString setupReason(int error);

// "次のファイルは既にあります。置き換えますか？" over the files, each on its own line;
// a long list ends in how many more there are.
QString replaceQuestion(const QStringList &files);
