/*
 * Drives the colour mixer opened by openColorMixer through a scripted modal answer and checks its
 * sliders, swatches, code caption and the optional code it returns. Each answerModal step receives
 * the dialog, changes and inspects it, and returns d.result(), which decides whether a code comes
 * back. The Command1 button both shows the mixed code and confirms it, while the close box leaves
 * the caller's previous value alone. Checks sit inside immediately invoked lambdas because
 * QCOMPARE and QVERIFY return on failure, and the outer step must still confirm the dialog and
 * return an int.
 */
#include "dialogdriver.h"
#include "dialogs/colorfrm.h"
#include "dialogs/rgbsliderset.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

QColor swatchColor(const QDialog &d, const char *name)
{
    // A missing label gives an invalid QColor, so the comparison fails instead of dereferencing a
    // null pointer.
    const auto *label = d.findChild<QLabel *>(QLatin1String(name));
    return label ? label->palette().color(QPalette::Window) : QColor();
}

QScrollBar *slider(const QDialog &d, const char *name)
{
    return child<QScrollBar>(d, name);
}

QString codeCaption(const QDialog &d)
{
    return child<QPushButton>(d, "Command1")->text();
}

void clickConfirm(QDialog &d)
{
    QTest::mouseClick(child<QPushButton>(d, "Command1"), Qt::LeftButton);
}

// Where the thumb of a scroll bar is drawn.
QRect thumbRect(const QScrollBar *bar)
{
    // The option is filled from the bar's current range, position, steps, orientation and
    // appearance, so the style returns the same thumb rectangle the bar paints; the drag test
    // presses inside it.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    // The style reads orientation from the state flags as well, so a horizontal bar needs
    // State_Horizontal set here.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

} // namespace

class TestColorFrm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensFreshAndConfirmsWhiteAtOnce()
    {
        ScriptedInteraction script;
        script.answerModal([](QDialog &d) {
            // The checks run in their own lambda so that a failed QCOMPARE returns only from that
            // lambda, and the dialog is still confirmed below.
            [&] {
                QCOMPARE(d.objectName(), QStringLiteral("colorFrm"));
                QCOMPARE(d.windowTitle(), QStringLiteral("color"));
                QCOMPARE(codeCaption(d), QStringLiteral("#FFFFFF"));
                for (const char *name : {"redscr", "greenscr", "bluescr"}) {
                    QVERIFY2(slider(d, name), name);
                    QCOMPARE(slider(d, name)->orientation(), Qt::Horizontal);
                    QCOMPARE(sliderChannel(slider(d, name)), 255);
                }
                QCOMPARE(swatchColor(d, "redlbl"), QColor(255, 0, 0));
                QCOMPARE(swatchColor(d, "greenlbl"), QColor(0, 255, 0));
                QCOMPARE(swatchColor(d, "bluelbl"), QColor(0, 0, 255));
                QCOMPARE(swatchColor(d, "alllbl"), QColor(255, 255, 255));
            }();
            clickConfirm(d);
            return d.result();
        });
        // The preset value is replaced only if openColorMixer returns a code, so comparing with
        // white proves that the confirm returned one.
        QString chosen = QStringLiteral("#123456");
        if (const std::optional<QString> color = openColorMixer(script.interaction(), nullptr))
            chosen = *color;
        QCOMPARE(chosen, QStringLiteral("#FFFFFF"));
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), 1);
        QVERIFY(script.unexpected().isEmpty());
    }

    void confirmWritesMixedCode_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("code");
        // Channel 0 on every slider puts each thumb at the right end, so moving right darkens.
        QTest::newRow("all thumbs at the right") << 0 << 0 << 0 << "#000000";
        QTest::newRow("red alone") << 255 << 0 << 0 << "#FF0000";
        QTest::newRow("single digits padded") << 5 << 10 << 16 << "#050A10";
    }
    void confirmWritesMixedCode()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, code);
        ScriptedInteraction script;
        script.answerModal([&](QDialog &d) {
            setSliderChannel(slider(d, "redscr"), red);
            setSliderChannel(slider(d, "greenscr"), green);
            setSliderChannel(slider(d, "bluescr"), blue);
            [&] {
                QCOMPARE(codeCaption(d), code);
                QCOMPARE(swatchColor(d, "redlbl"), QColor(red, 0, 0));
                QCOMPARE(swatchColor(d, "greenlbl"), QColor(0, green, 0));
                QCOMPARE(swatchColor(d, "bluelbl"), QColor(0, 0, blue));
                QCOMPARE(swatchColor(d, "alllbl"), QColor(red, green, blue));
            }();
            clickConfirm(d);
            return d.result();
        });
        QString chosen;
        if (const std::optional<QString> color = openColorMixer(script.interaction(), nullptr))
            chosen = *color;
        QCOMPARE(chosen, code);
    }

    // A slider reached with Tab moves with its keys the way they point (right and down
    // darken), and the mix and the code follow.
    void sliderKeysChangeTheColour_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("red"); // the red channel after the key, from 100
        // From 100, Right and PageDown give 99, while Left and PageUp give 101; Home gives 255 and
        // End gives 0.
        QTest::newRow("right arrow") << int(Qt::Key_Right) << 99;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << 101;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 101;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 99;
        QTest::newRow("home") << int(Qt::Key_Home) << 255;
        QTest::newRow("end") << int(Qt::Key_End) << 0;
    }
    void sliderKeysChangeTheColour()
    {
        QFETCH(int, key);
        QFETCH(int, red);
        ScriptedInteraction script;
        script.answerModal([&](QDialog &d) {
            setSliderChannel(slider(d, "redscr"), 100);
            d.show();
            d.activateWindow();
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&d));
                // Tab is pressed at most six times until the red slider has focus, and the next
                // check fails if it was never reached.
                for (int press = 0; press < 6 && QApplication::focusWidget() != slider(d, "redscr"); ++press)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), slider(d, "redscr"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                QCOMPARE(swatchColor(d, "alllbl"), QColor(red, 255, 255));
                // The expected caption is the QColor name in upper case; for example, a red of 99
                // gives "#63FFFF".
                QCOMPARE(codeCaption(d), QColor(red, 255, 255).name(QColor::HexRgb).toUpper());
            }();
            clickConfirm(d);
            return d.result();
        });
        // The returned code is compared directly, so it must be present and equal to the caption
        // just checked.
        QCOMPARE(openColorMixer(script.interaction(), nullptr), QColor(red, 255, 255).name(QColor::HexRgb).toUpper());
    }

    void closeBoxLeavesPreviousColour_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::newRow("nothing confirmed yet") << QString();
        QTest::newRow("confirmed before") << QStringLiteral("#00FF00");
    }
    void closeBoxLeavesPreviousColour()
    {
        QFETCH(QString, previous);
        ScriptedInteraction script;
        int result = -1;
        script.answerModal([&](QDialog &d) {
            // The slider is moved before closing, so the comparison shows that a change made in a
            // closed dialog is thrown away.
            setSliderChannel(slider(d, "redscr"), 0);
            d.close();
            result = d.result();
            return result;
        });
        QString chosen = previous;
        if (const std::optional<QString> color = openColorMixer(script.interaction(), nullptr))
            chosen = *color;
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(chosen, previous);
        // Null-ness is compared as well: a caller's null string stays null rather than becoming an
        // empty string.
        QCOMPARE(chosen.isNull(), previous.isNull());
    }

    // The swatches and the code follow the thumb while the mouse button is still down.
    void draggingUpdatesBeforeRelease()
    {
        ScriptedInteraction script;
        script.answerModal([](QDialog &d) {
            d.show();
            [&] {
                QVERIFY(QTest::qWaitForWindowExposed(&d));
                QScrollBar *red = slider(d, "redscr");
                QScrollBar *green = slider(d, "greenscr");
                QScrollBar *blue = slider(d, "bluescr");
                // Stacked red, green, blue from the top.
                QVERIFY(red->y() < green->y());
                QVERIFY(green->y() < blue->y());

                // The press lands on the thumb's centre, and a 60-pixel move to the right with the
                // button still held keeps the slider down.
                const QPoint start = thumbRect(green).center();
                QTest::mousePress(green, Qt::LeftButton, {}, start);
                QTest::mouseMove(green, start + QPoint(60, 0));
                QVERIFY(green->isSliderDown());
                const int channel = sliderChannel(green);
                // Dragging right lowers the channel below its starting value of 255.
                QVERIFY(channel < 255);
                // Red and blue stay at 255, so only the middle two digits of the code change with
                // the drag.
                QCOMPARE(codeCaption(d), QStringLiteral("#FF") + twoDigitHex(channel) + QStringLiteral("FF"));
                QCOMPARE(swatchColor(d, "greenlbl"), QColor(0, channel, 0));
                QCOMPARE(swatchColor(d, "alllbl"), QColor(255, channel, 255));
                QTest::mouseRelease(green, Qt::LeftButton, {}, start + QPoint(60, 0));
                // Releasing at the point reached keeps the value that the drag produced.
                QCOMPARE(sliderChannel(green), channel);
            }();
            clickConfirm(d);
            return d.result();
        });
        QString chosen;
        if (const std::optional<QString> color = openColorMixer(script.interaction(), nullptr))
            chosen = *color;
        // The confirmed code keeps red at FF but is no longer white, because green was lowered.
        QVERIFY(chosen.startsWith(QStringLiteral("#FF")));
        QVERIFY(chosen != QStringLiteral("#FFFFFF"));
    }
};

// QTEST_MAIN creates the application object that the dialog's widgets need.
QTEST_MAIN(TestColorFrm)
#include "tst_colorfrm.moc"
