#include "platform/crlfmodel.h"
#include "platform/standins.h"

#include <QTest>

namespace {

// The indexes in lone count from the first of these count breaks; every break not listed is a CR
// LF pair.
DrawnBreaks breaks(int count, QList<int> lone)
{
    return DrawnBreaks{count, std::move(lone)};
}

// Every block's model start, for a document whose blocks start at these positions.
QList<int> modelStarts(const LoneBreakIndex &index, const QList<int> &blockPositions)
{
    QList<int> starts;
    for (int block = 0; block < blockPositions.size(); ++block)
        starts << index.modelStartOfBlock(block, blockPositions[block]);
    return starts;
}

// Joins the numbers with single spaces: {4, 9} gives "4 9", and an empty list gives an empty
// string.
QString numbers(const QList<int> &list)
{
    QStringList texts;
    for (int n : list)
        texts << QString::number(n);
    return texts.join(u' ');
}

} // namespace

class TestCrLfModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void positionsNeverSplitAPair_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("normalized");
        // A position between CR and LF moves back before the CR: 2 in "a\r\nb" gives 1, while 1
        // and 3 are already outside the pair and stay.
        QTest::newRow("inside a pair") << QStringLiteral("a\r\nb") << 2 << 1;
        QTest::newRow("before a pair") << QStringLiteral("a\r\nb") << 1 << 1;
        QTest::newRow("after a pair") << QStringLiteral("a\r\nb") << 3 << 3;
        // Only CR followed by LF is a pair, so a lone CR, or LF then CR, has nothing to split.
        QTest::newRow("after a lone CR") << QStringLiteral("a\rb") << 2 << 2;
        QTest::newRow("between LF and CR") << QStringLiteral("a\n\rb") << 2 << 2;
        // Positions out of range are clamped: 9 in a text of two characters gives 2, and -3 gives
        // 0.
        QTest::newRow("past the end") << QStringLiteral("ab") << 9 << 2;
        QTest::newRow("before the start") << QStringLiteral("ab") << -3 << 0;
        QTest::newRow("end inside a final pair") << QStringLiteral("a\r\n") << 2 << 1;
        // Surrogate pairs are kept whole the same way, but a lone high surrogate has no partner,
        // so 2 stays 2.
        QTest::newRow("inside a surrogate pair") << QStringLiteral("a\U00020BB7b") << 2 << 1;
        QTest::newRow("after a surrogate pair") << QStringLiteral("a\U00020BB7b") << 3 << 3;
        QTest::newRow("lone high surrogate") << QString::fromUtf16(u"a\xD842b", 3) << 2 << 2;
    }

    void positionsNeverSplitAPair()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QTEST(normalizedPosition(text, position), "normalized");
    }

    void piecesEndAfterALineFeed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("end");
        // The cases agree with a piece ending just past the first LF at or after from + size, or
        // at the end of the text: in "ab\r\ncd\r\nef", 0 + 3 reaches the LF at 3, so the end is 4.
        QTest::newRow("rest fits") << QStringLiteral("abc") << 0 << 3 << 3;
        QTest::newRow("after the next LF") << QStringLiteral("ab\r\ncd\r\nef") << 0 << 3 << 4;
        // An end of 2 would come before the CR, so the piece takes the whole pair up to the LF at
        // 3 and ends at 4.
        QTest::newRow("a pair on the edge stays whole") << QStringLiteral("ab\r\ncd") << 0 << 2 << 4;
        // 4 + 1 is 5, and no LF comes after it, so the piece runs to the end, 8.
        QTest::newRow("no LF left") << QStringLiteral("ab\r\ncdef") << 4 << 1 << 8;
    }

    void piecesEndAfterALineFeed()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, size);
        QTEST(int(pieceEnd(text, from, size)), "end");
    }

    // The index follows edits of the document's breaks, and maps block starts to the
    // model: the text "a\nb\r\nc\rd" draws four blocks at 0, 2, 4 and 6.
    void loneBreakIndex()
    {
        // The model positions are a0 LF1 b2 CR3 LF4 c5 CR6 d7, so breaks 0 and 2 are lone and
        // break 1 is the pair.
        LoneBreakIndex index;
        index.assign(breaks(3, {0, 2}));
        QCOMPARE(index.breakCount(), 3);
        QCOMPARE(index.loneCount(), 2);
        // Each model start is the drawn start plus one for each pair break before the block: block
        // 2, drawn at 4, has one pair before it and starts at 5.
        QCOMPARE(modelStarts(index, {0, 2, 4, 6}), (QList<int>{0, 2, 5, 7}));
        QVERIFY(index.isLone(0) && !index.isLone(1) && index.isLone(2));

        // "\r\nX" typed over the lone LF: break 0 is now a pair, and one more lone-free
        // break, so every later block moves one break on.
        index.replace(0, 1, breaks(1, {}));
        QCOMPARE(index.loneCount(), 1);
        QVERIFY(!index.isLone(0) && index.isLone(2));
        index.replace(1, 0, breaks(1, {}));
        QCOMPARE(index.breakCount(), 4);
        // Inserting at 1 moved the lone break from 2 to 3.
        QVERIFY(index.isLone(3) && !index.isLone(2));

        // Breaks drawn after the present ones count on from them.
        index.append(breaks(2, {1}));
        // The appended lone index 1 counts from the first appended break, so it becomes 4 + 1 = 5.
        QCOMPARE(index.breakCount(), 6);
        QVERIFY(index.isLone(5) && !index.isLone(4));
        // Breaks 3 and 5 are lone, so two lie before break 6.
        QCOMPARE(index.loneBefore(6), 2);

        // A lone CR break and the break after it drawn again as one pair: the lone one
        // after them moves one back.
        index.replace(3, 2, breaks(1, {}));
        QCOMPARE(index.breakCount(), 5);
        QCOMPARE(index.loneCount(), 1);
        QVERIFY(index.isLone(4));
    }

    void pendingPairsFollowEdits_data()
    {
        QTest::addColumn<QList<int>>("pairs");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("added");
        QTest::addColumn<QList<int>>("after");
        // (Compared as text: Qt's own comparison of two empty lists trips the sanitizer.)
        QTest::newRow("edit after") << QList<int>{2} << 6 << 1 << 3 << QList<int>{2};
        QTest::newRow("edit before") << QList<int>{10} << 2 << 1 << 3 << QList<int>{12};
        QTest::newRow("edit right after the pair") << QList<int>{4} << 6 << 0 << 1 << QList<int>{4};
        // Inserting at 5 falls between CR and LF, so the pair is dropped.
        QTest::newRow("edit inside the pair") << QList<int>{4} << 5 << 0 << 1 << QList<int>{};
        // Removing 3 to 5 covers the pair at 4, which is dropped, and the pair at 9 moves back by
        // 3 to 6.
        QTest::newRow("pair removed") << QList<int>{4, 9} << 3 << 3 << 0 << QList<int>{6};
    }

    void pendingPairsFollowEdits()
    {
        QFETCH(QList<int>, pairs);
        QFETCH(int, at);
        QFETCH(int, removed);
        QFETCH(int, added);
        QFETCH(QList<int>, after);
        shiftPairPositions(pairs, at, removed, added);
        QCOMPARE(numbers(pairs), numbers(after));
    }

    void lineBreaksToAndFromOtherPrograms_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("outside"); // on this platform
        QTest::addColumn<QString>("back");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\nb\n")
                               << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("lone LF and CR") << QStringLiteral("a\nb\rc") << QStringLiteral("a\nb\rc")
                                        << QStringLiteral("a\r\nb\r\nc");
        // Only the CR LF goes out as LF, and the lone CR before it stays; on the way back, both
        // the lone CR and the LF become pairs.
        QTest::newRow("CR CR LF") << QStringLiteral("a\r\r\n") << QStringLiteral("a\r\n")
                                  << QStringLiteral("a\r\n\r\n");
        QTest::newRow("none, NUL kept") << QString::fromUtf16(u"a\0b", 3) << QString::fromUtf16(u"a\0b", 3)
                                        << QString::fromUtf16(u"a\0b", 3);
    }

    void lineBreaksToAndFromOtherPrograms()
    {
        QFETCH(QString, model);
        QTEST(withPlatformLineBreaks(model), "outside");
        QTEST(withCrLfBreaks(model), "back");
    }

    // The scanner stops at every character drawn with a mark, skipping CR LF pairs and
    // counting them.
    void standInScanner()
    {
        // The text holds CR LF at 1 and 2, a lone CR at 4, NUL at 6, a paragraph separator at 8,
        // CR LF at 10 and 11, and a lone LF at 12.
        const QString text = QString::fromUtf16(u"a\r\nb\rc\0d\u2029e\r\n\nf", 14);
        StandInScanner scanner(text);
        QList<qsizetype> stops;
        int pairs = 0;
        // next gives the first stop at or after its start, or text.size() when none is left, which
        // ends the loop.
        for (qsizetype at = scanner.next(0, &pairs); at < text.size(); at = scanner.next(at + 1, &pairs))
            stops << at;
        QCOMPARE(stops, (QList<qsizetype>{4, 6, 8, 12}));
        QCOMPARE(pairs, 2);
        // A lone CR is drawn as a block break and NUL as U+2400, which is itself a character that
        // may stand in.
        QCOMPARE(shownAs(u'\r'), kBlockBreak);
        QCOMPARE(shownAs(QChar(0)), QChar(0x2400));
        QVERIFY(mayStandIn(QChar(0x2400)) && !mayStandIn(u'x'));
        QCOMPARE(drawnPlainStretch(u"a\r\nb"), QStringLiteral("a") + kBlockBreak + QStringLiteral("b"));
        // The run from 0 covers the two lone CRs and stops at the CR that opens the pair.
        QCOMPARE(int(standInRun(u"\r\r\r\nx", 0)), 2);
    }
};

QTEST_GUILESS_MAIN(TestCrLfModel)
#include "tst_crlfmodel.moc"
