/*
 * Adds the Tools menu at the end of the menu bar with three items, each named for lookup and
 * passed through notYetOffered before it is stored.
 */
#include "wizards/toolsmenu.h"

#include "platform/menubuilding.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

ToolsMenu buildToolsMenu(QMenuBar *bar)
{
    ToolsMenu m;
    m.tools = namedMenu(bar, "tools", QStringLiteral("ツール(&O)"));
    bar->addMenu(m.tools);
    m.tlHyou = notYetOffered(namedItem(m.tools, "tlHyou", QStringLiteral("表ウィザード(&T)")));
    m.tlImap = notYetOffered(namedItem(m.tools, "tlImap", QStringLiteral("イメージマップ(&I)")));
    m.tlGrad = notYetOffered(namedItem(m.tools, "tlGrad", QStringLiteral("グラデーション文字(&G)")));
    return m;
}
