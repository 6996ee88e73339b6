#pragma once

class QAction;
struct CommandContext;
struct TagPalette;

// Makes the openers of the element dialogs live: "<body></body>" (Command6) wraps the
// selection in the body tag, and the Tools menu's gradient text (tlGrad) puts its
// fragment in. OK puts the HTML in as one change; the close box changes nothing. The
// body opener gives the editor the focus either way; the gradient leaves it alone.
void ConnectElementDialogs(const TagPalette &palette, QAction *gradientText, const CommandContext &context);
