/*
 * Checks framesetText, which turns a FramesetState into frameset markup without any dialog, which
 * is why the test runs under QTEST_APPLESS_MAIN. A default FramesetState is the state of the
 * freshly opened dialog; each row copies it, changes some fields and gives the expected
 * CRLF-joined text.
 */
#include "dialogs/framevalue.h"

#include <QTest>

Q_DECLARE_METATYPE(FramesetState)

namespace {

QString lines(const QStringList &parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

} // namespace

class TestFrameValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frameset_data()
    {
        QTest::addColumn<FramesetState>("state");
        QTest::addColumn<QString>("text");

        // With its defaults unchanged this gives rows, 50% and 25%, and two empty frames.
        const FramesetState opened;
        QTest::newRow("untouched: four lines")
            << opened << lines({"<frameset rows=50%,25%>", "   <frame src=>", "   <frame src=>", "</frameset>"});

        FramesetState s = opened;
        s.rows = false;
        // Pixel sizes are written bare, and a Rest frame writes * in place of its size.
        s.frames[0] = {QStringLiteral("200"), FrameSizeUnit::Pixels, QStringLiteral("menu.htm")};
        s.frames[1].unit = FrameSizeUnit::Rest;
        s.frames[1].content = QStringLiteral("main.htm");
        QTest::newRow("cols, pixels and the rest")
            << s
            << lines({"<frameset cols=200,*>", "   <frame src=menu.htm>", "   <frame src=main.htm>", "</frameset>"});

        s = opened;
        s.third = true;
        s.frames[2].content = QStringLiteral("c.htm");
        QTest::newRow("three frames") << s
                                      << lines({"<frameset rows=50%,25%,50%>", "   <frame src=>", "   <frame src=>",
                                                "   <frame src=c.htm>", "</frameset>"});

        s = opened;
        // Even with 残り全部, a size and content set, an unticked third frame adds nothing.
        s.frames[2] = {QStringLiteral("7"), FrameSizeUnit::Rest, QStringLiteral("c.htm")};
        QTest::newRow("unticked third writes nothing")
            << s << lines({"<frameset rows=50%,25%>", "   <frame src=>", "   <frame src=>", "</frameset>"});

        s = opened;
        s.frames[0].size.clear();
        // Content is written bare, space included, and an empty pixel size writes nothing.
        s.frames[1] = {QString(), FrameSizeUnit::Pixels, QStringLiteral("a b.htm")};
        QTest::newRow("empty sizes as typed, src bare")
            << s << lines({"<frameset rows=%,>", "   <frame src=>", "   <frame src=a b.htm>", "</frameset>"});
    }
    void frameset()
    {
        QFETCH(FramesetState, state);
        QFETCH(QString, text);
        QCOMPARE(framesetText(state), text);
    }
};

QTEST_APPLESS_MAIN(TestFrameValue)
#include "tst_framevalue.moc"
