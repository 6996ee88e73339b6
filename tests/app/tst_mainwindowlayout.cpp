/*
 * Checks three things: that LayoutMainWindow turns a client size and a divider value into editor,
 * divider, preview, palette and button geometry in twips; that it returns nothing when a size
 * would come out negative; and how twipsToPixels rounds. The expected rows fit editorWidth =
 * width·v/25 − 40, previewLeft = width·v/25 + 40 and previewWidth = width·(25 − v)/25. For
 * example, with width 10000 and v 12, 4800 − 40 gives 4760, 4800 + 40 gives 4840, and 13/25 of
 * 10000 gives 5200.
 */
#include "app/mainwindowlayout.h"

#include <QTest>

class MainWindowLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void figures_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("v");
        QTest::addColumn<double>("editorWidth");
        QTest::addColumn<double>("previewLeft");
        QTest::addColumn<double>("previewWidth");
        // The three rows test a middle divider value and both of its ends, 1 and 24, so the editor
        // and the preview swap between the narrowest and the widest sizes.
        QTest::newRow("middle") << 10000.0 << 12 << 4760.0 << 4840.0 << 5200.0;
        QTest::newRow("v=1") << 10000.0 << 1 << 10000.0 / 25 - 40 << 440.0 << 9600.0;
        QTest::newRow("v=24") << 10000.0 << 24 << 9560.0 << 9640.0 << 10000.0 / 25;
    }
    void figures()
    {
        QFETCH(double, width);
        QFETCH(int, v);
        QFETCH(double, editorWidth);
        QFETCH(double, previewLeft);
        QFETCH(double, previewWidth);
        MainWindowLayoutInput input;
        input.clientWidth = width;
        input.clientHeight = 8000;
        input.dividerValue = v;
        const auto layout = LayoutMainWindow(input);
        QVERIFY(layout);
        QCOMPARE(layout->editorWidth, editorWidth);
        QCOMPARE(layout->previewLeft, previewLeft);
        QCOMPARE(layout->previewWidth, previewWidth);
        // The gap is 80 twips; the preview reaches 40 twips past the right edge.
        QCOMPARE(layout->previewLeft - layout->editorWidth, 80.0);
        // For v=24, 9640 + 400 = 10040, which is the width plus 40.
        QCOMPARE(layout->previewLeft + layout->previewWidth, width + 40);
        QCOMPARE(layout->dividerWidth, width + 420);
        QCOMPARE(layout->paletteWidth, width - 80);
        QCOMPARE(layout->buttonLeft, layout->previewLeft);
        QCOMPARE(layout->buttonTop, 8000.0 - 315);
        QCOMPARE(layout->editorHeight, 8000.0 - 1560);
        QCOMPARE(layout->dividerHeight, layout->editorHeight);
        QCOMPARE(layout->previewHeight, 8000.0 - 1560);
    }

    void negativeSizeSkipsTheRun_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // A 60-twip width leaves no room for the editor after the 80-twip gap. A 1000-twip height
        // is below the 1560 twips the editor height subtracts.
        QTest::newRow("narrow: editor width negative") << 60.0 << 8000.0;
        QTest::newRow("low: heights negative") << 10000.0 << 1000.0;
        QTest::newRow("minimised") << 0.0 << 0.0;
    }
    void negativeSizeSkipsTheRun()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        MainWindowLayoutInput input;
        input.clientWidth = width;
        input.clientHeight = height;
        QVERIFY(!LayoutMainWindow(input));
    }

    void twipsAtTheBoundary()
    {
        // These cases fit 15 twips per pixel, rounded half up: 1560/15 = 104, and 9420/15 = 628.
        QCOMPARE(twipsToPixels(1560), 104);
        QCOMPARE(twipsToPixels(9420), 628);
        // 7/15 ≈ 0.47 rounds down to 0, while 8/15 ≈ 0.53 rounds up to 1.
        QCOMPARE(twipsToPixels(7), 0);
        QCOMPARE(twipsToPixels(8), 1);
    }
};

QTEST_GUILESS_MAIN(MainWindowLayoutTest)
#include "tst_mainwindowlayout.moc"
