/*
 * Drives the frameset dialog from start to finish through a scripted interaction and checks the
 * text it hands back. Each test passes run() two steps: a setup step that inspects or edits the
 * opened dialog, and a finish step that ends it. It also passes a Chooser whose scripted answers
 * are returned when a 参照 button asks for a path; the number of times it was asked is checked
 * afterwards. Widgets are found by object name, and in() numbers each frame's controls 0 to 2. The
 * expected result is a CRLF-joined frameset block, or no value when the dialog ends without OK.
 */
#include "dialogdriver.h"
#include "dialogs/framefrm.h"
#include "scriptedinteraction.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <functional>

using DialogSetup = std::function<void(QDialog &)>;
// Registering the type lets QTest data columns hold setup and finish steps as values, which QFETCH
// then reads back.
Q_DECLARE_METATYPE(DialogSetup)
// Chooses "残り全部" in the group of the index.
using ChooseRest = std::function<void(QDialog &, int)>;
Q_DECLARE_METATYPE(ChooseRest)

namespace {

using Chooser = ScriptedPicker;

// For example, in("Text1", 2) gives "Text1(2)", the size field in the third frame's group.
QString in(const char *family, int i)
{
    return QLatin1String(family) + QStringLiteral("(%1)").arg(i);
}

// Joins the lines with CRLF, the break the produced frameset uses, so each expected text can be
// written as a list of its lines.
QString lines(const QStringList &parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

// Opens the dialog, runs the setup on it, then ends it with the given step (the script
// closes it when the step leaves it open). Gives what the opener would insert, or nothing.
std::optional<QString> run(const DialogSetup &setup, const DialogSetup &finish, ScriptedInteraction &script,
                           Chooser &chooser)
{
    answerWithSteps(script, setup, finish);
    // The dialog is opened with a null parent, and chooser.function() is the callback it uses for
    // paths. Tests then read chooser.calls to see how often it was used.
    return openFrameset(script.interaction(), nullptr, chooser.function());
}

void showAndActivate(QDialog &d)
{
    d.show();
    d.activateWindow();
    // Later mouse and key steps rely on the dialog being the active window, so failing to activate
    // it ends the whole run with qFatal.
    if (!QTest::qWaitForWindowActive(&d))
        qFatal("dialog not active");
}

// This is the checkable group titled フレーム3. The third frame's controls (Frame2(2)) sit inside it,
// so its tick state switches them on and off.
QGroupBox *thirdTick(const QDialog &d)
{
    return child<QGroupBox>(d, "Check1");
}

// Where a user clicks to tick or untick the checkable group's title box.
QPoint tickPoint(QGroupBox *group)
{
    // initStyleOption is protected; a pointer to it taken through a subclass is not.
    struct Opener : QGroupBox {
        using QGroupBox::initStyleOption;
    };
    QStyleOptionGroupBox option;
    (group->*(&Opener::initStyleOption))(&option);
    // The option is filled the way the group fills it when painting. subControlRect therefore
    // gives the check box area in the group's own coordinates, and its centre is a point a mouse
    // click will hit.
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group).center();
}

bool checked(const QDialog &d, const QString &name)
{
    return child<QRadioButton>(d, name)->isChecked();
}

// Command1 carries the caption OK. This step is the finish wherever the frameset should be given.
const DialogSetup ok = [](QDialog &d) { click(d, "Command1"); };
// Ticks the box in code, without mouse or keys; thirdFrameTickStaysUsable covers real input.
const DialogSetup tickThird = [](QDialog &d) { thirdTick(d)->setChecked(true); };

} // namespace

class TestFrameFrm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensInInitialState()
    {
        // The finish step below does nothing, so the dialog is left open and closed by the script.
        // That path must give no value and never call the chooser.
        ScriptedInteraction script;
        Chooser chooser;
        const auto result = run(
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("framefrm"));
                QCOMPARE(d.windowTitle(), QStringLiteral("<frame>"));
                QCOMPARE(child<QGroupBox>(d, "Frame1")->title(), QStringLiteral("フレーム"));
                QCOMPARE(child<QRadioButton>(d, "Option1")->text(), QStringLiteral("縦に分割"));
                QCOMPARE(child<QRadioButton>(d, "Option2")->text(), QStringLiteral("横に分割"));
                QVERIFY(checked(d, "Option1") && !checked(d, "Option2"));

                QCOMPARE(child<QGroupBox>(d, "Frame2(0)")->title(), QStringLiteral("フレーム1"));
                QCOMPARE(child<QGroupBox>(d, "Frame2(1)")->title(), QStringLiteral("フレーム2"));
                QGroupBox *third = thirdTick(d);
                QCOMPARE(third->title(), QStringLiteral("フレーム3"));
                // The third group starts unticked but enabled, so its tick can be reached while
                // its frame controls are off.
                QVERIFY(third->isCheckable() && !third->isChecked() && third->isEnabled());
                // Assistive tools must see the group as an unticked check box named after its
                // title.
                QAccessibleInterface *asTick = QAccessible::queryAccessibleInterface(third);
                QCOMPARE(asTick->role(), QAccessible::CheckBox);
                QVERIFY(asTick->state().checkable && !asTick->state().checked);
                QCOMPARE(asTick->text(QAccessible::Name), QStringLiteral("フレーム3"));
                QCOMPARE(child<QWidget>(d, "Frame2(2)")->parentWidget(), third);

                // These are the opening sizes per group. The third's 50 only reaches the output
                // once that group is ticked.
                const QString sizes[] = {"50", "25", "50"};
                for (int i = 0; i < 3; ++i) {
                    // Only groups 0 and 1 start enabled, which is exactly when i < 2.
                    QCOMPARE(child<QWidget>(d, in("Frame2", i))->isEnabled(), i < 2);
                    QCOMPARE(child<QLineEdit>(d, in("Text1", i))->text(), sizes[i]);
                    QCOMPARE(child<QLineEdit>(d, in("Text1", i))->accessibleName(),
                             QStringLiteral("フレーム%1").arg(i + 1));
                    const std::pair<const char *, QString> options[] = {
                        {"Option3", "パーセント"}, {"Option4", "ピクセル"}, {"Option5", "残り全部"}};
                    for (const auto &[name, caption] : options)
                        QCOMPARE(child<QRadioButton>(d, in(name, i))->text(), caption);
                    QVERIFY(checked(d, in("Option3", i)));
                    auto *content = child<QLineEdit>(d, in("Text2", i));
                    QVERIFY(content->text().isEmpty());
                    QCOMPARE(content->accessibleName(), QStringLiteral("フレーム%1のコンテンツ").arg(i + 1));
                    // The label must have the content field as its buddy, so its mnemonic moves
                    // focus to that field.
                    const auto labels = child<QWidget>(d, in("Frame2", i))->findChildren<QLabel *>();
                    QVERIFY(std::any_of(labels.begin(), labels.end(), [content](const QLabel *label) {
                        return label->buddy() == content && label->text() == QStringLiteral("コンテンツ：");
                    }));
                    QCOMPARE(child<QPushButton>(d, in("Command2", i))->text(), QStringLiteral("参照"));
                }
                QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("OK"));
                // No button may be default or auto-default, so Enter in a field presses nothing;
                // onlyOkGivesTheFrameset checks that from the keyboard side.
                for (const QPushButton *button : d.findChildren<QPushButton *>())
                    QVERIFY(!button->isDefault() && !button->autoDefault());
            },
            [](QDialog &) {}, script, chooser);
        QCOMPARE(result, std::nullopt);
        QCOMPARE(chooser.calls, 0);
        QVERIFY(script.unexpected().isEmpty());
    }

    void okGivesTheFrameset_data()
    {
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("text");

        // Option1 gives rows, and percent sizes get a % suffix. The unticked third group adds
        // neither a size nor a frame line.
        QTest::newRow("untouched: four lines")
            << DialogSetup([](QDialog &) {})
            << lines({"<frameset rows=50%,25%>", "   <frame src=>", "   <frame src=>", "</frameset>"});
        // Option2 switches to cols. Pixels write the number bare, and 残り全部 writes * whatever its
        // field holds, so group 1's 25 disappears.
        QTest::newRow("cols, 200 pixels and the rest") << DialogSetup([](QDialog &d) {
            click(d, "Option2");
            click(d, "Option4(0)");
            type(d, "Text1(0)", QStringLiteral("200"));
            click(d, "Option5(1)");
            type(d, "Text2(1)", QStringLiteral("main.htm"));
        }) << lines({"<frameset cols=200,*>", "   <frame src=>", "   <frame src=main.htm>", "</frameset>"});
        // Ticking adds a third size and a third frame line; "10" in pixels comes out as 10.
        QTest::newRow("three frames") << DialogSetup([](QDialog &d) {
            tickThird(d);
            type(d, "Text1(2)", QStringLiteral("10"));
            click(d, "Option4(2)");
            type(d, "Text2(2)", QStringLiteral("c.htm"));
        })
                                      << lines({"<frameset rows=50%,25%,10>", "   <frame src=>", "   <frame src=>",
                                                "   <frame src=c.htm>", "</frameset>"});
        // Unticking after edits drops the third group again, whatever it was set to.
        QTest::newRow("third changed, then unticked") << DialogSetup([](QDialog &d) {
            tickThird(d);
            click(d, "Option5(2)");
            type(d, "Text2(2)", QStringLiteral("c.htm"));
            thirdTick(d)->setChecked(false);
        }) << lines({"<frameset rows=50%,25%>", "   <frame src=>", "   <frame src=>", "</frameset>"});
        // Empty fields are written as typed: an empty percent size becomes "%" and an empty pixel
        // size nothing, giving rows=%,.
        QTest::newRow("empty sizes as typed") << DialogSetup([](QDialog &d) {
            type(d, "Text1(0)", QString());
            type(d, "Text1(1)", QString());
            click(d, "Option4(1)");
        }) << lines({"<frameset rows=%,>", "   <frame src=>", "   <frame src=>", "</frameset>"});
    }
    void okGivesTheFrameset()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QString, text);
        ScriptedInteraction script;
        Chooser chooser;
        QCOMPARE(run(setup, ok, script, chooser), std::optional<QString>(text));
        QVERIFY(script.unexpected().isEmpty());
    }

    // However "残り全部" is chosen, every other group that had it, the disabled third
    // included, moves to "ピクセル" and keeps its number.
    void restGoesToOneFrame_data()
    {
        QTest::addColumn<ChooseRest>("choose");
        // Clicks the centre of the radio indicator, where a user would aim, rather than the middle
        // of the whole widget.
        QTest::newRow("mouse") << ChooseRest([](QDialog &d, int i) {
            auto *rest = child<QRadioButton>(d, in("Option5", i));
            QStyleOptionButton option;
            option.initFrom(rest);
            const QRect indicator = rest->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, rest);
            QTest::mouseClick(rest, Qt::LeftButton, {}, indicator.center());
        });
        // As after Tab into the group: from the chosen option downwards.
        QTest::newRow("arrow keys") << ChooseRest([](QDialog &d, int i) {
            auto *rest = child<QRadioButton>(d, in("Option5", i));
            // Focus goes to whichever option is checked, as Tab into the group would leave it.
            for (const char *name : {"Option3", "Option4"}) {
                if (checked(d, in(name, i)))
                    child<QRadioButton>(d, in(name, i))->setFocus();
            }
            // From Option3 two Down presses reach Option5, and from Option4 one does. The loop
            // stops as soon as 残り全部 is checked.
            for (int step = 0; step < 2 && !rest->isChecked(); ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        });
        // Setting the option in code must trigger the same move as user input.
        QTest::newRow("code") << ChooseRest(
            [](QDialog &d, int i) { child<QRadioButton>(d, in("Option5", i))->setChecked(true); });
    }
    void restGoesToOneFrame()
    {
        QFETCH(ChooseRest, choose);
        ScriptedInteraction script;
        Chooser chooser;
        const auto result = run(
            [&](QDialog &d) {
                showAndActivate(d);
                // Group 2 gets 30 and 残り全部 and is then unticked, so the rule is tested against a
                // disabled group.
                tickThird(d);
                type(d, "Text1(2)", QStringLiteral("30"));
                click(d, "Option5(2)");
                thirdTick(d)->setChecked(false);

                // Choosing 残り全部 in group 0 moves group 2 to ピクセル, and its 30 is kept.
                choose(d, 0);
                QVERIFY(checked(d, "Option5(0)"));
                QVERIFY(checked(d, "Option4(2)"));
                QCOMPARE(child<QLineEdit>(d, "Text1(2)")->text(), QStringLiteral("30"));

                // Choosing 残り全部 in group 1 moves group 0, which had it, to ピクセル with its 50. Group
                // 2 stays on pixels.
                choose(d, 1);
                QVERIFY(checked(d, "Option5(1)"));
                QVERIFY(checked(d, "Option4(0)"));
                QVERIFY(checked(d, "Option4(2)"));
                QCOMPARE(child<QLineEdit>(d, "Text1(0)")->text(), QStringLiteral("50"));
                // Ticking the third group lets the result show all three: 50 px, *, 30 px, giving
                // rows=50,*,30.
                tickThird(d);
            },
            ok, script, chooser);
        QCOMPARE(result, std::optional<QString>(lines({"<frameset rows=50,*,30>", "   <frame src=>", "   <frame src=>",
                                                       "   <frame src=>", "</frameset>"})));
    }

    // The third group's tick stays usable while the group is off, by mouse and by keyboard,
    // and switches the group's controls on and off.
    void thirdFrameTickStaysUsable()
    {
        ScriptedInteraction script;
        Chooser chooser;
        const auto result = run(
            [](QDialog &d) {
                showAndActivate(d);
                QGroupBox *third = thirdTick(d);
                auto *size = child<QLineEdit>(d, "Text1(2)");
                // At opening the third size field is disabled along with its group.
                QVERIFY(!size->isEnabled());

                // Clicks the title's check box itself, at the point tickPoint found.
                QTest::mouseClick(third, Qt::LeftButton, {}, tickPoint(third));
                QVERIFY(third->isChecked());
                QVERIFY(child<QWidget>(d, "Frame2(2)")->isEnabled() && size->isEnabled());

                third->setFocus();
                // Space on the focused group toggles it. Unticking disables its controls but not
                // the group, so the tick stays reachable.
                QTest::keyClick(third, Qt::Key_Space);
                QVERIFY(!third->isChecked());
                QVERIFY(!size->isEnabled() && third->isEnabled());
                QTest::keyClick(third, Qt::Key_Space);
                QVERIFY(third->isChecked() && size->isEnabled());

                // The typed 0 follows the existing 50, giving 500. It is written with % because
                // percent is still chosen.
                QTest::keyClicks(size, QStringLiteral("0"));
            },
            ok, script, chooser);
        QCOMPARE(result, std::optional<QString>(lines({"<frameset rows=50%,25%,500%>", "   <frame src=>",
                                                       "   <frame src=>", "   <frame src=>", "</frameset>"})));
    }

    // "参照" puts the chooser's path into its own group's field; after Cancel that empties it.
    void browseFillsTheContentField()
    {
        ScriptedInteraction script;
        // The answers come out one per 参照 press, in order: a path, an empty answer, then another
        // path.
        Chooser chooser{{QStringLiteral("a.htm"), QString(), QStringLiteral("c.htm")}};
        const auto result = run(
            [](QDialog &d) {
                click(d, "Command2(1)");
                QCOMPARE(child<QLineEdit>(d, "Text2(1)")->text(), QStringLiteral("a.htm"));
                type(d, "Text2(0)", QStringLiteral("typed.htm"));
                // The empty answer replaces what was typed rather than leaving it.
                click(d, "Command2(0)");
                QCOMPARE(child<QLineEdit>(d, "Text2(0)")->text(), QString());
                // Ticked so the third frame appears in the result with its default 50%.
                tickThird(d);
                click(d, "Command2(2)");
            },
            ok, script, chooser);
        // All three presses reached the chooser, including the one that gave an empty answer.
        QCOMPARE(chooser.calls, 3);
        QCOMPARE(result,
                 std::optional<QString>(lines({"<frameset rows=50%,25%,50%>", "   <frame src=>", "   <frame src=a.htm>",
                                               "   <frame src=c.htm>", "</frameset>"})));
    }

    // Only "OK" gives the frameset; Enter in a field presses neither "OK" nor "参照".
    void onlyOkGivesTheFrameset_data()
    {
        QTest::addColumn<DialogSetup>("finish");
        QTest::addColumn<bool>("given");
        QTest::newRow("OK") << ok << true;
        // Closing by the window's close box must give no value.
        QTest::newRow("close box") << DialogSetup([](QDialog &d) { d.close(); }) << false;
        QTest::newRow("Esc") << DialogSetup([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }) << false;
        // Both Return and Enter are pressed in each field. The dialog must neither finish nor
        // hide; afterwards the script closes it, so no value is given.
        QTest::newRow("Enter in the fields") << DialogSetup([](QDialog &d) {
            QSignalSpy finished(&d, &QDialog::finished);
            for (const char *name : {"Text1(0)", "Text2(0)", "Text2(1)"}) {
                auto *field = child<QLineEdit>(d, name);
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
                QTest::keyClick(field, Qt::Key_Enter);
            }
            QVERIFY(finished.isEmpty());
            QVERIFY(d.isVisible());
        }) << false;
    }
    void onlyOkGivesTheFrameset()
    {
        QFETCH(DialogSetup, finish);
        QFETCH(bool, given);
        ScriptedInteraction script;
        // A path is ready for the chooser, so a 参照 press set off by Enter would show up as a call.
        // The call count must stay 0.
        Chooser chooser{{QStringLiteral("never.htm")}};
        const auto result = run(
            [](QDialog &d) {
                showAndActivate(d);
                type(d, "Text2(0)", QStringLiteral("a.htm"));
            },
            finish, script, chooser);
        const QString text =
            lines({"<frameset rows=50%,25%>", "   <frame src=a.htm>", "   <frame src=>", "</frameset>"});
        // Only the OK row expects the typed a.htm in the first frame line; every other way of
        // ending gives no value.
        QCOMPARE(result, given ? std::optional<QString>(text) : std::nullopt);
        QCOMPARE(chooser.calls, 0);
        QVERIFY(script.unexpected().isEmpty());
    }
};

QTEST_MAIN(TestFrameFrm)
#include "tst_framefrm.moc"
