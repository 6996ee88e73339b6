#pragma once

#include <QString>

#include <array>

// How a frame's size is meant: the number in percent, the number in pixels, or all the room
// the other frames leave.
enum class FrameSizeUnit { Percent, Pixels, Rest };

// One frame's group: its size field, its unit and the page it shows.
struct FrameState {
    QString size;                                // Text1(i)
    FrameSizeUnit unit = FrameSizeUnit::Percent; // Option3(i), Option4(i), Option5(i)
    QString content;                             // Text2(i)
};

// What the frameset dialog holds, control by control; the defaults are the dialog's state
// when it opens.
struct FramesetState {
    bool rows = true; // Option1 "縦に分割" (frames one above the other); otherwise Option2, cols
    // Frame2(i)
    std::array<FrameState, 3> frames{{{QStringLiteral("50"), FrameSizeUnit::Percent, QString()},
                                      {QStringLiteral("25"), FrameSizeUnit::Percent, QString()},
                                      {QStringLiteral("50"), FrameSizeUnit::Percent, QString()}}};
    bool third = false; // Check1
};

// The frame's entry in the size list: the number and "%", the number alone, or "*".
QString frameSize(const FrameState &frame);

// The whole element: "<frameset rows=" (or " cols=") with the sizes joined by commas, then
// one indented "<frame src=..>" line per frame, then "</frameset>", lines joined by CR LF and
// none after the last. The third frame counts only while ticked. Texts go in bare and as
// typed.
QString framesetText(const FramesetState &state);
