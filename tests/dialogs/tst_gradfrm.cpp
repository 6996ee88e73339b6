/*
 * Tests the gradient text dialog, which paints a text character by character from a start colour
 * to an end colour and, on OK, gives an HTML fragment with one font tag per character. run()
 * answers the single modal request with a scene, returns the dialog's result code, and aborts if
 * the dialog is not shown exactly once. Colours are set through each end's red, green and blue
 * scroll bars (suffix 0 for the start, 1 for the end), and the swatch labels alllbl(k) show the
 * colour code. The helpers read the editor's formats per UTF-16 unit, so colour and size checks
 * line up with text positions. Many scenes wrap their checks in a lambda that is called at once: a
 * failing QCOMPARE returns only from that lambda, so the following close or OK still ends the
 * dialog.
 */
#include "dialogdriver.h"
#include "dialogs/gradfrm.h"
#include "dialogs/rgbsliderset.h"
#include "platform/sourceeditor.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

Q_DECLARE_METATYPE(RgbChannels)

namespace {

using Scene = std::function<void(QDialog &)>;

const QString Yoshi = QString::fromUtf8("\xF0\xA0\xAE\xB7"); // U+20BB7, two UTF-16 units
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
// This is the midpoint of white and black once 127.5 is rounded to 128.
const QColor Grey(128, 128, 128);

SourceEditor *text1(const QDialog &d)
{
    return child<SourceEditor>(d, "Text1");
}

// The swatch label for end k, showing its colour code on its own colour.
QLabel *mix(const QDialog &d, int k)
{
    return child<QLabel>(d, QStringLiteral("alllbl(%1)").arg(k));
}

// The format of every character position of a text without line breaks, in order.
QList<QTextCharFormat> unitFormats(const SourceEditor *editor)
{
    QList<QTextCharFormat> formats;
    // Each fragment adds its format once per UTF-16 unit, so index i matches text position i.
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (int i = 0; i < it.fragment().length(); ++i)
                formats << it.fragment().charFormat();
    return formats;
}

QList<QColor> unitColours(const SourceEditor *editor)
{
    QList<QColor> colours;
    for (const QTextCharFormat &format : unitFormats(editor))
        colours << format.foreground().color();
    return colours;
}

// Sizes as shown: a character without a size of its own has the control's.
QList<double> unitSizes(const SourceEditor *editor)
{
    QList<double> sizes;
    for (const QTextCharFormat &format : unitFormats(editor))
        sizes << (format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                 : editor->document()->defaultFont().pointSizeF());
    return sizes;
}

// Sets end k channel by channel through its three scroll bars rather than by calling into the
// dialog.
void setColour(const QDialog &d, int k, const RgbChannels &channels)
{
    const QString suffix = QStringLiteral("(%1)").arg(k);
    setSliderChannel(child<QScrollBar>(d, QStringLiteral("redscr") + suffix), channels.red);
    setSliderChannel(child<QScrollBar>(d, QStringLiteral("greenscr") + suffix), channels.green);
    setSliderChannel(child<QScrollBar>(d, QStringLiteral("bluescr") + suffix), channels.blue);
}

// Opens the dialog, plays the scene in it and returns what the opener gave.
std::optional<QString> run(const Scene &scene)
{
    ScriptedInteraction script;
    // The result code returned here ends the modal request; whether the opener gives a value
    // depends on it.
    script.answerModal([&](QDialog &d) {
        scene(d);
        return d.result();
    });
    const std::optional<QString> result = openGradientText(script.interaction(), nullptr);
    // A second modal request or any unexpected question would mean the opener did more than show
    // this one dialog.
    if (script.askedOf(QStringLiteral("modal")).size() != 1 || !script.unexpected().isEmpty())
        qFatal("the dialog was not shown exactly once");
    return result;
}

void clickOk(const QDialog &d)
{
    // Command2 is the button captioned OK.
    QTest::mouseClick(child<QPushButton>(d, "Command2"), Qt::LeftButton);
}

} // namespace

class TestFrmGrad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithSamplePaintedWhiteToBlack()
    {
        const std::optional<QString> result = run([](QDialog &d) {
            [&] {
                QCOMPARE(d.objectName(), QStringLiteral("frmGrad"));
                QCOMPARE(d.windowTitle(), QStringLiteral("Form2"));
                const SourceEditor *text = text1(d);
                QCOMPARE(text->text(), QStringLiteral("Sample Text"));
                QCOMPARE(text->accessibleName(), child<QLabel>(d, "Label1")->text());
                // "Sample Text" has eleven units, each shown at 22 points.
                QCOMPARE(unitSizes(text), QList<double>(11, 22.0));
                const QList<QColor> colours = unitColours(text);
                QCOMPARE(colours.size(), 11);
                // The start colour is at position 0 and the end colour at position 10, so position
                // 5 is exactly midway.
                QCOMPARE(colours.first(), White);
                QCOMPARE(colours.at(5), Grey); // 127.5 goes to the even 128
                QCOMPARE(colours.last(), Black);
                // The caret sits after the last character with nothing selected.
                QCOMPARE(text->selStart(), 11);
                QCOMPARE(text->selLength(), 0);

                QCOMPARE(mix(d, 0)->text(), QStringLiteral("#FFFFFF"));
                QCOMPARE(mix(d, 0)->palette().color(QPalette::Window), White);
                // Each swatch caption contrasts with its swatch: a white swatch gets black text,
                // and a black one white.
                QCOMPARE(mix(d, 0)->palette().color(QPalette::WindowText), Black);
                QCOMPARE(mix(d, 1)->text(), QStringLiteral("#000000"));
                QCOMPARE(mix(d, 1)->palette().color(QPalette::Window), Black);
                QCOMPARE(mix(d, 1)->palette().color(QPalette::WindowText), White);
                for (const char *name : {"redscr(0)", "greenscr(1)"}) {
                    QCOMPARE(child<QScrollBar>(d, name)->orientation(), Qt::Vertical);
                    QCOMPARE(child<QScrollBar>(d, name)->pageStep(), 16);
                }
                // No button is default, so Return in the text box breaks the line instead of
                // pressing a button.
                for (const QPushButton *button : d.findChildren<QPushButton *>())
                    QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
                QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("プレビュー"));
                QCOMPARE(child<QPushButton>(d, "Command3(0)")->text(), QStringLiteral("反転"));
                QCOMPARE(child<QPushButton>(d, "Command3(1)")->text(), QStringLiteral("反転"));
                QCOMPARE(child<QPushButton>(d, "Command2")->text(), QStringLiteral("OK"));
            }();
            d.close();
        });
        QCOMPARE(result, std::nullopt);
    }

    void okGivesTheFragment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RgbChannels>("start");
        QTest::addColumn<RgbChannels>("end");
        QTest::addColumn<QString>("fragment"); // null: nothing
        const RgbChannels white{255, 255, 255};
        const RgbChannels black{0, 0, 0};
        // Two characters are each wrapped in their own tag and followed by CRLF, the first in the
        // start colour and the last in the end colour.
        QTest::newRow("ab as opened") << QStringLiteral("ab") << white << black
                                      << QStringLiteral("<font color=#FFFFFF>a</font>\r\n"
                                                        "<font color=#000000>b</font>\r\n");
        // A single character takes the start colour and has no CRLF after it.
        QTest::newRow("one character, no line break")
            << QStringLiteral("a") << RgbChannels{1, 2, 3} << black << QStringLiteral("<font color=#010203>a</font>");
        // An empty text gives no value; the null expected string marks that case.
        QTest::newRow("empty gives nothing") << QString() << white << black << QString();
        // The middle of three characters is the midpoint. Red is (255+0)/2=127.5, rounded to 128,
        // which is 0x80. Green stays 10, which is 0x0A. Blue likewise comes to 0x80, so the code
        // is #800A80.
        QTest::newRow("colours from the sliders")
            << QStringLiteral("abc") << RgbChannels{255, 10, 0} << RgbChannels{0, 10, 255}
            << QStringLiteral("<font color=#FF0A00>a</font>\r\n"
                              "<font color=#800A80>b</font>\r\n"
                              "<font color=#000AFF>c</font>\r\n");
        // The surrogate pair counts as one character, so with two characters it takes the start
        // colour and b takes the end colour.
        QTest::newRow("character outside the BMP whole")
            << (Yoshi + u'b') << white << black
            << (QStringLiteral("<font color=#FFFFFF>") + Yoshi +
                QStringLiteral("</font>\r\n<font color=#000000>b</font>\r\n"));
    }
    void okGivesTheFragment()
    {
        QFETCH(QString, text);
        QFETCH(RgbChannels, start);
        QFETCH(RgbChannels, end);
        QFETCH(QString, fragment);
        bool accepted = false;
        const std::optional<QString> result = run([&](QDialog &d) {
            text1(d)->setText(text);
            setColour(d, 0, start);
            setColour(d, 1, end);
            clickOk(d);
            // The result code is read inside the scene, while the dialog still exists.
            accepted = d.result() == QDialog::Accepted;
        });
        QVERIFY(accepted);
        QCOMPARE(result, fragment.isNull() ? std::nullopt : std::optional<QString>(fragment));
    }

    void closingGivesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close box") << false;
        QTest::newRow("Esc in the text box") << true;
    }
    void closingGivesNothing()
    {
        QFETCH(bool, escape);
        bool rejected = false;
        const std::optional<QString> result = run([&](QDialog &d) {
            d.show();
            text1(d)->setText(QStringLiteral("xyz"));
            // Esc inside the editor must reach the dialog and reject it, not be kept by the
            // editor.
            if (escape)
                QTest::keyClick(text1(d), Qt::Key_Escape);
            else
                d.close();
            rejected = d.result() == QDialog::Rejected && !d.isVisible();
        });
        QVERIFY(rejected);
        QCOMPARE(result, std::nullopt);
    }

    // Return breaks the line (no default button catches it), and the break goes out whole.
    void returnBreaksTheLineAndGoesOutWhole()
    {
        const std::optional<QString> result = run([](QDialog &d) {
            d.show();
            SourceEditor *text = text1(d);
            text->setText(QStringLiteral("ac"));
            // Places the caret between a and c, so Return splits them.
            text->setSelStart(1);
            QTest::keyClick(text, Qt::Key_Return);
            [&] {
                QVERIFY(d.isVisible());
                // Return inserts a CRLF pair, not a lone line feed.
                QCOMPARE(text->text(), QStringLiteral("a\r\nc"));
            }();
            clickOk(d);
        });
        // The CRLF counts as one character, so three characters get white, the grey midpoint and
        // black, with the break kept whole inside its own tag.
        QCOMPARE(result, QStringLiteral("<font color=#FFFFFF>a</font>\r\n"
                                        "<font color=#808080>\r\n</font>\r\n"
                                        "<font color=#000000>c</font>\r\n"));
    }

    // The text box has the focus as the dialog opens; Tab and Shift+Tab leave it and
    // come back without typing a tab.
    void tabLeavesTheTextBox()
    {
        const std::optional<QString> result = run([](QDialog &d) {
            d.show();
            d.activateWindow();
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&d));
                SourceEditor *text = text1(d);
                // Waits until focus settles, since the editor takes it only after the window is
                // active.
                QTRY_COMPARE(QApplication::focusWidget(), text);
                const QString opened = text->text();
                // Tab moves focus on to Command1 (プレビュー) instead of typing into the text.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), child<QWidget>(d, "Command1"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), text);
                // The text is unchanged, which shows that neither Tab nor Shift+Tab inserted a tab
                // character.
                QCOMPARE(text->text(), opened);
            }();
            d.reject();
        });
        QCOMPARE(result, std::nullopt);
    }

    void codeCaptionContrast_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<RgbChannels>("channels");
        QTest::addColumn<QColor>("textColour");
        // The caption colour follows the channel sum: 128*3=384 gives white text and 385 gives
        // black, so sums above 384 get black.
        QTest::newRow("384 is white") << 0 << RgbChannels{128, 128, 128} << White;
        QTest::newRow("385 is black") << 0 << RgbChannels{128, 128, 129} << Black;
        // For the end swatch, 255+130+0=385 gives black, and 0+129+255=384 gives white.
        QTest::newRow("end set, 385 is black") << 1 << RgbChannels{255, 130, 0} << Black;
        QTest::newRow("end set, 384 is white") << 1 << RgbChannels{0, 129, 255} << White;
    }
    void codeCaptionContrast()
    {
        QFETCH(int, k);
        QFETCH(RgbChannels, channels);
        QFETCH(QColor, textColour);
        run([&](QDialog &d) {
            setColour(d, k, channels);
            [&] {
                QCOMPARE(mix(d, k)->text(), ShowColorCode(channels));
                QCOMPARE(mix(d, k)->palette().color(QPalette::WindowText), textColour);
                QCOMPARE(mix(d, k)->palette().color(QPalette::Window),
                         QColor(channels.red, channels.green, channels.blue));
                // The other swatch keeps its opening code.
                QCOMPARE(mix(d, 1 - k)->text(), k == 0 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF"));
            }();
            d.close();
        });
    }

    // The sliders and 反転 change only the swatches; プレビュー repaints the text.
    void onlyPreviewRepaints()
    {
        run([](QDialog &d) {
            const SourceEditor *text = text1(d);
            const QList<QColor> opening = unitColours(text);
            // The start becomes red; 反転 on the end turns its black #000000 into #FFFFFF.
            setColour(d, 0, {255, 0, 0});
            QTest::mouseClick(child<QPushButton>(d, "Command3(1)"), Qt::LeftButton);
            [&] {
                QCOMPARE(mix(d, 1)->text(), QStringLiteral("#FFFFFF"));
                QCOMPARE(mix(d, 0)->text(), QStringLiteral("#FF0000"));
                // The text colours stay as they were until プレビュー is pressed.
                QCOMPARE(unitColours(text), opening);
            }();
            QTest::mouseClick(child<QPushButton>(d, "Command1"), Qt::LeftButton);
            [&] {
                const QList<QColor> colours = unitColours(text);
                QCOMPARE(colours.first(), QColor(255, 0, 0));
                // Position 5 is midway from red to white: red stays 255, and green and blue are
                // 127.5, rounded to 128.
                QCOMPARE(colours.at(5), QColor(255, 128, 128));
                QCOMPARE(colours.last(), White);
                // Repainting leaves the caret where it was.
                QCOMPARE(text->selStart(), 11);
                QCOMPARE(text->selLength(), 0);
            }();
            d.close();
        });
    }

    void previewColoursWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QColor>>("colours"); // one per UTF-16 unit
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        // A single character takes the start colour, and after preview it is selected from 0 with
        // length 1.
        QTest::newRow("one character stays selected") << QStringLiteral("a") << QList<QColor>{White} << 0 << 1;
        // A lone pair is one character: both of its units are white, and the selection covers
        // both.
        QTest::newRow("lone character outside the BMP") << Yoshi << QList<QColor>{White, White} << 0 << 2;
        QTest::newRow("outside the BMP in the middle")
            << (u'a' + Yoshi + u'b') << QList<QColor>{White, Grey, Grey, Black} << 4 << 0;
    }
    void previewColoursWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QList<QColor>, colours);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        run([&](QDialog &d) {
            SourceEditor *editor = text1(d);
            editor->setText(text);
            QTest::mouseClick(child<QPushButton>(d, "Command1"), Qt::LeftButton);
            [&] {
                QCOMPARE(unitColours(editor), colours);
                QCOMPARE(editor->selStart(), selStart);
                QCOMPARE(editor->selLength(), selLength);
            }();
            d.close();
        });
    }

    void typingKeepsSizeAndCaret_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        // With the caret at 3, typing two characters leaves it at 5.
        QTest::newRow("in the middle") << 3 << QStringLiteral("XY") << 0 << QStringLiteral("SamXYple Text") << 5;
        QTest::newRow("at the start") << 0 << QStringLiteral("Z") << 0 << QStringLiteral("ZSample Text") << 1;
        QTest::newRow("at the end") << 11 << QStringLiteral("!") << 0 << QStringLiteral("Sample Text!") << 12;
        // One backspace at 3 removes the m and moves the caret to 2.
        QTest::newRow("deleting") << 3 << QString() << 1 << QStringLiteral("Saple Text") << 2;
    }
    void typingKeepsSizeAndCaret()
    {
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        run([&](QDialog &d) {
            SourceEditor *editor = text1(d);
            editor->setSelStart(caret);
            QTest::keyClicks(editor, typed);
            for (int i = 0; i < backspaces; ++i)
                QTest::keyClick(editor, Qt::Key_Backspace);
            [&] {
                QCOMPARE(editor->text(), text);
                // After an edit every unit reports 21.75 points rather than the 22.0 of the
                // opening text, and typed characters get the same size as the rest.
                QCOMPARE(unitSizes(editor), QList<double>(text.size(), 21.75));
                QCOMPARE(editor->selStart(), caretAfter);
                QCOMPARE(editor->selLength(), 0);
            }();
            d.close();
        });
    }
};

QTEST_MAIN(TestFrmGrad)
#include "tst_gradfrm.moc"
