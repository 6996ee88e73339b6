/*
 * Tests the pure functions behind the style dialog with no widgets, which is why the appless test
 * main is used. styleValue turns a StyleSheetState into the quoted attribute value. The table rows
 * change a default-constructed state one field at a time to cover tick flags, source switches,
 * units and the fixed order of parts. Further tests check the item lists, which items a fresh
 * state starts on, and how pointSizeText formats point sizes.
 */
#include "dialogs/stylevalue.h"

#include <QTest>

Q_DECLARE_METATYPE(StyleSheetState)

namespace {

// The text in double quotes, as the attribute value is written.
QString quoted(const char *text)
{
    return QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"');
}

// Every group ticked, each with a value that shows where it ended up.
StyleSheetState everythingTicked()
{
    // Each group gets a distinct number or unit, so a part written in the wrong place would stand
    // out in the expected string.
    StyleSheetState s;
    s.color = true;
    s.colorText = QStringLiteral("#123456");
    s.background = true;
    s.backgroundColor = QStringLiteral("#ABCDEF");
    // Each margin-style field is set as {ticked, number, unit}.
    s.marginLeft = {true, QStringLiteral("7"), QStringLiteral("%")};
    s.marginRight = {true, QStringLiteral("6"), QStringLiteral("cm")};
    s.marginTop = {true, QStringLiteral("5"), QStringLiteral("in")};
    s.textIndent = {true, QStringLiteral("4"), QStringLiteral("pt")};
    s.lineHeight = {true, QStringLiteral("3"), QStringLiteral("px")};
    s.fontSize = true;
    s.sizeNumber = QStringLiteral("2");
    s.fontFamily = true;
    s.familyName = QStringLiteral("Arial");
    return s;
}

} // namespace

class TestStyleValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void value_data()
    {
        QTest::addColumn<StyleSheetState>("state");
        QTest::addColumn<QString>("value");

        // A default state matches a freshly opened dialog, and each row below starts again from
        // it.
        const StyleSheetState opened;
        QTest::newRow("nothing ticked") << opened << quoted("");

        StyleSheetState s = opened;
        s.familyName = QStringLiteral("Arial");
        s.sizeNumber = QStringLiteral("12");
        s.colorText = QStringLiteral("#FF0000");
        s.marginTop.number = QStringLiteral("10");
        // Values only count when their group's tick is set.
        QTest::newRow("filled but unticked writes nothing") << s << quoted("");

        s = opened;
        s.color = true;
        s.colorText = QStringLiteral("#FF0000");
        QTest::newRow("colour has no semicolon") << s << quoted("color:#FF0000");

        s = opened;
        s.color = true;
        // A ticked colour with no text still writes the bare "color:" key.
        QTest::newRow("empty colour") << s << quoted("color:");

        s = opened;
        s.fontFamily = true;
        s.familyName = QStringLiteral("ＭＳ ゴシック");
        QTest::newRow("family by name as typed") << s << quoted("font-family:ＭＳ ゴシック;");

        // familyByName starts true. Clearing it switches the source to familyClass, and the typed
        // name is ignored.
        s.familyByName = false;
        s.familyClass = QStringLiteral("monospace");
        QTest::newRow("family class from list") << s << quoted("font-family:monospace;");

        s = opened;
        s.fontSize = true;
        s.sizeNumber = QStringLiteral("12");
        QTest::newRow("pixel size without unit") << s << quoted("font-size:12;");

        // sizeInPixels starts true. Clearing it writes sizeName with no unit.
        s.sizeInPixels = false;
        s.sizeName = QStringLiteral("midium");
        QTest::newRow("size name as listed") << s << quoted("font-size:midium;");

        s = opened;
        s.marginTop = {true, QStringLiteral("10"), QStringLiteral("px")};
        QTest::newRow("top margin default unit") << s << quoted("margin-top:10px;");

        s = opened;
        s.marginRight = {true, QStringLiteral(" 5 "), QStringLiteral("cm")};
        // The number is pasted in as typed, spaces included, so " 5 " with cm gives "margin-right:
        // 5 cm;".
        QTest::newRow("number not trimmed") << s << quoted("margin-right: 5 cm;");

        s = opened;
        // An empty unit leaves the number bare.
        s.textIndent = {true, QStringLiteral("2"), QString()};
        QTest::newRow("unit list without selection") << s << quoted("text-indent:2;");

        s = opened;
        s.lineHeight = {true, QStringLiteral("150"), QStringLiteral("%")};
        s.marginLeft = {true, QStringLiteral("1"), QStringLiteral("in")};
        QTest::newRow("line height and left margin") << s << quoted("line-height:150%;margin-left:1in;");

        s = opened;
        s.background = true;
        s.backgroundColor = QStringLiteral("#00FF00");
        s.imageAddress = QStringLiteral("bg.gif");
        QTest::newRow("background without option is the colour") << s << quoted("background:#00FF00;");

        // With the colour still set, backgroundImage decides the case: the url of imageAddress is
        // written and the colour is dropped.
        s.backgroundImage = true;
        QTest::newRow("background image") << s << quoted("background:url(bg.gif);");

        QTest::newRow("all groups in fixed order")
            << everythingTicked()
            << quoted("font-family:Arial;font-size:2;line-height:3px;text-indent:4pt;"
                      "margin-top:5in;margin-right:6cm;margin-left:7%;background:#ABCDEF;color:#123456");
    }
    void value()
    {
        QFETCH(StyleSheetState, state);
        QFETCH(QString, value);
        QCOMPARE(styleValue(state), value);
    }

    void listsHoldTheirItems()
    {
        QCOMPARE(fontClassItems(), QStringList({"serif", "sans-serif", "cursive", "fantasy", "monospace"}));
        QCOMPARE(sizeNameItems(),
                 QStringList({"xx-small", "x-small", "small", "midium", "large", "x-large", "xx-large"}));
        QCOMPARE(unitItems(), QStringList({"px", "pt", "in", "cm", "%"}));
        // A freshly opened dialog has the first item of each list selected.
        const StyleSheetState opened;
        // A fresh state starts on the first item of each list, which matches the dialog's initial
        // selections.
        QCOMPARE(opened.familyClass, fontClassItems().first());
        QCOMPARE(opened.sizeName, sizeNameItems().first());
        QCOMPARE(opened.marginTop.unit, unitItems().first());
    }

    void pointSizeIsPlainNumber_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        // Point sizes are written as plain decimals with trailing zeros dropped: 12.0 gives "12"
        // and 21.75 gives "21.75".
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("half") << 10.5 << "10.5";
        QTest::newRow("quarter") << 21.75 << "21.75";
        QTest::newRow("large") << 144.0 << "144";
    }
    void pointSizeIsPlainNumber()
    {
        QFETCH(double, points);
        QFETCH(QString, text);
        QCOMPARE(pointSizeText(points), text);
    }
};

QTEST_APPLESS_MAIN(TestStyleValue)
#include "tst_stylevalue.moc"
