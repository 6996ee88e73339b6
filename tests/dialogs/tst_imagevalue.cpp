/*
 * Checks the pure text side of the image dialog: the fixed list of alignment choices, and how
 * imageTag turns an ImageState into an img start tag. Each data row starts from a
 * default-constructed state and changes only the members it names. The rows pin down the rules:
 * src is always written, the other members are written only when ticked, the attribute order is
 * fixed, and only src, align and alt are quoted.
 */
#include "dialogs/imagevalue.h"

#include <QTest>

Q_DECLARE_METATYPE(ImageState)

class TestImageValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void alignItems()
    {
        // The order matters as well as the contents: a ticked align with no choice of its own
        // takes the first entry, "left".
        QCOMPARE(imageAlignItems(),
                 (QStringList{"left", "right", "top", "center", "bottom", "texttop", "absmiddle", "absbottom"}));
    }

    void tag_data()
    {
        QTest::addColumn<ImageState>("state");
        QTest::addColumn<QString>("tag");

        // A default state has an empty src, and it still gives src="" because src has no tick.
        const ImageState opened;
        QTest::newRow("untouched: src always, empty and quoted") << opened << "<img src=\"\">";

        ImageState s = opened;
        s.src = QStringLiteral("a.gif");
        // Only the tick is set, so the align text comes from the default state, which must already
        // hold the list's first item.
        s.align.ticked = true;
        QTest::newRow("path, alignment at its first item") << s << "<img src=\"a.gif\" align=\"left\">";

        s = opened;
        s.lowsrc = {true, QStringLiteral("b.gif")};
        s.width = {true, QStringLiteral("100")};
        // lowsrc is set before width here, yet the tag writes width first; the output order does
        // not follow the order of assignment.
        QTest::newRow("width before lowsrc, both bare") << s << "<img src=\"\" width=100 lowsrc=b.gif>";

        s = opened;
        s.src = QStringLiteral("img/p.jpg");
        s.lowsrc = {true, QStringLiteral("l.gif")};
        s.vspace = {true, QStringLiteral("6")};
        s.hspace = {true, QStringLiteral("5")};
        s.border = {true, QStringLiteral("0")};
        s.height = {true, QStringLiteral("40")};
        s.width = {true, QStringLiteral("30")};
        s.alt = {true, QStringLiteral("写真")};
        // The members are assigned in reverse of their output order, so the expected string proves
        // the order is fixed by imageTag.
        s.align = {true, QStringLiteral("absbottom")};
        QTest::newRow("all nine in fixed order, src, align and alt quoted")
            << s
            << "<img src=\"img/p.jpg\" align=\"absbottom\" alt=\"写真\" width=30 height=40 border=0 hspace=5 vspace=6"
               " lowsrc=l.gif>";

        s = opened;
        s.src = QStringLiteral(" a b.gif ");
        // A ticked member with an empty text still writes its attribute, giving alt="" when
        // quoted; unquoted members would give a bare name=.
        s.alt = {true, QString()};
        s.border = {true, QStringLiteral("1 x")};
        QTest::newRow("texts as typed, empty ones too") << s << "<img src=\" a b.gif \" alt=\"\" border=1 x>";

        s = opened;
        s.align.text = QStringLiteral("top");
        // Chained assignment fills the text of every member except src and align. None of them is
        // ticked, so all are dropped.
        s.alt.text = s.width.text = s.height.text = s.border.text = QStringLiteral("9");
        s.hspace.text = s.vspace.text = s.lowsrc.text = QStringLiteral("9");
        QTest::newRow("typed and chosen but unticked writes nothing") << s << "<img src=\"\">";
    }
    void tag()
    {
        QFETCH(ImageState, state);
        QFETCH(QString, tag);
        QCOMPARE(imageTag(state), tag);
    }
};

QTEST_APPLESS_MAIN(TestImageValue)
#include "tst_imagevalue.moc"
