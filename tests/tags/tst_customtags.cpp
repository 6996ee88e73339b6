// The tag definition dialog and the tag menus.
#include "dialogdriver.h"
#include "platform/sourceeditor.h"
#include "scriptedinteraction.h"
#include "tags/tagfrm.h"
#include "tags/tagmenus.h"
#include "tags/tagtables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Drives the tag code through ScriptedInteraction and the dialog driver, so no real window ever
// waits for input.
class TestCustomTags : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void styleBlock_data();
    void styleBlock();
    void browsedStyleLosesItsQuotes_data();
    void browsedStyleLosesItsQuotes();
    void dialogGivesItsBlockOnOkOnly();
    void menusRepeatTheTables();
};

void TestCustomTags::styleBlock_data()
{
    QTest::addColumn<QList<bool>>("ticked");
    QTest::addColumn<QString>("expected");
    // The block's lines end in CRLF, the opening line included.
    const QString head = QStringLiteral("<style type=\"text/css\">\r\n");
    const QString tail = QStringLiteral("</style>");
    // Only the ticked row 1 is written, though row 0 has text too.
    QTest::newRow("row 1 only") << QList<bool>{false, true, false} << head + QStringLiteral("h1{color:red}\r\n") + tail;
    QTest::newRow("none") << QList<bool>{false, false, false} << head + tail;
    // The ticked empty row 2 is written as "{}", and row 0's spaces are kept.
    QTest::newRow("all, in row order") << QList<bool>{true, true, true}
                                       << head + QStringLiteral("p{ margin : 0 }\r\nh1{color:red}\r\n{}\r\n") + tail;
}

// Unticked rows are skipped even with text; ticked rows are written even when empty;
// nothing is trimmed or added.
void TestCustomTags::styleBlock()
{
    QFETCH(QList<bool>, ticked);
    QFETCH(QString, expected);
    TagState state;
    state.rows = {
        TagRuleRow{ticked[0], QStringLiteral("p"), QStringLiteral(" margin : 0 ")},
        TagRuleRow{ticked[1], QStringLiteral("h1"), QStringLiteral("color:red")},
        TagRuleRow{ticked[2], QString(), QString()},
    };
    QCOMPARE(::styleBlock(state), expected);
}

void TestCustomTags::browsedStyleLosesItsQuotes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("declarations");
    QTest::newRow("quoted") << QStringLiteral("\"color:red; font-size:12pt\"")
                            << QStringLiteral("color:red; font-size:12pt");
    // Two quotes give empty declarations.
    QTest::newRow("nothing chosen") << QStringLiteral("\"\"") << QString();
    QTest::newRow("never confirmed") << QString() << QString();
    // A lone quote is kept as it is.
    QTest::newRow("one quote") << QStringLiteral("\"") << QStringLiteral("\"");
    // Only the outer pair of quotes is removed.
    QTest::newRow("inner quotes kept") << QStringLiteral("\"font-family:\"A\"\"")
                                       << QStringLiteral("font-family:\"A\"");
}

void TestCustomTags::browsedStyleLosesItsQuotes()
{
    QFETCH(QString, value);
    QFETCH(QString, declarations);
    QCOMPARE(declarationsOfStyleValue(value), declarations);
}

void TestCustomTags::dialogGivesItsBlockOnOkOnly()
{
    ScriptedInteraction script;
    QString browsedOver; // the window the style sheet dialog was to come up over
    // browse plays the style chooser: it notes which window it was shown over and answers with a
    // quoted value.
    const auto browse = [&browsedOver](QWidget *over) {
        browsedOver = over ? over->objectName() : QString();
        return QStringLiteral("\"color:#FF0000\"");
    };

    script.answerModal([&](QDialog &d) {
        auto &f = static_cast<TagFrm &>(d);
        // QCOMPARE and QVERIFY return from their function on failure and need a void one, so they
        // sit in an inner lambda; a failure marks the test failed and the answer goes on.
        [&] {
            QCOMPARE(f.windowTitle(), QStringLiteral("<Style>"));
            for (int i = 0; i < 3; ++i) {
                QVERIFY(!f.Check1[i]->isChecked());
                QVERIFY(f.Text1[i]->text().isEmpty() && f.Text2[i]->text().isEmpty());
            }
        }();
        click(f, "Check1(1)");
        type(f, "Text1(1)", QStringLiteral("h1"));
        // Browsing fills Text2(1) with the chooser's value, its quotes removed.
        click(f, "Command1(1)");
        [&] { QCOMPARE(f.Text2[1]->text(), QStringLiteral("color:#FF0000")); }();
        // Row 2 gets text but stays unticked, so it must be left out of the block.
        f.Text1[2]->setText(QStringLiteral("p")); // not ticked: not written
        // Command2 closes the dialog; the returned block below shows it was accepted.
        click(f, "Command2");
        return d.result();
    });
    QCOMPARE(openTagDefinition(script.interaction(), nullptr, browse),
             QStringLiteral("<style type=\"text/css\">\r\nh1{color:#FF0000}\r\n</style>"));
    // The chooser was shown over the dialog itself, whose object name is TagFrm.
    QCOMPARE(browsedOver, QStringLiteral("TagFrm"));

    // The close box gives nothing; the next opening starts empty again.
    script.answerModal([](QDialog &d) {
        auto &f = static_cast<TagFrm &>(d);
        [&] { QVERIFY(!f.Check1[1]->isChecked() && f.Text1[1]->text().isEmpty()); }();
        // Row 0 is ticked before the reject, so anything returned would show the reject was
        // ignored.
        f.Check1[0]->setChecked(true);
        d.reject();
        return d.result();
    });
    QCOMPARE(openTagDefinition(script.interaction(), nullptr, browse), std::nullopt);
    // Every modal window asked for was scripted.
    QVERIFY(script.unexpected().isEmpty());
}

void TestCustomTags::menusRepeatTheTables()
{
    TagTables tables;
    FillTagTables(tables);
    SourceEditor editor;
    QMenu tSyu;
    QMenu tTan;
    const TagMenus menus = FillTagMenus(&tSyu, &tTan, tables, editor);
    // 41 is a separator plus 40 paired tags; 25 is a separator plus 24 single tags.
    QCOMPARE(menus.TagSyu.size(), 41);
    QCOMPARE(menus.TagTan.size(), 25);
    QVERIFY(menus.TagSyu[0]->isSeparator() && menus.TagTan[0]->isSeparator());
    QCOMPARE(tSyu.actions(), menus.TagSyu);
    QCOMPARE(tTan.actions(), menus.TagTan);
    for (int k = 1; k <= 40; ++k) {
        QCOMPARE(menus.TagSyu[k]->objectName(), QStringLiteral("TagSyu(%1)").arg(k));
        // Menu text doubles "&" so it is not an access key; undoing that gives the table entry.
        QCOMPARE(menus.TagSyu[k]->text().replace(QStringLiteral("&&"), QStringLiteral("&")),
                 tables.PairedTagTable[size_t(k - 1)][0]);
    }
    // "&" is shown as itself, never as an access key.
    QCOMPARE(menus.TagTan[22]->text(), QStringLiteral("&&amp;"));

    // Element 15 is row 14; the caret ends after the closing text.
    editor.setText(QStringLiteral("xyz"));
    editor.setSelStart(1);
    editor.setSelLength(1);
    // "y" (start 1, length 1) is wrapped; the caret ends at 1 + 11 for "<ol type=A>" + 1 for "y" +
    // 5 for "</ol>" = 18.
    menus.TagSyu[15]->trigger();
    QCOMPARE(editor.text(), QStringLiteral("x<ol type=A>y</ol>z"));
    QCOMPARE(editor.selStart(), 18);
    // Element 19 is entry 18.
    editor.setSelLength(0);
    // With nothing selected, "&quot;" is inserted at 18, and the caret moves 6 places to 24.
    menus.TagTan[19]->trigger();
    QCOMPARE(editor.text(), QStringLiteral("x<ol type=A>y</ol>&quot;z"));
    QCOMPARE(editor.selStart(), 24);
}

QTEST_MAIN(TestCustomTags)
#include "tst_customtags.moc"
