/*
 * Builds the Edit menu at the end of the menu bar and returns pointers to its submenus and items
 * in an EditMenu, which the command and state connectors later wire and enable. Items go in
 * display order, with separators after the undo pair, after the clipboard, paste, delete and
 * conversion group, after the selection pair, after the tag jumps and after focustoText and
 * mmKaku. Most items pass through notYetOffered; FilePaste, FilePasteRTF, the conversion entries,
 * focustoText and mmKaku do not.
 */
#include "editing/editmenu.h"

#include "platform/menubuilding.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

EditMenu buildEditMenu(QMenuBar *bar)
{
    EditMenu m;
    m.mmHensyu = namedMenu(bar, "mmHensyu", QStringLiteral("編集(&E)"));
    // addMenu appends, so the order in which the build functions run sets the order of the menus
    // on the bar.
    bar->addMenu(m.mmHensyu);
    m.Modosu = notYetOffered(
        namedItem(m.mmHensyu, "Modosu", QStringLiteral("元に戻す(&U)"), QKeySequence(Qt::CTRL | Qt::Key_Z)));
    m.ModoYarinao = notYetOffered(namedItem(m.mmHensyu, "ModoYarinao", QStringLiteral("やり直す(&R)")));
    m.mmHensyu->addSeparator();
    m.Cut =
        notYetOffered(namedItem(m.mmHensyu, "Cut", QStringLiteral("切り取り(&T)"), QKeySequence(Qt::CTRL | Qt::Key_X)));
    m.Copy =
        notYetOffered(namedItem(m.mmHensyu, "Copy", QStringLiteral("コピー(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C)));
    m.Cutadd = notYetOffered(
        namedItem(m.mmHensyu, "Cutadd", QStringLiteral("追加切り抜き(&W)"), QKeySequence(Qt::SHIFT | Qt::Key_F7)));
    m.Copyadd = notYetOffered(
        namedItem(m.mmHensyu, "Copyadd", QStringLiteral("追加コピー(&A)"), QKeySequence(Qt::CTRL | Qt::Key_F8)));
    // The paste submenu itself is not passed to notYetOffered, only its Paste and PasteRTF items.
    m.AppPaste = namedMenu(m.mmHensyu, "AppPaste", QStringLiteral("貼り付け(&P)"));
    m.mmHensyu->addMenu(m.AppPaste);
    m.Paste = notYetOffered(namedItem(m.AppPaste, "Paste", QStringLiteral("貼り付け(&P)")));
    m.PasteRTF = notYetOffered(namedItem(m.AppPaste, "PasteRTF", QStringLiteral("RTF形式で貼り付け(&R)")));
    m.FilePaste = namedItem(m.AppPaste, "FilePaste", QStringLiteral("ファイルから貼り付け(&F)"));
    m.FilePasteRTF = namedItem(m.AppPaste, "FilePasteRTF", QStringLiteral("ファイルから貼り付け(RTF)(&E)"));
    m.del = notYetOffered(namedItem(m.mmHensyu, "del", QStringLiteral("削除(&D)"), QKeySequence(Qt::Key_Delete)));
    m.chan = namedMenu(m.mmHensyu, "chan", QStringLiteral("変換(&H)"));
    m.mmHensyu->addMenu(m.chan);
    // The conversion submenu starts disabled through its menu action, and setEditMenuState enables
    // it while text is selected, so the entries need no state of their own.
    m.chan->menuAction()->setEnabled(false);
    // chanEntries receives these in the same order, chanLowtoUp first and chanBr last.
    const std::pair<const char *, QString> conversions[] = {
        {"chanLowtoUp", QStringLiteral("小文字→大文字(&U)")},
        {"chanUptoLow", QStringLiteral("大文字→小文字(&L)")},
        {"chanWide", QStringLiteral("半角→全角(&W)")},
        {"chanNarrow", QStringLiteral("全角→半角(&N)")},
        {"chanKatakana", QStringLiteral("ひらがな→カタカナ(&K)")},
        {"chanHiragana", QStringLiteral("カタカナ→ひらがな(&H)")},
        {"chanNotag", QStringLiteral("タグを消す(&T)")},
        {"chanBr", QStringLiteral("改行→<BR>(&B)")},
    };
    for (const auto &[name, caption] : conversions)
        m.chanEntries << namedItem(m.chan, name, caption);
    m.mmHensyu->addSeparator();
    m.SelWhole = notYetOffered(
        namedItem(m.mmHensyu, "SelWhole", QStringLiteral("すべて選択(&S)"), QKeySequence(Qt::CTRL | Qt::Key_A)));
    m.SelAll = notYetOffered(namedItem(m.mmHensyu, "SelAll", QStringLiteral("現在位置より下をすべて選択(&G)")));
    m.mmHensyu->addSeparator();
    m.jumpNext =
        notYetOffered(namedItem(m.mmHensyu, "jumpNext", QStringLiteral("次のタグへ(&N)"), QKeySequence(Qt::Key_F5)));
    m.jumpBefore =
        notYetOffered(namedItem(m.mmHensyu, "jumpBefore", QStringLiteral("前のタグへ(&B)"), QKeySequence(Qt::Key_F6)));
    m.mmHensyu->addSeparator();
    // Unlike most items, focustoText and mmKaku are not passed to notYetOffered.
    m.focustoText =
        namedItem(m.mmHensyu, "focustoText", QStringLiteral("テキストにフォーカス(&F)"), QKeySequence(Qt::Key_F2));
    m.mmKaku = namedItem(m.mmHensyu, "mmKaku", QStringLiteral("確認"), QKeySequence(Qt::Key_F4));
    m.mmHensyu->addSeparator();
    m.mmOption = notYetOffered(namedItem(m.mmHensyu, "mmOption", QStringLiteral("オプション(&O)")));
    // EditMenu holds only pointers, so copies of it, such as the one connectEditMenuState
    // captures, refer to the same menus and actions.
    return m;
}
