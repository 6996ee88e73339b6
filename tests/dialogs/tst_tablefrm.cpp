/*
 * Tests the table dialog "hyoufrm" and the cell dialog "tdfrm" through a scripted interaction.
 * run() queues a setup step and a finishing step and then opens one of the dialogs. It returns the
 * opening and closing tags that the dialog gives wrapped around "SEL", or nothing when the dialog
 * gives none. The tests check initial captions, values and lists, that ticking never disables
 * anything, and the exact attribute text for each tick pattern. They also check that a list always
 * keeps one chosen item, and that only "OK" yields a wrap.
 */
#include "dialogdriver.h"
#include "dialogs/tablefrm.h"
#include "dialogs/cellfrm.h"
#include "scriptedinteraction.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using DialogSetup = std::function<void(QDialog &)>;
Q_DECLARE_METATYPE(DialogSetup)

namespace {

// Opens the named dialog ("hyoufrm" or "tdfrm"), runs the setup on it, then ends it with
// the given step (the script closes it when the step leaves it open). Gives what the
// opener would put in place of a selection "SEL", or nothing.
std::optional<QString> run(const QString &dialog, const DialogSetup &setup, const DialogSetup &finish,
                           ScriptedInteraction &script)
{
    // Both steps are queued before the dialog opens, since its modal request is answered from the
    // script.
    answerWithSteps(script, setup, finish);
    // The dialog's wrap is turned into text by joining the opening tag, "SEL" and the closing tag;
    // a missing wrap stays nullopt.
    const auto around = [](const auto &wrap) -> std::optional<QString> {
        if (!wrap)
            return std::nullopt;
        return wrap->opening + QStringLiteral("SEL") + wrap->closing;
    };
    if (dialog == QLatin1String("hyoufrm"))
        return around(openTableAttributes(script.interaction(), nullptr));
    return around(openCellAttributes(script.interaction(), nullptr));
}

std::optional<QString> runToOk(const QString &dialog, const DialogSetup &setup)
{
    ScriptedInteraction script;
    const auto result = run(
        dialog, setup, [](QDialog &d) { click(d, "Command1"); }, script);
    // An unexpected request would make the result meaningless, so the whole test run is stopped.
    if (!script.unexpected().isEmpty())
        qFatal("unexpected request: %s", qPrintable(script.unexpected().join(u',')));
    return result;
}

void expectCaptionedField(const QDialog &d, const char *box, const QString &caption, const char *field,
                          const QString &text)
{
    const auto *check = child<QCheckBox>(d, box);
    QCOMPARE(check->text(), caption);
    QVERIFY(!check->isChecked());
    const auto *edit = child<QLineEdit>(d, field);
    QCOMPARE(edit->text(), text);
    // The field's accessible name must equal its box's caption, so each field is labelled by its
    // box.
    QCOMPARE(edit->accessibleName(), caption);
}

void expectNoDefaultButton(const QDialog &d)
{
    for (const QPushButton *button : d.findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("OK"));
}

} // namespace

class TestHyouFrm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableOpensInInitialState()
    {
        ScriptedInteraction script;
        const auto result = run(
            "hyoufrm",
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("hyoufrm"));
                QCOMPARE(d.windowTitle(), QStringLiteral("<table>"));
                expectCaptionedField(d, "Check1", "周りの幅(boder)", "Text1", "10");
                expectCaptionedField(d, "Check2", "内側線と外側線の距離(cellspacing)", "Text2", "5");
                expectCaptionedField(d, "Check3", "内側線とテキストの距離(cellpadding)", "Text3", "2");
                expectNoDefaultButton(d);
            },
            [](QDialog &) {}, script);
        QCOMPARE(result, std::nullopt);
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), 1);
        QVERIFY(script.unexpected().isEmpty());
    }

    void cellOpensInInitialState()
    {
        ScriptedInteraction script;
        const auto result = run(
            "tdfrm",
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("tdfrm"));
                QCOMPARE(d.windowTitle(), QStringLiteral("<td>"));
                expectCaptionedField(d, "Check1", "横方向にセルをまたぐ (colspan)", "Text1", "2");
                expectCaptionedField(d, "Check2", "下方向にセルをまたぐ (rowspan)", "Text2", "2");
                QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("つ"));
                QCOMPARE(child<QLabel>(d, "Label2")->text(), QStringLiteral("つ"));
                // Each entry holds a box, its caption, a list and that list's items; each list
                // starts with its first item selected.
                const std::tuple<const char *, QString, const char *, QStringList> lists[] = {
                    {"Check3", "横の位置 (align)", "List1", {"left", "center", "right"}},
                    {"Check4", "縦の位置 (valigin)", "List2", {"top", "middle", "bottom"}}};
                for (const auto &[box, caption, name, items] : lists) {
                    QCOMPARE(child<QCheckBox>(d, box)->text(), caption);
                    QVERIFY(!child<QCheckBox>(d, box)->isChecked());
                    const auto *list = child<QListWidget>(d, name);
                    QCOMPARE(itemsOf(list), items);
                    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
                    QCOMPARE(selectedTexts(list), QStringList{items.first()});
                    QCOMPARE(list->accessibleName(), caption);
                }
                for (const char *name : {"Line1", "Line2", "Line3", "Line4"})
                    QCOMPARE(child<QFrame>(d, name)->frameShape(), QFrame::HLine);
                expectNoDefaultButton(d);
            },
            [](QDialog &) {}, script);
        QCOMPARE(result, std::nullopt);
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), 1);
        QVERIFY(script.unexpected().isEmpty());
    }

    void tickingEnablesNothing_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("hyoufrm") << "hyoufrm" << QStringList{"Check1", "Check2", "Check3"};
        QTest::newRow("tdfrm") << "tdfrm" << QStringList{"Check1", "Check2", "Check3", "Check4"};
    }
    void tickingEnablesNothing()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, boxes);
        ScriptedInteraction script;
        run(
            dialog,
            [&](QDialog &d) {
                // Each box is ticked in the first pass and unticked in the second, and after every
                // click all widgets must still be enabled.
                for (const bool ticked : {true, false}) {
                    for (const QString &box : boxes) {
                        click(d, box);
                        QCOMPARE(child<QCheckBox>(d, box)->isChecked(), ticked);
                        for (const QWidget *w : d.findChildren<QWidget *>())
                            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
                    }
                }
            },
            [](QDialog &) {}, script);
    }

    void okGivesTheWrapOfTheControls_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("fragment");

        QTest::newRow("table, nothing ticked")
            << "hyoufrm" << DialogSetup([](QDialog &) {}) << "<table>\r\nSEL\r\n</table>";
        QTest::newRow("table, ticked from the last row back") << "hyoufrm" << DialogSetup([](QDialog &d) {
            click(d, "Check3");
            click(d, "Check2");
            click(d, "Check1");
        }) << "<table border=10 cellspacing=5 cellpadding=2>\r\nSEL\r\n</table>";
        QTest::newRow("table, emptied border") << "hyoufrm" << DialogSetup([](QDialog &d) {
            click(d, "Check1");
            // An emptied field still writes its key, giving "border=".
            type(d, "Text1", QString());
        }) << "<table border=>\r\nSEL\r\n</table>";
        QTest::newRow("table, typed values, unticked row ignored") << "hyoufrm" << DialogSetup([](QDialog &d) {
            click(d, "Check2");
            type(d, "Text2", QStringLiteral("0 "));
            click(d, "Check3");
            type(d, "Text3", QStringLiteral("x"));
            type(d, "Text1", QStringLiteral("7"));
        }) << "<table cellspacing=0  cellpadding=x>\r\nSEL\r\n</table>";

        QTest::newRow("cell, nothing ticked") << "tdfrm" << DialogSetup([](QDialog &) {}) << "<td>SEL</td>";
        QTest::newRow("cell, align with the list untouched")
            << "tdfrm" << DialogSetup([](QDialog &d) { click(d, "Check3"); }) << "<td align=left>SEL</td>";
        QTest::newRow("cell, both spans at their first values") << "tdfrm" << DialogSetup([](QDialog &d) {
            click(d, "Check2");
            click(d, "Check1");
        }) << "<td colspan=2 rowspan=2>SEL</td>";
        QTest::newRow("cell, everything, ticked from the last row back") << "tdfrm" << DialogSetup([](QDialog &d) {
            click(d, "Check4");
            pick(d, "List2", QStringLiteral("bottom"));
            click(d, "Check3");
            pick(d, "List1", QStringLiteral("center"));
            click(d, "Check2");
            type(d, "Text2", QStringLiteral("3"));
            click(d, "Check1");
            type(d, "Text1", QString());
        }) << "<td colspan= rowspan=3 align=center valign=bottom>SEL</td>";
        QTest::newRow("cell, picked but unticked") << "tdfrm" << DialogSetup([](QDialog &d) {
            pick(d, "List1", QStringLiteral("right"));
            click(d, "Check4");
            pick(d, "List2", QStringLiteral("middle"));
        }) << "<td valign=middle>SEL</td>";
    }
    void okGivesTheWrapOfTheControls()
    {
        QFETCH(QString, dialog);
        QFETCH(DialogSetup, setup);
        QFETCH(QString, fragment);
        QCOMPARE(runToOk(dialog, setup), std::optional<QString>(fragment));
    }

    // However the user or code clears a list, one item stays chosen and goes into the tag.
    void listsKeepAChoice_data()
    {
        QTest::addColumn<DialogSetup>("clear");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("Ctrl+click on the first items") << DialogSetup([](QDialog &d) {
            // Ctrl+click on the selected item would clear a single-selection list, but the dialog
            // keeps the item chosen.
            ctrlClick(child<QListWidget>(d, "List1"), "left");
            ctrlClick(child<QListWidget>(d, "List2"), "top");
        }) << QStringList{"left", "top"} << "<td align=left valign=top>SEL</td>";
        QTest::newRow("Ctrl+click on a picked item") << DialogSetup([](QDialog &d) {
            pick(d, "List1", QStringLiteral("right"));
            ctrlClick(child<QListWidget>(d, "List1"), "right");
            pick(d, "List2", QStringLiteral("middle"));
            ctrlClick(child<QListWidget>(d, "List2"), "middle");
        }) << QStringList{"right", "middle"} << "<td align=right valign=middle>SEL</td>";
        QTest::newRow("Ctrl+Space") << DialogSetup([](QDialog &d) {
            pick(d, "List2", QStringLiteral("bottom"));
            // Ctrl+Space on each list's current item leaves List1 on "left" and List2 on the
            // picked "bottom".
            for (const char *name : {"List1", "List2"})
                QTest::keyClick(child<QListWidget>(d, name), Qt::Key_Space, Qt::ControlModifier);
        }) << QStringList{"left", "bottom"}
                                    << "<td align=left valign=bottom>SEL</td>";
        QTest::newRow("cleared from code") << DialogSetup([](QDialog &d) {
            pick(d, "List1", QStringLiteral("center"));
            // clearSelection from code is undone as well, keeping the last choice ("center" in
            // List1, the initial "top" in List2).
            child<QListWidget>(d, "List1")->clearSelection();
            child<QListWidget>(d, "List2")->clearSelection();
        }) << QStringList{"center", "top"} << "<td align=center valign=top>SEL</td>";
    }
    void listsKeepAChoice()
    {
        QFETCH(DialogSetup, clear);
        QFETCH(QStringList, chosen);
        QFETCH(QString, fragment);
        const auto result = runToOk("tdfrm", [&](QDialog &d) {
            // The dialog is shown first so that the mouse and key events below reach real,
            // laid-out widgets.
            showAndWait(d);
            click(d, "Check3");
            click(d, "Check4");
            clear(d);
            QCOMPARE(selectedTexts(child<QListWidget>(d, "List1")), QStringList{chosen[0]});
            QCOMPARE(selectedTexts(child<QListWidget>(d, "List2")), QStringList{chosen[1]});
        });
        QCOMPARE(result, std::optional<QString>(fragment));
    }

    // Only "OK" gives a wrap; Enter in a field must not act as "OK".
    void onlyOkGivesAWrap_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<DialogSetup>("finish");
        QTest::addColumn<QString>("fragment"); // empty: nothing given
        const DialogSetup ok = [](QDialog &d) { click(d, "Command1"); };
        const DialogSetup closeBox = [](QDialog &d) { d.close(); };
        const DialogSetup esc = [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); };
        // Return and Enter in the fields must not finish the dialog. The step leaves it open, so
        // the script then closes it and no wrap is given.
        const DialogSetup enter = [](QDialog &d) {
            QSignalSpy finished(&d, &QDialog::finished);
            QTest::keyClick(child<QLineEdit>(d, "Text1"), Qt::Key_Return);
            QTest::keyClick(child<QLineEdit>(d, "Text2"), Qt::Key_Enter);
            QVERIFY(finished.isEmpty());
            QVERIFY(d.isVisible());
        };
        for (const char *dialog : {"hyoufrm", "tdfrm"}) {
            // With only Check1 ticked, OK gives the first attribute at its initial value.
            const QString given = QLatin1String(dialog) == QLatin1String("hyoufrm")
                                      ? QStringLiteral("<table border=10>\r\nSEL\r\n</table>")
                                      : QStringLiteral("<td colspan=2>SEL</td>");
            const auto name = [dialog](const char *how) { return QByteArray(dialog) + ", " + how; };
            QTest::newRow(name("OK")) << dialog << ok << given;
            // An empty fragment stands for no wrap and is turned into nullopt by the comparison
            // below.
            QTest::newRow(name("close box")) << dialog << closeBox << QString();
            QTest::newRow(name("Esc")) << dialog << esc << QString();
            QTest::newRow(name("Enter in a field")) << dialog << enter << QString();
        }
    }
    void onlyOkGivesAWrap()
    {
        QFETCH(QString, dialog);
        QFETCH(DialogSetup, finish);
        QFETCH(QString, fragment);
        ScriptedInteraction script;
        const std::optional<QString> result = run(
            dialog,
            [](QDialog &d) {
                showAndWait(d);
                // Check1 is ticked so that OK has an attribute to write, making the difference
                // from the other endings visible.
                click(d, "Check1");
                // The focus goes where a user would type before pressing Enter.
                child<QLineEdit>(d, "Text1")->setFocus();
            },
            finish, script);
        QCOMPARE(result, fragment.isEmpty() ? std::nullopt : std::optional<QString>(fragment));
        QVERIFY(script.unexpected().isEmpty());
    }
};

QTEST_MAIN(TestHyouFrm)
#include "tst_tablefrm.moc"
