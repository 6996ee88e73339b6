/*
 * Drives the image-map editor dialog opened by openImageMap with scripted prompt answers and
 * simulated mouse and keyboard input, then checks what it returns and shows. Each test queues
 * answers for message, file and colour prompts in a ScriptedInteraction and link choices in a
 * ScriptedPicker, then calls run. run installs a modal handler that shows the dialog, applies the
 * test's setup and closes the dialog unless OK was pressed. Widgets are found by object name, so
 * names such as "SouceTxt" must match the dialog's spelling exactly. Afterwards tests compare the
 * returned text and the picker's call count, and check that no unplanned prompt appeared.
 */
#include "dialogdriver.h"
#include "scriptedinteraction.h"
#include "wizards/mapfrm.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using DialogSetup = std::function<void(QDialog &)>;
// Registering the setup callback type lets QTest data tables carry setup lambdas as a column, as
// okInsertsTheSourceBox_data does.
Q_DECLARE_METATYPE(DialogSetup)

namespace {

using Chooser = ScriptedPicker;

// Looks the drawing area up by object name on every call, so each helper reaches the dialog's
// current child.
MapCanvas *canvas(const QDialog &d)
{
    return child<MapCanvas>(d, "Picture1");
}

QString sourceBox(const QDialog &d)
{
    // The object name is spelled as the dialog spells it; correcting it here alone would make the
    // lookup fail.
    return child<QPlainTextEdit>(d, "SouceTxt")->toPlainText();
}

void press(const QDialog &d, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // A press and release at one point in canvas coordinates; the tests treat each pair as one
    // click that adds a point to the current shape.
    QTest::mousePress(canvas(d), button, {}, at);
    QTest::mouseRelease(canvas(d), button, {}, at);
}

// Points are clicked in list order, which matters because shapes take their corners and vertices
// in sequence.
void pressAll(const QDialog &d, const QList<QPoint> &points)
{
    for (const QPoint &p : points)
        press(d, p);
}

// Opens the editor, shows it so the mouse reaches the drawing area, runs the setup and
// then closes it unless the setup pressed OK. Returns what the opener gets.
std::optional<QString> run(ScriptedInteraction &script, Chooser &chooser, const DialogSetup &setup,
                           const Interaction *interaction = nullptr)
{
    // The handler runs while openImageMap waits on the modal dialog, and its return value becomes
    // the dialog's result.
    script.answerModal([&](QDialog &d) {
        d.show();
        // qFatal ends the whole run, because simulated presses cannot reach a canvas that never
        // became exposed.
        if (!QTest::qWaitForWindowExposed(&d))
            qFatal("window not shown");
        setup(d);
        if (d.result() != QDialog::Accepted)
            d.close();
        return d.result();
    });
    // A caller-supplied Interaction replaces the script's own, so drawsWithTheMouse can wrap the
    // colour dialog while its answers still come from the same script.
    const Interaction used = interaction ? *interaction : script.interaction();
    return openImageMap(used, nullptr, chooser.function());
}

QString crlf(QString text)
{
    // Expected texts are written with plain newlines and converted here, because the inserted text
    // uses CRLF line ends; for example "a\nb" becomes "a\r\nb".
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// Builds a 62-byte little-endian bitmap: a 14-byte file header (signature, file size 62, reserved
// 0, pixel offset 54), a 40-byte info header claiming 60000 by 60000 pixels with one plane, 24
// bits per pixel and no compression, then 8 zero bytes. At three bytes a pixel that claims about
// 10.8 billion bytes of pixel data, and the pictures test expects the file to be reported as
// unreadable.
QByteArray hugeBitmapHeader()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(62) << quint32(0) << quint32(54);
    out << quint32(40) << qint32(60000) << qint32(60000) << quint16(1) << quint16(24) << quint32(0) << quint32(0)
        << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    out << quint64(0);
    return bytes;
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the table that the slot of the same
// name reads with QFETCH.
class TestMapFrm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks the freshly opened dialog: object name, title, captions, empty fields, enabled
    // buttons, and that each line edit's accessible name equals its label's caption. The result is
    // nullopt because run closes the dialog without OK, and the picker is never asked.
    void opensEmpty()
    {
        ScriptedInteraction script;
        Chooser chooser;
        const auto result = run(script, chooser, [](QDialog &d) {
            QCOMPARE(d.objectName(), QStringLiteral("mapfrm"));
            QCOMPARE(d.windowTitle(), QStringLiteral("<map>"));
            const QList<QPair<QString, QString>> captions = {
                {"Label1", "画像パス"}, {"Label3", "マップの名前"}, {"Label2", "指定区域外のリンク先"}};
            const QStringList boxes = {"PathTxt", "MapName", "DefaultTxt"};
            // Label i is paired with box i by position, so the two lists must stay in the same
            // order.
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(child<QLabel>(d, captions[i].first)->text(), captions[i].second);
                const auto *box = child<QLineEdit>(d, boxes[i]);
                QCOMPARE(box->text(), QString());
                QCOMPARE(box->accessibleName(), captions[i].second);
            }
            const QList<QPair<QString, QString>> buttons = {
                {"Command2", "参照"},  {"OpenPic", "画像の表示"},    {"AddRect", "長方形"},         {"AddCircle", "円"},
                {"AddPoly", "多角形"}, {"SetColor", "線の色の設定"}, {"NewSource", "ソースの更新"}, {"Command1", "OK"}};
            for (const auto &[name, caption] : buttons) {
                const auto *button = child<QPushButton>(d, name);
                QCOMPARE(button->text(), caption);
                QVERIFY2(button->isEnabled(), qPrintable(name));
            }
            // This covers every push button in the dialog, including any that are not listed
            // above; with no default button, Return in a field accepts nothing.
            for (const QPushButton *button : d.findChildren<QPushButton *>())
                QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
            const auto *source = child<QPlainTextEdit>(d, "SouceTxt");
            QCOMPARE(source->toPlainText(), QString());
            QVERIFY(!source->isReadOnly());
            QCOMPARE(source->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(source->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QVERIFY(canvas(d)->hasMouseTracking());
            QCOMPARE(canvas(d)->penColor(), QColor(Qt::black));
            // Enter in a field presses nothing.
            QTest::keyClick(child<QLineEdit>(d, "MapName"), Qt::Key_Return);
            QVERIFY(d.isVisible());
        });
        QCOMPARE(result, std::nullopt);
        QVERIFY(script.unexpected().isEmpty());
        QCOMPARE(chooser.calls, 0);
    }

    // Tab reaches the source box from the field that has the focus as the dialog opens, and
    // Tab and Shift+Tab leave it again without typing a tab.
    void tabLeavesTheSourceBox()
    {
        ScriptedInteraction script;
        Chooser chooser;
        run(script, chooser, [](QDialog &d) {
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            const auto *source = child<QPlainTextEdit>(d, "SouceTxt");
            // Presses Tab up to eight times from whichever widget has the focus at opening,
            // stopping once the source box has it; the comparison after the loop fails if eight
            // presses were not enough.
            for (int press = 0; press < 8 && QApplication::focusWidget() != source; ++press)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), source);
            // The typed "x" checks that the box accepts text, and the final comparison proves that
            // neither Tab nor Shift+Tab added a tab character.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The focus order checked here runs DefaultTxt, source box, OpenPic.
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(d, "OpenPic"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), source);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(d, "DefaultTxt"));
            QCOMPARE(source->toPlainText(), QStringLiteral("x"));
        });
    }

    // Uses its own handler instead of run, so only the Escape key ends the dialog; even with a
    // rebuilt source box the opener gets nullopt.
    void escapeInsertsNothing()
    {
        ScriptedInteraction script;
        Chooser chooser;
        script.answerModal([](QDialog &d) {
            d.show();
            type(d, "PathTxt", "a.gif");
            click(d, "NewSource");
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        });
        QCOMPARE(openImageMap(script.interaction(), nullptr, chooser.function()), std::nullopt);
    }

    // OK inserts the source box as it stands, whatever built or edited it.
    void okInsertsTheSourceBox_data()
    {
        // Per row: the setup applied before OK, the links the picker returns in turn (one per
        // finished shape), and the exact text OK must return.
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("inserted");

        // Shared head of the expected output for drawNav: the img line, the map line and one area
        // line per shape, in drawing order.
        const QString navAreas = "<img src=\"img/top.gif\" usemap=\"#nav\">\n"
                                 "<map name=\"nav\">\n"
                                 "<area shape=\"rect\" coords=\"10,20,110,60\" href=\"a.htm\">\n"
                                 "<area shape=\"circle\" coords=\"200,50,30\" href=\"b.htm\">\n";
        // The rectangle takes its two corners as pressed. The circle's second press at (218,74)
        // lies 18 and 24 pixels from the centre (200,50), so the radius is sqrt(324+576) = 30 and
        // the coords read "200,50,30".
        const DialogSetup drawNav = [](QDialog &d) {
            type(d, "PathTxt", "img/top.gif");
            type(d, "MapName", "nav");
            click(d, "AddRect");
            pressAll(d, {{10, 20}, {110, 60}});
            click(d, "AddCircle");
            press(d, {200, 50});
            press(d, {218, 74}, Qt::RightButton); // any button draws
        };

        // With nothing done, OK returns an empty string rather than nullopt.
        QTest::newRow("nothing done") << DialogSetup([](QDialog &) {}) << QStringList{} << "";
        // A rebuild with every field empty still writes all four lines, with an empty src, a bare
        // "#" usemap and an empty map name.
        QTest::newRow("empty boxes rebuilt: four lines")
            << DialogSetup([](QDialog &d) { click(d, "NewSource"); }) << QStringList{}
            << crlf("<img src=\"\" usemap=\"#\">\n<map name=\"\">\n<area shape=\"default\" nohref>\n</map>");
        QTest::newRow("rect and circle, no default")
            << drawNav << QStringList{"a.htm", "b.htm"} << crlf(navAreas + "<area shape=\"default\" nohref>\n</map>");
        // The default link reaches the source box only through NewSource, and the expected rebuilt
        // default line ends in "></map>" with no line break between.
        QTest::newRow("default link typed, then rebuilt") << DialogSetup([drawNav](QDialog &d) {
            drawNav(d);
            type(d, "DefaultTxt", "c.htm");
            QVERIFY(!sourceBox(d).contains("c.htm"));
            click(d, "NewSource");
        }) << QStringList{"a.htm", "b.htm"} << crlf(navAreas + "<area shape=\"default\" href=\"c.htm\"></map>");
        // The map keeps the name "nav" because the box is rewritten only when a shape finishes or
        // NewSource is clicked.
        QTest::newRow("map renamed after the last shape, not rebuilt") << DialogSetup([drawNav](QDialog &d) {
            drawNav(d);
            type(d, "MapName", "other");
        }) << QStringList{"a.htm", "b.htm"} << crlf(navAreas + "<area shape=\"default\" nohref>\n</map>");
        QTest::newRow("hand edit kept") << DialogSetup([](QDialog &d) {
            click(d, "NewSource");
            child<QPlainTextEdit>(d, "SouceTxt")->setPlainText("mine\nown");
        }) << QStringList{} << "mine\r\nown";
        // The hand edit is replaced when the polygon closes. The closing press at (7,3) is not
        // stored; the coords end by repeating the first vertex, 5,5.
        QTest::newRow("hand edit lost at the next shape")
            << DialogSetup([](QDialog &d) {
                   child<QPlainTextEdit>(d, "SouceTxt")->setPlainText("mine");
                   click(d, "AddPoly");
                   pressAll(d, {{5, 5}, {60, 5}, {60, 60}, {7, 3}});
               })
            << QStringList{"p.htm"}
            << crlf("<img src=\"\" usemap=\"#\">\n<map name=\"\">\n"
                    "<area shape=\"polygon\" coords=\"5,5,60,5,60,60,5,5\" "
                    "href=\"p.htm\">\n"
                    "<area shape=\"default\" nohref>\n</map>");
        // An empty picker answer gives href="", and the rectangle's corners are written in press
        // order without being sorted.
        QTest::newRow("cancelled link gives an empty href")
            << DialogSetup([](QDialog &d) {
                   click(d, "AddRect");
                   pressAll(d, {{50, 40}, {8, 9}});
               })
            << QStringList{""}
            << crlf("<img src=\"\" usemap=\"#\">\n<map name=\"\">\n"
                    "<area shape=\"rect\" coords=\"50,40,8,9\" href=\"\">\n"
                    "<area shape=\"default\" nohref>\n</map>");
        // The unfinished two-vertex polygon is left out, so only the finished rectangle appears.
        QTest::newRow("OK in the middle of a shape") << DialogSetup([](QDialog &d) {
            click(d, "AddRect");
            pressAll(d, {{5, 5}, {9, 9}});
            click(d, "AddPoly");
            pressAll(d, {{30, 30}, {80, 30}});
        }) << QStringList{"r.htm"}
                                                     << crlf("<img src=\"\" usemap=\"#\">\n<map name=\"\">\n"
                                                             "<area shape=\"rect\" coords=\"5,5,9,9\" href=\"r.htm\">\n"
                                                             "<area shape=\"default\" nohref>\n</map>");
    }
    void okInsertsTheSourceBox()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QStringList, links);
        QFETCH(QString, inserted);
        ScriptedInteraction script;
        // Each finished shape shows one message before the picker is asked, so one Ok is queued
        // per link; the loop at the end checks that every such message carries the same prompt.
        for (int i = 0; i < links.size(); ++i)
            script.answerMessage(MessageAnswer::Ok);
        Chooser chooser{links};
        const auto result = run(script, chooser, [&](QDialog &d) {
            setup(d);
            click(d, "Command1");
        });
        QCOMPARE(result, std::optional<QString>(inserted));
        // The picker is asked exactly once per finished shape, never for the unfinished one.
        QCOMPARE(chooser.calls, links.size());
        QVERIFY(script.unexpected().isEmpty());
        for (const auto &asked : script.askedOf("message"))
            QCOMPARE(asked.text, QStringLiteral("ファイルのパスを指定して下さい"));
    }

    // Clicks made with no shape chosen change nothing. Choosing a shape disables all three shape
    // buttons until the shape is finished; here a press at (12,12), near the first vertex (10,10),
    // closes the polygon.
    void shapeButtonsWaitForTheShape()
    {
        ScriptedInteraction script;
        script.answerMessage(MessageAnswer::Ok);
        Chooser chooser{{"x"}};
        run(script, chooser, [](QDialog &d) {
            const QStringList shapes = {"AddRect", "AddCircle", "AddPoly"};
            auto enabledShapes = [&] {
                int n = 0;
                for (const QString &name : shapes)
                    n += child<QPushButton>(d, name)->isEnabled();
                return n;
            };
            pressAll(d, {{1, 1}, {40, 40}}); // nothing chosen: nothing happens
            QCOMPARE(sourceBox(d), QString());
            click(d, "AddPoly");
            QCOMPARE(enabledShapes(), 0);
            pressAll(d, {{10, 10}, {50, 10}, {50, 50}});
            QCOMPARE(enabledShapes(), 0);
            QCOMPARE(sourceBox(d), QString());
            press(d, {12, 12});
            QCOMPARE(enabledShapes(), 3);
            QVERIFY(sourceBox(d).contains("coords=\"10,10,50,10,50,50,10,10\" href=\"x\""));
        });
        QVERIFY(script.unexpected().isEmpty());
    }

    void browseSetsThePath()
    {
        ScriptedInteraction script;
        // The second, empty answer stands for a cancelled browse and clears the path field, yet it
        // still counts as a picker call.
        Chooser chooser{{"img/a.gif", ""}};
        run(script, chooser, [](QDialog &d) {
            click(d, "Command2");
            QCOMPARE(child<QLineEdit>(d, "PathTxt")->text(), QStringLiteral("img/a.gif"));
            click(d, "Command2"); // cancelled
            QCOMPARE(child<QLineEdit>(d, "PathTxt")->text(), QString());
        });
        QCOMPARE(chooser.calls, 2);
    }

    // Each file is offered after a good picture; a bad one leaves that picture shown.
    void pictures_data()
    {
        // Per row: the file offered at the second OpenPic, whether that dialog is cancelled, and
        // whether the file should load; unreadable rows expect one error message and the first
        // picture kept.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("readable");
        QTest::newRow("bitmap") << "second.bmp" << false << true;
        QTest::newRow("gif named as it is") << "third.gif" << false << true;
        QTest::newRow("cancelled") << "" << true << true;
        QTest::newRow("text") << "note.gif" << false << false;
        QTest::newRow("missing") << "gone.jpg" << false << false;
        QTest::newRow("too large to decode") << "huge.bmp" << false << false;
        QTest::newRow("cut short") << "short.bmp" << false << false;
    }
    void pictures()
    {
        QFETCH(QString, file);
        QFETCH(bool, cancelled);
        QFETCH(bool, readable);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The sizes 30x20 and 7x90 differ in both dimensions, so a size comparison shows which
        // picture is loaded.
        QImage first(30, 20, QImage::Format_RGB32);
        first.fill(Qt::green);
        QVERIFY(first.save(dir.filePath("first.bmp")));
        QImage second(7, 90, QImage::Format_RGB32);
        second.fill(Qt::blue);
        QVERIFY(second.save(dir.filePath("second.bmp")));
        // This passes when GIF writing works or is unsupported; in the second case the PNG
        // fallback below gives a .gif name with other content.
        QVERIFY(second.save(dir.filePath("third.gif"), "GIF") ||
                !QImageWriter::supportedImageFormats().contains("gif"));
        if (!QFile::exists(dir.filePath("third.gif")))
            QVERIFY(second.save(dir.filePath("third.gif"), "PNG")); // read by content
        QFile note(dir.filePath("note.gif"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("GIF? not really");
        note.close();
        QFile huge(dir.filePath("huge.bmp"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(hugeBitmapHeader());
        huge.close();
        // short.bmp keeps only the first 20 bytes of second.bmp, which is less than a full bitmap
        // header; gone.jpg is never created.
        QFile whole(dir.filePath("second.bmp"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(dir.filePath("short.bmp"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.read(20));
        cut.close();

        ScriptedInteraction script;
        script.answerFile(dir.filePath("first.bmp"));
        // The first file answer always loads first.bmp; the second is the row's file, or nullopt
        // for the cancelled row.
        script.answerFile(cancelled ? std::nullopt : std::optional<QString>(dir.filePath(file)));
        if (!readable)
            script.answerMessage(MessageAnswer::Ok);
        Chooser chooser;
        run(script, chooser, [&](QDialog &d) {
            click(d, "OpenPic");
            QCOMPARE(canvas(d)->picture().size(), QSize(30, 20));
            click(d, "OpenPic");
            QCOMPARE(canvas(d)->picture().size(), readable && !cancelled ? QSize(7, 90) : QSize(30, 20));
            // Drawn at the top left corner, one pixel per picture pixel.
            const QImage shown = canvas(d)->grab().toImage();
            const QImage picture = canvas(d)->picture();
            QCOMPARE(shown.pixelColor(0, 0), picture.pixelColor(0, 0));
            QCOMPARE(shown.pixelColor(picture.width() - 1, picture.height() - 1),
                     picture.pixelColor(picture.width() - 1, picture.height() - 1));
            QVERIFY(shown.pixelColor(picture.width() + 1, 1) != picture.pixelColor(0, 0));
        });
        // Exactly two file prompts are expected, and the first one's filter text is checked as
        // written.
        const auto files = script.askedOf("file");
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[0].text,
                 QStringLiteral("ピクチャファイル (*.bmp;*.ico;*.gif;*.jpg;*.rle;*.wmf)|*.bmp;*.ico;*.gif;*"
                                ".jpg;*.rle;*.wmf|すべてのファイル(*.*)|*.*"));
        const auto messages = script.askedOf("message");
        QCOMPARE(messages.size(), readable ? 0 : 1);
        if (!readable) {
            QCOMPARE(messages[0].title, QStringLiteral("Fale-Open"));
            QVERIFY(messages[0].text.startsWith(QStringLiteral("無効なファイル名です\r\n(認識されるピクチャ")));
        }
        QVERIFY(script.unexpected().isEmpty());
    }

    // A real press, move and press: the rubber band follows the pointer, the finished
    // shape stays drawn in the colour chosen then, the next shape in the next colour.
    void drawsWithTheMouse()
    {
        ScriptedInteraction script;
        // Answers are used in order: cancel, red, the rectangle's link message, blue, the circle's
        // link message.
        script.answerColor(std::nullopt);
        script.answerColor(QColor(Qt::red));
        script.answerMessage(MessageAnswer::Ok);
        script.answerColor(QColor(Qt::blue));
        script.answerMessage(MessageAnswer::Ok);
        QList<QColor> initial;
        Interaction interaction = script.interaction();
        // The original dialog is captured by value before the field is replaced, so the wrapper
        // calls the script's dialog and not itself; it records the colour each dialog starts from.
        interaction.colorDialog = [&, ask = interaction.colorDialog](QWidget *over, const QColor &from) {
            initial << from;
            return ask(over, from);
        };
        Chooser chooser{{"r.htm", "c.htm"}};
        run(
            script, chooser,
            [](QDialog &d) {
                MapCanvas *area = canvas(d);
                click(d, "SetColor"); // cancelled
                click(d, "SetColor");
                click(d, "AddRect");
                press(d, {10, 10});
                QTest::mouseMove(area, {50, 40});
                // While the second corner is pending, the sketch holds the fixed corner and the
                // pointer position, with radius 0.
                QCOMPARE(area->temporary(), (MapSketch{DrawMode::Rect, {{10, 10}, {50, 40}}, 0}));
                // QTRY_COMPARE retries because the repaint after a move can come later.
                QTRY_COMPARE(area->grab().toImage().pixelColor(30, 10), QColor(Qt::red));
                QTest::mouseMove(area, {60, 30});
                QCOMPARE(area->temporary(), (MapSketch{DrawMode::Rect, {{10, 10}, {60, 30}}, 0}));
                press(d, {50, 40});
                // Finishing the shape resets the rubber band to an empty sketch.
                QCOMPARE(area->temporary(), MapSketch{});
                click(d, "SetColor");
                click(d, "AddCircle");
                press(d, {120, 60});
                QTest::mouseMove(area, {130, 60});
                // Moving from centre (120,60) to (130,60) gives radius 10; the finishing press at
                // (125,60) gives radius 5, so the circle's top is at (120,55).
                QCOMPARE(area->temporary(), (MapSketch{DrawMode::Circle, {{120, 60}}, 10}));
                press(d, {125, 60});
                // repaint paints at once, so the grab below shows the finished shapes.
                area->repaint();
                const QImage shown = area->grab().toImage();
                QCOMPARE(shown.pixelColor(30, 10), QColor(Qt::red));   // top side of the rectangle
                QCOMPARE(shown.pixelColor(50, 25), QColor(Qt::red));   // its right side
                QVERIFY(shown.pixelColor(30, 25) != QColor(Qt::red));  // inside stays clear
                QVERIFY(shown.pixelColor(55, 30) != QColor(Qt::red));  // the old rubber band is gone
                QCOMPARE(shown.pixelColor(120, 55), QColor(Qt::blue)); // top of the circle, radius 5
                QCOMPARE(area->kept().size(), 2);
            },
            &interaction);
        // The cancelled first choice leaves black in place, so the second dialog also starts from
        // black and the third starts from red.
        QCOMPARE(initial, (QList<QColor>{Qt::black, Qt::black, Qt::red}));
        QVERIFY(script.unexpected().isEmpty());
    }

    void stretchesToTheEdges_data()
    {
        QTest::addColumn<QSize>("size");
        // The second size is smaller than the widgets' offsets, so the expected widths and height
        // clamp to 0.
        QTest::newRow("larger") << QSize(1000, 800);
        QTest::newRow("smaller than the offsets") << QSize(40, 30);
    }
    void stretchesToTheEdges()
    {
        QFETCH(QSize, size);
        ScriptedInteraction script;
        Chooser chooser;
        run(script, chooser, [&](QDialog &d) {
            d.resize(size);
            // QTRY_COMPARE waits for the resize to take effect before the geometry is read.
            QTRY_COMPARE(d.size(), size);
            const QWidget *source = child<QWidget>(d, "SouceTxt");
            const QWidget *area = canvas(d);
            // The source box must reach the right edge, and the drawing area both the right and
            // the bottom edges, at any dialog size.
            QCOMPARE(source->width(), std::max(0, size.width() - source->x()));
            QCOMPARE(area->width(), std::max(0, size.width() - area->x()));
            QCOMPARE(area->height(), std::max(0, size.height() - area->y()));
        });
    }
};

// QTEST_MAIN creates the application object and runs every test slot; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMapFrm)
#include "tst_mapfrm.moc"
