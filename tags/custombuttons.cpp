/*
 * Wires the palette's user-defined buttons to the editor: each paired button wraps the selection
 * in the texts of its two line edits, and the single button inserts its own text.
 */
#include "tags/custombuttons.h"

#include "platform/commandwiring.h"
#include "platform/sourceeditor.h"
#include "tags/insertion.h"
#include "tags/tagpalette.h"

#include <QLineEdit>
#include <QPushButton>

void ConnectCustomButtons(const TagPalette &palette, SourceEditor &editor)
{
    SourceEditor *target = &editor;
    // Text1 and Text3 are indexed by the same i, so each needs an entry for every Command25
    // button; their texts are read at click time.
    for (qsizetype i = 0; i < palette.Command25.size(); ++i) {
        QLineEdit *opening = palette.Text1[i];
        QLineEdit *closing = palette.Text3[i];
        connectCommand(palette.Command25[i], editor, FocusAfter::Editor, [target, opening, closing] {
            // Unlike the paired-tag buttons the caret stays after the closing text.
            WrapSelection(*target, opening->text(), closing->text());
        });
    }
    QLineEdit *single = palette.Text4;
    connectCommand(palette.Command26, editor, FocusAfter::Editor,
                   [target, single] { InsertFragment(*target, single->text()); });
}
