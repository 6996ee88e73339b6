/*
 * Checks the pure text side of the marquee dialog: the three fixed choice lists, and how
 * marqueeStartTag and marqueeWrap build tags from a MarqueeState. List members hold an optional
 * choice, and text members hold a string; each has a tick. Only ticked members are written, in a
 * fixed order, with list values quoted and numbers bare. The wrap adds no line breaks.
 */
#include "dialogs/marqueevalue.h"

#include <QTest>

Q_DECLARE_METATYPE(MarqueeState)

class TestMarqueeValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lists()
    {
        // The first item of each list is what a ticked member writes when it keeps its default
        // choice.
        QCOMPARE(marqueeAlignItems(), (QStringList{"left", "center", "right"}));
        QCOMPARE(marqueeBehaviorItems(), (QStringList{"scroll", "slide", "alternate"}));
        QCOMPARE(marqueeDirectionItems(), (QStringList{"left", "right"}));
    }

    void startTag_data()
    {
        QTest::addColumn<MarqueeState>("state");
        QTest::addColumn<QString>("tag");

        const MarqueeState opened;
        // Nothing is ticked by default, so the tag has no attributes at all.
        QTest::newRow("untouched") << opened << "<marquee>";

        MarqueeState s = opened;
        s.direction = {true, QStringLiteral("right")};
        QTest::newRow("direction right, written as dirction") << s << "<marquee dirction=\"right\">";

        s = opened;
        // Only the tick is set, so "scroll" must come from the default state's choice.
        s.behavior.ticked = true;
        QTest::newRow("behavior at its first item") << s << "<marquee behavior=\"scroll\">";

        s = opened;
        s.align.ticked = true;
        QTest::newRow("position at its first item") << s << "<marquee align=\"left\">";

        s = opened;
        // The values are assigned in reverse of their output order, which shows that the order is
        // set by marqueeStartTag.
        s.scrolldelay = {true, QStringLiteral("90")};
        s.scrollamount = {true, QStringLiteral("8")};
        s.loop = {true, QStringLiteral("-1")};
        s.vspace = {true, QStringLiteral("4")};
        s.hspace = {true, QStringLiteral("3")};
        s.width = {true, QStringLiteral("200")};
        s.height = {true, QStringLiteral("20")};
        s.direction = {true, QStringLiteral("left")};
        s.behavior = {true, QStringLiteral("alternate")};
        s.align = {true, QStringLiteral("center")};
        QTest::newRow("all ten in fixed order, lists quoted, numbers bare")
            << s
            << "<marquee align=\"center\" behavior=\"alternate\" dirction=\"left\" height=20 width=200 hspace=3"
               " vspace=4 loop=-1 scrollamount=8 scrolldelay=90>";

        s = opened;
        s.width = {true, QString()};
        // Texts are written exactly as typed: an empty width gives "width=", and " 2 x" keeps its
        // spaces.
        s.loop = {true, QStringLiteral(" 2 x")};
        QTest::newRow("texts as typed, empty ones too") << s << "<marquee width= loop= 2 x>";

        s = opened;
        // An explicitly empty choice writes nothing, even though the box is ticked.
        s.behavior = {true, std::nullopt};
        QTest::newRow("ticked list with no item writes nothing") << s << "<marquee>";

        s = opened;
        s.behavior.text = QStringLiteral("slide");
        s.height.text = s.width.text = s.hspace.text = s.vspace.text = QStringLiteral("5");
        s.loop.text = s.scrollamount.text = s.scrolldelay.text = QStringLiteral("5");
        QTest::newRow("typed and chosen but unticked writes nothing") << s << "<marquee>";
    }
    void startTag()
    {
        QFETCH(MarqueeState, state);
        QFETCH(QString, tag);
        QCOMPARE(marqueeStartTag(state), tag);
        // Unlike the layer wrap, the opening part is the bare start tag with no CRLF after it.
        QCOMPARE(marqueeWrap(state), (Wrap{tag, QStringLiteral("</marquee>")}));
    }

    void aroundSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("abc selected") << "abc"
                                      << "<marquee>abc</marquee>";
        QTest::newRow("nothing selected") << ""
                                          << "<marquee></marquee>";
        // A selection containing CRLF is placed between the tags unchanged.
        QTest::newRow("no line breaks added") << "a\r\nb"
                                              << "<marquee>a\r\nb</marquee>";
    }
    void aroundSelection()
    {
        QFETCH(QString, selection);
        QFETCH(QString, fragment);
        const Wrap wrap = marqueeWrap(MarqueeState());
        QCOMPARE(wrap.opening + selection + wrap.closing, fragment);
    }
};

QTEST_APPLESS_MAIN(TestMarqueeValue)
#include "tst_marqueevalue.moc"
