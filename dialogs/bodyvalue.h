#pragma once

#include "dialogs/wrap.h"

#include <QString>

#include <array>

// One colour row: whether its box is ticked and the six digits in its field, as typed.
struct BodyColorRow {
    bool ticked = false;
    QString code;
};

// What the body attributes dialog holds, control by control; the defaults are the dialog's
// state when it opens.
struct BodyState {
    // chk(i) and bgtxt(i), in the order of bodyColorAttributes().
    std::array<BodyColorRow, 5> colors{{{false, QStringLiteral("000000")},
                                        {false, QStringLiteral("FFFFFF")},
                                        {false, QStringLiteral("0000FF")},
                                        {false, QStringLiteral("FF0000")},
                                        {false, QStringLiteral("FF00FF")}}};
    bool backgroundImage = false; // Check1
    QString imagePath;            // Text1
    bool watermark = false;       // Check2; written only together with the image
};

// The attribute of each colour row: bgcolor, text, link, alink, vlink.
const std::array<QString, 5> &bodyColorAttributes();

// The start tag: "<body", then each ticked colour as name="#digits" in row order, then
// background="path" and, with it only, bgproperties="fixed", then ">". Texts go in as
// typed: nothing is trimmed, checked or changed in case.
QString bodyStartTag(const BodyState &state);

// What wraps the selection: the start tag and CR LF before it, CR LF and "</body>" after
// it, so an empty selection leaves one empty line between the tags.
Wrap bodyWrap(const BodyState &state);
