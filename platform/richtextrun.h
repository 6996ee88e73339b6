#pragma once

#include <QString>

// One run of formatted text for the editor's selected-rich-text operation.
struct RichTextRun {
    QString text;  // CR LF line breaks, like the editor text
    int color = 0; // R + 256*G + 65536*B
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double pointSize = 0; // 0: the control's own size
};
