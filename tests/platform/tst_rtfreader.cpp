/*
 * Checks readRichText, which turns an RTF string into a list of formatted runs, against expected
 * results written as compact strings. describe and describeFormat render runs as "[format]text",
 * so one string comparison covers text, formatting and where runs split; joined keeps only the
 * text. Table-driven slots cover input that is not RTF, syntax and formatting, malformed input,
 * run time on multi-megabyte hostile input, and real documents from a corpus directory. Corpus
 * files are decoded and given CR LF line breaks first, as the editor would hand them over.
 */
#include "platform/rtfreader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

// Lets TextEncoding be stored in a QTest data column, which read_data's encoding column and read's
// QFETCH need.
Q_DECLARE_METATYPE(TextEncoding)

namespace {

// Builds the bracketed format tag for one run: b, i and u, then a colour, then a size,
// space-separated in that fixed order. An unformatted run gives "[]" and a bold italic one "[b
// i]".
QString describeFormat(const RichTextRun &run)
{
    QStringList parts;
    if (run.bold)
        parts << QStringLiteral("b");
    if (run.italic)
        parts << QStringLiteral("i");
    if (run.underline)
        parts << QStringLiteral("u");
    // A colour of 0 is left out, so it reads as no colour. The value keeps red in the low byte,
    // green in the next and blue in the third, so 0x0000FF prints as #ff0000.
    if (run.color != 0) {
        // Written as a web colour so a swapped red and blue shows.
        const int r = run.color & 0xFF, g = (run.color >> 8) & 0xFF, b = (run.color >> 16) & 0xFF;
        parts << QString::asprintf("#%02x%02x%02x", r, g, b);
    }
    // Size 0 means unset; a fractional size prints as is, so 10.5 gives "10.5pt".
    if (run.pointSize != 0)
        parts << QString::number(run.pointSize) + QStringLiteral("pt");
    return u'[' + parts.join(u' ') + u']';
}

// "[b]bold[]plain": every run with its format, so one comparison checks the text,
// the formats and where the runs split.
QString describe(const QList<RichTextRun> &runs)
{
    QString out;
    for (const RichTextRun &run : runs)
        out += describeFormat(run) + run.text;
    return out;
}

// Concatenates run texts only, for checks that ignore formatting and run boundaries.
QString joined(const QList<RichTextRun> &runs)
{
    QString out;
    for (const RichTextRun &run : runs)
        out += run.text;
    return out;
}

// Wraps a body in the {\rtf1 header and a closing brace. Bodies that should start with text begin
// with a space, so the space ends the \rtf1 word instead of becoming text.
QString rtf(const char *body)
{
    return QStringLiteral("{\\rtf1") + QString::fromUtf8(body) + u'}';
}

// As the editor hands a file over: decoded, and its line breaks CR LF.
QString readCorpusFile(const QString &name)
{
    // RTF_CORPUS_DIR is a string-literal macro joined with the slash at compile time.
    QFile file(QStringLiteral(RTF_CORPUS_DIR "/") + name);
    // An unreadable file gives an empty string, which corpus's startsWith check then reports with
    // the file name.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The bytes go through decodeDocumentBytes, and only its decoded text is kept.
    const DecodedText decoded = decodeDocumentBytes(file.readAll());
    QString text = decoded.text;
    // Two passes turn every line ending into CR LF without doubling existing pairs: "a\r\nb\n"
    // becomes "a\nb\n" and then "a\r\nb\r\n". A lone CR is left as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

} // namespace

// Qt Test runs each private slot as a test; a slot named X_data supplies rows that X fetches, and
// X runs once per row.
class TestRtfReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plainText_data();
    void plainText();
    void read_data();
    void read();
    void malformed_data();
    void malformed();
    void hostileInputStaysLinear_data();
    void hostileInputStaysLinear();
    void corpus_data();
    void corpus();
};

// Each row is text that must not be taken as RTF.
void TestRtfReader::plainText_data()
{
    QTest::addColumn<QString>("text");

    // Braces, a backslash word and CR LF breaks outside an RTF header stay literal.
    QTest::newRow("text") << QStringLiteral("Hello\r\n{not} \\b rtf\r\n");
    // Even a null string must yield one run, with empty text.
    QTest::newRow("empty") << QString();
    // The header must open the input (read_data shows only whitespace may come before it) and must
    // match in case.
    QTest::newRow("header not first") << QStringLiteral("x{\\rtf1 a}");
    QTest::newRow("header is case sensitive") << QStringLiteral("{\\RTF1 a}");
    QTest::newRow("japanese") << QStringLiteral("日本語\r\n");
}

void TestRtfReader::plainText()
{
    QFETCH(QString, text);
    // The document encoding must make no difference for input that is not RTF.
    for (const TextEncoding encoding : {TextEncoding::System, TextEncoding::Cp932}) {
        const QList<RichTextRun> runs = readRichText(text, encoding);
        QCOMPARE(runs.size(), 1);
        // Input that is not RTF comes back unchanged as a single unformatted run.
        QCOMPARE(describe(runs), QStringLiteral("[]") + text);
    }
}

void TestRtfReader::read_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("expected");

    const auto sys = TextEncoding::System;

    // Structure and syntax.
    QTest::newRow("leading whitespace") << QStringLiteral(" \r\n\t{\\rtf1 a}") << sys << "[]a";
    QTest::newRow("no text") << rtf("\\ansi") << sys << "";
    // Formatting set inside a group ends at its closing brace: c is bold italic, d goes back to
    // bold only, and e to plain.
    QTest::newRow("groups restore formatting") << rtf(" a{\\b b{\\i c}d}e") << sys << "[]a[b]b[b i]c[b]d[]e";
    // Only the first space after a control word is a delimiter; the second is text.
    QTest::newRow("one delimiter space eaten") << rtf("\\b  two") << sys << "[b] two";
    // A digit run is the word's parameter: \b1 turns bold on, \b0 turns it off, and the ; that
    // follows is text.
    QTest::newRow("word ends at non-letter") << rtf("\\b1x\\b0;y") << sys << "[b]x[];y";
    // Raw CR and LF in RTF source only lay out the file, so the lines join with nothing between
    // them.
    QTest::newRow("raw line breaks are not text") << rtf(" one\r\ntwo\nthree\rfour") << sys << "[]onetwothreefour";
    // \~ gives a no-break space, \- (optional hyphen) gives nothing, and \_ gives U+2011.
    QTest::newRow("control symbols") << rtf(" \\\\ \\{ \\} a\\~b\\-c\\_d") << sys
                                     << QStringLiteral("[]\\ { } a\u00A0bc\u2011d");
    // \par and \line both become CR LF, the editor's line break, and \tab becomes a tab.
    QTest::newRow("par line tab") << rtf(" a\\par b\\line c\\tab d") << sys << "[]a\r\nb\r\nc\td";
    QTest::newRow("backslash ending a line") << rtf(" a\\\r\nb") << sys << "[]a\r\nb";
    QTest::newRow("final par is text") << rtf(" a\\par ") << sys << "[]a\r\n";
    // \cell becomes a tab and \row a CR LF, so the last cell of a row keeps its tab before the
    // break.
    QTest::newRow("table cells and rows") << rtf(" a\\cell b\\cell\\row c") << sys << "[]a\tb\t\r\nc";
    QTest::newRow("typographic words") << rtf("\\ldblquote q\\rdblquote\\emdash\\bullet") << sys
                                       << QStringLiteral("[]\u201Cq\u201D\u2014\u2022");
    // An unknown word is dropped together with its numeric parameter, a negative one included.
    QTest::newRow("unknown words ignored") << rtf(" a\\foo12 b\\bar-3 c\\x") << sys << "[]abc";
    // Adjacent runs with equal formatting merge, so turning bold off while it is already off, or
    // an empty group, splits nothing.
    QTest::newRow("same format merges") << rtf(" a{\\b0 b}{c}\\i0 d{\\b\\b0 e}") << sys << "[]abcde";

    // Character formatting.
    QTest::newRow("bold italic on off") << rtf("\\b a\\b0 b\\i c\\i0 d\\b1\\i1 e") << sys << "[b]a[]b[i]c[]d[b i]e";
    QTest::newRow("underline styles") << rtf("\\ul a\\ulnone b\\uldb c\\ul0 d\\ulwave e\\ulc1 f\\ulw0 g") << sys
                                      << "[u]a[]b[u]c[]d[u]ef[]g";
    // \fs counts half points, so 21 gives 10.5pt and 40 gives 20pt; \fs0 leaves the size unset.
    QTest::newRow("font size in half points") << rtf("\\fs21 a\\fs40 b\\fs0 c") << sys << "[10.5pt]a[20pt]b[]c";
    // \pard resets no character formatting, so b keeps every property of a; \plain clears them all
    // for c.
    QTest::newRow("plain resets, pard does not")
        << rtf("{\\colortbl;\\red255\\green0\\blue0;}\\b\\i\\ul\\fs40\\cf1 a\\pard b\\plain c") << sys
        << "[b i u #ff0000 20pt]ab[]c";
    // The table's first entry is empty, so index 0 means no colour; \cf9 points past the table and
    // also gives none.
    QTest::newRow("colour table")
        << rtf("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}\\cf1 r\\cf2 b\\cf0 a\\cf9 m") << sys
        << "[#ff0000]r[#0080ff]b[]am";
    // Entry 0 stays automatic even when it has components, and a component left out of an entry is
    // 0, so entry 1 is pure blue.
    QTest::newRow("colour 0 is auto whatever the table says")
        << rtf("{\\colortbl\\red1\\green2\\blue3;\\blue255;}\\cf0 a\\cf1 b") << sys << "[]a[#0000ff]b";
    // \ab and \afs32 set while \dbch is active make a bold and 16pt; set under \loch or \rtlch,
    // they leave b and c plain.
    QTest::newRow("double-byte text has its own bold and size")
        << rtf("{\\dbch\\ab\\afs32\\dbch a}{\\loch\\ab\\loch b}{\\rtlch\\ab \\ltrch\\dbch c}") << sys
        << "[b 16pt]a[]bc";

    // Unicode characters and their stand-ins.
    QTest::newRow("unicode and one stand-in") << rtf(" a\\u12354?b") << sys << QStringLiteral("[]aあb");
    QTest::newRow("negative unicode") << rtf("\\u-28092?") << sys << QStringLiteral("[]鉄");
    QTest::newRow("uc2 skips two bytes") << rtf("\\uc2 \\u12354\\'82\\'a0c") << sys << QStringLiteral("[]あc");
    QTest::newRow("uc0 skips nothing") << rtf("\\uc0\\u12354 d") << sys << QStringLiteral("[]あd");
    // A control word counts as one fallback unit, so \tab is skipped as well.
    QTest::newRow("stand-in may be a control word") << rtf("\\u12354\\tab x") << sys << QStringLiteral("[]あx");
    QTest::newRow("uc is scoped to its group")
        << rtf("{\\uc2 \\u12354??}\\u12354?x") << sys << QStringLiteral("[]ああx");
    // Skipping stops at a brace even with units left, so the x in the new group is kept.
    QTest::newRow("stand-ins end at a brace") << rtf("\\uc3 \\u12354?{x}") << sys << QStringLiteral("[]あx");
    // The two negative values read as 55357 and 56832, a high and a low surrogate that join into
    // one character.
    QTest::newRow("surrogate pair") << rtf("\\u-10179?\\u-8704?") << sys << QStringLiteral("[]😀");
    QTest::newRow("surrogate pair across uc")
        << rtf("\\uc0 \\u55357\\uc1 \\u56832\\'3f!") << sys << QStringLiteral("[]😀!");
    // A surrogate half without its partner becomes U+FFFD.
    QTest::newRow("lone high surrogate") << rtf("\\u55357?x") << sys << QStringLiteral("[]\uFFFDx");
    QTest::newRow("lone low surrogate") << rtf("\\u56832?x") << sys << QStringLiteral("[]\uFFFDx");
    // A second high half turns the first into U+FFFD, and then the pair forms.
    QTest::newRow("high surrogate twice") << rtf("\\u55357?\\u55357?\\u56832?") << sys << QStringLiteral("[]\uFFFD😀");
    // Hex bytes after a waiting high half also turn it into U+FFFD before they are decoded.
    QTest::newRow("high surrogate then bytes")
        << rtf("\\ansicpg1252\\u55357?\\'e9") << sys << QStringLiteral("[]\uFFFD\u00E9");

    // Bytes in code pages.
    QTest::newRow("cp1252") << rtf("\\ansi\\ansicpg1252 caf\\'e9 \\'93q\\'94") << sys
                            << QStringLiteral("[]café \u201Cq\u201D");
    // Consecutive hex escapes are decoded together, so one character can span two escapes.
    QTest::newRow("cp932 double-byte") << rtf("\\ansicpg932 \\'93\\'fa\\'96\\'7b") << sys << QStringLiteral("[]日本");
    // A raw line break between the two bytes of one character does not split it.
    QTest::newRow("cp932 bytes across a raw line break")
        << rtf("\\ansicpg932 \\'93\r\n\\'fa") << sys << QStringLiteral("[]日");
    // Code page 65001 is UTF-8, so three escapes make one character.
    QTest::newRow("cp65001") << rtf("\\ansicpg65001 \\'e3\\'81\\'82") << sys << QStringLiteral("[]あ");
    // Per the row's name, this code page is decoded through ICU.
    QTest::newRow("cp1251 through ICU") << rtf("\\ansicpg1251 \\'c4\\'e0") << sys << QStringLiteral("[]Да");
    // An unknown code page falls back to the encoding passed to readRichText.
    QTest::newRow("unknown code page: document encoding")
        << rtf("\\ansicpg4242 \\'93\\'fa") << TextEncoding::Cp932 << QStringLiteral("[]日");
    // Without \ansicpg, the passed encoding decodes bytes; with System, the utf-8 row below
    // expects UTF-8.
    QTest::newRow("no code page: cp932 document")
        << rtf(" \\'93\\'fa") << TextEncoding::Cp932 << QStringLiteral("[]日");
    QTest::newRow("no code page: euc-jp document")
        << rtf(" \\'c6\\'fc") << TextEncoding::EucJp << QStringLiteral("[]日");
    QTest::newRow("no code page: utf-8 document") << rtf(" \\'e3\\'81\\'82") << sys << QStringLiteral("[]あ");
    // Bytes waiting to be decoded are flushed when the format changes, so each character keeps the
    // format its bytes were written under.
    QTest::newRow("bytes keep the format they were written in")
        << rtf("\\ansicpg932 \\'93\\'fa{\\b \\'96\\'7b}") << sys << QStringLiteral("[]日[b]本");
    // \fcharset128 sets the code page for bytes written in that font. Bytes switch between it and
    // cp1252 as \f changes and as a group ends.
    QTest::newRow("font charset picks the code page")
        << rtf("\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times;}{\\f1\\fnil\\fcharset128 Mincho;}}"
               "\\'e9\\f1\\'93\\'fa\\f0\\'e9{\\f1\\'96\\'7b}\\'e9")
        << sys << QStringLiteral("[]é日é本é");
    // \deff1 makes font 1 the default, so bytes before any \f, and after \plain, use its charset.
    QTest::newRow("default font's charset")
        << rtf("\\ansi\\deff1{\\fonttbl\\f0\\fcharset0 Times;\\f1\\fcharset128 Mincho;}\\'93\\'fa\\plain\\'96\\'7b")
        << sys << QStringLiteral("[]日本");

    // Destinations that are not text.
    QTest::newRow("skipped destinations")
        << rtf("{\\fonttbl{\\f0 Arial;}}{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
               "{\\*\\generator G;}{\\*\\unknown U}{\\pict\\pngblip 89504e}{\\header H}{\\footerr F}"
               "{\\object\\objemb{\\*\\objdata 01}{\\result R}}{\\*\\themedata 50}{\\listtable{\\list L}}text")
        << sys << "[]text";
    // The field instruction is dropped, with or without \*, while the \fldrslt text is kept.
    QTest::newRow("field keeps its result")
        << rtf("{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt link}} after") << sys << "[]link after";
    QTest::newRow("field instruction without star") << rtf("{\\field{\\fldinst PAGE}{\\fldrslt 3}}") << sys << "[]3";
    // \bin4 takes the four characters after its delimiter space as raw data, braces and backslash
    // included. x is still inside the picture group, which the next brace closes, so only y
    // remains.
    QTest::newRow("binary data may hold braces") << rtf("{\\pict\\bin4 }{\\}x}y") << sys << "[]y";
    // \* after text inside a group skips from there to the group's end; the text before it stays.
    QTest::newRow("star mid-text skips the rest of the group") << rtf("{a\\*\\foo b}c") << sys << "[]ac";
}

void TestRtfReader::read()
{
    QFETCH(QString, input);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, expected);
    // The encoding argument matters only for rows with bytes and no usable code page.
    QCOMPARE(describe(readRichText(input, encoding)), expected);
}

// Broken input must still give the text read so far.
void TestRtfReader::malformed_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // \rtf with no version still counts as a header and yields no runs at all, unlike input that
    // is not RTF, which always gives one.
    QTest::newRow("bare header") << QStringLiteral("{\\rtf") << "";
    // Unclosed groups end with the input and keep their text and format.
    QTest::newRow("unclosed groups") << QStringLiteral("{\\rtf1{\\b bold") << "[b]bold";
    // A brace closing the outermost group ends the read; anything after it is ignored.
    QTest::newRow("extra closing brace ends the document") << QStringLiteral("{\\rtf1 a}}b") << "[]a";
    QTest::newRow("text after the document") << QStringLiteral("{\\rtf1 a}\r\n\\par b") << "[]a";
    // A backslash or a hex escape cut off by the end adds nothing.
    QTest::newRow("backslash at the end") << QStringLiteral("{\\rtf1 a\\") << "[]a";
    QTest::newRow("hex escape at the end") << QStringLiteral("{\\rtf1 a\\'4") << "[]a";
    // Per the expected string, \'zz keeps zz as text, and \'4g loses the 4 but keeps the g.
    QTest::newRow("invalid hex escape") << QStringLiteral("{\\rtf1 a\\'zzb\\'4g}") << "[]azzbg";
    QTest::newRow("unicode without a number") << QStringLiteral("{\\rtf1 a\\u b\\u-c}") << "[]ab-c";
    // A lead byte with no trail byte before the group ends becomes U+FFFD.
    QTest::newRow("truncated double-byte character")
        << QStringLiteral("{\\rtf1\\ansicpg932 \\'93\\'fa\\'93}") << QStringLiteral("[]日\uFFFD");
    // An overflowing \fs value gives the capped 1638pt this row expects.
    QTest::newRow("huge font size") << QStringLiteral("{\\rtf1\\fs99999999999 a}") << "[1638pt]a";
    QTest::newRow("negative font size") << QStringLiteral("{\\rtf1\\fs-10 a}") << "[]a";
    // Colour indexes that are too large or negative give no colour.
    QTest::newRow("huge colour index") << QStringLiteral("{\\rtf1{\\colortbl;\\red9;}\\cf99999999999 a\\cf-1 b}")
                                       << "[]ab";
    // Components are held to 0..255, so red 99999 and blue -5 give #ff0000.
    QTest::newRow("huge colour component")
        << QStringLiteral("{\\rtf1{\\colortbl;\\red99999\\blue-5;}\\cf1 a}") << "[#ff0000]a";
    QTest::newRow("huge unicode") << QStringLiteral("{\\rtf1\\u99999999999?a\\u-99999?b}")
                                  << QStringLiteral("[]\uFFFDa\uFFFDb");
    // A value past 65535 is taken as a code point and stored as a surrogate pair.
    QTest::newRow("unicode beyond the BMP") << QStringLiteral("{\\rtf1\\u128512?}") << QStringLiteral("[]😀");
    QTest::newRow("huge uc skips to the brace")
        << QStringLiteral("{\\rtf1{\\uc99999999999 \\u12354 abc}d}") << QStringLiteral("[]あd");
    // A \bin longer than the input consumes the rest, so only a remains.
    QTest::newRow("huge bin stops at the end") << QStringLiteral("{\\rtf1 a\\bin99999999999 xyz}") << "[]a";
    // A negative \bin is ignored, and b is read as text.
    QTest::newRow("negative bin") << QStringLiteral("{\\rtf1 a\\bin-5 b}") << "[]ab";
    // A 100000-letter word and a 100000-digit parameter are read through without losing the text
    // around them.
    QTest::newRow("very long word") << QStringLiteral("{\\rtf1 a\\") + QString(100000, u'x') + QStringLiteral(" b}")
                                    << "[]ab";
    QTest::newRow("very long number") << QStringLiteral("{\\rtf1\\b") + QString(100000, u'9') + QStringLiteral(" b}")
                                      << "[b]b";

    // Nesting past the cap the row's name speaks of is read flat, yet bold still ends after x once
    // all the braces close.
    const int depth = 5000;
    QTest::newRow("deep nesting is read flat past the cap")
        << QStringLiteral("{\\rtf1 ") + QString(depth, u'{') + QStringLiteral("\\b x") + QString(depth, u'}') +
               QStringLiteral("y}")
        << "[b]x[]y";
}

void TestRtfReader::malformed()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(describe(readRichText(input, TextEncoding::System)), expected);
}

// Each row is one unit repeated to about 4 M characters.
void TestRtfReader::hostileInputStaysLinear_data()
{
    QTest::addColumn<QString>("unit");

    // Each repeated to about 4 MB; a reader quadratic in any of them takes minutes.
    QTest::newRow("deep nesting") << QStringLiteral("{");
    QTest::newRow("alternating formats") << QStringLiteral("\\b a\\b0 a");
    QTest::newRow("groups with formats") << QStringLiteral("{\\i x}{\\b y}");
    QTest::newRow("pending bytes") << QStringLiteral("\\'e3\\'81\\'82");
    QTest::newRow("surrogate halves") << QStringLiteral("\\u55357?");
    QTest::newRow("colour table entries") << QStringLiteral("{\\colortbl;\\red1;}\\cf1 a");
    QTest::newRow("font table entries") << QStringLiteral("{\\fonttbl\\f1\\fcharset128 M;}\\f1\\'93\\'fa");
    QTest::newRow("code page changes") << QStringLiteral("\\ansicpg1252\\'e9\\ansicpg932\\'93\\'fa");
    QTest::newRow("unknown code pages") << QStringLiteral("\\ansicpg4242\\'e9\\ansicpg4243\\'e9");
}

void TestRtfReader::hostileInputStaysLinear()
{
    QFETCH(QString, unit);
    // 4 * 1024 * 1024 / unit.size() copies: the one-character "{" repeats 4194304 times, and the
    // nine-character "\b a\b0 a" 466033 times.
    const QString input = QStringLiteral("{\\rtf1 ") + unit.repeated(4 * 1024 * 1024 / unit.size());
    QElapsedTimer timer;
    timer.start();
    const QList<RichTextRun> runs = readRichText(input, TextEncoding::System);
    // The read must finish within twenty seconds; the failure message shows the time taken.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed()) + QStringLiteral(" ms")));
    // The text produced may not exceed twice the input's length in UTF-16 units.
    QVERIFY(joined(runs).size() <= 2 * input.size());
    // Neighbouring runs must differ in some format field, so merging holds even at this size.
    for (qsizetype k = 1; k < runs.size(); ++k) {
        const RichTextRun &a = runs[k - 1], &b = runs[k];
        QVERIFY(a.bold != b.bold || a.italic != b.italic || a.underline != b.underline || a.color != b.color ||
                a.pointSize != b.pointSize);
    }
}

// Each corpus row names a file and three lists: text fragments that must appear,
// "[format]fragment" entries, and strings that must never appear.
void TestRtfReader::corpus_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("texts");   // found in the text
    QTest::addColumn<QStringList>("formats"); // "[format]fragment": the run holding the fragment
    QTest::addColumn<QStringList>("absent");  // never in the text

    // Strings from font, style and generator tables that would show up if a skipped destination
    // leaked into the text.
    const QStringList tables = {QStringLiteral("Times New Roman"), QStringLiteral("DejaVu"),
                                QStringLiteral("Default Page Style"), QStringLiteral("Normal"),
                                QStringLiteral("LibreOffice")};

    // The fragments need CR LF breaks, a tab, curly quotes and dashes. HYPERLINK and the URL must
    // be dropped, while the link text keeps its underline and colour.
    QTest::newRow("formatting")
        << QStringLiteral("formatting.rtf")
        << QStringList{QStringLiteral("Plain start, bold words, italic words and underlined words.\r\n"),
                       QStringLiteral("braces {curly} and back\\slash, tab\there, quotes \u201Cdouble\u201D "
                                      "\u2018single\u2019 \u2013 dash.\r\n"),
                       QStringLiteral("Line one\r\nline two after a break.\r\n"),
                       QStringLiteral("Link: example link ends.\r\n")}
        << QStringList{QStringLiteral("[]Plain start"),     QStringLiteral("[b]bold words"),
                       QStringLiteral("[i]italic words"),   QStringLiteral("[u]underlined words"),
                       QStringLiteral("[#ff0000]red text"), QStringLiteral("[#0000ff]blue text"),
                       QStringLiteral("[b i]bold italic"),  QStringLiteral("[20pt]large size"),
                       QStringLiteral("[8pt]small size"),   QStringLiteral("[u #000080]example link")}
        << (tables + QStringList{QStringLiteral("HYPERLINK"), QStringLiteral("example.org")});
    // Japanese text must decode with no ? fallback, no U+FFFD and no leftover backslashes, and the
    // emoji must survive.
    QTest::newRow("japanese")
        << QStringLiteral("japanese.rtf")
        << QStringList{QStringLiteral("日本語の文章です。太字の部分と斜体の部分と下線の部分。\r\n"),
                       QStringLiteral("カタカナ、漢字、ｈａｌｆｗｉｄｔｈ？ no: ﾊﾝｶｸ。\r\n"),
                       QStringLiteral("大きな文字と絵文字😀も。\r\n")}
        << QStringList{QStringLiteral("[b]太字の部分"),    QStringLiteral("[i]斜体の部分"),
                       QStringLiteral("[u]下線の部分"),    QStringLiteral("[#008000]緑色のかな"),
                       QStringLiteral("[16pt]大きな文字"), QStringLiteral("[]日本語の")}
        << (tables + QStringList{QStringLiteral("?"), QStringLiteral("\uFFFD"), QStringLiteral("\\")});
    // Bullets and numbers keep their tab; each table cell ends with a tab and each row with CR LF.
    QTest::newRow("lists and table") << QStringLiteral("lists-table.rtf")
                                     << QStringList{QStringLiteral("Heading text\r\n"),
                                                    QStringLiteral("\u2022\tfirst item\r\n"),
                                                    QStringLiteral("1.\tnumbered one\r\n"),
                                                    QStringLiteral("cell alpha\tcell beta\t\r\n"),
                                                    QStringLiteral("cell gamma\tcell delta\t\r\nAfter the table.\r\n")}
                                     << QStringList{QStringLiteral("[b 24pt]Heading text")}
                                     << (tables + QStringList{QStringLiteral("\\")});
    // café and kana check decoding, and the kana must carry a 10pt size.
    QTest::newRow("plain text") << QStringLiteral("plain-text.rtf")
                                << QStringList{QStringLiteral("Plain text file\r\nsecond line with café and かな\r\n")}
                                << QStringList{QStringLiteral("[10pt]かな")}
                                << (tables + QStringList{QStringLiteral("?"), QStringLiteral("\\")});
}

void TestRtfReader::corpus()
{
    QFETCH(QString, file);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, formats);
    QFETCH(QStringList, absent);

    const QString input = readCorpusFile(file);
    // Stops on a missing or misread file before any other check.
    QVERIFY2(input.startsWith(QStringLiteral("{\\rtf1")), qPrintable(file));
    const QList<RichTextRun> runs = readRichText(input, TextEncoding::System);
    const QString text = joined(runs);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    for (const QString &expected : absent)
        QVERIFY2(!text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    // Each entry is split at its first ]: "[b]bold words" gives the format "[b]" and the fragment
    // "bold words".
    for (const QString &expected : formats) {
        const qsizetype close = expected.indexOf(u']');
        const QString format = expected.left(close + 1);
        const QString fragment = expected.mid(close + 1);
        // The first run that contains the fragment must carry the format, so the whole fragment
        // must sit in one run.
        const auto run =
            std::find_if(runs.begin(), runs.end(), [&](const RichTextRun &r) { return r.text.contains(fragment); });
        QVERIFY2(run != runs.end(), qPrintable(fragment));
        QCOMPARE(describeFormat(*run), format);
    }
    // The raw line breaks LibreOffice wraps its lines with are not text.
    QCOMPARE(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since the reader needs no widgets.
QTEST_GUILESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
