/*
 * Adds the Tag menu at the end of the menu bar, with its two submenus created empty and disabled.
 * FillTagMenus later fills both submenus and enables them.
 */
#include "tags/tagmenu.h"

#include "platform/menubuilding.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TagMenu buildTagMenu(QMenuBar *bar)
{
    TagMenu m;
    m.TagS = namedMenu(bar, "TagS", QStringLiteral("タグ(&T)"));
    bar->addMenu(m.TagS);
    m.tSyu = namedMenu(m.TagS, "tSyu", QStringLiteral("終タグのあるタグ(&N)"));
    m.TagS->addMenu(m.tSyu);
    m.tTan = namedMenu(m.TagS, "tTan", QStringLiteral("終タグのないタグ(&E)"));
    m.TagS->addMenu(m.tTan);
    // Filled from the tag tables once those are built.
    m.tSyu->menuAction()->setEnabled(false);
    m.tTan->menuAction()->setEnabled(false);
    return m;
}
