#include "dialogs/dialogcommands.h"

#include "dialogs/bodyfrm.h"
#include "dialogs/framefrm.h"
#include "dialogs/frmgrad.h"
#include "dialogs/frmiframe.h"
#include "dialogs/frmlay.h"
#include "dialogs/hrfrm.h"
#include "dialogs/hyoufrm.h"
#include "dialogs/imgform.h"
#include "dialogs/marqueefrm.h"
#include "dialogs/tdfrm.h"
#include "platform/commandwiring.h"
#include "tags/insertion.h"
#include "tags/tagpalette.h"

#include <QPushButton>

void ConnectElementDialogs(const TagPalette &palette, QAction *gradientText, const CommandContext &context)
{
    SourceEditor *editor = context.editor;
    const Interaction interaction = context.interaction;
    QWidget *window = context.window;
    connectCommand(palette.Command6, *editor, FocusAfter::Editor, [=] {
        if (const std::optional<Wrap> wrap = openBodyAttributes(interaction, window))
            WrapSelection(*editor, wrap->opening, wrap->closing);
    });
    connectCommand(palette.Command21, *editor, FocusAfter::Editor, [=] {
        if (const std::optional<Wrap> wrap = openTableAttributes(interaction, window))
            WrapSelection(*editor, wrap->opening, wrap->closing);
    });
    connectCommand(palette.Command22, *editor, FocusAfter::Editor, [=] {
        if (const std::optional<Wrap> wrap = openCellAttributes(interaction, window))
            WrapSelection(*editor, wrap->opening, wrap->closing);
    });
    connectCommand(palette.Command20, *editor, FocusAfter::Editor, [=, choosePath = pathChooser(context)] {
        if (const std::optional<QString> frameset = openFrameset(interaction, window, choosePath))
            InsertFragment(*editor, *frameset);
    });
    connectCommand(palette.Command35, *editor, FocusAfter::Editor, [=, chooseColor = colorChooser(context)] {
        if (const std::optional<Wrap> wrap = openLayer(interaction, window, chooseColor))
            WrapSelection(*editor, wrap->opening, wrap->closing);
    });
    connectCommand(palette.Command8, *editor, FocusAfter::Editor, [=] {
        if (const std::optional<QString> rule = openHorizontalRule(interaction, window))
            InsertFragment(*editor, *rule);
    });
    connectCommand(palette.Command10, *editor, FocusAfter::Editor, [=, choosePath = pathChooser(context)] {
        if (const std::optional<QString> image = openImage(interaction, window, choosePath))
            InsertFragment(*editor, *image);
    });
    connectCommand(palette.Command31, *editor, FocusAfter::Editor, [=, choosePath = pathChooser(context)] {
        if (const std::optional<QString> frame = openInlineFrame(interaction, window, choosePath))
            InsertFragment(*editor, *frame);
    });
    // The marquee, like the gradient text, leaves the focus where it was.
    connectCommand(palette.Command29, *editor, FocusAfter::Unchanged, [=] {
        if (const std::optional<Wrap> wrap = openMarquee(interaction, window))
            WrapSelection(*editor, wrap->opening, wrap->closing);
    });
    // The gradient text leaves the focus where it was.
    connectCommand(gradientText, *editor, FocusAfter::Unchanged, [=] {
        if (const std::optional<QString> fragment = openGradientText(interaction, window))
            InsertFragment(*editor, *fragment);
    });
}
