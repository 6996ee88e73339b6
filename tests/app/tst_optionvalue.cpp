/*
 * Checks fontSizeCaption, fontSizeCounter and chosenUndoMode. fontSizeCaption writes points
 * rounded half up to four decimals, drops trailing zeros, and ignores the locale. fontSizeCounter
 * keeps the whole part and clamps it to 8..72. chosenUndoMode takes the selected option, or keeps
 * the current mode when none is selected.
 */
#include "app/optionvalue.h"

#include <QTest>

class TestOptionValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fontSize_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("counter");
        QTest::newRow("design size") << 9.75 << "フォントサイズ=9.75" << 9;
        QTest::newRow("whole points, no point") << 10.0 << "フォントサイズ=10" << 10;
        QTest::newRow("rounded at the fourth decimal, half up") << 9.12345 << "フォントサイズ=9.1235" << 9;
        // The caption rounds 11.99999 up to 12, while the counter keeps the whole part, 11.
        QTest::newRow("rounding carries into the whole") << 11.99999 << "フォントサイズ=12" << 11;
        QTest::newRow("below the counter's range") << 7.5 << "フォントサイズ=7.5" << 8;
        // 96 is clamped down to the counter's maximum of 72, while the caption still shows 96.
        QTest::newRow("above the counter's range") << 96.0 << "フォントサイズ=96" << 72;
        QTest::newRow("trailing zeros go") << 8.5000 << "フォントサイズ=8.5" << 8;
    }
    void fontSize()
    {
        QFETCH(double, points);
        QFETCH(QString, caption);
        QFETCH(int, counter);
        QCOMPARE(fontSizeCaption(points), caption);
        QCOMPARE(fontSizeCounter(points), counter);
    }

    void fontSizeIgnoresTheLocale()
    {
        const QLocale before;
        // The German locale writes a decimal comma, so a point in the caption shows the formatting
        // does not use the default locale.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(fontSizeCaption(9.75), QStringLiteral("フォントサイズ=9.75"));
        QLocale::setDefault(before);
    }

    void undoMode_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("after");
        QTest::newRow("off") << 0 << 1 << 0;
        QTest::newRow("files") << 1 << 2 << 1;
        QTest::newRow("memory") << 2 << 0 << 2;
        // -1 means no option is selected. The current value 5, outside 0..2, comes back unchanged.
        QTest::newRow("none selected keeps a stored odd value") << -1 << 5 << 5;
    }
    void undoMode()
    {
        QFETCH(int, selected);
        QFETCH(int, current);
        QFETCH(int, after);
        OptionState state;
        state.undoOption = selected;
        QCOMPARE(chosenUndoMode(state, UndoMode(current)), UndoMode(after));
    }
};

// The functions under test need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestOptionValue)
#include "tst_optionvalue.moc"
