/*
 * Drives the horizontal-rule dialog through openHorizontalRule, with a ScriptedInteraction that
 * runs a setup step and then a finishing step on the dialog the opener shows. The first test
 * checks object names, captions, defaults and that no button is a default button. The data-driven
 * tests tick boxes, type text and pick list items, then press Command1 and compare the tag that is
 * returned. The last pair checks that closing, Esc and Enter return nothing. Every test asserts
 * the script met no unexpected request.
 */
#include "dialogdriver.h"
#include "dialogs/hrfrm.h"
#include "scriptedinteraction.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using DialogSetup = std::function<void(QDialog &)>;
// Registering the std::function type lets lambdas travel in a QTest data column.
Q_DECLARE_METATYPE(DialogSetup)

namespace {

// Opens the dialog, runs the setup on it, then ends it with the given step (the script
// closes it when the step leaves it open). Gives what the opener would insert, or nothing.
std::optional<QString> run(const DialogSetup &setup, const DialogSetup &finish, ScriptedInteraction &script)
{
    // The steps are registered before the opener is called, because they act on the dialog that
    // the opener itself creates.
    answerWithSteps(script, setup, finish);
    return openHorizontalRule(script.interaction(), nullptr);
}

// The opening test finds this button captioned OK, and clicking it is the one finish that yields a
// tag.
const DialogSetup ok = [](QDialog &d) { click(d, "Command1"); };

} // namespace

class TestHrFrm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensInInitialState()
    {
        ScriptedInteraction script;
        // The finishing step does nothing, so the script closes the dialog and the opener returns
        // nothing; all the checks run inside the setup.
        const auto result = run(
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("hrfrm"));
                QCOMPARE(d.windowTitle(), QStringLiteral("<HR>"));
                // Each tuple is checkbox name, caption, field name and initial text. Each field's
                // accessible name must equal the caption of its checkbox.
                const std::tuple<const char *, QString, const char *, QString> fields[] = {
                    {"Check1", "size（ピクセル値）=", "Text1", "2"}, {"Check2", "width=", "Text2", "100"}};
                for (const auto &[box, caption, name, text] : fields) {
                    QCOMPARE(child<QCheckBox>(d, box)->text(), caption);
                    QVERIFY(!child<QCheckBox>(d, box)->isChecked());
                    QCOMPARE(child<QLineEdit>(d, name)->text(), text);
                    QCOMPARE(child<QLineEdit>(d, name)->accessibleName(), caption);
                }
                QCOMPARE(child<QRadioButton>(d, "Option1")->text(), QStringLiteral("ピクセル値"));
                QVERIFY(!child<QRadioButton>(d, "Option1")->isChecked());
                QCOMPARE(child<QRadioButton>(d, "Option2")->text(), QStringLiteral("割合"));
                QVERIFY(child<QRadioButton>(d, "Option2")->isChecked());
                QCOMPARE(child<QCheckBox>(d, "Check4")->text(), QStringLiteral("場所を指定"));
                const auto *list = child<QListWidget>(d, "List1");
                QCOMPARE(itemsOf(list), (QStringList{"left", "center", "right"}));
                QVERIFY(list->selectedItems().isEmpty());
                QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
                QCOMPARE(list->accessibleName(), QStringLiteral("場所を指定"));
                QCOMPARE(child<QCheckBox>(d, "Check3")->text(), QStringLiteral("影なし（塗りつぶし）"));
                for (const char *box : {"Check3", "Check4"})
                    QVERIFY(!child<QCheckBox>(d, box)->isChecked());
                for (const char *name : {"Line1", "Line2", "Line3", "Line4"})
                    QCOMPARE(child<QFrame>(d, name)->frameShape(), QFrame::HLine);
                QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("OK"));
                // No button may be default or auto-default, so that Enter in a field cannot press
                // OK; onlyOkGivesATag checks that behaviour directly.
                for (const QPushButton *button : d.findChildren<QPushButton *>())
                    QVERIFY(!button->isDefault() && !button->autoDefault());
            },
            [](QDialog &) {}, script);
        QCOMPARE(result, std::nullopt);
        // Exactly one modal request shows the dialog was opened once.
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), 1);
        QVERIFY(script.unexpected().isEmpty());
    }

    void okGivesTheTagOfTheControls_data()
    {
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("tag");

        QTest::newRow("untouched") << DialogSetup([](QDialog &) {}) << "<hr>";
        // The order of ticking does not change the order of attributes: size always comes before
        // width. Width carries a percent sign because Option2 starts checked, so it reads 100%.
        QTest::newRow("size and width at their first values") << DialogSetup([](QDialog &d) {
            click(d, "Check2");
            click(d, "Check1");
        }) << "<hr size=\"2\" width=\"100%\">";
        QTest::newRow("width in pixels") << DialogSetup([](QDialog &d) {
            click(d, "Check2");
            click(d, "Option1");
        }) << "<hr width=\"100\">";
        // Going back to Option2 brings the % suffix back, and the typed 50 replaces the field's
        // initial 100.
        QTest::newRow("pixels, then back to percent") << DialogSetup([](QDialog &d) {
            click(d, "Check2");
            click(d, "Option1");
            click(d, "Option2");
            type(d, "Text2", QStringLiteral("50"));
        }) << "<hr width=\"50%\">";
        // With Check4 ticked but nothing selected in List1, no align attribute is written.
        QTest::newRow("position ticked without an item")
            << DialogSetup([](QDialog &d) { click(d, "Check4"); }) << "<hr>";
        // showAndWait comes first so the list is laid out before its item rectangle is measured
        // for the click. In this list Ctrl+click empties the selection, and with no selection the
        // align attribute is dropped again.
        QTest::newRow("item chosen, then Ctrl+clicked off") << DialogSetup([](QDialog &d) {
            showAndWait(d);
            click(d, "Check4");
            auto *list = child<QListWidget>(d, "List1");
            pick(d, "List1", QStringLiteral("right"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(list->item(2)).center());
            QVERIFY(list->selectedItems().isEmpty());
        }) << "<hr>";
        // Whatever order the boxes are ticked in, the tag lists size, width, align and then
        // noshade. size and width are quoted, align is not, and Check3 adds the bare word noshade.
        QTest::newRow("all four, ticked from the last row back") << DialogSetup([](QDialog &d) {
            click(d, "Check3");
            click(d, "Check4");
            pick(d, "List1", QStringLiteral("center"));
            click(d, "Check2");
            click(d, "Check1");
            type(d, "Text1", QStringLiteral("5"));
        }) << "<hr size=\"5\" width=\"100%\" align=center noshade>";
        // Typed values, a picked item and the pixel option are all ignored while their boxes stay
        // unticked.
        QTest::newRow("typed and chosen but unticked") << DialogSetup([](QDialog &d) {
            type(d, "Text1", QStringLiteral("9"));
            type(d, "Text2", QStringLiteral("9"));
            pick(d, "List1", QStringLiteral("left"));
            click(d, "Option1");
        }) << "<hr>";
    }
    void okGivesTheTagOfTheControls()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QString, tag);
        ScriptedInteraction script;
        // The finish is always OK here, so every row must yield a tag.
        QCOMPARE(run(setup, ok, script), std::optional<QString>(tag));
        QVERIFY(script.unexpected().isEmpty());
    }

    // Only "OK" gives a tag; Enter in a field must not act as "OK".
    void onlyOkGivesATag_data()
    {
        QTest::addColumn<DialogSetup>("finish");
        QTest::addColumn<QString>("tag"); // empty: nothing given
        // The setup ticks only Check1, so OK gives just the size attribute at its initial 2.
        QTest::newRow("OK") << ok << "<hr size=\"2\">";
        QTest::newRow("close box") << DialogSetup([](QDialog &d) { d.close(); }) << QString();
        QTest::newRow("Esc") << DialogSetup([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }) << QString();
        // Return and Enter each go to a focused field. The spy proves the dialog did not finish,
        // and since the step leaves it open, the script then closes it and nothing is returned.
        QTest::newRow("Enter in the fields") << DialogSetup([](QDialog &d) {
            QSignalSpy finished(&d, &QDialog::finished);
            QTest::keyClick(child<QLineEdit>(d, "Text1"), Qt::Key_Return);
            QTest::keyClick(child<QLineEdit>(d, "Text2"), Qt::Key_Enter);
            QVERIFY(finished.isEmpty());
            QVERIFY(d.isVisible());
        }) << QString();
    }
    void onlyOkGivesATag()
    {
        QFETCH(DialogSetup, finish);
        QFETCH(QString, tag);
        ScriptedInteraction script;
        const auto result = run(
            [](QDialog &d) {
                showAndWait(d);
                click(d, "Check1");
                // Focus in Text1 sends a later key press to the field and not to a button.
                child<QLineEdit>(d, "Text1")->setFocus();
            },
            finish, script);
        // An empty expected tag stands for no result.
        QCOMPARE(result, tag.isEmpty() ? std::nullopt : std::optional<QString>(tag));
        QVERIFY(script.unexpected().isEmpty());
    }
};

// A full application object is created, which real widgets need.
QTEST_MAIN(TestHrFrm)
#include "tst_hrfrm.moc"
