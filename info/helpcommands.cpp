/*
 * Wires the Help menu's two items to windows that exist at most one at a time, each held in a
 * QPointer that clears itself when its window is deleted. showOnce makes and shows a new window
 * when that pointer is empty or the window is hidden, then raises and activates whichever one is
 * current.
 */
#include "info/helpcommands.h"

#include "info/frmabout.h"
#include "info/helpfrm.h"
#include "info/helpmenu.h"
#include "info/helppage.h"
#include "platform/sourceeditor.h"

#include <QAction>
#include <QPointer>

#include <memory>

namespace {

template <class Window>
void showOnce(QPointer<Window> &window, const std::function<Window *()> &make)
{
    // A closed window waits for its deferred deletion; the next one is new.
    if (!window || !window->isVisible()) {
        window = make();
        window->show();
    }
    window->raise();
    window->activateWindow();
}

} // namespace

void ConnectHelp(const HelpMenu &menu, const CommandContext &context, const QString &programFolder)
{
    const Interaction interaction = context.interaction;
    QWidget *owner = context.window;
    const QString page = helpPagePath(programFolder, nativePathStyle());
    // Held through shared_ptr so every copy of the command lambda sees the same pointer, the one
    // showOnce replaces.
    auto help = std::make_shared<QPointer<helpfrm>>();
    auto about = std::make_shared<QPointer<frmAbout>>();
    connectCommand(menu.mokuji, *context.editor, FocusAfter::Unchanged,
                   [=] { showOnce<helpfrm>(*help, [&] { return new helpfrm(interaction, page, owner); }); });
    connectCommand(menu.version, *context.editor, FocusAfter::Unchanged,
                   [=] { showOnce<frmAbout>(*about, [&] { return new frmAbout(owner); }); });
}
