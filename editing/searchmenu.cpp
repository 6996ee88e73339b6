/*
 * Builds the Search menu at the end of the menu bar with find, find next and replace, a separator,
 * then SelHome and SelEnd, each passed through notYetOffered and returned in a SearchMenu.
 */
#include "editing/searchmenu.h"

#include "platform/menubuilding.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

SearchMenu buildSearchMenu(QMenuBar *bar)
{
    SearchMenu m;
    m.kennado = namedMenu(bar, "kennado", QStringLiteral("検索(&S)"));
    bar->addMenu(m.kennado);
    m.kensaku =
        notYetOffered(namedItem(m.kennado, "kensaku", QStringLiteral("検索(&F)"), QKeySequence(Qt::CTRL | Qt::Key_F)));
    // ConnectSearchCommands disables nextkensaku again until a find succeeds.
    m.nextkensaku =
        notYetOffered(namedItem(m.kennado, "nextkensaku", QStringLiteral("次を検索(&P)"), QKeySequence(Qt::Key_F3)));
    m.tikan =
        notYetOffered(namedItem(m.kennado, "tikan", QStringLiteral("置換(&R)"), QKeySequence(Qt::CTRL | Qt::Key_R)));
    m.kennado->addSeparator();
    m.SelHome = notYetOffered(
        namedItem(m.kennado, "SelHome", QStringLiteral("ファイルの先頭(&H)"), QKeySequence(Qt::CTRL | Qt::Key_H)));
    m.SelEnd = notYetOffered(
        namedItem(m.kennado, "SelEnd", QStringLiteral("ファイルの最後(&E)"), QKeySequence(Qt::CTRL | Qt::Key_E)));
    return m;
}
