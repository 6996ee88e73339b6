#pragma once

#include "platform/pathrules.h"

#include <QString>

// The help start page: "help.htm" in the folder "help" of the program folder, joined by
// the program folder's rule (a drive root gets no second separator).
QString helpPagePath(const QString &programFolder, PathStyle style);
