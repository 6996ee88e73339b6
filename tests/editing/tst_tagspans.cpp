// The spans tag colouring paints.
#include "editing/tagspans.h"

#include <QTest>

using Spans = QList<std::pair<int, int>>;

// Each row pairs a text with its expected spans, each span a start index and a length in UTF-16
// units, in text order.
class TagSpansTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Spans>("spans");
        QTest::newRow("pair of tags") << "a <b>b</b>" << Spans{{2, 3}, {6, 4}};
        QTest::newRow("no tag") << "plain text" << Spans{};
        QTest::newRow("empty") << "" << Spans{};
        // A '<' with no '>' after it yields nothing, so of "<a>x<y" only "<a>" is a span.
        QTest::newRow("open without close ends it") << "<a>x<y" << Spans{{0, 3}};
        QTest::newRow("close before any open") << "a>b<c>" << Spans{{3, 3}};
        // A second '<' before any '>' does not restart the span, so "<<a>" is one span of 4.
        QTest::newRow("from the first open") << "<<a>" << Spans{{0, 4}};
        QTest::newRow("stray close after a tag") << "<a>>" << Spans{{0, 3}};
        QTest::newRow("comment to its first close") << "<!-- a > b -->" << Spans{{0, 8}};
        QTest::newRow("empty tag, adjacent tags") << "<><i><b>" << Spans{{0, 2}, {2, 3}, {5, 3}};
        QTest::newRow("line breaks inside") << QStringLiteral("<a\r\nb\n>\r") << Spans{{0, 7}};
        // The start, 40000, is above 32767, the largest signed 16-bit value.
        QTest::newRow("past 16-bit positions") << QString(40000, u'x') + "<p>" << Spans{{40000, 3}};
    }
    void spans()
    {
        QFETCH(QString, text);
        QFETCH(Spans, spans);
        QCOMPARE(tagSpans(text), spans);
    }

    // A page's worth of tags in one pass.
    void manyTags()
    {
        const QString text = QStringLiteral("<i>x").repeated(500000);
        const Spans spans = tagSpans(text);
        QCOMPARE(spans.size(), 500000);
        // 500000 copies of "<i>x" make 2,000,000 characters, so the last "<i>" starts at 1,999,996
        // and spans 3.
        QCOMPARE(spans.last(), std::pair(int(text.size()) - 4, 3));
    }
};

QTEST_APPLESS_MAIN(TagSpansTest)

#include "tst_tagspans.moc"
