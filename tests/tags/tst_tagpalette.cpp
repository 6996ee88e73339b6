/*
 * Builds the tag palette into a bare window the way the main window sets it up, then checks each
 * control by object name. For each control it checks where it sits (a tab page, the bars or
 * elsewhere), its caption and tooltip, whether it is enabled, and what a click does to the editor.
 * initTestCase creates the window, editor, palette and tables once, and every test shares them.
 * The tests therefore see one another's leftovers, such as the current tab and the text typed into
 * the custom boxes. Expected captions, tooltips and inserted texts come from expectedtags.h,
 * indexed by the same numbers as the palette's Command1 and Command4 arrays.
 */
#include "expectedtags.h"
#include "platform/sourceeditor.h"
#include "tags/palettewidgets.h"
#include "tags/tagbuttons.h"
#include "tags/tagpalette.h"
#include "tags/tagtables.h"

#include <QFontInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

namespace {

// Where a control is: the tab number (1 to 8) of the page that holds it, 0 on the bars,
// -1 elsewhere.
int placeOf(const TagPalette &palette, const QWidget *widget)
{
    // Pages are searched before the bars, and the result is the page index plus one, which leaves
    // 0 free for the bars; a control on the third page gives 3.
    for (int i = 0; i < palette.SSTab1->count(); ++i) {
        if (palette.SSTab1->widget(i)->isAncestorOf(widget))
            return i + 1;
    }
    // Controls outside both the pages and the bars, such as the editor, give -1.
    return palette.bars->isAncestorOf(widget) ? 0 : -1;
}

// Collects the item texts in row order, so a whole list can be compared in one QCOMPARE.
QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

} // namespace

// The palette as the main window sets it up: the tab widget at its design size
// (9375 x 1065 twips), the bars below it, the editor below them.
class TestTagPalette : public QObject {
    Q_OBJECT

private:
    // Owns the whole widget tree; the tab widget, the bars and the editor are Qt children of it
    // and are deleted with it.
    std::unique_ptr<QWidget> window;
    SourceEditor *editor = nullptr;
    // Filled by BuildTagPalette in initTestCase; the tests compare found controls against its tab
    // widget, bars and button arrays.
    TagPalette palette;
    // Filled once by FillTagTables in initTestCase and then passed to ConnectTagButtons.
    TagTables tables;

    // The one control of that name anywhere in the window.
    template <typename T>
    T *unique(const QString &name)
    {
        // Returns null both when nothing matches and when the name is used more than once, so a
        // QVERIFY on the result also catches duplicate object names.
        const QList<T *> found = window->findChildren<T *>(name);
        return found.size() == 1 ? found.first() : nullptr;
    }

    // Clicks a table button with "y" selected in "xyz"; the text, caret and focus after it.
    void verifyClick(QPushButton *button, int tab, const QString &expected, int caret)
    {
        // Tab 0 is the bars, which are always on screen; a button on a page has its page brought
        // forward before the click.
        if (tab > 0)
            palette.SSTab1->setCurrentIndex(tab - 1);
        // Selecting the middle character leaves one known character on each side, so the expected
        // text always starts with x and ends with z.
        editor->setText(QStringLiteral("xyz"));
        editor->setSelStart(1);
        editor->setSelLength(1);
        // Focus is moved off the editor first, so the final focus check proves that the click
        // itself hands focus back.
        palette.SSTab1->setFocus();
        // The spy is created after the text and selection are set, so only the click's own edit is
        // counted, and it must be exactly one.
        QSignalSpy changes(editor, &SourceEditor::changed);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(editor->text(), expected);
        QCOMPARE(editor->selStart(), caret);
        QCOMPARE(editor->selLength(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(window->focusWidget(), editor);
    }

    // A layout short of room squeezes its controls over each other rather than past the
    // edge, so both are checked.
    void verifyApart(QWidget *area)
    {
        // Only direct children are compared; controls nested inside a child widget are covered
        // only through that child's rectangle.
        const QList<QWidget *> controls = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect at = controls[i]->geometry();
            // Child geometry is in the area's coordinates and rect() starts at 0,0, so contains()
            // means the control lies wholly inside.
            QVERIFY2(area->rect().contains(at), qPrintable(controls[i]->objectName()));
            // Each pair is tested once; controls that only touch edge to edge pass, because
            // QRect::intersects needs a shared pixel.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QVERIFY2(!at.intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + QStringLiteral(" and ") + controls[j]->objectName()));
            }
        }
    }

    void showPage(int tab)
    {
        palette.SSTab1->setCurrentIndex(tab - 1);
        // Lets the tab widget show and lay out the new page before positions or events depend on
        // it.
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        window = std::make_unique<QWidget>();
        window->resize(628, 300);
        auto *tabs = new QTabWidget(window.get());
        tabs->setObjectName(QStringLiteral("SSTab1"));
        // The design size in twips divided by 15 gives pixels: 9375 / 15 = 625 and 1065 / 15 = 71.
        tabs->setGeometry(0, 0, 625, 71);
        palette = BuildTagPalette(tabs, window.get());
        // The bars start at the tab widget's bottom edge (y 71), and the editor starts 33 pixels
        // lower, at y 104.
        palette.bars->move(0, 71);
        editor = new SourceEditor(window.get());
        editor->setGeometry(0, 104, 300, 150);
        FillTagTables(tables);
        // The buttons are tied to this editor and the filled tables, so the click tests read their
        // effect from editor.
        ConnectTagButtons(palette, *editor, tables);
        window->show();
        // Waits until the window is really on screen, so geometry, focus and tooltips in the tests
        // reflect a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void tabs();
    void pairedButtons_data();
    void pairedButtons();
    void singleButtons_data();
    void singleButtons();
    void order_data();
    void order();
    void laterControls_data();
    void laterControls();
    void counterCaptions_data();
    void counterCaptions();
    void customCaptions_data();
    void customCaptions();
    void lists();
    void literalToolTips_data();
    void literalToolTips();
    void fitsItsSpace();
};

void TestTagPalette::tabs()
{
    // Each caption ends in an access key from &1 to &8, matching the tab numbers that placeOf
    // returns.
    const QStringList expected{"文字修飾(&1)", "改行･段落(&2)", "文書構造(&3)", "挿入(&4)",
                               "表/ﾌﾚｰﾑ(&5)",  "フォーム(&6)",  "ｶｽﾀﾏｲｽﾞ(&7)",  "ｽﾀｲﾙｼｰﾄ(&8)"};
    QStringList captions;
    for (int i = 0; i < palette.SSTab1->count(); ++i)
        captions << palette.SSTab1->tabText(i);
    QCOMPARE(captions, expected);
}

void TestTagPalette::pairedButtons_data()
{
    QTest::addColumn<int>("row");
    // One row for each of the 40 paired-tag buttons, Command1(0) to Command1(39).
    for (int row = 0; row < 40; ++row)
        QTest::addRow("Command1(%d)", row) << row;
}

// Found by name on its tab with its caption and tooltip; a click wraps the selection and
// leaves the caret before the closing text, in the focused editor.
void TestTagPalette::pairedButtons()
{
    QFETCH(int, row);
    const ExpectedPairedTag &want = expectedPairedTags[row];
    QPushButton *button = unique<QPushButton>(QStringLiteral("Command1(%1)").arg(row));
    QVERIFY(button);
    // The button found by name must also be the one stored at that index, so names and array slots
    // agree.
    QCOMPARE(button, palette.Command1[row]);
    QCOMPARE(placeOf(palette, button), want.tab);
    QCOMPARE(button->text(), QString::fromUtf8(want.caption));
    QCOMPARE(button->toolTip(), QString::fromUtf8(want.tooltip));
    QVERIFY(button->isEnabled());
    const QString opening = QString::fromUtf8(want.opening);
    // The selected "y" ends up between the opening and closing texts, and the caret sits just
    // before the closing text; for a 3-character opening the caret is 1 + 3 + 1 = 5.
    verifyClick(button, want.tab, QStringLiteral("x") + opening + u'y' + QString::fromUtf8(want.closing) + u'z',
                1 + int(opening.size()) + 1);
}

void TestTagPalette::singleButtons_data()
{
    QTest::addColumn<int>("entry");
    // One row for each of the 24 single-insert buttons.
    for (int entry = 0; entry < 24; ++entry)
        QTest::addRow("Command4(%d)", entry) << entry;
}

void TestTagPalette::singleButtons()
{
    QFETCH(int, entry);
    const ExpectedSingleInsert &want = expectedSingleInserts[entry];
    QPushButton *button = unique<QPushButton>(QStringLiteral("Command4(%1)").arg(entry));
    QVERIFY(button);
    QCOMPARE(button, palette.Command4[entry]);
    QCOMPARE(placeOf(palette, button), want.tab);
    // A bar value of 0 skips this check. Otherwise the button's top-left, mapped into bars
    // coordinates, must be above y 0 for bar 2, and at y 0 or less for bar 1.
    if (want.bar)
        QCOMPARE(palette.bars->mapFromGlobal(button->mapToGlobal(QPoint(0, 0))).y() > 0, want.bar == 2);
    QCOMPARE(button->text(), QString::fromUtf8(want.caption));
    QCOMPARE(button->toolTip(), QString::fromUtf8(want.tooltip));
    QVERIFY(button->isEnabled());
    const QString text = QString::fromUtf8(want.text);
    // The selection is replaced, not wrapped: "y" is gone and the caret follows the inserted text,
    // so a 4-character text gives caret 1 + 4 = 5.
    verifyClick(button, want.tab, QStringLiteral("x") + text + u'z', 1 + int(text.size()));
}

void TestTagPalette::order_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("names");
    const auto rows = [](std::initializer_list<int> numbers) {
        QStringList names;
        for (int i : numbers)
            names << QStringLiteral("Command1(%1)").arg(i);
        return names;
    };
    const auto entries = [](std::initializer_list<int> numbers) {
        QStringList names;
        for (int i : numbers)
            names << QStringLiteral("Command4(%1)").arg(i);
        return names;
    };
    // The numbers are array indices in left-to-right order on screen, not in ascending order; the
    // three lines of tab 1 are checked as separate rows.
    QTest::newRow("tab 1, large buttons") << 1 << rows({0, 1, 2});
    QTest::newRow("tab 1, upper row") << 1 << rows({32, 8, 10, 28, 34, 36, 29, 37});
    QTest::newRow("tab 1, lower row") << 1 << rows({33, 6, 7, 23, 9, 35, 30, 38});
    QTest::newRow("bar 1") << 0 << entries({4, 17, 5, 6, 7, 8, 9, 10});
    // Bar 2 ends with two buttons that are not in the Command4 array, so their names are added by
    // hand.
    QTest::newRow("bar 2") << 0 << entries({11, 12, 13, 14, 15, 16, 23}) + QStringList{"Command24", "Command37"};
}

// Left to right in the given order, on one line; bar buttons all the same size.
void TestTagPalette::order()
{
    QFETCH(int, tab);
    QFETCH(QStringList, names);
    // Tab 0 means the bars, which are not on a page and need no switch.
    if (tab)
        showPage(tab);
    QWidget *previous = nullptr;
    for (const QString &name : names) {
        QWidget *widget = unique<QWidget>(name);
        QVERIFY2(widget, qPrintable(name));
        if (previous) {
            // Each widget must lie on the same line as the one before it and start at or after
            // that widget's right edge.
            QCOMPARE(widget->y(), previous->y());
            QVERIFY2(widget->x() >= previous->x() + previous->width(), qPrintable(name));
            // Equal size is required only on the bars; buttons on a page may differ.
            if (!tab)
                QCOMPARE(widget->size(), previous->size());
        }
        previous = widget;
    }
}

void TestTagPalette::laterControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    // The tooltip defaults to empty, so rows that give no tooltip expect the button to have none.
    const auto add = [](const char *name, int tab, const char *caption, const char *tooltip = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << tab << QString::fromUtf8(caption)
                            << QString::fromUtf8(tooltip);
    };
    add("Command2", 1, "font size=1", "<font>");
    add("Command3", 1, "H1", "<hn>");
    add("Command38", 1, "font color=");
    add("Command5", 2, "段落", "<p>");
    add("Command36", 2, "回り込み解除");
    add("Command6", 3, "<body></body>", "<body>");
    add("Command23", 3, "←1度に入力");
    add("Command10", 4, "画像", "<img>");
    add("Command29", 4, "ﾏｰｷｰ", "<marquee>");
    add("Command27", 4, "リンク先", "<a>");
    add("Command9", 4, "リンク", "<a>");
    add("Command8", 4, "水平線", "<hr>");
    add("Command28", 4, "ｲﾒｰｼﾞﾏｯﾌﾟ");
    add("Command21", 5, "表", "<table>");
    add("Command20", 5, "フレーム", "<frame>");
    add("Command22", 5, "セル", "<td>");
    add("Command30", 5, "表ウィザード");
    add("Command31", 5, "フローティングフレーム", "<isframe>");
    add("Command11", 6, "フォーム", "<form>");
    add("Command12", 6, "", "<input>");
    add("Command13", 6, "", "<input>");
    add("Command14", 6, "送信", "<input>");
    add("Command15", 6, "リセット", "<input>");
    add("Command16", 6, "", "<textarea>");
    add("Command17", 6, "", "<select>");
    add("Command18", 6, "項目", "<option>");
    add("Command19", 6, "", "<input>");
    add("Command25(0)", 7, "?");
    add("Command25(1)", 7, "?");
    add("Command26", 7, "");
    add("Command35", 8, "レイヤー");
    add("Command34", 8, "部分ｽﾀｲﾙ指定", "<span>");
    add("Command32", 8, "style=");
    add("Command33", 8, "タグの定義");
    // Tab 0: these two buttons sit on the bars, not on a page.
    add("Command24", 0, "#??????");
    add("Command37", 0, "パス名");
}

// In place with caption and tooltip, and disabled until their commands are connected.
// The caption-less buttons show a picture instead.
void TestTagPalette::laterControls()
{
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QPushButton *button = unique<QPushButton>(name);
    QVERIFY(button);
    QCOMPARE(placeOf(palette, button), tab);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), tooltip);
    QVERIFY(!button->isEnabled());
    // Only tab 6 requires an icon for an empty caption; Command26 on tab 7 also starts with an
    // empty caption but is not checked for one.
    if (caption.isEmpty() && tab == 6)
        QVERIFY(!button->icon().isNull());
}

void TestTagPalette::counterCaptions_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("font size") << "VScroll1"
                               << "Command2" << 7 << "font size=";
    QTest::newRow("heading") << "VScroll2"
                             << "Command3" << 6 << "H";
}

// The button shows the counter's value at every step, up to the top and back; the
// counter stops at its limits.
void TestTagPalette::counterCaptions()
{
    QFETCH(QString, counter);
    QFETCH(QString, button);
    QFETCH(int, maximum);
    QFETCH(QString, prefix);
    QSpinBox *box = unique<QSpinBox>(counter);
    QPushButton *follower = unique<QPushButton>(button);
    QVERIFY(box && follower);
    QCOMPARE(placeOf(palette, box), 1);
    QCOMPARE(box->minimum(), 1);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->value(), 1);
    // Steps run from 2 to maximum + 1, so the last step pushes past the limit. For font size the
    // captions go "font size=2" through "font size=7", then stay at "font size=7".
    for (int n = 2; n <= maximum + 1; ++n) {
        box->stepUp();
        QCOMPARE(follower->text(), prefix + QString::number(std::min(n, maximum)));
    }
    // 0 is below the minimum of 1, so QSpinBox clamps it; the value drops from the maximum to 1,
    // and the caption must follow.
    box->setValue(0);
    QCOMPARE(box->value(), 1);
    QCOMPARE(follower->text(), prefix + u'1');
}

void TestTagPalette::customCaptions_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("opening of pair 0") << "Text1(0)"
                                       << "<a>"
                                       << "Command25(0)"
                                       << "<a>?";
    // Rows depend on order: this closing row sees the opening typed by the row before, because the
    // boxes keep their text between rows.
    QTest::newRow("closing of pair 0") << "Text3(0)"
                                       << "</a>"
                                       << "Command25(0)"
                                       << "<a>?</a>";
    // The caption doubles each & so the button draws it literally: "&nbsp;" becomes "&&nbsp;", and
    // in the next row the typed "&&" becomes "&&&&".
    QTest::newRow("opening of pair 1") << "Text1(1)"
                                       << "&nbsp;"
                                       << "Command25(1)"
                                       << "&&nbsp;?";
    QTest::newRow("closing of pair 1") << "Text3(1)"
                                       << "&&"
                                       << "Command25(1)"
                                       << "&&nbsp;?&&&&";
    QTest::newRow("single") << "Text4"
                            << "<hr>&"
                            << "Command26"
                            << "<hr>&&";
}

// The rows run in order: each types into one box and sees the caption built from both
// boxes of its pair; "&" is shown, never taken as an access key.
void TestTagPalette::customCaptions()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    showPage(7);
    QLineEdit *edit = unique<QLineEdit>(box);
    QPushButton *follower = unique<QPushButton>(button);
    QVERIFY(edit && follower);
    QCOMPARE(placeOf(palette, edit), 7);
    // keyClicks types at the cursor, and each box is typed into by only one row, so the box ends
    // holding exactly the typed text.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(follower->text(), caption);
}

void TestTagPalette::lists()
{
    QListWidget *list1 = unique<QListWidget>(QStringLiteral("List1"));
    QListWidget *list2 = unique<QListWidget>(QStringLiteral("List2"));
    QVERIFY(list1 && list2);
    QCOMPARE(itemsOf(list1), (QStringList{"指定なし", "left", "center", "right"}));
    QCOMPARE(itemsOf(list2), (QStringList{"left", "right", "all"}));
    // Called explicitly here; the checks below need item 0 selected in both lists.
    SelectFirstListItems(palette);
    for (QListWidget *list : {list1, list2}) {
        QCOMPARE(placeOf(palette, list), 2);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        // The selection must be exactly item 0, not item 0 among others.
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(0)});
    }
}

void TestTagPalette::literalToolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bold") << "Command1(0)"
                          << "<b>";
    QTest::newRow("comment") << "Command1(39)"
                             << "<!-- -->";
    QTest::newRow("line break") << "Command4(0)"
                                << "<br>";
    QTest::newRow("later button") << "Command2"
                                  << "<font>";
}

// A tooltip such as "<b>" shows those three characters, not empty bold text.
void TestTagPalette::literalToolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QWidget *widget = unique<QWidget>(name);
    QVERIFY(widget);
    // A control on a page has that page shown first; a bar control (0) is already visible.
    const int tab = placeOf(palette, widget);
    if (tab > 0)
        showPage(tab);
    // A ToolTip help event at (2, 2) inside the widget makes Qt show its tooltip without moving
    // the real mouse.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(widget, &help);
    QVERIFY(QToolTip::isVisible());
    QTextDocument rendered;
    // The text is rendered the way Qt would judge it, rich or plain, so the comparison sees what
    // the user would read; "<b>" must come out as three visible characters.
    if (Qt::mightBeRichText(QToolTip::text()))
        rendered.setHtml(QToolTip::text());
    else
        rendered.setPlainText(QToolTip::text());
    QCOMPARE(rendered.toPlainText(), shown);
    // The tooltip is hidden so the next row's isVisible check can only pass on its own tooltip.
    QToolTip::hideText();
}

// Every control lies wholly inside its tab page at the design size, and every bar button
// inside the bars.
void TestTagPalette::fitsItsSpace()
{
    // Captions are sized for this font family; with another font they may not fit, so the test is
    // skipped rather than failed.
    if (!QFontInfo(paletteFont()).family().startsWith(QLatin1String("Noto Sans CJK")))
        QSKIP("the palette is laid out for Noto Sans CJK, which is not installed");
    for (int tab = 1; tab <= palette.SSTab1->count(); ++tab) {
        showPage(tab);
        QWidget *page = palette.SSTab1->widget(tab - 1);
        verifyApart(page);
    }
    QCOMPARE(palette.bars->size(), QSize(TagBarMetrics::Width, TagBarMetrics::Height));
    verifyApart(palette.bars);
    // & marks access keys and is not drawn, so it is removed before the caption's width is
    // measured against the button's.
    for (QPushButton *button : palette.bars->findChildren<QPushButton *>())
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text().remove(QLatin1Char('&'))) <=
                     button->width(),
                 qPrintable(button->objectName()));
}

// QTEST_MAIN rather than the GUI-less variant, because these tests create and show real widgets.
QTEST_MAIN(TestTagPalette)
#include "tst_tagpalette.moc"
