// Finding, replacing everything and the tag spans, on plain strings.
#include "editing/search.h"

#include <QTest>

// Registers TextSpan with Qt's meta-type system so that QTest::addColumn<TextSpan>, QFETCH and
// QTEST can hold spans in data rows.
Q_DECLARE_METATYPE(TextSpan)

// Shown in a failed comparison.
char *toString(const TextSpan &span)
{
    // QTest picks up this overload when a QCOMPARE or QTEST on spans fails, and prints the span as
    // "{start, length}".
    return QTest::toString(QStringLiteral("{%1, %2}").arg(span.start).arg(span.length));
}

namespace {

// -1 start: nothing found.
TextSpan orNone(const std::optional<TextSpan> &span)
{
    // A missing span becomes {-1, 0} so that "nothing found" compares as a plain value in the data
    // tables. For example, findFrom("aXb", "x", 0) finds nothing and gives {-1, 0}.
    return span.value_or(TextSpan{-1, 0});
}

} // namespace

// Calls findFrom, replaceAll, nextTag and previousTag directly on QStrings, with no editor or
// window involved.
class SearchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Columns are the text, the needle, the start position and the expected span. The search is
    // literal and matches only exact characters, so case and character width both count.
    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("from");
        QTest::addColumn<TextSpan>("found");
        QTest::newRow("case matters") << "aXb"
                                      << "x" << 0 << TextSpan{-1, 0};
        QTest::newRow("full and half width differ") << "ａa"
                                                    << "a" << 0 << TextSpan{1, 1};
        QTest::newRow("first from the top") << "ab ab"
                                            << "ab" << 0 << TextSpan{0, 2};
        // Starting at 2 passes the match at 0, so the next "ab" is found at 3.
        QTest::newRow("from after the first") << "ab ab"
                                              << "ab" << 2 << TextSpan{3, 2};
        QTest::newRow("from after the last") << "ab ab"
                                             << "ab" << 5 << TextSpan{-1, 0};
        // The "." is matched literally. From 1, the "a.c" at 0 is behind the start, and "abc" does
        // not match it.
        QTest::newRow("no pattern characters") << "a.c abc"
                                               << "a.c" << 1 << TextSpan{-1, 0};
        // An empty needle matches at the start position itself, up to and including the text size.
        // Past that, as with 4 in "abc", nothing is found.
        QTest::newRow("empty matches where it starts") << "abc"
                                                       << "" << 2 << TextSpan{2, 0};
        QTest::newRow("empty at the end of the text") << "abc"
                                                      << "" << 3 << TextSpan{3, 0};
        QTest::newRow("start past the end") << "abc"
                                            << "" << 4 << TextSpan{-1, 0};
        // CR and LF are two separate characters, so "\r\nb" found at 1 has length 3.
        QTest::newRow("across a line break") << "a\r\nb"
                                             << "\r\nb" << 0 << TextSpan{1, 3};
    }
    void find()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, from);
        QTEST(orNone(findFrom(text, needle, from)), "found");
    }

    // The block-wise search finds what a plain scan finds: every start, every needle
    // length, matches in the last possible place and in the tail after the last block.
    void findAgreesWithPlainScan()
    {
        const QString text = QStringLiteral("<td>a</td><td>aa<t>d<td>\r\n<td>tdd<tt><td");
        const QStringList needles = {
            "<t", "<td>", "td",      "d<", "<td",   "aa", "\r\n<", "<td>a</td><td>aa<t>d<td>\r\n<td>tdd<tt><td",
            "d>", "dd<",  "<tt><td", "x",  "<td>\r"};
        for (const QString &needle : needles) {
            for (qsizetype from = 0; from <= text.size(); ++from) {
                // QStringView::indexOf is the reference and gives -1 on a miss. The start runs up
                // to text.size() inclusive, so the position at the very end is tried too.
                const qsizetype plain = QStringView(text).indexOf(needle, from);
                const std::optional<TextSpan> found = findFrom(text, needle, from);
                // A found span must start where the plain scan starts. A miss must also be a miss
                // (-1) for the plain scan. The failure message names the needle and the start
                // position.
                QVERIFY2(found ? found->start == plain : plain < 0,
                         qPrintable(QStringLiteral("%1 from %2").arg(needle).arg(from)));
            }
        }
    }

    void replaceEverything_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("caret");
        // The caret is the position just after the last inserted replacement. Here the second "aa"
        // starts at 3, so the caret is 3 + 2 = 5. The search resumes after each inserted text, so
        // the new "a"s are not replaced again.
        QTest::newRow("letter doubled, not searched again") << "a a"
                                                            << "a"
                                                            << "aa"
                                                            << "aa aa" << 2 << 5;
        // Matches are found at 0 and 2, giving "aa". The second "a" ends at 1 + 1 = 2.
        QTest::newRow("pairs from the left") << "aaaa"
                                             << "aa"
                                             << "a"
                                             << "aa" << 2 << 2;
        // After the match at 0 the search resumes at 2. Only one "a" is left there, so the result
        // is "ba" with one replacement.
        QTest::newRow("overlaps taken from the left") << "aaa"
                                                      << "aa"
                                                      << "b"
                                                      << "ba" << 1 << 1;
        // The C++ literal gives the four characters $1\&, which are inserted unchanged. The caret
        // is 1 + 4 = 5.
        QTest::newRow("replacement taken literally") << "x<td>y"
                                                     << "<td>"
                                                     << "$1\\&"
                                                     << "x$1\\&y" << 1 << 5;
        // The second replacement lands at 9, after "<td><td>a". Its end, 9 + 8 = 17, comes before
        // the trailing "b", so the caret is not at the end of the 18-character text.
        QTest::newRow("caret after the last, not at the end") << "<td>a<td>b"
                                                              << "<td>"
                                                              << "<td><td>"
                                                              << "<td><td>a<td><td>b" << 2 << 17;
        QTest::newRow("removing") << "a-b-c"
                                  << "-"
                                  << ""
                                  << "abc" << 2 << 2;
        // When nothing is replaced, the returned text is empty, with count 0 and caret 0.
        QTest::newRow("none found") << "abc"
                                    << "x"
                                    << "y"
                                    << "" << 0 << 0;
        QTest::newRow("empty search string replaces nothing") << "abc"
                                                              << ""
                                                              << "y"
                                                              << "" << 0 << 0;
    }
    void replaceEverything()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(QString, replacement);
        const ReplacedText replaced = replaceAll(text, needle, replacement);
        QTEST(replaced.text, "after");
        QTEST(int(replaced.count), "count");
        QTEST(int(replaced.caret), "caret");
    }

    // Replacing everything gives what replacing match by match from the left gives.
    void replaceEverythingAsOneByOne()
    {
        const QString text = QStringLiteral("<td>a</td><td><td>b<td>\r\n<td");
        const QString needle = QStringLiteral("<td>");
        const QString replacement = QStringLiteral("[<td>]");
        QString expected = text;
        qsizetype count = 0;
        // Each next search starts at at + replacement.size(). This skips the inserted "[<td>]",
        // which itself contains the needle, so it is never matched again.
        for (qsizetype at = expected.indexOf(needle); at >= 0;
             at = expected.indexOf(needle, at + replacement.size()), ++count)
            expected.replace(at, needle.size(), replacement);
        const ReplacedText replaced = replaceAll(text, needle, replacement);
        QCOMPARE(replaced.text, expected);
        QCOMPARE(replaced.count, count);
    }

    void tags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        // The columns mirror the keys: nextTag starts from selStart + selLength, and previousTag
        // starts from selStart.
        QTest::addColumn<TextSpan>("next");     // F5 from the end of the selection
        QTest::addColumn<TextSpan>("previous"); // F6 from its start
        const TextSpan none{-1, 0};
        // The caret at 1 is inside "<p>", so the previous search finds nothing, while the next one
        // finds "</p>" at 4.
        QTest::newRow("caret inside the opening tag") << "<p>a</p>" << 1 << 0 << TextSpan{4, 4} << none;
        QTest::newRow("caret just before a tag") << "<p>a</p>" << 4 << 0 << TextSpan{4, 4} << TextSpan{0, 3};
        // Searching from 6 and from 3 skips the selected "<b>" in both directions.
        QTest::newRow("a tag selected walks on both ways") << "<a><b><c>" << 3 << 3 << TextSpan{6, 3} << TextSpan{0, 3};
        QTest::newRow("caret inside the closing tag") << "<p>a</p>" << 6 << 0 << none << TextSpan{0, 3};
        // The ">" at 2 has no "<" before it and is skipped. The span runs from the "<" at 6 to the
        // last ">" at 15, giving length 10.
        QTest::newRow("comments and stray brackets are tags")
            << "a > b <!-- x -->" << 0 << 0 << TextSpan{6, 10} << none;
        QTest::newRow("a < with no > after it") << "<p>x<y" << 3 << 0 << none << TextSpan{0, 3};
        // From the end, the stray ">" at 1 is not a tag, so "<p>" at 3 is the previous one.
        QTest::newRow("a > with no < before it") << "x>y<p>" << 6 << 0 << none << TextSpan{3, 3};
        QTest::newRow("only > before") << "a>b" << 3 << 0 << none << none;
        QTest::newRow("empty text") << "" << 0 << 0 << none << none;
    }
    void tags()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QTEST(orNone(nextTag(text, selStart + selLength)), "next");
        QTEST(orNone(previousTag(text, selStart)), "previous");
    }

    // Positions are not limited to 16 bits.
    void farPositions()
    {
        // Each filler is 100000 characters, so "<b>" sits at 100000 and "<i>" at 200003. Both are
        // well past 65535.
        const QString filler(100000, u'x');
        const QString text = filler + QStringLiteral("<b>") + filler + QStringLiteral("<i>");
        QCOMPARE(orNone(findFrom(text, QStringLiteral("<i>"), 40000)), (TextSpan{200003, 3}));
        QCOMPARE(orNone(nextTag(text, 100001)), (TextSpan{200003, 3}));
        QCOMPARE(orNone(previousTag(text, 200003)), (TextSpan{100000, 3}));
        // Removing the only "<i>" leaves the caret at 200003, where the removed text began.
        QCOMPARE(replaceAll(text, QStringLiteral("<i>"), QStringLiteral("")).caret, 200003);
    }
};

// QTEST_APPLESS_MAIN runs the tests without a QApplication, which is enough for these string-only
// functions.
QTEST_APPLESS_MAIN(SearchTest)
#include "tst_search.moc"
