#pragma once

#include "dialogs/gradvalue.h"
#include "platform/interaction.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QLayout;
class QPushButton;
class RgbSliderSet;
class SourceEditor;

// The gradient text dialog: a text, a start and an end colour, and a preview painted on
// the text itself. "OK" closes it accepted; the close box and Esc reject it.
class frmGrad : public QDialog {
    Q_OBJECT
public:
    explicit frmGrad(QWidget *parent = nullptr);

    // What the controls hold now.
    GradientState state() const;

    QLabel *Label1;
    SourceEditor *Text1;
    QPushButton *Command1; // "プレビュー"
    QLabel *Label2;
    QLabel *Label3;
    std::array<RgbSliderSet *, 2> sliders{}; // k = 0 start colour, k = 1 end colour
    std::array<QLabel *, 2> alllbl{};
    std::array<QPushButton *, 2> Command3{}; // "反転"
    QPushButton *Command2;                   // "OK"

    // Colours every character of Text1 as it will go out.
    void paintPreview();

private:
    QLayout *buildTextColumn(const GradientState &opening);
    QLayout *buildColorBlock(int k, const RgbChannels &initial, const QString &spokenSuffix);
    void showCode(int k);
    void keepTextSize();
};

// Shows a fresh gradient text dialog modally over parent. After "OK" with a text, the
// HTML to put in place of the editor's selection; nothing after "OK" with an empty text,
// the close box or Esc.
std::optional<QString> openGradientText(const Interaction &interaction, QWidget *parent);
