/*
 * Checks horizontalRuleTag, which turns a HorizontalRuleState into an hr tag. Each row starts from
 * a default state and changes a few fields. The rows cover the fixed attribute order, the percent
 * suffix, texts written exactly as typed, and leaving out anything whose box is unticked.
 */
#include "dialogs/hrvalue.h"

#include <QTest>

Q_DECLARE_METATYPE(HorizontalRuleState)

class TestHrValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tag_data()
    {
        QTest::addColumn<HorizontalRuleState>("state");
        QTest::addColumn<QString>("tag");

        // Each row starts again from opened, so changes made for earlier rows do not carry over.
        const HorizontalRuleState opened;
        QTest::newRow("nothing ticked") << opened << "<hr>";

        HorizontalRuleState s = opened;
        s.size.ticked = s.width.ticked = true;
        QTest::newRow("size and width at their first values, percent") << s << "<hr size=\"2\" width=\"100%\">";

        s = opened;
        s.width.ticked = true;
        s.pixels = true;
        QTest::newRow("width in pixels") << s << "<hr width=\"100\">";

        s = opened;
        s.align.ticked = true;
        QTest::newRow("position ticked without an item") << s << "<hr>";

        s = opened;
        s.noshade = s.align.ticked = s.width.ticked = s.size.ticked = true;
        s.align.text = QStringLiteral("center");
        QTest::newRow("all four in fixed order") << s << "<hr size=\"2\" width=\"100%\" align=center noshade>";

        s = opened;
        s.width.ticked = true;
        // Texts go into the tag unchanged: an empty width still gets its %, and a leading space
        // stays inside the quotes.
        s.width.text = QString();
        s.size.ticked = true;
        s.size.text = QStringLiteral(" 3px");
        QTest::newRow("texts as typed, empty width keeps its %") << s << "<hr size=\" 3px\" width=\"%\">";

        s = opened;
        s.size.text = s.width.text = QStringLiteral("9");
        s.align.text = QStringLiteral("right");
        s.pixels = true;
        QTest::newRow("typed and chosen but unticked") << s << "<hr>";
    }
    void tag()
    {
        QFETCH(HorizontalRuleState, state);
        QFETCH(QString, tag);
        QCOMPARE(horizontalRuleTag(state), tag);
    }
};

// No application object is needed for a function that only builds a string.
QTEST_APPLESS_MAIN(TestHrValue)
#include "tst_hrvalue.moc"
