#pragma once

class QAction;
struct CommandContext;
struct TagPalette;

// Makes the openers of the element dialogs live: "<body></body>" (Command6), "表"
// (Command21) and "セル" (Command22) wrap the selection in their tags, and the Tools
// menu's gradient text (tlGrad) puts its fragment in. OK puts the HTML in as one
// change; the close box changes nothing. The palette's openers give the editor the
// focus either way; the gradient leaves it alone.
void ConnectElementDialogs(const TagPalette &palette, QAction *gradientText, const CommandContext &context);
