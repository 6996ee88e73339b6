/*
 * Drives the layer dialog through a scripted interaction and checks both its starting widgets and
 * the wrap it returns. The helper run registers a setup step and a finish step with the script,
 * then calls openLayer, which shows the dialog and runs those steps before returning. A
 * ScriptedPicker stands in for the colour chooser that the 参照 button calls; its queued answers and
 * call count let tests see each use of it. A result of nothing means the dialog ended some way
 * other than OK.
 */
#include "dialogdriver.h"
#include "dialogs/layerfrm.h"
#include "scriptedinteraction.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using DialogSetup = std::function<void(QDialog &)>;
Q_DECLARE_METATYPE(DialogSetup)

namespace {

using Mixer = ScriptedPicker;

// Opens the dialog, runs the setup on it, then ends it with the given step (the script
// closes it when the step leaves it open). Gives what the opener would put in place of a
// selection "SEL", or nothing.
std::optional<QString> run(const DialogSetup &setup, const DialogSetup &finish, ScriptedInteraction &script,
                           Mixer &mixer)
{
    // The steps must be registered before openLayer runs, because the dialog is shown and ended
    // inside that call.
    answerWithSteps(script, setup, finish);
    // The picker's function goes to the dialog, and every call through it shows up in mixer.calls.
    const auto wrap = openLayer(script.interaction(), nullptr, mixer.function());
    if (!wrap)
        return std::nullopt;
    // For example, an untouched dialog ended with OK gives "<layer left=
    // top=>\r\nSEL</layer>\r\n".
    return wrap->opening + QStringLiteral("SEL") + wrap->closing;
}

// Command2 is the button whose caption is checked to be "OK" in opensInInitialState.
const DialogSetup ok = [](QDialog &d) { click(d, "Command2"); };

} // namespace

class TestFrmLay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensInInitialState()
    {
        ScriptedInteraction script;
        Mixer mixer;
        // The finish step does nothing, so the script closes the dialog and the result must be
        // empty.
        const auto result = run(
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("frmLay"));
                QCOMPARE(d.windowTitle(), QStringLiteral("<layer>"));
                // Left and top have a plain label with a buddy, not a check box, because both
                // attributes are always written.
                const std::tuple<const char *, QString, const char *> labelled[] = {
                    {"Label1", "左端からの距離", "Text1"}, {"Label2", "上端からの距離", "Text2"}};
                for (const auto &[label, caption, field] : labelled) {
                    QCOMPARE(child<QLabel>(d, label)->text(), caption);
                    QCOMPARE(child<QLabel>(d, label)->buddy(), child<QLineEdit>(d, field));
                    QCOMPARE(child<QLineEdit>(d, field)->accessibleName(), caption);
                }
                const std::tuple<const char *, QString, const char *> ticked[] = {{"chkWidth", "幅", "txtWidth"},
                                                                                  {"chkHeight", "高さ", "txtHeight"},
                                                                                  {"Check1", "背景の画像パス", "Text3"},
                                                                                  {"Check2", "背景色", "Text4"}};
                for (const auto &[box, caption, field] : ticked) {
                    QCOMPARE(child<QCheckBox>(d, box)->text(), caption);
                    QVERIFY(!child<QCheckBox>(d, box)->isChecked());
                    QCOMPARE(child<QLineEdit>(d, field)->accessibleName(), caption);
                }
                // Every field starts empty and editable, even those whose box is unticked, so
                // typing never depends on the tick.
                for (const QLineEdit *field : d.findChildren<QLineEdit *>()) {
                    QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
                    QVERIFY2(field->isEnabled() && !field->isReadOnly(), qPrintable(field->objectName()));
                }
                QCOMPARE(child<QLabel>(d, "Label3")->text(),
                         QStringLiteral("上位レイヤーがある場合にはそこからの距離になります。"));
                QCOMPARE(child<QLabel>(d, "Label4")->text(),
                         QStringLiteral("レイヤー機能に対応しているブラウザは、今のところNetscapeNavigatorのみです。"));
                QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("参照"));
                QCOMPARE(child<QPushButton>(d, "Command2")->text(), QStringLiteral("OK"));
                // No button is a default or auto-default, so Enter in a field cannot press OK or
                // 参照.
                for (const QPushButton *button : d.findChildren<QPushButton *>())
                    QVERIFY(!button->isDefault() && !button->autoDefault());
            },
            [](QDialog &) {}, script, mixer);
        QCOMPARE(result, std::nullopt);
        QCOMPARE(mixer.calls, 0);
        QVERIFY(script.unexpected().isEmpty());
    }

    void okGivesTheWrapOfTheControls_data()
    {
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("fragment");

        // Left and top appear with empty values even when nothing is typed.
        QTest::newRow("untouched") << DialogSetup([](QDialog &) {}) << "<layer left= top=>\r\nSEL</layer>\r\n";
        QTest::newRow("left, top and width") << DialogSetup([](QDialog &d) {
            type(d, "Text1", QStringLiteral("10"));
            type(d, "Text2", QStringLiteral("20"));
            click(d, "chkWidth");
            type(d, "txtWidth", QStringLiteral("100"));
        }) << "<layer left=10 top=20 width=100>\r\nSEL</layer>\r\n";
        // 参照 fills Text4 with the picker's single queued answer, "#00FF00". In the tag, background
        // comes before bgcolor whatever the click order, and only the image path is quoted.
        QTest::newRow("both backgrounds, colour from 参照") << DialogSetup([](QDialog &d) {
            click(d, "Check2");
            click(d, "Command1");
            click(d, "Check1");
            type(d, "Text3", QStringLiteral("bg.gif"));
        }) << "<layer left= top= background=\"bg.gif\" bgcolor=#00FF00>\r\nSEL</layer>\r\n";
        // Ticking Check1 with Text3 left empty still writes background="", and a ticked width with
        // no text writes width=. The output order stays left, top, width, height, background,
        // bgcolor.
        QTest::newRow("everything, ticked from the last row back") << DialogSetup([](QDialog &d) {
            click(d, "Check2");
            type(d, "Text4", QStringLiteral("red"));
            click(d, "Check1");
            click(d, "chkHeight");
            type(d, "txtHeight", QStringLiteral("50"));
            click(d, "chkWidth");
        }) << "<layer left= top= width= height=50 background=\"\" bgcolor=red>\r\nSEL</layer>\r\n";
        QTest::newRow("typed but unticked") << DialogSetup([](QDialog &d) {
            for (const char *field : {"txtWidth", "txtHeight", "Text3", "Text4"})
                type(d, field, QStringLiteral("x"));
            click(d, "chkHeight");
            // A second click unticks the box again, so the typed 50 in txtHeight is dropped like
            // the other unticked texts.
            click(d, "chkHeight");
        }) << "<layer left= top=>\r\nSEL</layer>\r\n";
    }
    void okGivesTheWrapOfTheControls()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QString, fragment);
        ScriptedInteraction script;
        // Only one answer is queued; just the background-colour row presses 参照.
        Mixer mixer{{QStringLiteral("#00FF00")}};
        QCOMPARE(run(setup, ok, script, mixer), std::optional<QString>(fragment));
        QVERIFY(script.unexpected().isEmpty());
    }

    // The colour field takes whatever the mixer gives, ticked or not; after the mixer's
    // close box that is the previous colour or nothing.
    void browseFillsTheColourField()
    {
        ScriptedInteraction script;
        // Three answers for three presses: two colours, then an empty text.
        Mixer mixer{{QStringLiteral("#FF0000"), QStringLiteral("#FF0000"), QString()}};
        run(
            [&](QDialog &d) {
                auto *field = child<QLineEdit>(d, "Text4");
                // The typed text is replaced by the first answer even though Check2 is still
                // unticked.
                type(d, "Text4", QStringLiteral("typed"));
                click(d, "Command1");
                QCOMPARE(field->text(), QStringLiteral("#FF0000"));
                click(d, "Check2");
                click(d, "Command1");
                QCOMPARE(field->text(), QStringLiteral("#FF0000"));
                click(d, "Command1");
                // An empty answer empties the field instead of keeping the earlier colour.
                QCOMPARE(field->text(), QString());
                QCOMPARE(mixer.calls, 3);
            },
            [](QDialog &) {}, script, mixer);
    }

    // Only "OK" gives a wrap; Enter in a field presses neither "OK" nor "参照".
    void onlyOkGivesAWrap_data()
    {
        QTest::addColumn<DialogSetup>("finish");
        QTest::addColumn<QString>("fragment"); // empty: nothing given
        // The setup types 1 into Text1, so OK gives left=1 with top empty.
        QTest::newRow("OK") << ok << "<layer left=1 top=>\r\nSEL</layer>\r\n";
        QTest::newRow("close box") << DialogSetup([](QDialog &d) { d.close(); }) << QString();
        QTest::newRow("Esc") << DialogSetup([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }) << QString();
        // Both Return and Enter are tried, in two different fields. Afterwards the dialog is still
        // open and finished never fired, so the script's own close ends it with no result.
        QTest::newRow("Enter in the fields") << DialogSetup([](QDialog &d) {
            QSignalSpy finished(&d, &QDialog::finished);
            QTest::keyClick(child<QLineEdit>(d, "Text1"), Qt::Key_Return);
            child<QLineEdit>(d, "Text4")->setFocus();
            QTest::keyClick(child<QLineEdit>(d, "Text4"), Qt::Key_Enter);
            QVERIFY(finished.isEmpty());
            QVERIFY(d.isVisible());
        }) << QString();
    }
    void onlyOkGivesAWrap()
    {
        QFETCH(DialogSetup, finish);
        QFETCH(QString, fragment);
        ScriptedInteraction script;
        Mixer mixer{{QStringLiteral("#123456")}};
        const auto result = run(
            [](QDialog &d) {
                // The dialog must be shown so that focus and key events reach its widgets.
                showAndWait(d);
                type(d, "Text1", QStringLiteral("1"));
                // Focus goes to a field so that Esc and the Enter row start from inside an edit.
                child<QLineEdit>(d, "Text1")->setFocus();
            },
            finish, script, mixer);
        // An empty expected fragment means no wrap was given.
        QCOMPARE(result, fragment.isEmpty() ? std::nullopt : std::optional<QString>(fragment));
        // None of the ways of ending the dialog reached 参照.
        QCOMPARE(mixer.calls, 0);
        QVERIFY(script.unexpected().isEmpty());
    }
};

QTEST_MAIN(TestFrmLay)
#include "tst_layerfrm.moc"
