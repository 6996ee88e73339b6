/*
 * Tests ReplaceAll and convertText. ReplaceAll is checked against fixed cases and against
 * rebuildingReplaceAll, a slow version that rebuilds the string after each hit, over thousands of
 * random texts drawn from brackets, letters and line breaks. convertText is checked for each
 * TextConversion on mixed sample text: case, width, kana, tag removal and line breaks, with NUL
 * and lone CR or LF kept. The two width conversions are also compared with ICU's transliterators
 * on random text, and a page of about two million characters checks that large input is converted
 * whole.
 */
#include "editing/conversions.h"

#include <QRandomGenerator>
#include <QTest>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

QString withNul(const char16_t *text, qsizetype size)
{
    return QString::fromUtf16(text, size);
}

// ReplaceAll as first described: the text is rebuilt after every replacement and the
// search goes on right after the replacement.
QString rebuildingReplaceAll(QString text, const QString &find, const QString &replacement, const QString &endMarker)
{
    // from is where the next search for find starts; it only moves forward, which ends the loop.
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(find, from);
        if (start < 0)
            return text;
        qsizetype end = start + find.size();
        // With a marker, the span runs to the end of the first marker at or after start, so a
        // marker overlapping find counts: "abcab", find "ab", marker "a" removes only "a" each
        // time, giving "-bc-b".
        if (!endMarker.isEmpty()) {
            const qsizetype marker = text.indexOf(endMarker, start);
            // A find with no marker after it stops all replacing and keeps the rest as it is.
            if (marker < 0)
                return text;
            end = marker + endMarker.size();
        }
        text = text.left(start) + replacement + text.mid(end);
        // The search resumes after the inserted text, so a replacement holding find ("a" to "aa")
        // is not scanned again.
        from = start + replacement.size();
    }
}

// Length is 0 to longest inclusive; characters are picked one UTF-16 unit at a time, so a
// surrogate pair in alphabet can come out split.
QString randomText(QRandomGenerator &random, const QString &alphabet, int longest)
{
    QString text;
    const int size = random.bounded(longest + 1);
    for (int i = 0; i < size; ++i)
        text += alphabet.at(random.bounded(int(alphabet.size())));
    return text;
}

// On a missing transliterator it returns a message instead of a result, so the comparison fails
// rather than the test crashing.
QString byIcu(const char *id, const QString &text)
{
    UErrorCode status = U_ZERO_ERROR;
    // createInstance hands over ownership; the unique_ptr deletes the transliterator on every
    // return.
    const std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status))
        return QStringLiteral("ICU has no %1").arg(QLatin1String(id));
    // Both string types hold UTF-16, so the buffer is reinterpreted rather than converted; the
    // explicit length keeps NULs and lone surrogates.
    icu::UnicodeString icuText(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    transliterator->transliterate(icuText);
    return QString(reinterpret_cast<const QChar *>(icuText.getBuffer()), icuText.length());
}

} // namespace

class TestConversions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replaceAll_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("endMarker");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every occurrence") << "a-b-c"
                                          << "-"
                                          << "+"
                                          << ""
                                          << "a+b+c";
        // Each "a" becomes "aa" once; the inserted text is not searched again.
        QTest::newRow("replacement holds find") << "aXa"
                                                << "a"
                                                << "aa"
                                                << ""
                                                << "aaXaa";
        // Two hits are removed; the trailing "ab" is too short to match.
        QTest::newRow("longer find") << "abcabcab"
                                     << "abc"
                                     << ""
                                     << ""
                                     << "ab";
        QTest::newRow("empty source") << ""
                                      << "<"
                                      << ""
                                      << ">"
                                      << "";
        // Each hit is replaced from '[' through the next ']': "x[a]y" becomes "x#y".
        QTest::newRow("span through marker") << "x[a]y[b]z"
                                             << "["
                                             << "#"
                                             << "]"
                                             << "x#y#z";
        QTest::newRow("tag at the first character") << "<p>text"
                                                    << "<"
                                                    << ""
                                                    << ">"
                                                    << "text";
        QTest::newRow("adjacent tags") << "<a><b></b></a>x"
                                       << "<"
                                       << ""
                                       << ">"
                                       << "x";
        // The first tag goes; the second '<' has no '>' after it, so "b<c" is kept.
        QTest::newRow("missing marker stops") << "<a>b<c"
                                              << "<"
                                              << ""
                                              << ">"
                                              << "b<c";
        // The only '>' lies before the '<', and the marker is searched from the find onward, so
        // nothing changes.
        QTest::newRow("marker before find only") << "a>b<c"
                                                 << "<"
                                                 << ""
                                                 << ">"
                                                 << "a>b<c";
        // The marker search starts at the find itself, so when both are '<' the span is that
        // single character.
        QTest::newRow("marker searched from the find") << "x<y"
                                                       << "<"
                                                       << "[]"
                                                       << "<"
                                                       << "x[]y";
        QTest::newRow("marker inside find") << "abcab"
                                            << "ab"
                                            << "-"
                                            << "a"
                                            << "-bc-b";
        // Search resumes after "<x>", so its '<' is not taken as a new tag.
        QTest::newRow("replacement holds find and marker") << "<a>b"
                                                           << "<"
                                                           << "<x>"
                                                           << ">"
                                                           << "<x>b";
    }

    void replaceAll()
    {
        QFETCH(QString, source);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, endMarker);
        QTEST(ReplaceAll(source, find, replacement, endMarker), "expected");
    }

    void replaceAllMatchesRebuilding_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("endMarker");
        QTest::newRow("tags") << "<"
                              << ""
                              << ">";
        QTest::newRow("tags kept as marks") << "<"
                                            << "<>"
                                            << ">";
        QTest::newRow("marker equal to find") << "<"
                                              << ""
                                              << "<";
        QTest::newRow("two-character find and marker") << "<a"
                                                       << "b"
                                                       << "a>";
        QTest::newRow("marker shorter than find") << "ab"
                                                  << ""
                                                  << "a";
        QTest::newRow("plain, replacement holds find") << "a"
                                                       << "ab"
                                                       << "";
        QTest::newRow("plain line breaks") << "\r\n"
                                           << "<br>\r\n"
                                           << "";
        QTest::newRow("plain, overlapping find") << "aa"
                                                 << "a"
                                                 << "";
    }

    void replaceAllMatchesRebuilding()
    {
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, endMarker);
        // The fixed seed makes the 3000 texts the same on every run, so a failure repeats.
        QRandomGenerator random(7);
        const QString alphabet = QStringLiteral("<>ab\r\n");
        for (int round = 0; round < 3000; ++round) {
            const QString source = randomText(random, alphabet, 24);
            const QString expected = rebuildingReplaceAll(source, find, replacement, endMarker);
            if (ReplaceAll(source, find, replacement, endMarker) != expected)
                QFAIL(qPrintable(QStringLiteral("differs for \"%1\"").arg(source.toHtmlEscaped())));
        }
    }

    void conversions_data()
    {
        QTest::addColumn<TextConversion>("conversion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The sample mixes ASCII, halfwidth kana with voiced marks, hiragana, katakana, full-width
        // Latin, kanji and a character outside the BMP, so each conversion is seen to leave the
        // other groups alone.
        const QString sample = QStringLiteral("abc ABC ｶﾞﾊﾟ がぱ ガパ ＡＢ 漢字 𠮷");
        QTest::newRow("upper") << TextConversion::LowerToUpper << sample
                               << QStringLiteral("ABC ABC ｶﾞﾊﾟ がぱ ガパ ＡＢ 漢字 𠮷");
        QTest::newRow("lower") << TextConversion::UpperToLower << sample
                               << QStringLiteral("abc abc ｶﾞﾊﾟ がぱ ガパ ａｂ 漢字 𠮷");
        // Full width joins a halfwidth kana and its following mark into one character (ｶﾞ to ガ)
        // and turns spaces into ideographic spaces; half width splits them back.
        QTest::newRow("full width") << TextConversion::HalfToFullWidth << sample
                                    << QStringLiteral("ａｂｃ　ＡＢＣ　ガパ　がぱ　ガパ　ＡＢ　漢字　𠮷");
        QTest::newRow("half width") << TextConversion::FullToHalfWidth << sample
                                    << QStringLiteral("abc ABC ｶﾞﾊﾟ がぱ ｶﾞﾊﾟ AB 漢字 𠮷");
        // Only hiragana changes; the halfwidth katakana stays halfwidth.
        QTest::newRow("katakana") << TextConversion::HiraganaToKatakana << sample
                                  << QStringLiteral("abc ABC ｶﾞﾊﾟ ガパ ガパ ＡＢ 漢字 𠮷");
        QTest::newRow("hiragana") << TextConversion::KatakanaToHiragana << sample
                                  << QStringLiteral("abc ABC ｶﾞﾊﾟ がぱ がぱ ＡＢ 漢字 𠮷");

        // One code point to one: no ß → SS, no ﬁ → FI; symbols and numbers with a case stay.
        QTest::newRow("upper, unusual letters")
            << TextConversion::LowerToUpper << QStringLiteral("ßﬁıǆéωⓐⅰ𐐨ｚ") << QStringLiteral("ßﬁIǄÉΩⓐⅰ𐐀Ｚ");
        // İ lowers to a single i with no combining dot; circled letters and Roman numerals stay.
        QTest::newRow("lower, unusual letters")
            << TextConversion::UpperToLower << QStringLiteral("ẞİIǄÉΣⒶⅠ𐐀Ｚ") << QStringLiteral("ßiiǆéσⒶⅠ𐐨ｚ");
        // ｱ has no voiced form here, so each of its two marks becomes a combining mark after ア.
        QTest::newRow("full width, symbols") << TextConversion::HalfToFullWidth << QStringLiteral("~\\¥ ｦﾞﾜﾞｳﾞｱﾞﾞ")
                                             << QStringLiteral("～＼￥　ヺヷヴア\u3099\u3099");
        QTest::newRow("half width, symbols")
            << TextConversion::FullToHalfWidth << QStringLiteral("～＼￥　ヺヷヴ") << QStringLiteral("~\\¥ ｦﾞﾜﾞｳﾞ");
        QTest::newRow("katakana, edges") << TextConversion::HiraganaToKatakana << QStringLiteral("ぁゖゕゝゞ゠ゟー")
                                         << QStringLiteral("ァヶヵヽヾ゠ゟー");
        // ヷ to ヺ, the long vowel mark, the middle dot and halfwidth ｱ have no hiragana form in
        // this mapping and stay.
        QTest::newRow("hiragana, edges") << TextConversion::KatakanaToHiragana
                                         << QStringLiteral("ァヶヵヽヾヷヸヹヺー・ｱ")
                                         << QStringLiteral("ぁゖゕゝゞヷヸヹヺー・ｱ");

        QTest::newRow("tags") << TextConversion::RemoveTags << QStringLiteral("<b>x</b>") << QStringLiteral("x");
        QTest::newRow("tags, lone brackets")
            << TextConversion::RemoveTags << QStringLiteral("a>b<c") << QStringLiteral("a>b<c");
        // The comment and the tag spanning a CRLF are removed whole, each running to the next '>'.
        QTest::newRow("tags, comment and break")
            << TextConversion::RemoveTags << QStringLiteral("a<!-- b -->c<p\r\nclass=x>d") << QStringLiteral("acd");
        QTest::newRow("tags, unclosed rest")
            << TextConversion::RemoveTags << QStringLiteral("<i>a</i>b<c d") << QStringLiteral("ab<c d");
        QTest::newRow("br") << TextConversion::LineBreaksToBr << QStringLiteral("a\r\nb\r\nc")
                            << QStringLiteral("a<br>\r\nb<br>\r\nc");
        // Each lone LF or CR, and each CRLF, gets one <br> before it; LF then CR counts as two
        // breaks.
        QTest::newRow("br, lone breaks") << TextConversion::LineBreaksToBr << QStringLiteral("a\nb\rc\n\r\r\n")
                                         << QStringLiteral("a<br>\nb<br>\rc<br>\n<br>\r<br>\r\n");
        QTest::newRow("br, none") << TextConversion::LineBreaksToBr << QStringLiteral("abc") << QStringLiteral("abc");

        // NUL and lone breaks survive everything.
        const QString controls = withNul(u"a\0あ\nア\r<i>", 9);
        // RemoveTags drops only the trailing "<i>", 9 units to 6; LineBreaksToBr puts "<br>"
        // before the LF and the CR, 9 plus 8 gives 17.
        const std::pair<TextConversion, QString> withControls[] = {
            {TextConversion::LowerToUpper, withNul(u"A\0あ\nア\r<I>", 9)},
            {TextConversion::UpperToLower, controls},
            {TextConversion::HalfToFullWidth, withNul(u"ａ\0あ\nア\r＜ｉ＞", 9)},
            {TextConversion::FullToHalfWidth, withNul(u"a\0あ\nｱ\r<i>", 9)},
            {TextConversion::HiraganaToKatakana, withNul(u"a\0ア\nア\r<i>", 9)},
            {TextConversion::KatakanaToHiragana, withNul(u"a\0あ\nあ\r<i>", 9)},
            {TextConversion::RemoveTags, withNul(u"a\0あ\nア\r", 6)},
            {TextConversion::LineBreaksToBr, withNul(u"a\0あ<br>\nア<br>\r<i>", 17)},
        };
        for (const auto &[conversion, expected] : withControls)
            QTest::addRow("NUL and lone breaks, %d", int(conversion)) << conversion << controls << expected;
    }

    void conversions()
    {
        QFETCH(TextConversion, conversion);
        QFETCH(QString, text);
        QTEST(convertText(conversion, text), "expected");
    }

    // The width conversions walk tables read out of ICU's transliterators; on any text
    // they give what the transliterators give.
    void widthAsIcu_data()
    {
        QTest::addColumn<TextConversion>("conversion");
        QTest::addColumn<QString>("icuId");
        QTest::newRow("full width") << TextConversion::HalfToFullWidth << "Halfwidth-Fullwidth";
        QTest::newRow("half width") << TextConversion::FullToHalfWidth << "Fullwidth-Halfwidth";
    }

    void widthAsIcu()
    {
        QFETCH(TextConversion, conversion);
        QFETCH(QString, icuId);
        // NUL, CR, LF and both halves of a surrogate pair are in the alphabet, so random text also
        // holds lone surrogates.
        const QString alphabet = withNul(u"aZ1 ~\\¥￥　Ａｚｶﾊｦﾜｳｱﾞﾟガパヷヴ\u3099が漢ｰ･。\r\n\0\xD842\xDFB7", 33);
        QRandomGenerator random(11);
        for (int round = 0; round < 3000; ++round) {
            const QString text = randomText(random, alphabet, 16);
            // The ICU id is plain ASCII, so Latin-1 bytes pass it unchanged.
            if (convertText(conversion, text) != byIcu(icuId.toLatin1().constData(), text))
                QFAIL(qPrintable(QStringLiteral("differs from ICU for \"%1\"").arg(text)));
        }
    }

    // A large page with many tags and breaks is converted whole.
    void largeText()
    {
        const QString row = QStringLiteral("<td class=\"a\">x</td><br>\r\n");
        // A row is 26 characters, so 2097152 / 26 gives 80659 rows, 2097134 characters in all.
        const QString page = row.repeated(2 * 1024 * 1024 / row.size());
        // Every tag in a row goes, leaving its "x" and CRLF.
        QCOMPARE(convertText(TextConversion::RemoveTags, page),
                 QStringLiteral("x\r\n").repeated(page.size() / row.size()));
        // Each row has one CRLF, so "<br>" adds four characters per row.
        QCOMPARE(convertText(TextConversion::LineBreaksToBr, page).size(),
                 page.size() + 4 * (page.size() / row.size()));
    }
};

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
