#pragma once

class QAction;
struct CommandContext;
struct TagPalette;

// Makes the openers of the element dialogs live: "<body></body>" (Command6), "表"
// (Command21), "セル" (Command22), "レイヤー" (Command35) and "ﾏｰｷｰ" (Command29) wrap the
// selection in their tags; "フレーム" (Command20), "水平線" (Command8), "画像"
// (Command10), "フローティングフレーム" (Command31) and the Tools menu's gradient text
// (tlGrad) put their fragment in place of it. OK puts the HTML in as one change; the
// close box changes nothing. The openers give the editor the focus either way, but for
// the marquee and the gradient, which leave it alone.
void ConnectElementDialogs(const TagPalette &palette, QAction *gradientText, const CommandContext &context);
