/*
 * Drives the inline-frame dialog through openInlineFrame. A ScriptedInteraction runs setup and
 * finishing steps on the dialog. A ScriptedPicker's queued answers are what the Command2 browse
 * returns, and its calls counter records how often it was asked. The tests check the initial
 * controls, the tag Command1 produces, that browsing overwrites only the path, that the alignment
 * list cannot be emptied, and that only OK gives a tag.
 */
#include "dialogdriver.h"
#include "dialogs/iframefrm.h"
#include "scriptedinteraction.h"

#include <QCheckBox>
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

using Chooser = ScriptedPicker;

// Opens the dialog, runs the setup on it, then ends it with the given step (the script
// closes it when the step leaves it open). Gives what the opener would insert, or nothing.
std::optional<QString> run(const DialogSetup &setup, const DialogSetup &finish, ScriptedInteraction &script,
                           Chooser &chooser)
{
    answerWithSteps(script, setup, finish);
    // The opener receives the picker's function and uses it when Command2 is clicked;
    // chooser.calls then shows whether a browse happened.
    return openInlineFrame(script.interaction(), nullptr, chooser.function());
}

// Builds expected tags whose parts are separated by CR LF, so the src, name and align values each
// sit on a line of their own.
QString lines(const QStringList &parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

const DialogSetup ok = [](QDialog &d) { click(d, "Command1"); };

// With nothing typed the tag is still five lines: src and name keep their empty value lines, and
// width and height have nothing after the equals sign.
const QString untouched = lines({"<iframe src=", "", " name=", "", " width= height=>"});

} // namespace

class TestFrmIframe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensInInitialState()
    {
        ScriptedInteraction script;
        Chooser chooser;
        const auto result = run(
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("frmIframe"));
                QCOMPARE(d.windowTitle(), QStringLiteral("フローティングフレーム"));
                // Each tuple is label name, caption and field name. The label's buddy must be its
                // field, and the field's accessible name repeats the caption.
                const std::tuple<const char *, QString, const char *> labelled[] = {
                    {"lblSrc", "HTMLファイルのパス", "txtSrc"},
                    {"lblName", "フレーム名", "txtName"},
                    {"lblWidth", "幅", "txtWidth"},
                    {"lblHeight", "高さ", "txtHeight"}};
                for (const auto &[label, caption, field] : labelled) {
                    QCOMPARE(child<QLabel>(d, label)->text(), caption);
                    QCOMPARE(child<QLabel>(d, label)->buddy(), child<QLineEdit>(d, field));
                    QCOMPARE(child<QLineEdit>(d, field)->accessibleName(), caption);
                    QCOMPARE(child<QLineEdit>(d, field)->text(), QString());
                }
                QCOMPARE(child<QPushButton>(d, "Command2")->text(), QStringLiteral("参照"));
                QCOMPARE(child<QCheckBox>(d, "chkAlign")->text(), QStringLiteral("文字列の並び方/回り込み"));
                QVERIFY(!child<QCheckBox>(d, "chkAlign")->isChecked());
                const auto *list = child<QListWidget>(d, "lstAlign");
                QCOMPARE(itemsOf(list), (QStringList{"left", "right", "top", "center", "bottom"}));
                // This list starts with left already selected.
                QCOMPARE(selectedTexts(list), QStringList{"left"});
                QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
                QCOMPARE(list->accessibleName(), QStringLiteral("文字列の並び方/回り込み"));
                QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("OK"));
                for (const QPushButton *button : d.findChildren<QPushButton *>())
                    QVERIFY(!button->isDefault() && !button->autoDefault());
            },
            [](QDialog &) {}, script, chooser);
        QCOMPARE(result, std::nullopt);
        // Opening and closing the dialog must never call the chooser.
        QCOMPARE(chooser.calls, 0);
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), 1);
        QVERIFY(script.unexpected().isEmpty());
    }

    void okGivesTheTagOfTheControls_data()
    {
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("tag");

        QTest::newRow("untouched: five lines") << DialogSetup([](QDialog &) {}) << untouched;
        // The fields are typed in a different order from the tag. Once chkAlign is ticked, align
        // takes the initial left and adds two more lines before width and height.
        QTest::newRow("a.htm, f1, left, 300 by 200") << DialogSetup([](QDialog &d) {
            type(d, "txtHeight", QStringLiteral("200"));
            type(d, "txtWidth", QStringLiteral("300"));
            click(d, "chkAlign");
            type(d, "txtName", QStringLiteral("f1"));
            type(d, "txtSrc", QStringLiteral("a.htm"));
        }) << lines({"<iframe src=", "a.htm", " name=", "f1", " align=", "left", " width=300 height=200>"});
        // The picker's single queued answer, sub/b.htm, becomes the path.
        QTest::newRow("path from 参照, alignment picked") << DialogSetup([](QDialog &d) {
            click(d, "Command2");
            click(d, "chkAlign");
            pick(d, "lstAlign", QStringLiteral("bottom"));
        }) << lines({"<iframe src=", "sub/b.htm", " name=", "", " align=", "bottom", " width= height=>"});
        // Without chkAlign the picked item is ignored, so the tag equals the untouched one.
        QTest::newRow("chosen but unticked")
            << DialogSetup([](QDialog &d) { pick(d, "lstAlign", QStringLiteral("center")); }) << untouched;
    }
    void okGivesTheTagOfTheControls()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QString, tag);
        ScriptedInteraction script;
        // Every row gets the same one-answer picker; only the row that clicks Command2 uses it.
        Chooser chooser{{QStringLiteral("sub/b.htm")}};
        QCOMPARE(run(setup, ok, script, chooser), std::optional<QString>(tag));
        QVERIFY(script.unexpected().isEmpty());
    }

    // The path field takes whatever the chooser gives, typed text or not; its Cancel gives
    // "", which empties the field.
    void browseFillsThePath()
    {
        ScriptedInteraction script;
        // Two queued answers, one for each click: a path first, then an empty string for Cancel.
        Chooser chooser{{QStringLiteral("a.htm"), QString()}};
        const auto result = run(
            [&](QDialog &d) {
                auto *field = child<QLineEdit>(d, "txtSrc");
                type(d, "txtSrc", QStringLiteral("typed.htm"));
                click(d, "Command2");
                QCOMPARE(field->text(), QStringLiteral("a.htm"));
                // Browsing changes the path field only; the name field stays empty.
                QCOMPARE(child<QLineEdit>(d, "txtName")->text(), QString());
                click(d, "Command2");
                QCOMPARE(field->text(), QString());
            },
            ok, script, chooser);
        // The result equals the untouched tag because the second browse emptied the path and
        // nothing else was typed.
        QCOMPARE(chooser.calls, 2);
        QCOMPARE(result, std::optional<QString>(untouched));
    }

    // Ctrl+click on the chosen item would leave the list empty; the item stays chosen.
    void alignmentKeepsAChoice()
    {
        ScriptedInteraction script;
        Chooser chooser;
        const auto result = run(
            [](QDialog &d) {
                showAndWait(d);
                click(d, "chkAlign");
                auto *list = child<QListWidget>(d, "lstAlign");
                // Ctrl+clicking the only selected item leaves it selected, and the same holds
                // after top has been picked.
                ctrlClick(list, QStringLiteral("left"));
                QCOMPARE(selectedTexts(list), QStringList{"left"});
                pick(d, "lstAlign", QStringLiteral("top"));
                ctrlClick(list, QStringLiteral("top"));
                QCOMPARE(selectedTexts(list), QStringList{"top"});
            },
            ok, script, chooser);
        QCOMPARE(result, std::optional<QString>(
                             lines({"<iframe src=", "", " name=", "", " align=", "top", " width= height=>"})));
    }

    // Only "OK" gives a tag; Enter in a field presses neither "OK" nor "参照".
    void onlyOkGivesATag_data()
    {
        QTest::addColumn<DialogSetup>("finish");
        QTest::addColumn<bool>("given");
        QTest::newRow("OK") << ok << true;
        QTest::newRow("close box") << DialogSetup([](QDialog &d) { d.close(); }) << false;
        QTest::newRow("Esc") << DialogSetup([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }) << false;
        QTest::newRow("Enter in the fields") << DialogSetup([](QDialog &d) {
            QSignalSpy finished(&d, &QDialog::finished);
            // Return and Enter go to each of the four fields in turn, with focus set first;
            // chooser.calls staying 0 afterwards shows that Command2 was not pressed either.
            for (const char *name : {"txtSrc", "txtName", "txtWidth", "txtHeight"}) {
                auto *field = child<QLineEdit>(d, name);
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
                QTest::keyClick(field, Qt::Key_Enter);
            }
            QVERIFY(finished.isEmpty());
            QVERIFY(d.isVisible());
        }) << false;
    }
    void onlyOkGivesATag()
    {
        QFETCH(DialogSetup, finish);
        QFETCH(bool, given);
        ScriptedInteraction script;
        // An answer is queued so that any accidental browse would change the path and raise
        // chooser.calls.
        Chooser chooser{{QStringLiteral("never.htm")}};
        const auto result = run(
            [](QDialog &d) {
                showAndWait(d);
                type(d, "txtSrc", QStringLiteral("a.htm"));
                child<QLineEdit>(d, "txtSrc")->setFocus();
            },
            finish, script, chooser);
        // With OK, the typed path appears, and there is no align because chkAlign stays unticked.
        const QString tag = lines({"<iframe src=", "a.htm", " name=", "", " width= height=>"});
        QCOMPARE(result, given ? std::optional<QString>(tag) : std::nullopt);
        QCOMPARE(chooser.calls, 0);
        QVERIFY(script.unexpected().isEmpty());
    }
};

QTEST_MAIN(TestFrmIframe)
#include "tst_iframefrm.moc"
