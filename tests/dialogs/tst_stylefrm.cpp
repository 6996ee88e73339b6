/*
 * Tests the style-sheet dialog "styleFrm" through a scripted interaction instead of real modal
 * loops. Session queues a step that works on the dialog and then clicks "Command3" or the close
 * box. It opens the dialog with a colour callback that runs the colour mixer. It keeps the last
 * written style in chosenStyle and the last mixer colour in chosenColor, and each is overwritten
 * only when its dialog gives a value. The tests check three things: the controls' initial state,
 * the quoted attribute value that OK writes, what cancelling leaves alone, and how the font dialog
 * and the colour buttons fill the fields.
 */
#include "dialogs/colorfrm.h"
#include "dialogs/rgbsliderset.h"
#include "dialogs/stylefrm.h"
#include "scriptedinteraction.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "dialogdriver.h"

#include <functional>

using DialogSetup = std::function<void(QDialog &)>;
Q_DECLARE_METATYPE(DialogSetup)

namespace {

// Wraps text in double quotes, as the written attribute value is quoted; an empty text gives two
// quote marks.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Opens the dialog with chosenStyle and chosenColor as given, runs the script on it, then
// clicks "OK" or the close box. Scripts for windows the dialog opens go after expect().
struct Session {
    ScriptedInteraction script;
    QString chosenStyle;
    QString chosenColor;
    // Stays −1 until a queued step has run, so a test can tell that the dialog was never answered.
    int result = -1;

    void expect(const DialogSetup &run, bool confirm)
    {
        // The step is queued now and only runs when the dialog under test asks for a modal answer.
        // expect() must therefore be called before open().
        script.answerModal([this, run, confirm](QDialog &d) {
            run(d);
            if (confirm)
                click(d, "Command3");
            else
                d.close();
            // The result is read after the step closes the dialog: Accepted after "Command3",
            // Rejected after the close box.
            result = d.result();
            return result;
        });
    }

    int open()
    {
        // The colour buttons' mixer writes the chosen colour only when confirmed.
        const ChooseColor chooseColor = [this](QWidget *over) {
            if (const std::optional<QString> color = openColorMixer(script.interaction(), over))
                chosenColor = *color;
            return chosenColor;
        };
        // A dialog that gives no style leaves chosenStyle as it was, including whether it was
        // null.
        if (const std::optional<QString> style = openStyleSheet(script.interaction(), nullptr, chooseColor))
            chosenStyle = *style;
        return result;
    }

    int open(const DialogSetup &run, bool confirm)
    {
        expect(run, confirm);
        return open();
    }
};

} // namespace

class TestStyleFrm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensInInitialStateAndOkWritesEmptyValue()
    {
        Session session;
        // The style is pre-set so the test can show that OK overwrites it, even with nothing
        // ticked.
        session.chosenStyle = quoted(QStringLiteral("color:red"));
        session.open(
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("styleFrm"));
                QCOMPARE(d.windowTitle(), QStringLiteral("ｽﾀｲﾙ定義"));
                for (const char *name :
                     {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8", "Check9"}) {
                    QVERIFY2(child<QCheckBox>(d, name), name);
                    QVERIFY2(!child<QCheckBox>(d, name)->isChecked(), name);
                }
                for (const char *name : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"}) {
                    // Only Option1 and Option3 start selected; the other four radio buttons start
                    // cleared.
                    const bool selected = qstrcmp(name, "Option1") == 0 || qstrcmp(name, "Option3") == 0;
                    QVERIFY2(child<QRadioButton>(d, name), name);
                    QVERIFY2(child<QRadioButton>(d, name)->isChecked() == selected, name);
                }
                for (const char *name :
                     {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"}) {
                    QVERIFY2(child<QLineEdit>(d, name), name);
                    QVERIFY2(child<QLineEdit>(d, name)->text().isEmpty(), name);
                }
                QCOMPARE(itemsOf(child<QListWidget>(d, "List1")), fontClassItems());
                QCOMPARE(itemsOf(child<QListWidget>(d, "List2")), sizeNameItems());
                for (const char *name : {"List1", "List2", "List3", "List4", "List5", "List6", "List7"}) {
                    const auto *list = child<QListWidget>(d, name);
                    QVERIFY2(list, name);
                    // Name comparison picks List3 to List7 as the unit lists; List1 and List2 were
                    // checked against their own item sets just above.
                    if (qstrcmp(name, "List3") >= 0)
                        QCOMPARE(itemsOf(list), unitItems());
                    QCOMPARE(list->selectedItems().size(), 1);
                    QCOMPARE(list->selectedItems().first(), list->item(0));
                }
                for (const char *name : {"Command1", "Command2", "Command3", "Command4"})
                    QVERIFY2(child<QPushButton>(d, name), name);
                for (const char *name : {"Frame1", "Frame4", "Frame5"})
                    QVERIFY2(child<QGroupBox>(d, name), name);
                // Ticking only decides what is written: nothing is ever disabled.
                for (const QWidget *w : d.findChildren<QWidget *>())
                    QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
            },
            true);
        // With nothing ticked, OK writes an empty quoted value and replaces the earlier
        // "color:red".
        QCOMPARE(session.chosenStyle, quoted(QString()));
        // Exactly one modal was asked for, so OK opened no further window.
        QCOMPARE(session.script.askedOf(QStringLiteral("modal")).size(), 1);
        QVERIFY(session.script.unexpected().isEmpty());
    }

    void okWritesValueOfTheControls_data()
    {
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("value");

        // The colour part is always written last and has no trailing semicolon.
        QTest::newRow("colour only, no semicolon") << DialogSetup([](QDialog &d) {
            click(d, "Check9");
            type(d, "Text10", QStringLiteral("#FF0000"));
        }) << quoted(QStringLiteral("color:#FF0000"));

        // With the initial Option3 selected, the size is the typed number with no unit added.
        QTest::newRow("pixel size without unit") << DialogSetup([](QDialog &d) {
            click(d, "Check2");
            type(d, "Text2", QStringLiteral("12"));
        }) << quoted(QStringLiteral("font-size:12;"));

        QTest::newRow("size name from list") << DialogSetup([](QDialog &d) {
            click(d, "Check2");
            type(d, "Text2", QStringLiteral("12"));
            // Option4 switches the size to the name list. The typed 12 is ignored and the picked
            // item is written.
            click(d, "Option4");
            pick(d, "List2", QStringLiteral("midium"));
        }) << quoted(QStringLiteral("font-size:midium;"));

        QTest::newRow("family class from list") << DialogSetup([](QDialog &d) {
            click(d, "Check1");
            type(d, "Text1", QStringLiteral("Arial"));
            // Option2 switches the family to the class list, so the picked "cursive" replaces the
            // typed "Arial".
            click(d, "Option2");
            pick(d, "List1", QStringLiteral("cursive"));
        }) << quoted(QStringLiteral("font-family:cursive;"));

        // Option4 alone changes only the size source, so the family stays the typed name. The size
        // name list still has its first item, xx-small.
        QTest::newRow("family and size options are independent") << DialogSetup([](QDialog &d) {
            click(d, "Check1");
            click(d, "Check2");
            type(d, "Text1", QStringLiteral("Arial"));
            click(d, "Option4");
        }) << quoted(QStringLiteral("font-family:Arial;font-size:xx-small;"));

        // Neither Option5 nor Option6 starts selected, and in that state the background is written
        // as the colour from Text9.
        QTest::newRow("background with neither option is the colour") << DialogSetup([](QDialog &d) {
            click(d, "Check8");
            type(d, "Text8", QStringLiteral("bg.gif"));
            type(d, "Text9", QStringLiteral("#00FF00"));
        }) << quoted(QStringLiteral("background:#00FF00;"));

        // Option5 writes the address from Text8 inside url( ) and ignores the colour.
        QTest::newRow("background image") << DialogSetup([](QDialog &d) {
            click(d, "Check8");
            click(d, "Option5");
            type(d, "Text8", QStringLiteral("bg.gif"));
            type(d, "Text9", QStringLiteral("#00FF00"));
        }) << quoted(QStringLiteral("background:url(bg.gif);"));

        // Selecting Option6 after Option5 switches back to the colour, and the empty image address
        // plays no part.
        QTest::newRow("background colour chosen after image") << DialogSetup([](QDialog &d) {
            click(d, "Check8");
            click(d, "Option5");
            click(d, "Option6");
            type(d, "Text9", QStringLiteral("#00FF00"));
        }) << quoted(QStringLiteral("background:#00FF00;"));

        // List5 starts with its first unit selected, so px is appended.
        QTest::newRow("top margin with first unit") << DialogSetup([](QDialog &d) {
            click(d, "Check5");
            type(d, "Text5", QStringLiteral("10"));
        }) << quoted(QStringLiteral("margin-top:10px;"));

        QTest::newRow("unit list without selection") << DialogSetup([](QDialog &d) {
            click(d, "Check5");
            type(d, "Text5", QStringLiteral("10"));
            // When no unit is selected, the number is written bare.
            child<QListWidget>(d, "List5")->clearSelection();
        }) << quoted(QStringLiteral("margin-top:10;"));

        // The parts come out in a fixed order (family, size, line height, indent, top, right and
        // left margins, background, colour), whatever order the boxes are ticked in.
        QTest::newRow("everything, ticked from the last group back")
            << DialogSetup([](QDialog &d) {
                   click(d, "Check9");
                   type(d, "Text10", QStringLiteral("#123456"));
                   click(d, "Check8");
                   type(d, "Text9", QStringLiteral("#ABCDEF"));
                   click(d, "Check7");
                   type(d, "Text7", QStringLiteral("7"));
                   pick(d, "List7", QStringLiteral("%"));
                   click(d, "Check6");
                   type(d, "Text6", QStringLiteral("6"));
                   pick(d, "List6", QStringLiteral("cm"));
                   click(d, "Check5");
                   type(d, "Text5", QStringLiteral("5"));
                   pick(d, "List5", QStringLiteral("in"));
                   click(d, "Check4");
                   type(d, "Text4", QStringLiteral("4"));
                   pick(d, "List4", QStringLiteral("pt"));
                   click(d, "Check3");
                   type(d, "Text3", QStringLiteral("3"));
                   click(d, "Check2");
                   type(d, "Text2", QStringLiteral("2"));
                   click(d, "Check1");
                   type(d, "Text1", QStringLiteral("ＭＳ ゴシック"));
               })
            << quoted(QStringLiteral("font-family:ＭＳ ゴシック;font-size:2;line-height:3px;text-indent:4pt;"
                                     "margin-top:5in;margin-right:6cm;margin-left:7%;background:#ABCDEF;"
                                     "color:#123456"));
    }
    void okWritesValueOfTheControls()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QString, value);
        Session session;
        // The setup ends with "Command3", so the dialog must report Accepted before the written
        // value is checked.
        QCOMPARE(session.open(setup, true), int(QDialog::Accepted));
        QCOMPARE(session.chosenStyle, value);
    }

    void closeBoxLeavesPreviousStyle_data()
    {
        QTest::addColumn<QString>("previous");
        // A null previous value is used so the test can check that closing does not turn it into
        // an empty string.
        QTest::newRow("no OK yet") << QString();
        QTest::newRow("OK before") << quoted(QStringLiteral("color:red"));
    }
    void closeBoxLeavesPreviousStyle()
    {
        QFETCH(QString, previous);
        Session session;
        session.chosenStyle = previous;
        const int result = session.open(
            [](QDialog &d) {
                // The controls are changed before closing, so the test shows that the close box
                // throws those edits away.
                click(d, "Check9");
                type(d, "Text10", QStringLiteral("#FFFFFF"));
            },
            false);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(session.chosenStyle, previous);
        // QString equality does not tell null from empty, so that difference is checked on its
        // own.
        QCOMPARE(session.chosenStyle.isNull(), previous.isNull());
    }

    void fontDialogFillsFontAndSize_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("size");
        QTest::newRow("whole points") << QFont(QStringLiteral("Arial"), 12) << "12";
        QFont half(QStringLiteral("Courier New"));
        half.setPointSizeF(10.5);
        // A fractional point size is expected as "10.5", not rounded.
        QTest::newRow("half points") << half << "10.5";
    }
    void fontDialogFillsFontAndSize()
    {
        QFETCH(QFont, font);
        QFETCH(QString, size);
        Session session;
        // The scripted font dialog answers with this font the next time a font is asked for.
        session.script.answerFont(font);
        session.open(
            [&](QDialog &d) {
                // The list options are selected first, so the test shows that an accepted font
                // switches the family and size back to Option1 and Option3.
                click(d, "Option2");
                click(d, "Option4");
                // Command1 asks for a font. On an answer it ticks Check1 and Check2 and writes the
                // family and point size into Text1 and Text2.
                click(d, "Command1");
                QVERIFY(child<QCheckBox>(d, "Check1")->isChecked());
                QVERIFY(child<QCheckBox>(d, "Check2")->isChecked());
                QVERIFY(child<QRadioButton>(d, "Option1")->isChecked());
                QVERIFY(child<QRadioButton>(d, "Option3")->isChecked());
                QCOMPARE(child<QLineEdit>(d, "Text1")->text(), font.family());
                QCOMPARE(child<QLineEdit>(d, "Text2")->text(), size);
            },
            true);
        // For Arial at 12 points this is "font-family:Arial;font-size:12;".
        QCOMPARE(session.chosenStyle,
                 quoted(QStringLiteral("font-family:") + font.family() + QStringLiteral(";font-size:") + size + u';'));
        QCOMPARE(session.script.askedOf(QStringLiteral("font")).size(), 1);
        QVERIFY(session.script.unexpected().isEmpty());
    }

    void cancelledFontDialogChangesNothing()
    {
        Session session;
        // The font dialog is answered with nothing, as a cancel.
        session.script.answerFont(std::nullopt);
        session.open(
            [](QDialog &d) {
                click(d, "Option2");
                type(d, "Text1", QStringLiteral("Times"));
                type(d, "Text2", QStringLiteral("9"));
                // After a cancelled font dialog, the boxes stay unticked, Option2 stays selected
                // and the typed text is kept.
                click(d, "Command1");
                QVERIFY(!child<QCheckBox>(d, "Check1")->isChecked());
                QVERIFY(!child<QCheckBox>(d, "Check2")->isChecked());
                QVERIFY(child<QRadioButton>(d, "Option2")->isChecked());
                QCOMPARE(child<QLineEdit>(d, "Text1")->text(), QStringLiteral("Times"));
                QCOMPARE(child<QLineEdit>(d, "Text2")->text(), QStringLiteral("9"));
            },
            true);
        // Nothing is ticked, so OK writes an empty value even though the fields hold text.
        QCOMPARE(session.chosenStyle, quoted(QString()));
        QCOMPARE(session.script.askedOf(QStringLiteral("font")).size(), 1);
    }

    // Each browse button opens the mixer over the dialog and then copies the chosen
    // colour into its field, also when the mixer was closed with its close box.
    void colourButtonsGoThroughTheMixer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("previousColor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("font colour, confirmed") << "Command4"
                                                << "Text10" << true << "#0000FF"
                                                << "#00FFFF";
        QTest::newRow("background, confirmed") << "Command2"
                                               << "Text9" << true << ""
                                               << "#00FFFF";
        QTest::newRow("font colour, closed") << "Command4"
                                             << "Text10" << false << "#0000FF"
                                             << "#0000FF";
        QTest::newRow("background, closed before any colour") << "Command2"
                                                              << "Text9" << false << ""
                                                              << "";
    }
    void colourButtonsGoThroughTheMixer()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(bool, confirm);
        QFETCH(QString, previousColor);
        QFETCH(QString, expected);
        Session session;
        session.chosenColor = previousColor;
        QString fieldAfter;
        const QDialog *styleDialog = nullptr;
        const QWidget *mixerParent = nullptr;
        session.expect(
            [&](QDialog &d) {
                styleDialog = &d;
                // The field is typed into first, so the test shows that the button overwrites it
                // in both the confirmed and the closed case.
                type(d, field.toLatin1().constData(), QStringLiteral("typed"));
                click(d, button.toLatin1().constData());
                fieldAfter = child<QLineEdit>(d, field.toLatin1().constData())->text();
            },
            true);
        // This answer is queued after the style dialog's step, so it handles the mixer that the
        // button opens while that step is running.
        session.script.answerModal([&](QDialog &mixer) {
            mixerParent = mixer.parentWidget();
            // Only red is set to 0 before confirming, and the expected result in the confirmed
            // rows is #00FFFF.
            setSliderChannel(mixer.findChild<QScrollBar *>(QStringLiteral("redscr")), 0);
            if (confirm)
                click(mixer, "Command1");
            else
                mixer.close();
            return mixer.result();
        });
        session.open();

        QCOMPARE(fieldAfter, expected);
        QCOMPARE(session.chosenColor, expected);
        // The mixer must be parented to the style dialog, which is the widget passed to the colour
        // callback.
        QCOMPARE(mixerParent, styleDialog);
        const QList<ScriptedInteraction::Asked> modals = session.script.askedOf(QStringLiteral("modal"));
        QCOMPARE(modals.size(), 2);
        QCOMPARE(modals[1].title, QStringLiteral("color"));
        QVERIFY(session.script.unexpected().isEmpty());
        // No answer is left over, so the mixer really was opened and its queued step consumed.
        QCOMPARE(session.script.unusedAnswers(), 0);
    }
};

QTEST_MAIN(TestStyleFrm)
#include "tst_stylefrm.moc"
