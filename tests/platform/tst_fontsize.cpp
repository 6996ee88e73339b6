// The size typed into the font chooser's size box: what is read as points and what is
// refused.
#include "platform/fontsize.h"

#include <QTest>

class FontSizeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedSizes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("points"); // 0: refused
        // Accepted: up to four digits, with at most one decimal after a point or a comma, and
        // spaces around them.
        QTest::newRow("whole") << QStringLiteral("12") << 12.0;
        QTest::newRow("one decimal") << QStringLiteral("10.5") << 10.5;
        QTest::newRow("decimal comma") << QStringLiteral("10,5") << 10.5;
        QTest::newRow("spaces around") << QStringLiteral("  9 ") << 9.0;
        QTest::newRow("four digits") << QStringLiteral("1638") << 1638.0;
        // Zero is refused but 0.5 is read, so only sizes above zero count.
        QTest::newRow("zero") << QStringLiteral("0") << 0.0;
        QTest::newRow("zero point zero") << QStringLiteral("0.0") << 0.0;
        QTest::newRow("small but positive") << QStringLiteral("0.5") << 0.5;
        // Refused: two decimals, a point without a digit on one side, a sign, five digits, a unit,
        // or nothing at all.
        QTest::newRow("two decimals") << QStringLiteral("10.25") << 0.0;
        QTest::newRow("trailing point") << QStringLiteral("10.") << 0.0;
        QTest::newRow("leading point") << QStringLiteral(".5") << 0.0;
        QTest::newRow("negative") << QStringLiteral("-3") << 0.0;
        QTest::newRow("five digits") << QStringLiteral("12345") << 0.0;
        QTest::newRow("unit") << QStringLiteral("12pt") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }
    void typedSizes()
    {
        QFETCH(QString, typed);
        QFETCH(double, points);
        const std::optional<double> read = typedPointSize(typed);
        // A 0 in the table means refusal, and if a value is read anyway the message shows it.
        if (points == 0.0)
            QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
        else
            QCOMPARE(read, std::optional<double>(points));
    }

    // Every size the chooser offers reads back as itself.
    void offeredSizesRead()
    {
        for (const QString &item : fontSizeItems())
            QCOMPARE(typedPointSize(item), std::optional<double>(item.toDouble()));
    }
};

QTEST_GUILESS_MAIN(FontSizeTest)
#include "tst_fontsize.moc"
