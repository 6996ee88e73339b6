/*
 * Wires find, find next, the replace window and the tag jumps to the editor through
 * connectCommand. ConnectSearchCommands shares one SearchState between its lambdas: the find
 * prompt writes SearchText and find next reads it, while the replace command keeps at most one
 * TikanFrm through a QPointer, which becomes null once the window is deleted on close.
 * openReplaceWindow connects the window's three working buttons to windowFindNext, windowReplace
 * and windowReplaceAll, and each of these works on the editor's current selection.
 */
#include "editing/searchcommands.h"

#include "editing/editmenu.h"
#include "editing/search.h"
#include "editing/searchmenu.h"
#include "editing/tikanfrm.h"
#include "platform/commandwiring.h"
#include "platform/sourceeditor.h"
#include "tags/insertion.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

struct SearchState {
    QString SearchText;       // the last answer to the find prompt; empty after Cancel
    QPointer<TikanFrm> tikan; // the replace window while it is open
};

const QString notFound = QStringLiteral("検索文字列は見つかりませんでした。");

void tell(const Interaction &interaction, QWidget *over, const QString &text)
{
    interaction.message(over, MessageRequest{QStringLiteral("Velquin"), text});
}

void select(SourceEditor &editor, TextSpan span)
{
    editor.setSelStart(int(span.start));
    editor.setSelLength(int(span.length));
    editor.ensureCursorVisible();
}

// From the end of the selection on. On a miss the caret is left at that end with
// nothing selected.
bool findNext(SourceEditor &editor, const QString &needle)
{
    // Starting at the selection's end makes a repeated find skip the occurrence it has just
    // selected.
    const int from = editor.selStart() + editor.selLength();
    if (const std::optional<TextSpan> span = findFrom(editor.text(), needle, from)) {
        select(editor, *span);
        return true;
    }
    editor.setSelStart(from);
    return false;
}

// The editor shows its selection in the active colours even while the replace window is
// the active one, so what the window found stays visible.
void keepSelectionVisible(SourceEditor &editor)
{
    QPalette palette = editor.palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setBrush(QPalette::Inactive, role, palette.brush(QPalette::Active, role));
    editor.setPalette(palette);
}

// The replace window's find next: after a miss the next search starts from the top.
bool windowFindNext(SourceEditor &editor, TikanFrm &window, const Interaction &interaction)
{
    if (findNext(editor, window.Text1->text()))
        return true;
    tell(interaction, &window, notFound);
    editor.setSelStart(0);
    return false;
}

void windowReplace(SourceEditor &editor, TikanFrm &window, const Interaction &interaction)
{
    const QString needle = window.Text1->text();
    if (needle.isEmpty())
        return;
    // When the selection already equals the search string, as after a find next, it is replaced at
    // once; otherwise the next occurrence is found first, and a miss replaces nothing.
    if (editor.selText() != needle && !windowFindNext(editor, window, interaction))
        return;
    InsertFragment(editor, window.Text2->text());
    editor.ensureCursorVisible();
}

// One change for the whole run, so the preview refreshes once and one undo step takes
// it all back.
void windowReplaceAll(SourceEditor &editor, TikanFrm &window, const Interaction &interaction)
{
    editor.setSelStart(0);
    const QString text = editor.text();
    const ReplacedText replaced = replaceAll(text, window.Text1->text(), window.Text2->text());
    // With no occurrence the text is left as it was and only the caret moves to the top, and the
    // closing message appears either way.
    if (replaced.count > 0) {
        editor.setSelLength(int(text.size()));
        InsertFragment(editor, replaced.text);
        editor.setSelStart(int(replaced.caret));
    }
    editor.ensureCursorVisible();
    tell(interaction, &window, QStringLiteral("置換は終了しました。"));
}

TikanFrm *openReplaceWindow(SourceEditor &editor, const CommandContext &context)
{
    // The window is parented to the main window and deletes itself on close, so the next tikan
    // command builds a new one.
    auto *window = new TikanFrm(context.window);
    const Interaction interaction = context.interaction;
    // Before its command runs, each button copies the active highlight colours to the inactive
    // group, then calls the command with the editor and this window.
    const auto wire = [&editor, window](QPushButton *button, auto command) {
        connectCommand(button, editor, FocusAfter::Unchanged, [&editor, window, command] {
            keepSelectionVisible(editor);
            command(editor, *window);
        });
    };
    wire(window->Command1, [interaction](SourceEditor &e, TikanFrm &w) { windowFindNext(e, w, interaction); });
    wire(window->Command3, [interaction](SourceEditor &e, TikanFrm &w) { windowReplace(e, w, interaction); });
    wire(window->Command4, [interaction](SourceEditor &e, TikanFrm &w) { windowReplaceAll(e, w, interaction); });
    return window;
}

} // namespace

void ConnectSearchCommands(const EditMenu &edit, const SearchMenu &search, const CommandContext &context)
{
    SourceEditor *editor = context.editor;
    QWidget *window = context.window;
    const Interaction interaction = context.interaction;
    // The state is shared so that every command lambda, each capturing by value, sees the same
    // SearchText and the same window.
    const auto state = std::make_shared<SearchState>();
    const auto wire = [editor](QAction *action, FocusAfter focus, std::function<void()> command) {
        connectCommand(action, *editor, focus, std::move(command));
    };

    QAction *nextkensaku = search.nextkensaku;
    wire(search.kensaku, FocusAfter::Editor, [=] {
        const std::optional<QString> answer =
            interaction.prompt(window, PromptRequest{QStringLiteral("Velquin"),
                                                     QStringLiteral("検索文字列を入力してください:"), QString()});
        // After Cancel the search string is empty, and findFrom matches an empty needle at 0 with
        // length 0, so the find selects nothing and still enables find next.
        state->SearchText = answer.value_or(QString());
        if (const std::optional<TextSpan> span = findFrom(editor->text(), state->SearchText, 0)) {
            select(*editor, *span);
            nextkensaku->setEnabled(true);
        } else {
            tell(interaction, window, notFound);
        }
    });
    wire(nextkensaku, FocusAfter::Editor, [=] {
        if (!findNext(*editor, state->SearchText))
            tell(interaction, window, notFound);
    });
    nextkensaku->setEnabled(false); // offered from the first find that succeeds

    wire(search.tikan, FocusAfter::Unchanged, [=] {
        // The caret goes to the top before the window shows, so the window's first find next
        // searches from there.
        editor->setSelStart(0);
        editor->ensureCursorVisible();
        if (!state->tikan)
            state->tikan = openReplaceWindow(*editor, context);
        state->tikan->show();
        state->tikan->raise();
        state->tikan->activateWindow();
    });

    wire(edit.jumpNext, FocusAfter::Editor, [editor] {
        // The forward jump searches from the selection's end, so repeated jumps step from tag to
        // tag, while the backward jump looks before the selection's start.
        if (const std::optional<TextSpan> tag = nextTag(editor->text(), editor->selStart() + editor->selLength()))
            select(*editor, *tag);
    });
    wire(edit.jumpBefore, FocusAfter::Editor, [editor] {
        if (const std::optional<TextSpan> tag = previousTag(editor->text(), editor->selStart()))
            select(*editor, *tag);
    });
}
