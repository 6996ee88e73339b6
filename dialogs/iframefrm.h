#pragma once

#include "dialogs/iframevalue.h"
#include "dialogs/tickedrow.h"
#include "platform/commandwiring.h"
#include "platform/interaction.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The inline frame dialog ("フローティングフレーム"): the page path, which "参照" fills from
// the link path chooser, the frame name, a ticked alignment row and the frame's width and
// height. The alignment list opens on its first item and always keeps one chosen. "OK"
// closes it with its state; the close box and Esc give nothing. There is no default button,
// so Enter in a field presses neither "OK" nor "参照".
class frmIframe : public QDialog {
    Q_OBJECT
public:
    explicit frmIframe(ChoosePath choosePath, QWidget *parent = nullptr);

    // What the controls hold now.
    InlineFrameState state() const;

    QLabel *lblSrc; // "HTMLファイルのパス"
    QLineEdit *txtSrc;
    QPushButton *Command2; // "参照"
    QLabel *lblName;       // "フレーム名"
    QLineEdit *txtName;
    TickedRow alignRow; // chkAlign + lstAlign
    QLabel *lblWidth;     // "幅"
    QLineEdit *txtWidth;
    QLabel *lblHeight; // "高さ"
    QLineEdit *txtHeight;
    QPushButton *Command1; // "OK"

private:
    ChoosePath m_choosePath;
};

// Shows a fresh inline frame dialog modally over parent; "参照" opens the link path chooser
// through choosePath. After "OK" the iframe start tag (several lines, no end tag) that
// replaces the selection; nothing after the close box or Esc. The opener puts it in with
// InsertFragment, which leaves the caret after ">", and gives the editor the focus
// whichever way the dialog closed.
std::optional<QString> openInlineFrame(const Interaction &interaction, QWidget *parent, ChoosePath choosePath);
