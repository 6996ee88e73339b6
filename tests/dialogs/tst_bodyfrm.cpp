/*
 * Drives the body attributes dialog through a scripted interaction and checks its starting
 * widgets, which check boxes enable which controls, the colour mixer's caption and contrast, and
 * the Wrap that OK returns. Each case hands run a setup step and a finishing step, and
 * answerWithSteps applies them to the modal dialog when openBodyAttributes asks for it. The
 * optional Wrap then comes back to the case for checking. Widgets are found by object name, and
 * the five colour rows are addressed as family(index) through row. Among the endings tried here,
 * only clicking Command2 yields a Wrap; closing, Esc, Enter and leaving the dialog open all yield
 * none.
 */
#include "dialogdriver.h"
#include "dialogs/bodyfrm.h"
#include "dialogs/rgbsliderset.h"
#include "scriptedinteraction.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using DialogSetup = std::function<void(QDialog &)>;
// Registering the std::function type lets setup and finish steps be stored in QTest data columns
// and read back with QFETCH.
Q_DECLARE_METATYPE(DialogSetup)

namespace {

// Builds the object names of the five colour rows, for example row("chk", 3) gives "chk(3)" and
// row("bgtxt", 0) gives "bgtxt(0)".
QString row(const char *family, int i)
{
    return QLatin1String(family) + QStringLiteral("(%1)").arg(i);
}

bool enabled(const QDialog &d, const QString &name)
{
    return child<QWidget>(d, name)->isEnabled();
}

QString mixCaption(const QDialog &d)
{
    // The "alllbl" label is the mix swatch; its text is the code caption, which starts empty and
    // is filled after the first slider move.
    return child<QLabel>(d, "alllbl")->text();
}

QColor mixColor(const QDialog &d, QPalette::ColorRole role)
{
    return child<QLabel>(d, "alllbl")->palette().color(role);
}

void setMix(const QDialog &d, int red, int green, int blue)
{
    // Each channel goes through setSliderChannel, so the tests name colour values rather than
    // scroll bar positions.
    setSliderChannel(child<QScrollBar>(d, "redscr"), red);
    setSliderChannel(child<QScrollBar>(d, "greenscr"), green);
    setSliderChannel(child<QScrollBar>(d, "bluescr"), blue);
}

// Opens the dialog, runs the setup on it, then ends it with the given step (which may
// leave it open: the script closes it then). Returns what the opener gave.
std::optional<Wrap> run(const DialogSetup &setup, const DialogSetup &finish, ScriptedInteraction &script)
{
    // The steps are queued before opening because openBodyAttributes only returns once the
    // scripted answer has finished the dialog; the parent passed is null.
    answerWithSteps(script, setup, finish);
    return openBodyAttributes(script.interaction(), nullptr);
}

std::optional<Wrap> runToOk(const DialogSetup &setup)
{
    ScriptedInteraction script;
    // Command2 is the OK button, so this helper covers every case that needs a Wrap back.
    return run(
        setup, [](QDialog &d) { click(d, "Command2"); }, script);
}

} // namespace

class TestBodyFrm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With a finishing step that does nothing, the dialog is left open for the script to close, so
    // every starting value is checked and no Wrap is expected.
    void opensInInitialState()
    {
        ScriptedInteraction script;
        const auto result = run(
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("bodyfrm"));
                QCOMPARE(d.windowTitle(), QStringLiteral("<body>"));
                // Index i of captions, tips and codes all belong to row i; codes are the texts the
                // fields start with, without the "#" that Label1 shows.
                const QString captions[] = {"bgcolor", "text", "link", "alink", "vlink"};
                const QString tips[] = {"(背景色）", "(テキスト色）", "(リンク色）", "(アクティブリンク色）",
                                        "(使用済みリンク色）"};
                const QString codes[] = {"000000", "FFFFFF", "0000FF", "FF0000", "FF00FF"};
                for (int i = 0; i < 5; ++i) {
                    const auto *box = child<QCheckBox>(d, row("chk", i));
                    QCOMPARE(box->text(), captions[i]);
                    QCOMPARE(box->toolTip(), tips[i]);
                    QVERIFY(!box->isChecked());
                    QCOMPARE(child<QLabel>(d, row("Label1", i))->text(), QStringLiteral("#"));
                    const auto *field = child<QLineEdit>(d, row("bgtxt", i));
                    QCOMPARE(field->text(), codes[i]);
                    QVERIFY(!field->isEnabled());
                    // The field's accessible name carries its row caption, so each colour field
                    // can be told apart without its visible label.
                    QVERIFY(field->accessibleName().contains(captions[i]));
                    const auto *pick = child<QPushButton>(d, row("Command1", i));
                    QCOMPARE(pick->text(), QStringLiteral("←"));
                    QVERIFY(!pick->isEnabled());
                }
                QCOMPARE(child<QCheckBox>(d, "Check1")->text(), QStringLiteral("背景の画像"));
                QVERIFY(!child<QCheckBox>(d, "Check1")->isChecked());
                QCOMPARE(child<QLabel>(d, "Label2")->text(), QStringLiteral("パス："));
                QCOMPARE(child<QLineEdit>(d, "Text1")->text(), QString());
                QCOMPARE(child<QLineEdit>(d, "Text1")->accessibleName(), QStringLiteral("パス："));
                // The path field and the watermark box start disabled and depend on Check1, as
                // ticksEnableTheirControls shows.
                QVERIFY(!enabled(d, "Text1"));
                QCOMPARE(child<QCheckBox>(d, "Check2")->text(), QStringLiteral("ウォーターマーク"));
                QVERIFY(!child<QCheckBox>(d, "Check2")->isChecked());
                QVERIFY(!enabled(d, "Check2"));
                for (const char *name : {"redscr", "greenscr", "bluescr"}) {
                    QCOMPARE(child<QScrollBar>(d, name)->orientation(), Qt::Vertical);
                    // All three channels start at 255, which is why the mix swatch below starts
                    // white.
                    QCOMPARE(sliderChannel(child<QScrollBar>(d, name)), 255);
                }
                QCOMPARE(mixCaption(d), QString());
                QCOMPARE(mixColor(d, QPalette::Window), QColor(Qt::white));
                QCOMPARE(child<QPushButton>(d, "Command3")->text(), QStringLiteral("反転"));
                QCOMPARE(child<QPushButton>(d, "Command2")->text(), QStringLiteral("OK"));
                // No button may be default or auto-default; otherwise Enter in a line edit would
                // press OK, which onlyOkGivesAWrap rules out.
                for (const QPushButton *button : d.findChildren<QPushButton *>())
                    QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
            },
            [](QDialog &) {}, script);
        // The dialog was not confirmed, so no Wrap is given, and exactly one modal request was
        // made with nothing unexpected asked.
        QCOMPARE(result, std::nullopt);
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), 1);
        QVERIFY(script.unexpected().isEmpty());
    }

    // One row for each colour check box with its code field and arrow button, plus Check1 with the
    // path field and the watermark box.
    void ticksEnableTheirControls_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("dependents");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(row("chk", i)))
                << row("chk", i) << QStringList{row("bgtxt", i), row("Command1", i)};
        QTest::newRow("Check1") << "Check1" << QStringList{"Text1", "Check2"};
    }
    void ticksEnableTheirControls()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, dependents);
        ScriptedInteraction script;
        run(
            [&](QDialog &d) {
                // Every widget that starts disabled, other than this box's own dependents, must
                // stay disabled throughout, which proves a box enables nothing beyond its own
                // controls.
                QStringList others;
                for (const QWidget *w : d.findChildren<QWidget *>())
                    if (!w->isEnabled())
                        others << w->objectName();
                for (const QString &name : dependents)
                    others.removeAll(name);
                // Tick, untick, tick checks that enabling follows the box both ways and comes back
                // on a second tick.
                for (const bool ticked : {true, false, true}) {
                    click(d, box);
                    QCOMPARE(child<QCheckBox>(d, box)->isChecked(), ticked);
                    for (const QString &name : dependents)
                        QVERIFY2(enabled(d, name) == ticked, qPrintable(name));
                    for (const QString &name : others)
                        QVERIFY2(!enabled(d, name), qPrintable(name));
                }
            },
            [](QDialog &) {}, script);
    }

    // The watermark keeps its tick while the image box takes its enabled state away.
    void watermarkKeepsItsTick()
    {
        // The dialog is run to OK so that it ends normally after the checks.
        runToOk([](QDialog &d) {
            click(d, "Check1");
            click(d, "Check2");
            click(d, "Check1");
            // Losing its enabled state does not clear Check2's tick, and ticking Check1 again
            // finds the tick still there.
            QVERIFY(child<QCheckBox>(d, "Check2")->isChecked());
            QVERIFY(!enabled(d, "Check2"));
            click(d, "Check1");
            QVERIFY(child<QCheckBox>(d, "Check2")->isChecked());
        });
    }

    void okGivesTheWrapOfTheControls_data()
    {
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("opening");

        // Every opening ends in CRLF, and each ticked colour writes its quoted attribute with "#"
        // before the field text.
        QTest::newRow("nothing ticked") << DialogSetup([](QDialog &) {}) << "<body>\r\n";

        QTest::newRow("bgcolor with its first text")
            << DialogSetup([](QDialog &d) { click(d, "chk(0)"); }) << "<body bgcolor=\"#000000\">\r\n";

        // The boxes are clicked from row 4 back to row 0, yet the attributes still come out in row
        // order.
        QTest::newRow("ticked from the last row back") << DialogSetup([](QDialog &d) {
            for (int i = 4; i >= 0; --i)
                click(d, row("chk", i));
        }) << "<body bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#0000FF\" alink=\"#FF0000\" vlink=\"#FF00FF\">\r\n";

        // Field texts are copied as typed: " ab " keeps its spaces, an emptied field gives a bare
        // "#", and the path keeps its trailing space; bgtxt(2) is typed while its row is unticked,
        // so link stays out.
        QTest::newRow("typed texts as they are") << DialogSetup([](QDialog &d) {
            click(d, "chk(1)");
            type(d, "bgtxt(1)", QStringLiteral(" ab "));
            click(d, "chk(3)");
            type(d, "bgtxt(3)", QString());
            type(d, "bgtxt(2)", QStringLiteral("123456"));
            click(d, "Check1");
            type(d, "Text1", QStringLiteral("img/bg.gif "));
        }) << "<body text=\"# ab \" alink=\"#\" background=\"img/bg.gif \">\r\n";

        QTest::newRow("image with watermark") << DialogSetup([](QDialog &d) {
            click(d, "Check1");
            click(d, "Check2");
            type(d, "Text1", QStringLiteral("bg.gif"));
        }) << "<body background=\"bg.gif\" bgproperties=\"fixed\">\r\n";

        // The path is filled and Check2 stays ticked, but with Check1 unticked neither background
        // nor bgproperties is written.
        QTest::newRow("watermark left ticked without the image") << DialogSetup([](QDialog &d) {
            click(d, "Check1");
            click(d, "Check2");
            type(d, "Text1", QStringLiteral("bg.gif"));
            click(d, "Check1");
        }) << "<body>\r\n";

        // Prefixing "&" to every caption leaves the attribute names unchanged, and the boxes are
        // clicked directly through QCheckBox::click.
        QTest::newRow("captions with accelerator marks") << DialogSetup([](QDialog &d) {
            for (int i = 0; i < 5; ++i) {
                auto *box = child<QCheckBox>(d, row("chk", i));
                box->setText(QLatin1Char('&') + box->text());
                box->click();
            }
        }) << "<body bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#0000FF\" alink=\"#FF0000\" vlink=\"#FF00FF\">\r\n";

        // The arrow copies the mix code into its row's field; before any slider move the mix is
        // white, so link gets FFFFFF.
        QTest::newRow("arrow before any slider move") << DialogSetup([](QDialog &d) {
            click(d, "chk(2)");
            click(d, "Command1(2)");
        }) << "<body link=\"#FFFFFF\">\r\n";

        // The channels 5, 160 and 255 are written as 05, A0 and FF, which gives #05A0FF.
        QTest::newRow("arrow takes the mix") << DialogSetup([](QDialog &d) {
            click(d, "chk(0)");
            setMix(d, 5, 160, 255);
            click(d, "Command1(0)");
        }) << "<body bgcolor=\"#05A0FF\">\r\n";

        // Command3 turns the starting white into black, 255 to 0 on each channel, and the arrow
        // then copies #000000.
        QTest::newRow("arrow after invert") << DialogSetup([](QDialog &d) {
            click(d, "chk(4)");
            click(d, "Command3");
            click(d, "Command1(4)");
        }) << "<body vlink=\"#000000\">\r\n";
    }
    void okGivesTheWrapOfTheControls()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QString, opening);
        // runToOk ends with OK, so a Wrap must be present; the closing is the same for every
        // setup.
        const std::optional<Wrap> wrap = runToOk(setup);
        QVERIFY(wrap);
        QCOMPARE(wrap->opening, opening);
        QCOMPARE(wrap->closing, QStringLiteral("\r\n</body>"));
    }

    // The caption text turns black once the channel sum passes 384: 128+128+128 = 384 keeps white
    // text, while 129+128+128 = 385 gives black.
    void mixCaptionAndContrast_data()
    {
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("swatch");
        QTest::addColumn<QColor>("text");
        QTest::newRow("sum 384 in white") << DialogSetup([](QDialog &d) { setMix(d, 128, 128, 128); }) << "#808080"
                                          << QColor(128, 128, 128) << QColor(Qt::white);
        QTest::newRow("sum 385 in black") << DialogSetup([](QDialog &d) { setMix(d, 129, 128, 128); }) << "#818080"
                                          << QColor(129, 128, 128) << QColor(Qt::black);
        // Moving only blue to 254 shows the caption for the first time; the sum is 255+255+254 =
        // 764, so the text is black.
        QTest::newRow("first move shows the code")
            << DialogSetup([](QDialog &d) { setSliderChannel(child<QScrollBar>(d, "bluescr"), 254); }) << "#FFFFFE"
            << QColor(255, 255, 254) << QColor(Qt::black);
        // Inverting the starting white gives a black swatch with white text, since a sum of 0 is
        // not above 384.
        QTest::newRow("invert from white") << DialogSetup([](QDialog &d) { click(d, "Command3"); }) << "#000000"
                                           << QColor(Qt::black) << QColor(Qt::white);
        // After the invert, setting 255, 255, 0 gives a sum of 510, so the text goes back to
        // black.
        QTest::newRow("back up after black") << DialogSetup([](QDialog &d) {
            click(d, "Command3");
            setMix(d, 255, 255, 0);
        }) << "#FFFF00" << QColor(255, 255, 0)
                                             << QColor(Qt::black);
    }
    void mixCaptionAndContrast()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QString, caption);
        QFETCH(QColor, swatch);
        QFETCH(QColor, text);
        ScriptedInteraction script;
        run(
            [&](QDialog &d) {
                // The setup runs in the same step as the checks, so the dialog is still open when
                // its label is read.
                setup(d);
                QCOMPARE(mixCaption(d), caption);
                QCOMPARE(mixColor(d, QPalette::Window), swatch);
                QCOMPARE(mixColor(d, QPalette::WindowText), text);
            },
            [](QDialog &) {}, script);
    }

    // Only "OK" gives a wrap; Enter in a field must not act as "OK".
    void onlyOkGivesAWrap_data()
    {
        // For "Enter in a colour field" the step leaves the dialog open, so the script closes it
        // afterwards and no Wrap is expected.
        QTest::addColumn<DialogSetup>("finish");
        QTest::addColumn<bool>("given");
        QTest::newRow("OK") << DialogSetup([](QDialog &d) { click(d, "Command2"); }) << true;
        QTest::newRow("close box") << DialogSetup([](QDialog &d) { d.close(); }) << false;
        QTest::newRow("Esc") << DialogSetup([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }) << false;
        QTest::newRow("Enter in a colour field") << DialogSetup([](QDialog &d) {
            // The spy is made before the key presses, so any finish they cause would be recorded;
            // both Return and keypad Enter are tried.
            QSignalSpy finished(&d, &QDialog::finished);
            QTest::keyClick(child<QLineEdit>(d, "bgtxt(0)"), Qt::Key_Return);
            QTest::keyClick(child<QLineEdit>(d, "Text1"), Qt::Key_Enter);
            QVERIFY(finished.isEmpty());
            QVERIFY(d.isVisible());
        }) << false;
    }
    void onlyOkGivesAWrap()
    {
        QFETCH(DialogSetup, finish);
        QFETCH(bool, given);
        ScriptedInteraction script;
        const std::optional<Wrap> wrap = run(
            [](QDialog &d) {
                // The dialog is shown and exposed so that the key clicks and the focus reach real
                // widgets.
                d.show();
                QVERIFY(QTest::qWaitForWindowExposed(&d));
                // Ticking chk(0) and Check1 with the path left empty gives the known opening
                // checked below when OK is the ending.
                click(d, "chk(0)");
                click(d, "Check1");
                // The focus goes where a user would type before pressing Enter.
                child<QLineEdit>(d, "bgtxt(0)")->setFocus();
            },
            finish, script);
        QCOMPARE(wrap.has_value(), given);
        if (given)
            QCOMPARE(wrap->opening, QStringLiteral("<body bgcolor=\"#000000\" background=\"\">\r\n"));
        QVERIFY(script.unexpected().isEmpty());
    }
};

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TestBodyFrm)
#include "tst_bodyfrm.moc"
