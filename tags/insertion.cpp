/*
 * Small editing helpers: replace the selection, wrap it between two texts, or do either and move
 * the focus back to the editor.
 */
#include "tags/insertion.h"

#include "platform/sourceeditor.h"

void InsertFragment(SourceEditor &editor, const QString &fragment)
{
    editor.setSelText(fragment);
}

void WrapSelection(SourceEditor &editor, const QString &opening, const QString &closing)
{
    // The selection is read before it is replaced, so the old selection ends up between the
    // opening and closing text.
    InsertFragment(editor, opening + editor.selText() + closing);
}

void InsertPairedTag(SourceEditor &editor, const QString &opening, const QString &closing)
{
    WrapSelection(editor, opening, closing);
    // Steps the selection start back by the closing text's length, 4 for "</b>", so the caret
    // lands before the closing tag instead of after it.
    editor.setSelStart(editor.selStart() - int(closing.size()));
    editor.setFocus();
}

void InsertSingleTag(SourceEditor &editor, const QString &text)
{
    InsertFragment(editor, text);
    editor.setFocus();
}
