#include "editing/markercommands.h"

#include "editing/markermenu.h"
#include "editing/tagspans.h"
#include "platform/commandwiring.h"
#include "platform/sourceeditor.h"

#include <QAction>
#include <QMenu>
#include <QTextCharFormat>

namespace {

// Colours as the editor takes them: red + 256 * green + 65536 * blue.
constexpr int kSelectionColors[] = {0, 16711680, 255, 65280}; // black, blue, red, green

// Everything black, then every tag blue, as one pass over the whole text (a long text
// still being shown in pieces included); the last tag painted, or with none the whole
// text, stays selected. Bold, italic and underline stay as they were.
void colourTags(SourceEditor &editor)
{
    const QString text = editor.text();
    const QList<std::pair<int, int>> spans = tagSpans(text);
    QTextCharFormat black;
    black.setForeground(QColor(0, 0, 0));
    QTextCharFormat blue;
    blue.setForeground(QColor(0, 0, 255));
    editor.mergeFormatOverRanges({{0, int(text.size())}}, black);
    editor.mergeFormatOverRanges(spans, blue);
    const std::pair<int, int> selected = spans.isEmpty() ? std::pair{0, int(text.size())} : spans.last();
    editor.setSelStart(selected.first);
    editor.setSelLength(selected.second);
}

void clearDecoration(SourceEditor &editor)
{
    editor.setSelBold(false);
    editor.setSelItalic(false);
    editor.setSelUnderline(false);
    editor.setSelFontSize(0); // the control's own size, whatever it has been set to
}

} // namespace

void ConnectMarkerCommands(const MarkerMenu &marker, const CommandContext &context)
{
    SourceEditor *editor = context.editor;
    const auto live = [editor](QAction *action, std::function<void()> command) {
        connectCommand(action, *editor, FocusAfter::Unchanged, std::move(command));
    };

    for (qsizetype i = 0; i < marker.hyIroin.size(); ++i) {
        const int color = kSelectionColors[i];
        live(marker.hyIroin[i], [editor, color] { editor->setSelColor(color); });
    }
    live(marker.hjSoin[0], [editor] { editor->setSelBold(true); });
    live(marker.hjSoin[1], [editor] { editor->setSelItalic(true); });
    live(marker.hjSoin[2], [editor] { editor->setSelUnderline(true); });
    live(marker.hjSoin[3], [editor] { clearDecoration(*editor); });
    live(marker.TagColor, [editor] { colourTags(*editor); });

    const QList<QAction *> needSelection = {marker.hjIro->menuAction(), marker.hjSosyo->menuAction()};
    const auto followSelection = [editor, needSelection] {
        const bool selected = editor->selLength() > 0;
        for (QAction *action : needSelection)
            action->setEnabled(selected);
    };
    followSelection();
    QObject::connect(editor, &QPlainTextEdit::selectionChanged, marker.hyoji, followSelection);
    QObject::connect(marker.hyoji, &QMenu::aboutToShow, marker.hyoji, followSelection);
}
