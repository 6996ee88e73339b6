#pragma once

class QAction;
struct CommandContext;
struct TagPalette;

// Makes the openers of the element dialogs live: "<body></body>" (Command6), "表"
// (Command21), "セル" (Command22) and "レイヤー" (Command35) wrap the selection in their
// tags; "フレーム" (Command20), "水平線" (Command8) and the Tools menu's gradient text
// (tlGrad) put their fragment in place of it. OK puts the HTML in as one
// change; the close box changes nothing. The palette's openers give the editor the
// focus either way; the gradient leaves it alone.
void ConnectElementDialogs(const TagPalette &palette, QAction *gradientText, const CommandContext &context);
