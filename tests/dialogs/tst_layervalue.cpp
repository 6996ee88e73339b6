/*
 * Checks layerStartTag and layerWrap on LayerState values. left and top are plain texts and are
 * always written. width, height, background and bgcolor carry a tick and are written only when it
 * is set. Every row also checks that the wrap is the start tag plus CRLF, with "</layer>" plus
 * CRLF as the closing part.
 */
#include "dialogs/layervalue.h"

#include <QTest>

Q_DECLARE_METATYPE(LayerState)

class TestLayerValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startTag_data()
    {
        QTest::addColumn<LayerState>("state");
        QTest::addColumn<QString>("tag");

        const LayerState opened;
        QTest::newRow("untouched: left and top always") << opened << "<layer left= top=>";

        LayerState s = opened;
        s.left = QStringLiteral("10");
        s.top = QStringLiteral("20");
        // Only width is ticked, so height and the backgrounds stay out of the tag.
        s.width = {true, QStringLiteral("100")};
        QTest::newRow("left, top and width") << s << "<layer left=10 top=20 width=100>";

        s = opened;
        s.bgcolor = {true, QStringLiteral("#FF0000")};
        s.background = {true, QStringLiteral("back ground.gif")};
        QTest::newRow("both backgrounds, only the image quoted")
            << s << "<layer left= top= background=\"back ground.gif\" bgcolor=#FF0000>";

        s = opened;
        s.bgcolor = {true, QStringLiteral("red")};
        s.background = {true, QStringLiteral("b.gif")};
        // A ticked height with an empty text still writes the bare name height=.
        s.height = {true, QString()};
        s.width = {true, QStringLiteral("5")};
        // Texts are not trimmed: " 1 " gives "left= 1 " followed by the space before top.
        s.left = QStringLiteral(" 1 ");
        QTest::newRow("all in fixed order, texts as typed")
            << s << "<layer left= 1  top= width=5 height= background=\"b.gif\" bgcolor=red>";

        s = opened;
        s.width.text = s.height.text = s.background.text = s.bgcolor.text = QStringLiteral("x");
        QTest::newRow("typed but unticked writes nothing") << s << "<layer left= top=>";
    }
    void startTag()
    {
        QFETCH(LayerState, state);
        QFETCH(QString, tag);
        QCOMPARE(layerStartTag(state), tag);
        // This second comparison ties layerWrap to layerStartTag on every row.
        QCOMPARE(layerWrap(state), (Wrap{tag + QStringLiteral("\r\n"), QStringLiteral("</layer>\r\n")}));
    }

    void aroundSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("fragment");
        // With nothing selected, the opening line break is the only break before the end tag.
        QTest::newRow("nothing selected") << ""
                                          << "<layer left= top=>\r\n</layer>\r\n";
        // The end tag follows the last line of the selection directly; no break is added before
        // it.
        QTest::newRow("several lines, end tag on the last") << "a\r\nb"
                                                            << "<layer left= top=>\r\na\r\nb</layer>\r\n";
    }
    void aroundSelection()
    {
        QFETCH(QString, selection);
        QFETCH(QString, fragment);
        const Wrap wrap = layerWrap(LayerState());
        QCOMPARE(wrap.opening + selection + wrap.closing, fragment);
    }
};

QTEST_APPLESS_MAIN(TestLayerValue)
#include "tst_layervalue.moc"
