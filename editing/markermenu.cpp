/*
 * Builds the Marker menu at the end of the menu bar, with a colour submenu of four items, a
 * decoration submenu of four items and the TagColor item, all returned in a MarkerMenu for
 * ConnectMarkerCommands to wire.
 */
#include "editing/markermenu.h"

#include "platform/menubuilding.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MarkerMenu buildMarkerMenu(QMenuBar *bar)
{
    MarkerMenu m;
    m.hyoji = namedMenu(bar, "hyoji", QStringLiteral("マーカー(&V)"));
    bar->addMenu(m.hyoji);
    m.hjIro = namedMenu(m.hyoji, "hjIro", QStringLiteral("色(&C)"));
    m.hyoji->addMenu(m.hjIro);
    // Both submenus start disabled through their menu actions, and ConnectMarkerCommands enables
    // them while text is selected.
    m.hjIro->menuAction()->setEnabled(false);
    const QString colours[] = {QStringLiteral("黒(&B)"), QStringLiteral("青(&L)"), QStringLiteral("赤(&R)"),
                               QStringLiteral("緑(&G)")};
    for (int i = 0; i < 4; ++i)
        m.hyIroin << namedItem(m.hjIro, QStringLiteral("hyIroin(%1)").arg(i), colours[i]);
    m.hjSosyo = namedMenu(m.hyoji, "hjSosyo", QStringLiteral("装飾(&S)"));
    m.hyoji->addMenu(m.hjSosyo);
    m.hjSosyo->menuAction()->setEnabled(false);
    const QString decorations[] = {QStringLiteral("ボールド(&B)"), QStringLiteral("イタリック(&I)"),
                                   QStringLiteral("下線(&U)"), QStringLiteral("装飾のクリアー(&C)")};
    for (int i = 0; i < 4; ++i)
        m.hjSoin << namedItem(m.hjSosyo, QStringLiteral("hjSoin(%1)").arg(i), decorations[i]);
    m.TagColor = notYetOffered(namedItem(m.hyoji, "TagColor", QStringLiteral("タグに色をつける(&T)")));
    return m;
}
