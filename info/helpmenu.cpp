/*
 * Builds the Help menu at the menu bar's end with its two items; each goes through notYetOffered,
 * and connectCommand enables it once wired.
 */
#include "info/helpmenu.h"

#include "platform/menubuilding.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

HelpMenu buildHelpMenu(QMenuBar *bar)
{
    HelpMenu m;
    m.help = namedMenu(bar, "help", QStringLiteral("ヘルプ(&?)"));
    bar->addMenu(m.help);
    m.mokuji = notYetOffered(namedItem(m.help, "mokuji", QStringLiteral("目次(&P)"), QKeySequence(Qt::Key_F1)));
    m.version = notYetOffered(namedItem(m.help, "version", QStringLiteral("バージョン情報(&A)")));
    return m;
}
