/*
 * Checks bodyStartTag and bodyWrap, which turn a BodyState into the body start tag and the text
 * placed around a selection, with no dialog involved. A colour row writes its attribute only when
 * it is ticked, in row order, as "#" plus the code exactly as stored. background needs
 * backgroundImage, and bgproperties needs both backgroundImage and watermark. Several data rows
 * reuse one state and change a single field, so each expectation builds on the rows above it.
 */
#include "dialogs/bodyvalue.h"

#include <QTest>

// Registering BodyState lets it be a QTest data column.
Q_DECLARE_METATYPE(BodyState)

class TestBodyValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startTag_data()
    {
        QTest::addColumn<BodyState>("state");
        QTest::addColumn<QString>("tag");

        // A default BodyState holds the starting codes 000000, FFFFFF, 0000FF, FF0000 and FF00FF
        // in rows 0 to 4, as the all-ticked row shows.
        const BodyState opened;
        QTest::newRow("nothing ticked") << opened << "<body>";

        // A path and the watermark are set while backgroundImage stays false, so neither is
        // written.
        BodyState s = opened;
        s.imagePath = QStringLiteral("bg.gif");
        s.watermark = true;
        QTest::newRow("filled but unticked writes nothing") << s << "<body>";

        s = opened;
        s.colors[0].ticked = true;
        QTest::newRow("bgcolor with its first text") << s << "<body bgcolor=\"#000000\">";

        s = opened;
        for (BodyColorRow &row : s.colors)
            row.ticked = true;
        QTest::newRow("all colours in row order")
            << s << "<body bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#0000FF\" alink=\"#FF0000\" vlink=\"#FF00FF\">";

        s = opened;
        s.colors[4].ticked = true;
        s.colors[1].ticked = true;
        QTest::newRow("gaps between ticked rows") << s << "<body text=\"#FFFFFF\" vlink=\"#FF00FF\">";

        s = opened;
        // Row 2 is ticked with an empty code, which gives link="#"; the next two rows keep the
        // tick and change only the code, showing that spaces, letters and lower case pass through
        // unchanged.
        s.colors[2] = {true, QString()};
        QTest::newRow("empty colour") << s << "<body link=\"#\">";

        s.colors[2].code = QStringLiteral(" zz9 ");
        QTest::newRow("colour as typed") << s << "<body link=\"# zz9 \">";

        s.colors[2].code = QStringLiteral("ff00aa");
        QTest::newRow("lower case kept") << s << "<body link=\"#ff00aa\">";

        s = opened;
        // An empty path still writes background with an empty value once backgroundImage is set.
        s.backgroundImage = true;
        QTest::newRow("empty path") << s << "<body background=\"\">";

        s.imagePath = QStringLiteral(" 画像/bg 1.gif");
        QTest::newRow("path as typed") << s << "<body background=\" 画像/bg 1.gif\">";

        s.watermark = true;
        QTest::newRow("watermark with the image") << s << "<body background=\" 画像/bg 1.gif\" bgproperties=\"fixed\">";

        // Clearing backgroundImage drops the watermark as well, although the path and the
        // watermark flag are still set.
        s.backgroundImage = false;
        QTest::newRow("watermark without the image") << s << "<body>";

        s = opened;
        s.colors[3].ticked = true;
        s.backgroundImage = true;
        s.imagePath = QStringLiteral("a.jpg");
        s.watermark = true;
        QTest::newRow("image after the colours")
            << s << "<body alink=\"#FF0000\" background=\"a.jpg\" bgproperties=\"fixed\">";
    }
    void startTag()
    {
        QFETCH(BodyState, state);
        QFETCH(QString, tag);
        QCOMPARE(bodyStartTag(state), tag);
    }

    void wrapAroundSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("fragment");
        // The opening ends in CRLF and the closing starts with one, so an empty selection leaves a
        // blank line between the tags.
        QTest::newRow("nothing selected leaves an empty line") << ""
                                                               << "<body>\r\n\r\n</body>";
        QTest::newRow("selection between the tags") << "<p>a</p>"
                                                    << "<body>\r\n<p>a</p>\r\n</body>";
    }
    void wrapAroundSelection()
    {
        QFETCH(QString, selection);
        QFETCH(QString, fragment);
        const Wrap wrap = bodyWrap(BodyState());
        QCOMPARE(wrap.opening + selection + wrap.closing, fragment);
    }
};

// QTEST_APPLESS_MAIN is enough because only plain functions are called and no widgets are made.
QTEST_APPLESS_MAIN(TestBodyValue)
#include "tst_bodyvalue.moc"
