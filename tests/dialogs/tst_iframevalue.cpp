/*
 * Checks two functions behind the inline-frame dialog: inlineFrameAlignItems and inlineFrameTag,
 * which builds the tag from an InlineFrameState. Rows start from a default state. They show that
 * values are written unquoted and unchanged, that align appears only when ticked, and that the
 * src, name and align values each sit on their own CR LF line.
 */
#include "dialogs/iframevalue.h"

#include <QTest>

Q_DECLARE_METATYPE(InlineFrameState)

namespace {

QString lines(const QStringList &parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

} // namespace

class TestIframeValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void alignItems() { QCOMPARE(inlineFrameAlignItems(), (QStringList{"left", "right", "top", "center", "bottom"})); }

    void tag_data()
    {
        QTest::addColumn<InlineFrameState>("state");
        QTest::addColumn<QString>("tag");

        const InlineFrameState opened;
        QTest::newRow("untouched: five lines")
            << opened << lines({"<iframe src=", "", " name=", "", " width= height=>"});

        InlineFrameState s = opened;
        s.src = QStringLiteral("a.htm");
        s.name = QStringLiteral("f1");
        // Only the ticked flag is set, and the tag still shows left, so a default state already
        // carries left as its alignment text.
        s.align.ticked = true;
        s.width = QStringLiteral("300");
        s.height = QStringLiteral("200");
        QTest::newRow("a.htm, f1, left, 300 by 200")
            << s << lines({"<iframe src=", "a.htm", " name=", "f1", " align=", "left", " width=300 height=200>"});

        s = opened;
        // align is a {ticked, text} pair, set here in one brace list.
        s.align = {true, QStringLiteral("bottom")};
        s.height = QStringLiteral("50%");
        QTest::newRow("alignment chosen, others empty")
            << s << lines({"<iframe src=", "", " name=", "", " align=", "bottom", " width= height=50%>"});

        s = opened;
        // Spaces and quotes are copied as they stand, with no quoting or escaping added.
        s.src = QStringLiteral(" a b.htm");
        s.name = QStringLiteral("\"x\"");
        QTest::newRow("nothing quoted, texts as typed")
            << s << lines({"<iframe src=", " a b.htm", " name=", "\"x\"", " width= height=>"});

        s = opened;
        s.align.text = QStringLiteral("center");
        QTest::newRow("chosen but unticked writes nothing")
            << s << lines({"<iframe src=", "", " name=", "", " width= height=>"});
    }
    void tag()
    {
        QFETCH(InlineFrameState, state);
        QFETCH(QString, tag);
        QCOMPARE(inlineFrameTag(state), tag);
    }
};

// No application object is needed for a function that only builds a string.
QTEST_APPLESS_MAIN(TestIframeValue)
#include "tst_iframevalue.moc"
