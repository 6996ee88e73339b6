/*
 * Checks three functions behind the gradient text tool. gradientChannel gives one colour channel
 * at a character index. gradientCharacters splits text into characters, each with its UTF-16
 * start, its length and whether it is a line break. gradientHtml wraps each character in a font
 * element coloured along the gradient. Each _data table feeds the fetching slot of the same name,
 * so every row runs as its own case. The html rows rely on the other two: the character count sets
 * the last index, and each channel value is written as two uppercase hex digits.
 */
#include "dialogs/gradvalue.h"

#include <QTest>

// Registering these types lets them sit in QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(RgbChannels)
Q_DECLARE_METATYPE(GradientCharacter)

using Characters = QList<GradientCharacter>;

namespace {

const QString Yoshi = QString::fromUtf8("\xF0\xA0\xAE\xB7"); // U+20BB7, two UTF-16 units

// Expected element for a character in a text of two or more characters: each such element, the
// last one included, ends in CR LF, as the "ab" row shows.
QString line(const QString &code, const QString &character)
{
    return QStringLiteral("<font color=") + code + u'>' + character + QStringLiteral("</font>\r\n");
}

// Expected output when the text is exactly one character: the same element with nothing after it.
QString single(const QString &code, const QString &character)
{
    return QStringLiteral("<font color=") + code + u'>' + character + QStringLiteral("</font>");
}

} // namespace

class TestGradValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingState()
    {
        // The html slot builds states as {text, start, end}, so this test alone pins the defaults
        // a plain GradientState carries.
        const GradientState opening;
        QCOMPARE(opening.text, QStringLiteral("Sample Text"));
        QCOMPARE(opening.start, (RgbChannels{255, 255, 255}));
        QCOMPARE(opening.end, (RgbChannels{0, 0, 0}));
    }

    // Each row lists the channel at every index from 0 to last. The values equal start + (end -
    // start) * i / last with exact halves rounded to the even integer. For example, 255 to 0 at
    // index 1 of last 2 is 127.5, which becomes 128, while 0 to 1 gives 0.5, which becomes 0.
    void channel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("channels"); // index 0 to last
        QTest::newRow("255 to 0 over 3: 127.5 to the even 128") << 255 << 0 << 2 << QList<int>{255, 128, 0};
        QTest::newRow("0 to 255 over 3: 127.5 again 128") << 0 << 255 << 2 << QList<int>{0, 128, 255};
        QTest::newRow("0.5 to the even 0") << 0 << 1 << 2 << QList<int>{0, 0, 1};
        QTest::newRow("1.5 to the even 2") << 0 << 3 << 2 << QList<int>{0, 2, 3};
        QTest::newRow("2.5 to the even 2") << 2 << 3 << 2 << QList<int>{2, 2, 3};
        QTest::newRow("two characters are the two ends") << 17 << 200 << 1 << QList<int>{17, 200};
        QTest::newRow("255 to 0 over 4") << 255 << 0 << 3 << QList<int>{255, 170, 85, 0};
        // The step is 190 / 6, about 31.67, so index 1 is 41.67 and gives 42, and index 4 is
        // 136.67 and gives 137. The last index lands on 200 exactly, so rounding does not pile up
        // along the way.
        QTest::newRow("uneven steps end exactly") << 10 << 200 << 6 << QList<int>{10, 42, 73, 105, 137, 168, 200};
        QTest::newRow("equal ends stay") << 77 << 77 << 4 << QList<int>{77, 77, 77, 77, 77};
    }
    void channel()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, last);
        QFETCH(QList<int>, channels);
        QList<int> got;
        // The loop runs up to and including last, so got holds last + 1 values, the same count as
        // each row's list.
        for (int i = 0; i <= last; ++i)
            got << gradientChannel(start, end, last, i);
        QCOMPARE(got, channels);
    }

    // Each expected entry is {start, length, break flag} in UTF-16 units. CR directly followed by
    // LF is one break of length 2, while a lone CR, a lone LF or U+2029 is a break of length 1. A
    // valid surrogate pair is one character of length 2, and an unpaired surrogate is a one-unit
    // character that is not a break.
    void characters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Characters>("characters");
        QTest::newRow("empty") << QString() << Characters{};
        QTest::newRow("letters and a space")
            << QStringLiteral("a b") << Characters{{0, 1, false}, {1, 1, false}, {2, 1, false}};
        QTest::newRow("CR LF is one break")
            << QStringLiteral("a\r\nb") << Characters{{0, 1, false}, {1, 2, true}, {3, 1, false}};
        QTest::newRow("lone LF, lone CR") << QStringLiteral("\n\r") << Characters{{0, 1, true}, {1, 1, true}};
        // The first CR is not followed by LF, so it stands alone at 0, and the pair starting at 1
        // takes units 1 and 2.
        QTest::newRow("lone CR before CR LF") << QStringLiteral("\r\r\n") << Characters{{0, 1, true}, {1, 2, true}};
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029") << Characters{{0, 1, false}, {1, 1, true}};
        QTest::newRow("outside the BMP is one character")
            << (u'a' + Yoshi + u'b') << Characters{{0, 1, false}, {1, 2, false}, {3, 1, false}};
        QTest::newRow("lone high surrogate at the end")
            << (QStringLiteral("a") + QChar(0xD842)) << Characters{{0, 1, false}, {1, 1, false}};
        QTest::newRow("lone low surrogate")
            << (QString(QChar(0xDFB7)) + u'a') << Characters{{0, 1, false}, {1, 1, false}};
        // Both characters lie in the BMP, so each is one UTF-16 unit even though UTF-8 needs
        // several bytes for it.
        QTest::newRow("double-byte characters") << QStringLiteral("日本") << Characters{{0, 1, false}, {1, 1, false}};
    }
    void characters()
    {
        QFETCH(QString, text);
        QFETCH(Characters, characters);
        QCOMPARE(gradientCharacters(text), characters);
    }

    // w, k and g are 255, 0 and 128 on every channel. In a three-character text the middle
    // character is index 1 of last 2, and its 127.5 rounds to 128, which is why it takes g.
    void html_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RgbChannels>("start");
        QTest::addColumn<RgbChannels>("end");
        QTest::addColumn<QString>("html");
        const RgbChannels white{255, 255, 255};
        const RgbChannels black{0, 0, 0};
        const QString w = QStringLiteral("#FFFFFF");
        const QString k = QStringLiteral("#000000");
        const QString g = QStringLiteral("#808080");

        QTest::newRow("empty") << QString() << white << black << QString();
        QTest::newRow("one character, no line break") << QStringLiteral("a") << white << black << single(w, "a");
        // A single character takes the start colour, and the end colour plays no part. Each
        // channel is two uppercase hex digits, so 1, 2, 3 gives 010203.
        QTest::newRow("one character takes the start colour")
            << QStringLiteral("x") << RgbChannels{1, 2, 3} << black << single(QStringLiteral("#010203"), "x");
        QTest::newRow("lone character outside the BMP") << Yoshi << white << black << single(w, Yoshi);
        QTest::newRow("ab") << QStringLiteral("ab") << white << black << line(w, "a") + line(k, "b");
        QTest::newRow("three: 128 in the middle")
            << QStringLiteral("abc") << white << black << line(w, "a") + line(g, "b") + line(k, "c");
        QTest::newRow("a space is a character")
            << QStringLiteral("a c") << white << black << line(w, "a") + line(g, " ") + line(k, "c");
        // 18, 52 and 86 are hex 12, 34 and 56, so a gradient between equal colours gives #123456
        // to every character.
        QTest::newRow("equal colours") << QStringLiteral("abc") << RgbChannels{18, 52, 86} << RgbChannels{18, 52, 86}
                                       << line("#123456", "a") + line("#123456", "b") + line("#123456", "c");
        // In the middle character, red (255 to 0) and blue (0 to 255) both round to 128, which is
        // 80 in hex, while green stays 10, which is 0A, so the result is #800A80.
        QTest::newRow("one equal channel stays")
            << QStringLiteral("abc") << RgbChannels{255, 10, 0} << RgbChannels{0, 10, 255}
            << line("#FF0A00", "a") + line("#800A80", "b") + line("#000AFF", "c");
        QTest::newRow("outside the BMP whole in its element")
            << (u'a' + Yoshi + u'c') << white << black << line(w, "a") + line(g, Yoshi) + line(k, "c");
        QTest::newRow("CR LF whole in its element")
            << QStringLiteral("a\r\nc") << white << black << line(w, "a") + line(g, "\r\n") + line(k, "c");
        // Every kind of break is written as CR LF inside its own element, whatever form it had in
        // the input. A break still takes one gradient step like any other character.
        QTest::newRow("lone LF goes out as CR LF")
            << QStringLiteral("a\nc") << white << black << line(w, "a") + line(g, "\r\n") + line(k, "c");
        QTest::newRow("lone CR goes out as CR LF")
            << QStringLiteral("a\rc") << white << black << line(w, "a") + line(g, "\r\n") + line(k, "c");
        QTest::newRow("paragraph separator goes out as CR LF")
            << QStringLiteral("a\u2029c") << white << black << line(w, "a") + line(g, "\r\n") + line(k, "c");
        // A text that is only a break counts as one character, so it gets the start colour and no
        // CR LF after its element.
        QTest::newRow("a lone line break is the one-character case")
            << QStringLiteral("\n") << white << black << single(w, "\r\n");
    }
    void html()
    {
        QFETCH(QString, text);
        QFETCH(RgbChannels, start);
        QFETCH(RgbChannels, end);
        QFETCH(QString, html);
        // The state is built in the order text, start, end, the same fields the openingState test
        // checks.
        QCOMPARE(gradientHtml({text, start, end}), html);
    }
};

// Only a core application is created, since these functions need no widgets.
QTEST_GUILESS_MAIN(TestGradValue)
#include "tst_gradvalue.moc"
