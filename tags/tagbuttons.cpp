#include "tags/tagbuttons.h"

#include "platform/commandwiring.h"
#include "platform/sourceeditor.h"
#include "tags/insertion.h"
#include "tags/tagpalette.h"
#include "tags/tagtables.h"

#include <QPushButton>

// Connects each paired-tag and single-insert button to insert the table entry with the same index.
// The entry is looked up when the button is clicked.
void ConnectTagButtons(const TagPalette &palette, SourceEditor &editor, const TagTables &tables)
{
    SourceEditor *target = &editor;
    // Pointers are captured, not copies, so tables filled later are seen; the tables and the
    // editor must outlive the buttons.
    const TagTables *source = &tables;
    for (int i = 0; i < palette.Command1.size(); ++i) {
        connectCommand(palette.Command1[i], editor, FocusAfter::Editor, [target, source, i] {
            // In each row of the paired table, element 0 is the opening text and element 1 the
            // closing text.
            InsertPairedTag(*target, source->PairedTagTable[i][0], source->PairedTagTable[i][1]);
        });
    }
    for (int i = 0; i < palette.Command4.size(); ++i) {
        connectCommand(palette.Command4[i], editor, FocusAfter::Editor,
                       [target, source, i] { InsertSingleTag(*target, source->SingleInsertTable[i]); });
    }
}
