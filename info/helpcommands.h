#pragma once

#include "platform/commandwiring.h"

#include <QString>

struct HelpMenu;

// "目次(&P)" (F1) opens the help viewer on the program folder's help pages and
// "バージョン情報(&A)" the about box. Each is one window: asked for again while it is
// open, it comes to the front; once closed, it opens afresh. Both belong to the main
// window and end with it.
void ConnectHelp(const HelpMenu &menu, const CommandContext &context, const QString &programFolder);
