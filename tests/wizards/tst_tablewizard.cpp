/*
 * Tests the three-step table wizard by scripting each modal step through ScriptedInteraction.
 * runWizard queues one answer per step; each answer shows its dialog, runs a Step and returns the
 * dialog's result, and openTableWizard returns the HTML table text or nullopt. Steps are combined
 * with then and usually end with nextOrOk, whose click opens the next step inside the current
 * answer. The tests cover initial captions and state, the size bars, the table tag's attributes,
 * cell settings saved when another cell is chosen, the grid layout, mouse and arrow-key selection,
 * and closing from any step, with no dialog windows left behind.
 */
#include "dialogdriver.h"
#include "scriptedinteraction.h"
#include "wizards/tablewizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using Step = std::function<void(QDialog &)>;
// Registered so that a Step can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Step)

namespace {

// Leaves a step at its defaults. runToOk still adds the button click after it.
const Step untouched = [](QDialog &) {};
// Command1 reads "次へ-->" on the first two steps and "OK" on the third.
const Step nextOrOk = [](QDialog &d) { click(d, "Command1"); };

// Scripts one answer per step: the answer shows its step, so the close box and Esc act
// as a user's would, runs the action and returns what the step ended with. The action
// that clicks "次へ-->" runs the next answer inside it, as the real chain would.
std::optional<QString> runWizard(const QList<Step> &steps, ScriptedInteraction &script)
{
    // Answers are queued in order, one per modal request, so the list's position is the step
    // number.
    for (const Step &step : steps) {
        script.answerModal([step](QDialog &d) {
            d.show();
            // qFatal instead of QVERIFY: a failed QVERIFY would only leave this lambda, and the
            // wizard would go on with a dialog that was never shown.
            if (!QTest::qWaitForWindowExposed(&d))
                qFatal("step not shown");
            step(d);
            // The step's own actions decide this code, so the wizard receives the same result a
            // real modal run would give.
            return d.result();
        });
    }
    // Returns nullopt in every test here where a step is closed instead of finished with its
    // button.
    return openTableWizard(script.interaction(), nullptr);
}

Step then(const Step &first, const Step &second)
{
    // Captures copies, so the combined Step stays valid after its parts go out of scope.
    return [first, second](QDialog &d) {
        first(d);
        second(d);
    };
}

// All three steps, each set up and then left with its button.
std::optional<QString> runToOk(const Step &size, const Step &tag, const Step &cells)
{
    ScriptedInteraction script;
    const auto result = runWizard({then(size, nextOrOk), then(tag, nextOrOk), then(cells, nextOrOk)}, script);
    // A stray request or an answer left over means the chain took another path. The result would
    // then be misleading, so the whole run stops.
    if (!script.unexpected().isEmpty() || script.unusedAnswers() != 0)
        qFatal("unexpected request or unused answer: %s", qPrintable(script.unexpected().join(u',')));
    return result;
}

Step sizeOf(int columns, int rows)
{
    return [columns, rows](QDialog &d) {
        // setValue clamps to the bar's range of 1 to 10. Columns are horizontal and rows vertical,
        // and Label1 shows them as "columns,rows".
        child<QScrollBar>(d, "HScroll1")->setValue(columns);
        child<QScrollBar>(d, "VScroll1")->setValue(rows);
    };
}

// The wizard windows that exist now, "name" or "name (hidden)".
QStringList wizardWindows()
{
    QStringList windows;
    // Hidden dialogs are listed too, so a step left hidden after the run shows up as "(hidden)".
    // The list is sorted so the order of creation does not matter.
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QDialog *>(w))
            windows << w->objectName() + (w->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    }
    windows.sort();
    return windows;
}

QLabel *cell(const QDialog &d, int index)
{
    // Cells sit on a fixed 10 x 10 grid named SelLbl(i), with i = row * 10 + column, both counted
    // from zero. For example, 12 is the third column of the second row, shown as (3,2).
    return child<QLabel>(d, QStringLiteral("SelLbl(%1)").arg(index));
}

void clickCell(const QDialog &d, int index)
{
    // Clicks the centre of the label, as a user would.
    QTest::mouseClick(cell(d, index), Qt::LeftButton);
}

QColor shownColour(QLabel *label)
{
    // Reads the centre pixel of the label's rendering, so the test checks what is actually
    // painted, not a palette or style setting.
    return label->grab().toImage().pixelColor(label->width() / 2, label->height() / 2);
}

QStringList selectedTexts(const QDialog &d, const char *list)
{
    QStringList texts;
    // Empty when the list has no choice, which is how the other cells' lists start.
    for (const QListWidgetItem *item : child<QListWidget>(d, list)->selectedItems())
        texts << item->text();
    return texts;
}

void expectNoDefaultButton(const QDialog &d)
{
    // A button that is neither default nor autoDefault cannot be pressed by Enter typed into a
    // field.
    for (const QPushButton *button : d.findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
}

// The cell controls of the third step as one line, to compare what a cell shows.
QString cellControls(const QDialog &d)
{
    // Fields in order: sel1, sel2, chkAlign, the align choice, chkValign, the valign choice,
    // chkNowrap, chkWidth, the width text, chkHeight, the height text, and the content Text1.
    const auto ticked = [&d](const char *name) { return child<QAbstractButton>(d, name)->isChecked() ? "1" : "0"; };
    const auto text = [&d](const char *name) { return child<QLineEdit>(d, name)->text(); };
    return QStringList{ticked("sel1"),      ticked("sel2"),
                       ticked("chkAlign"),  selectedTexts(d, "lstAlign").join(u'+'),
                       ticked("chkValign"), selectedTexts(d, "lstValign").join(u'+'),
                       ticked("chkNowrap"), ticked("chkWidth"),
                       text("txtWidth"),    ticked("chkHeight"),
                       text("txtHeight"),   text("Text1")}
        .join(u'|');
}

// The first cell starts as a data cell with "left" and "top" already picked in the lists, while
// every box is unticked.
const QString freshFirstCell = QStringLiteral("1|0|0|left|0|top|0|0||0||");
// Any other cell starts with no list choice at all, so ticking its align or valign box alone adds
// nothing.
const QString freshOtherCell = QStringLiteral("1|0|0||0||0|0||0||");

} // namespace

// Each slot runs its own wizard. Most slots also check that no wizard dialog survives the run.
class TestTableWizard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepsOpenInInitialState()
    {
        ScriptedInteraction script;
        QStringList duringStep3;
        // The first two steps end with nextOrOk and the third is closed, so the result is nullopt
        // after exactly three modal requests.
        const auto result = runWizard(
            {then(
                 [](QDialog &d) {
                     QCOMPARE(d.objectName(), QStringLiteral("Wiz1frm"));
                     QCOMPARE(d.windowTitle(), QStringLiteral("テーブルウィザート"));
                     QCOMPARE(child<QLabel>(d, "Label2")->text(), QStringLiteral("表の大きさを指定してください。"));
                     const std::pair<const char *, Qt::Orientation> bars[] = {{"HScroll1", Qt::Horizontal},
                                                                              {"VScroll1", Qt::Vertical}};
                     for (const auto &[name, orientation] : bars) {
                         const auto *bar = child<QScrollBar>(d, name);
                         QCOMPARE(bar->orientation(), orientation);
                         QCOMPARE(bar->minimum(), 1);
                         QCOMPARE(bar->maximum(), 10);
                         QCOMPARE(bar->value(), 1);
                         // With tracking on, the value, and so Label1, follows the thumb while it
                         // is dragged; sizeLineFollowsTheBars relies on this.
                         QVERIFY(bar->hasTracking());
                     }
                     // Label1 reads "columns,rows", starting from both bars at 1.
                     QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("1,1"));
                     QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("次へ-->"));
                     expectNoDefaultButton(d);
                 },
                 nextOrOk),
             then(
                 [](QDialog &d) {
                     QCOMPARE(d.objectName(), QStringLiteral("Wiz2frm"));
                     QCOMPARE(d.windowTitle(), QStringLiteral("テーブルウィザード"));
                     const std::tuple<const char *, QString, const char *, QString> rows[] = {
                         {"Check1", "周りの幅(boder)", "Text1", "10"},
                         {"Check2", "内側線と外側線の距離(cellspacing)", "Text2", "5"},
                         {"Check3", "内側線とテキストの距離(cellpadding)", "Text3", "2"}};
                     for (const auto &[box, caption, field, value] : rows) {
                         QCOMPARE(child<QCheckBox>(d, box)->text(), caption);
                         QVERIFY(!child<QCheckBox>(d, box)->isChecked());
                         QCOMPARE(child<QLineEdit>(d, field)->text(), value);
                         // Each field's accessible name is its box's caption, since the box is the
                         // only label beside it.
                         QCOMPARE(child<QLineEdit>(d, field)->accessibleName(), caption);
                     }
                     QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("次へ-->"));
                     expectNoDefaultButton(d);
                     // Step 1 still exists but is hidden while step 2 runs, because step 2 is
                     // opened from inside step 1's button handler.
                     QCOMPARE(wizardWindows(), (QStringList{"Wiz1frm (hidden)", "Wiz2frm"}));
                 },
                 nextOrOk),
             [&duringStep3](QDialog &d) {
                 // Captured first, so the window list is recorded even if a check below fails and
                 // returns early.
                 duringStep3 = wizardWindows();
                 QCOMPARE(d.objectName(), QStringLiteral("Wiz3frm"));
                 QCOMPARE(d.windowTitle(), QStringLiteral("テーブルウィザート"));
                 QCOMPARE(child<QLabel>(d, "Label2")->text(),
                          QStringLiteral("セルを選択して、画面下で設定してください"));
                 QCOMPARE(child<QGroupBox>(d, "Frame1")->title(), QStringLiteral("選択セル(1,1)"));
                 QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("内容："));
                 QCOMPARE(child<QRadioButton>(d, "sel1")->text(), QStringLiteral("データセル"));
                 QCOMPARE(child<QRadioButton>(d, "sel2")->text(), QStringLiteral("見出しセル"));
                 QCOMPARE(child<QCheckBox>(d, "chkNowrap")->text(), QStringLiteral("改行禁止"));
                 QCOMPARE(itemsOf(d, "lstAlign"), (QStringList{"left", "center", "right"}));
                 QCOMPARE(itemsOf(d, "lstValign"), (QStringList{"top", "middle", "bottom"}));
                 // Each box or list carries the caption beside it.
                 const std::pair<const char *, QString> captioned[] = {{"Text1", "内容："},
                                                                       {"lstAlign", "横位置"},
                                                                       {"lstValign", "縦位置"},
                                                                       {"txtWidth", "幅"},
                                                                       {"txtHeight", "高さ"}};
                 for (const auto &[name, caption] : captioned)
                     QCOMPARE(child<QWidget>(d, name)->accessibleName(), caption);
                 const std::pair<const char *, QString> boxes[] = {
                     {"chkAlign", "横位置"}, {"chkValign", "縦位置"}, {"chkWidth", "幅"}, {"chkHeight", "高さ"}};
                 for (const auto &[name, caption] : boxes)
                     QCOMPARE(child<QCheckBox>(d, name)->text(), caption);
                 QCOMPARE(cellControls(d), freshFirstCell);
                 QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("OK"));
                 QCOMPARE(cell(d, 0)->accessibleName(), QStringLiteral("セル(1,1)"));
                 QCOMPARE(cell(d, 0)->frameShape(), QFrame::Box);
                 expectNoDefaultButton(d);
                 // Closing the last step leaves the result empty, even though nothing else went
                 // wrong.
                 d.close();
             }},
            script);
        QCOMPARE(result, std::nullopt);
        // Each step hides itself while the next one runs.
        QCOMPARE(duringStep3, (QStringList{"Wiz1frm (hidden)", "Wiz2frm (hidden)", "Wiz3frm"}));
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), 3);
        QVERIFY(script.unexpected().isEmpty());
        // Checks that every step dialog is gone after the run, not merely hidden.
        QCOMPARE(wizardWindows(), QStringList());
    }

    void defaultRunGivesOneEmptyCell()
    {
        // A 1 x 1 table: each tag sits on its own line, joined by CRLF with no final line break.
        QCOMPARE(runToOk(untouched, untouched, untouched),
                 std::optional<QString>("<table>\r\n<tr>\r\n<td></td>\r\n</tr>\r\n</table>"));
        QCOMPARE(wizardWindows(), QStringList());
    }

    void sizeLineFollowsTheBars()
    {
        const auto result = runToOk(
            [](QDialog &d) {
                auto *columns = child<QScrollBar>(d, "HScroll1");
                auto *rows = child<QScrollBar>(d, "VScroll1");
                const auto *line = child<QLabel>(d, "Label1");
                columns->setValue(3);
                QCOMPARE(line->text(), QStringLiteral("3,1"));
                // Exercises the action path: one single step moves the rows from 1 to 2.
                rows->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                QCOMPARE(line->text(), QStringLiteral("3,2"));
                // While a thumb is dragged, as the mouse drives it.
                QSignalSpy moved(rows, &QScrollBar::sliderMoved);
                // With the slider down, setSliderPosition emits sliderMoved as a drag does, and
                // tracking carries the value along at once.
                rows->setSliderDown(true);
                rows->setSliderPosition(7);
                QCOMPARE(moved.size(), 1);
                QCOMPARE(line->text(), QStringLiteral("3,7"));
                rows->setSliderPosition(2);
                QCOMPARE(line->text(), QStringLiteral("3,2"));
                rows->setSliderDown(false);
                // Neither bar goes past its range.
                columns->setValue(0);
                QCOMPARE(line->text(), QStringLiteral("1,2"));
                columns->setValue(11);
                QCOMPARE(line->text(), QStringLiteral("10,2"));
                columns->setValue(3);
                QCOMPARE(line->text(), QStringLiteral("3,2"));
            },
            untouched, untouched);
        // Ends at 3 columns and 2 rows, so the output has two rows of three empty cells.
        QCOMPARE(result, std::optional<QString>("<table>\r\n<tr>\r\n<td></td><td></td><td></td>\r\n</tr>\r\n"
                                                "<tr>\r\n<td></td><td></td><td></td>\r\n</tr>\r\n</table>"));
    }

    void secondStepGivesTheTableTag_data()
    {
        QTest::addColumn<Step>("tag");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("nothing ticked") << untouched << "<table>";
        // Ticked in reverse order, yet the attributes still come out as border, cellspacing,
        // cellpadding.
        QTest::newRow("all three, untouched, ticked from the last") << Step([](QDialog &d) {
            click(d, "Check3");
            click(d, "Check2");
            click(d, "Check1");
        }) << "<table border=10 cellspacing=5 cellpadding=2>";
        // An emptied field still writes its attribute, with nothing after the equals sign.
        QTest::newRow("emptied border") << Step([](QDialog &d) {
            click(d, "Check1");
            type(d, "Text1", QString());
        }) << "<table border=>";
        // The 9 typed into Text2 is dropped because Check2 stays unticked. Only cellpadding=8
        // appears.
        QTest::newRow("typed, one unticked") << Step([](QDialog &d) {
            click(d, "Check3");
            type(d, "Text3", QStringLiteral("8"));
            type(d, "Text2", QStringLiteral("9"));
        }) << "<table cellpadding=8>";
    }
    void secondStepGivesTheTableTag()
    {
        QFETCH(Step, tag);
        QFETCH(QString, firstLine);
        // Only the first line changes. The rest is the default single empty cell.
        QCOMPARE(runToOk(untouched, tag, untouched),
                 std::optional<QString>(firstLine + "\r\n<tr>\r\n<td></td>\r\n</tr>\r\n</table>"));
    }

    // OK always builds the selected cell from the controls, clicked or not.
    void okBuildsTheSelectedCell_data()
    {
        QTest::addColumn<Step>("cells");
        QTest::addColumn<QString>("row");
        // A heading cell becomes th, using the lists' preset left and top. The attribute order is
        // fixed (align, valign, nowrap, height, width), whatever order the boxes were ticked in.
        QTest::newRow("never-clicked first cell, everything set") << Step([](QDialog &d) {
            click(d, "sel2");
            click(d, "chkAlign");
            click(d, "chkValign");
            click(d, "chkNowrap");
            click(d, "chkWidth");
            type(d, "txtWidth", QStringLiteral("30"));
            click(d, "chkHeight");
            type(d, "txtHeight", QStringLiteral("20"));
            type(d, "Text1", QStringLiteral("x"));
        }) << "<th align=\"left\" valign=\"top\" nowrap height=20 width=30>x</th>";
        // The last pick wins: "bottom" then "middle" writes valign="middle".
        QTest::newRow("first cell, picked entries") << Step([](QDialog &d) {
            click(d, "chkAlign");
            pick(d, "lstAlign", QStringLiteral("right"));
            click(d, "chkValign");
            pick(d, "lstValign", QStringLiteral("bottom"));
            pick(d, "lstValign", QStringLiteral("middle"));
        }) << "<td align=\"right\" valign=\"middle\"></td>";
        // Unticked width and height are dropped, but the content is always written.
        QTest::newRow("typed but unticked") << Step([](QDialog &d) {
            type(d, "txtWidth", QStringLiteral("30"));
            type(d, "txtHeight", QStringLiteral("20"));
            type(d, "Text1", QStringLiteral("y"));
        }) << "<td>y</td>";
        // Clicking the already chosen first cell keeps its fresh state, so the preset "left" is
        // still there to be used.
        QTest::newRow("the first cell clicked, then set") << Step([](QDialog &d) {
            clickCell(d, 0);
            QCOMPARE(cellControls(d), freshFirstCell);
            click(d, "chkAlign");
            type(d, "Text1", QStringLiteral("z"));
        }) << "<td align=\"left\">z</td>";
    }
    void okBuildsTheSelectedCell()
    {
        QFETCH(Step, cells);
        QFETCH(QString, row);
        QCOMPARE(runToOk(untouched, untouched, cells),
                 std::optional<QString>("<table>\r\n<tr>\r\n" + row + "\r\n</tr>\r\n</table>"));
    }

    void cellsKeepWhatWasSavedWhenLeft()
    {
        // On a 2 x 2 grid the cells are 0 and 1 in the first row and 10 and 11 in the second.
        const auto result = runToOk(sizeOf(2, 2), untouched, [](QDialog &d) {
            // The first cell: a centred heading, no wrap, 100 wide.
            click(d, "sel2");
            click(d, "chkAlign");
            pick(d, "lstAlign", QStringLiteral("center"));
            click(d, "chkNowrap");
            click(d, "chkWidth");
            type(d, "txtWidth", QStringLiteral("100"));
            type(d, "Text1", QStringLiteral("Name"));
            const QString first = cellControls(d);

            // The second cell opens fresh, its lists without a choice; its align box
            // alone then writes nothing.
            clickCell(d, 1);
            QCOMPARE(child<QGroupBox>(d, "Frame1")->title(), QStringLiteral("選択セル(2,1)"));
            QCOMPARE(cellControls(d), freshOtherCell);
            // The align box is ticked with no list choice, so the output cell is a plain
            // "<td>Age</td>".
            click(d, "chkAlign");
            type(d, "Text1", QStringLiteral("Age"));
            const QString second = cellControls(d);

            // Back to the first: it shows what it was left with; clicking it again
            // changes nothing.
            clickCell(d, 0);
            QCOMPARE(cellControls(d), first);
            clickCell(d, 0);
            QCOMPARE(cellControls(d), first);
            QCOMPARE(child<QGroupBox>(d, "Frame1")->title(), QStringLiteral("選択セル(1,1)"));

            // The second row's first cell: set, then left for one that was never set,
            // then OK there.
            clickCell(d, 10);
            QCOMPARE(cellControls(d), freshOtherCell);
            click(d, "chkValign");
            pick(d, "lstValign", QStringLiteral("bottom"));
            // Leaving cell 10 saves its valign choice, which the output shows as valign="bottom".
            clickCell(d, 1);
            QCOMPARE(cellControls(d), second);
            // Cell 11 was never set. OK is pressed while it is chosen, so its content "!" comes
            // from the current controls.
            clickCell(d, 11);
            QCOMPARE(child<QGroupBox>(d, "Frame1")->title(), QStringLiteral("選択セル(2,2)"));
            type(d, "Text1", QStringLiteral("!"));
        });
        // Traced from the steps: cell 0 gives the centred, nowrap, width=100 heading "Name", cell
        // 1 gives "Age", cell 10 gives valign bottom, and cell 11 gives "!".
        QCOMPARE(result,
                 std::optional<QString>("<table>\r\n"
                                        "<tr>\r\n<th align=\"center\" nowrap width=100>Name</th><td>Age</td>\r\n"
                                        "</tr>\r\n"
                                        "<tr>\r\n<td valign=\"bottom\"></td><td>!</td>\r\n</tr>\r\n"
                                        "</table>"));
    }

    void tenByTenTable()
    {
        const auto result = runToOk(sizeOf(10, 10), untouched, [](QDialog &d) {
            // 99 is the last cell: row 10, column 10.
            clickCell(d, 99);
            type(d, "Text1", QStringLiteral("last"));
        });
        QVERIFY(result);
        const QStringList lines = result->split(QStringLiteral("\r\n"));
        // The split gives "<table>", then three lines per row ("<tr>", the cells, "</tr>"), then
        // "</table>": 1 + 30 + 1 = 32.
        QCOMPARE(lines.size(), 32);
        QString emptyRow;
        for (int c = 0; c < 10; ++c)
            emptyRow += QStringLiteral("<td></td>");
        for (int r = 0; r < 9; ++r)
            QCOMPARE(lines.at(2 + 3 * r), emptyRow);
        // chopped(9) removes the last "<td></td>", which is nine characters, and the typed last
        // cell takes its place.
        QCOMPARE(lines.at(29), emptyRow.chopped(9) + QStringLiteral("<td>last</td>"));
    }

    void gridShowsTheChosenSize_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("probe");
        QTest::addColumn<QRect>("pixels"); // the probe's twips / 15, rounded
        QTest::newRow("1 x 1") << 1 << 1 << 0 << QRect(8, 20, 399, 119);
        // For 3 x 2, the second column starts at x = 141, one past the first column's right edge
        // at 8 + 132. The second row starts at y = 80, one past 20 + 59.
        QTest::newRow("3 x 2, last cell") << 3 << 2 << 12 << QRect(275, 80, 132, 59);
        QTest::newRow("3 x 2, second column") << 3 << 2 << 1 << QRect(141, 20, 132, 59);
        QTest::newRow("10 x 10, last cell") << 10 << 10 << 99 << QRect(368, 128, 39, 11);
        QTest::newRow("2 x 7, last row") << 2 << 7 << 60 << QRect(8, 123, 199, 16);
    }
    void gridShowsTheChosenSize()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, probe);
        QFETCH(QRect, pixels);
        ScriptedInteraction script;
        runWizard({then(sizeOf(columns, rows), nextOrOk), nextOrOk,
                   [&](QDialog &d) {
                       for (int i = 0; i < 100; ++i) {
                           // A cell is inside when its column i % 10 is below columns and its row
                           // i / 10 is below rows. In 3 x 2, cell 12 is shown and cell 13 is not.
                           const bool inside = i % 10 < columns && i / 10 < rows;
                           QVERIFY2(cell(d, i)->isVisible() == inside, qPrintable(QString::number(i)));
                       }
                       QCOMPARE(cell(d, probe)->geometry(), pixels);
                       // The accessible name counts column and row from 1: probe 60 reads セル(1,7).
                       QCOMPARE(cell(d, probe)->accessibleName(),
                                QStringLiteral("セル(%1,%2)").arg(probe % 10 + 1).arg(probe / 10 + 1));
                       d.close();
                   }},
                  script);
        QVERIFY(script.unexpected().isEmpty());
    }

    void clickPaintsTheCell()
    {
        ScriptedInteraction script;
        runWizard({then(sizeOf(3, 2), nextOrOk), nextOrOk,
                   [](QDialog &d) {
                       const QColor white(255, 255, 255);
                       const QColor blue(0, 0, 255);
                       // Only the chosen cell is blue. Every other cell of the 3 x 2 grid stays
                       // white.
                       const auto expectBlueAt = [&](int chosen) {
                           for (int i : {0, 1, 2, 10, 11, 12})
                               QCOMPARE(shownColour(cell(d, i)), i == chosen ? blue : white);
                       };
                       clickCell(d, 1);
                       expectBlueAt(1);
                       QCOMPARE(child<QGroupBox>(d, "Frame1")->title(), QStringLiteral("選択セル(2,1)"));
                       clickCell(d, 12);
                       expectBlueAt(12);
                       QCOMPARE(child<QGroupBox>(d, "Frame1")->title(), QStringLiteral("選択セル(3,2)"));
                       // Only a left click selects.
                       QTest::mouseClick(cell(d, 0), Qt::RightButton);
                       expectBlueAt(12);
                       d.close();
                   }},
                  script);
        QVERIFY(script.unexpected().isEmpty());
    }

    // On a 3 x 2 grid reached with Tab, the arrow keys choose the neighbour of the chosen
    // cell, which keeps the focus; the grid's edge stops them. Keys: L R U D.
    void arrowKeysMoveTheChosenCell_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("moved"); // a cell is painted once one was chosen
        QTest::newRow("right") << "R" << 1 << "選択セル(2,1)" << true;
        QTest::newRow("down") << "D" << 10 << "選択セル(1,2)" << true;
        QTest::newRow("right edge") << "RRRR" << 2 << "選択セル(3,1)" << true;
        QTest::newRow("bottom edge") << "DDD" << 10 << "選択セル(1,2)" << true;
        QTest::newRow("left and up at the corner") << "LU" << 0 << "選択セル(1,1)" << false;
        QTest::newRow("round trip") << "RDLU" << 0 << "選択セル(1,1)" << true;
        QTest::newRow("to the far corner") << "DRR" << 12 << "選択セル(3,2)" << true;
    }
    void arrowKeysMoveTheChosenCell()
    {
        QFETCH(QString, keys);
        QFETCH(int, chosen);
        QFETCH(QString, title);
        QFETCH(bool, moved);
        ScriptedInteraction script;
        runWizard({then(sizeOf(3, 2), nextOrOk), nextOrOk,
                   [&](QDialog &d) {
                       // Key clicks go to the focus widget, so the dialog must be active before
                       // Tab can move the focus.
                       d.activateWindow();
                       QVERIFY(QTest::qWaitForWindowActive(&d));
                       // Limited to 40 presses, so a cell that never takes focus fails at the next
                       // QCOMPARE instead of looping forever.
                       for (int press = 0; press < 40 && QApplication::focusWidget() != cell(d, 0); ++press)
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                       QCOMPARE(QApplication::focusWidget(), cell(d, 0));
                       const QHash<QChar, Qt::Key> arrows = {
                           {u'L', Qt::Key_Left}, {u'R', Qt::Key_Right}, {u'U', Qt::Key_Up}, {u'D', Qt::Key_Down}};
                       // Each key goes to whatever has focus at that moment. Since the focus
                       // follows the chosen cell, the presses add up.
                       for (QChar key : keys)
                           QTest::keyClick(QApplication::focusWidget(), arrows.value(key));
                       QCOMPARE(QApplication::focusWidget(), cell(d, chosen));
                       QCOMPARE(child<QGroupBox>(d, "Frame1")->title(), title);
                       for (int i : {0, 1, 2, 10, 11, 12}) {
                           // In the "left and up at the corner" row nothing moves, so even cell 0
                           // stays white. After "RDLU" it is blue.
                           const bool blue = moved && i == chosen;
                           QCOMPARE(shownColour(cell(d, i)), blue ? QColor(0, 0, 255) : QColor(Qt::white));
                       }
                       d.close();
                   }},
                  script);
        QVERIFY(script.unexpected().isEmpty());
    }

    // Closing any step ends the whole chain: nothing to insert, no step left behind, and
    // Enter in a field goes nowhere.
    void closingAnyStepEndsTheWizard_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<Step>("end");
        const Step closeBox = [](QDialog &d) { d.close(); };
        // Keys go to a control of the step, as they would with the focus there.
        const auto control = [](QDialog &d) -> QWidget * {
            // The first step has HScroll1 as its control; the later steps have Text1.
            return d.objectName() == QLatin1String("Wiz1frm") ? child<QWidget>(d, "HScroll1")
                                                              : child<QWidget>(d, "Text1");
        };
        const Step esc = [control](QDialog &d) { QTest::keyClick(control(d), Qt::Key_Escape); };
        const Step enter = [control](QDialog &d) {
            QSignalSpy finished(&d, &QDialog::finished);
            QTest::keyClick(control(d), Qt::Key_Return);
            // Sends both the main Return key and the keypad Enter key.
            QTest::keyClick(control(d), Qt::Key_Enter);
            // Neither key ends the dialog. The answer then returns the untouched result, and the
            // test expects this to end the chain like a close.
            QVERIFY(finished.isEmpty());
            QVERIFY(d.isVisible());
        };
        // Three endings on each of three steps give nine rows.
        for (int step = 1; step <= 3; ++step) {
            const QByteArray name = "step " + QByteArray::number(step);
            QTest::newRow(name + ", close box") << step << closeBox;
            QTest::newRow(name + ", Esc") << step << esc;
            QTest::newRow(name + ", Enter in a field") << step << enter;
        }
    }
    void closingAnyStepEndsTheWizard()
    {
        QFETCH(int, step);
        QFETCH(Step, end);
        QList<Step> steps;
        // Earlier steps are passed with their button, so the chosen step is the last one asked
        // for.
        for (int i = 1; i < step; ++i)
            steps << nextOrOk;
        // Something set on the last step, so a wrong OK would show.
        steps << then([](QDialog &d) { child<QWidget>(d, "Command1")->setFocus(); }, end);
        ScriptedInteraction script;
        const auto result = runWizard(steps, script);
        QCOMPARE(result, std::nullopt);
        // Exactly as many modal requests as steps reached: no later step was opened.
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), step);
        QVERIFY(script.unexpected().isEmpty());
        QCOMPARE(wizardWindows(), QStringList());
    }

    // A run that was set up and closed leaves nothing for the next one.
    void everyStartIsFresh()
    {
        ScriptedInteraction first;
        // The first run changes every step (3 x 2 size, Check1 ticked, cell 12 edited as a
        // heading) and then closes without OK.
        runWizard({then(sizeOf(3, 2), nextOrOk), then([](QDialog &d) { click(d, "Check1"); }, nextOrOk),
                   [](QDialog &d) {
                       clickCell(d, 12);
                       click(d, "sel2");
                       type(d, "Text1", QStringLiteral("old"));
                       d.close();
                   }},
                  first);
        QCOMPARE(wizardWindows(), QStringList());

        // The second run must open each step at its defaults: 1 x 1, nothing ticked, the fresh
        // first cell chosen, and only cell 0 visible.
        const auto result = runToOk(
            [](QDialog &d) {
                QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("1,1"));
                QCOMPARE(child<QScrollBar>(d, "HScroll1")->value(), 1);
                QCOMPARE(child<QScrollBar>(d, "VScroll1")->value(), 1);
            },
            [](QDialog &d) { QVERIFY(!child<QCheckBox>(d, "Check1")->isChecked()); },
            [](QDialog &d) {
                QCOMPARE(child<QGroupBox>(d, "Frame1")->title(), QStringLiteral("選択セル(1,1)"));
                QCOMPARE(cellControls(d), freshFirstCell);
                QVERIFY(cell(d, 0)->isVisible());
                QVERIFY(!cell(d, 1)->isVisible());
                QVERIFY(!cell(d, 12)->isVisible());
            });
        // The old "old" content and heading do not leak in; the table is the default single empty
        // cell.
        QCOMPARE(result, std::optional<QString>("<table>\r\n<tr>\r\n<td></td>\r\n</tr>\r\n</table>"));
    }
};

QTEST_MAIN(TestTableWizard)
#include "tst_tablewizard.moc"
