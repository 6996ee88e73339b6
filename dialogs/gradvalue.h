#pragma once

#include "dialogs/colorcode.h"

#include <QList>
#include <QString>

// What the gradient text dialog holds; the defaults are the dialog as it opens.
struct GradientState {
    QString text = QStringLiteral("Sample Text"); // Text1
    RgbChannels start{255, 255, 255};             // set 0, the first character
    RgbChannels end{0, 0, 0};                     // set 1, the last character
};

// One character of the text as the gradient counts it: where it stands in the text (in
// UTF-16 units, as the editor counts positions) and whether it is a line break.
struct GradientCharacter {
    qsizetype start = 0;
    qsizetype length = 1;
    bool lineBreak = false;

    friend bool operator==(const GradientCharacter &, const GradientCharacter &) = default;
};

// The characters of a text: one per code point, except that CR LF is one line break, and
// a lone CR, a lone LF and U+2029 are each one line break too. A lone surrogate is a
// character of its own.
QList<GradientCharacter> gradientCharacters(const QString &text);

// Channel of character index out of last + 1: (end - start) / last * index + start in
// double, then to the nearest integer with halves to the even one. last is at least 1.
int gradientChannel(int start, int end, qsizetype last, qsizetype index);

// The colour of character index out of last + 1, channel by channel; with last 0, the
// start colour.
RgbChannels gradientColor(const GradientState &state, qsizetype last, qsizetype index);

// The colour as the editor takes it: red + 256 * green + 65536 * blue.
int editorColor(const RgbChannels &channels);

// The HTML of the text: empty for an empty text; for one character
// <font color=#RRGGBB>c</font> in the start colour with nothing after it; otherwise one
// such element per character, each followed by CR LF. A line break goes out as CR LF
// inside its own element, whatever break the text held.
QString gradientHtml(const GradientState &state);
