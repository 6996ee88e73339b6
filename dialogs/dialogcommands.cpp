/*
 * Binds each element-dialog trigger so that choosing it runs a fresh call to its opener and, only
 * when the opener returns a value, puts that value into the source editor. The anonymous overloads
 * choose how: a Wrap result encloses the selection with its opening and closing text through
 * WrapSelection, while a QString result goes through InsertFragment. ConnectElementDialogs copies
 * the editor pointer, the interaction, the parent window and the two choosers out of the
 * CommandContext before binding, so each lambda holds its own copies.
 */
#include "dialogs/dialogcommands.h"

#include "dialogs/bodyfrm.h"
#include "dialogs/framefrm.h"
#include "dialogs/gradfrm.h"
#include "dialogs/iframefrm.h"
#include "dialogs/layerfrm.h"
#include "dialogs/hrfrm.h"
#include "dialogs/tablefrm.h"
#include "dialogs/imagefrm.h"
#include "dialogs/marqueefrm.h"
#include "dialogs/cellfrm.h"
#include "platform/commandwiring.h"
#include "tags/insertion.h"
#include "tags/tagpalette.h"

#include <QAction>
#include <QPushButton>

namespace {

// Chosen by overload resolution when the opener's optional holds a Wrap; the selection ends up
// between wrap.opening and wrap.closing.
void putIntoEditor(SourceEditor &editor, const Wrap &wrap)
{
    WrapSelection(editor, wrap.opening, wrap.closing);
}

void putIntoEditor(SourceEditor &editor, const QString &fragment)
{
    InsertFragment(editor, fragment);
}

// A button or menu item that opens a dialog and puts what it gives into the editor: a
// fragment in place of the selection, or a wrap around it. Closed, it puts in nothing.
template <typename Trigger, typename Open>
void opensDialog(Trigger *trigger, SourceEditor *editor, FocusAfter focus, Open open)
{
    // open() runs on every trigger, so each use builds and shows the dialog anew.
    connectCommand(trigger, *editor, focus, [editor, open] {
        // An empty optional, from a dialog closed without OK or from a gradient with an empty
        // text, puts nothing into the editor.
        if (const auto result = open())
            putIntoEditor(*editor, *result);
    });
}

} // namespace

void ConnectElementDialogs(const TagPalette &palette, QAction *gradientText, const CommandContext &context)
{
    SourceEditor *editor = context.editor;
    const Interaction interaction = context.interaction;
    QWidget *window = context.window;
    // Built once here and shared by value: the path chooser by the frameset, image and inline
    // frame openers, the colour chooser by the layer opener.
    const ChoosePath choosePath = pathChooser(context);
    const ChooseColor chooseColor = colorChooser(context);
    const FocusAfter toEditor = FocusAfter::Editor;
    opensDialog(palette.Command6, editor, toEditor, [=] { return openBodyAttributes(interaction, window); });
    opensDialog(palette.Command21, editor, toEditor, [=] { return openTableAttributes(interaction, window); });
    opensDialog(palette.Command22, editor, toEditor, [=] { return openCellAttributes(interaction, window); });
    opensDialog(palette.Command20, editor, toEditor, [=] { return openFrameset(interaction, window, choosePath); });
    opensDialog(palette.Command35, editor, toEditor, [=] { return openLayer(interaction, window, chooseColor); });
    opensDialog(palette.Command8, editor, toEditor, [=] { return openHorizontalRule(interaction, window); });
    opensDialog(palette.Command10, editor, toEditor, [=] { return openImage(interaction, window, choosePath); });
    opensDialog(palette.Command31, editor, toEditor, [=] { return openInlineFrame(interaction, window, choosePath); });
    // The marquee and the gradient text leave the focus where it was.
    opensDialog(palette.Command29, editor, FocusAfter::Unchanged, [=] { return openMarquee(interaction, window); });
    opensDialog(gradientText, editor, FocusAfter::Unchanged, [=] { return openGradientText(interaction, window); });
}
