/*
 * Connects the Edit and Search menu actions to the source editor, and sets its Tab and right-click
 * handlers. Every action goes through connectCommand and leaves the focus where it is. Copy, cut,
 * paste, delete, and the conversions all replace the selection through InsertFragment. Clipboard
 * text is written with the platform's line breaks and read back with CR LF breaks.
 */
#include "editing/editcommands.h"

#include "editing/conversions.h"
#include "editing/editmenu.h"
#include "editing/searchmenu.h"
#include "platform/commandwiring.h"
#include "platform/crlfmodel.h"
#include "platform/rtfreader.h"
#include "platform/sourceeditor.h"
#include "platform/textencoding.h"
#include "tags/insertion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Disabling and enabling the editor again, then focusing it: the editor is left in the
// state a click into it gives.
void refocus(SourceEditor &editor)
{
    editor.setEnabled(false);
    editor.setEnabled(true);
    editor.setFocus();
}

QString clipboardText()
{
    return QApplication::clipboard()->text();
}

void setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

// Rich text on the clipboard, under the names programs put it there.
std::optional<QByteArray> clipboardRichText()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    // The formats are tried in this order, and the first one present is used.
    for (const char *format : {"text/rtf", "application/rtf", "text/richtext"}) {
        if (data->hasFormat(QLatin1String(format)))
            return data->data(QLatin1String(format));
    }
    return std::nullopt;
}

void copySelection(SourceEditor &editor, bool additive, bool cut)
{
    const QString selected = editor.selText();
    // With an empty selection the clipboard is untouched, and a cut removes nothing.
    if (selected.isEmpty())
        return;
    // The clipboard is read before it is overwritten. For example, "ab" on the clipboard and a
    // selected "c" leave "abc".
    const QString before = additive ? clipboardText() : QString();
    refocus(editor);
    setClipboardText(before + withPlatformLineBreaks(selected));
    // The selection is removed only after the clipboard holds it.
    if (cut)
        InsertFragment(editor, QString());
}

void deleteAtCaret(SourceEditor &editor)
{
    // One character, or the pair it starts (CR LF, or one outside the BMP).
    if (editor.selLength() == 0) {
        editor.setSelLength(1);
        // If a length of 1 leaves the selection empty, a pair could not be split, so 2 is tried.
        // At the end of the text both stay 0, and an empty text replaces the empty selection.
        if (editor.selLength() == 0)
            editor.setSelLength(2);
    }
    InsertFragment(editor, QString());
}

void pasteRichText(SourceEditor &editor)
{
    const std::optional<QByteArray> rtf = clipboardRichText();
    if (!rtf)
        return;
    const DecodedText decoded = decodeDocumentBytes(*rtf);
    // When the bytes cannot be decoded, the paste does nothing.
    if (decoded.ok)
        editor.setSelRichText(readRichText(decoded.text, decoded.encoding));
}

} // namespace

void ConnectEditCommands(const EditMenu &edit, const SearchMenu &search, const CommandContext &context)
{
    SourceEditor *editor = context.editor;
    // Every command goes through this wrapper, so none of them moves the focus.
    const auto live = [editor](QAction *action, std::function<void()> command) {
        connectCommand(action, *editor, FocusAfter::Unchanged, std::move(command));
    };

    live(edit.Copy, [editor] { copySelection(*editor, false, false); });
    live(edit.Copyadd, [editor] { copySelection(*editor, true, false); });
    live(edit.Cut, [editor] { copySelection(*editor, false, true); });
    live(edit.Cutadd, [editor] { copySelection(*editor, true, true); });
    live(edit.Paste, [editor] {
        // Nothing on the clipboard leaves the selection as it is.
        const QString text = clipboardText();
        if (!text.isEmpty())
            InsertFragment(*editor, withCrLfBreaks(text));
    });
    live(edit.PasteRTF, [editor] { pasteRichText(*editor); });
    live(edit.del, [editor] { deleteAtCaret(*editor); });
    live(edit.SelWhole, [editor] {
        // SelWhole starts at 0, while SelAll below keeps the current start and only sets the
        // length.
        editor->setSelStart(0);
        editor->setSelLength(int(editor->text().size()));
    });
    live(edit.SelAll, [editor] { editor->setSelLength(int(editor->text().size())); });
    live(search.SelHome, [editor] {
        editor->setSelStart(0);
        editor->ensureCursorVisible();
    });
    live(search.SelEnd, [editor] {
        // Moves the caret to the end and scrolls it into view.
        editor->setSelStart(int(editor->text().size()));
        editor->ensureCursorVisible();
    });

    // Indexed in step with edit.chanEntries, so the two orders must match.
    const TextConversion conversions[] = {
        TextConversion::LowerToUpper,    TextConversion::UpperToLower,       TextConversion::HalfToFullWidth,
        TextConversion::FullToHalfWidth, TextConversion::HiraganaToKatakana, TextConversion::KatakanaToHiragana,
        TextConversion::RemoveTags,      TextConversion::LineBreaksToBr,
    };
    for (qsizetype i = 0; i < edit.chanEntries.size(); ++i) {
        const TextConversion conversion = conversions[i];
        live(edit.chanEntries[i],
             [editor, conversion] { InsertFragment(*editor, convertText(conversion, editor->selText())); });
    }

    // Tab puts four spaces in place of the selection; the key goes no further.
    editor->setKeyPressHandler([editor](const QKeyEvent &key) {
        // Only a plain Tab in a writable editor is taken; Shift+Tab and other keys return false
        // and get the editor's own handling.
        if (key.key() != Qt::Key_Tab || key.modifiers() != Qt::NoModifier || editor->isReadOnly())
            return false;
        InsertFragment(*editor, QStringLiteral("    "));
        return true;
    });
    // A right click shows the Edit menu at the mouse; the selection stays.
    QMenu *menu = edit.mmHensyu;
    const Interaction interaction = context.interaction;
    editor->setMousePressHandler([editor, menu, interaction](const QMouseEvent &press) {
        // Other buttons return false, so the editor handles them as usual.
        if (press.button() != Qt::RightButton)
            return false;
        Q_EMIT menu->aboutToShow(); // brings every item up to date first
        // The editor is refocused before the menu opens.
        refocus(*editor);
        interaction.popupMenu(*menu, press.globalPosition().toPoint());
        return true;
    });
}
