/*
 * Checks the pieces the tag dialogs share to build an opening tag. startTag appends each
 * TagAttribute to the given start text in list order and closes with '>'. An attribute whose value
 * is std::nullopt is left out, while an empty string is still written. ValueForm chooses how a
 * value is written: bare, in double quotes, or between CRLFs on its own line. TickedText turns a
 * checkbox and its field into that optional value, and wordAttribute gives a bare word written
 * only when on.
 */
#include "dialogs/tagattributes.h"

#include <QTest>

using Attributes = QList<TagAttribute>;
Q_DECLARE_METATYPE(Attributes)
Q_DECLARE_METATYPE(TickedText)

class TestTagAttributes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startTag_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Attributes>("attributes");
        QTest::addColumn<QString>("tag");

        // An empty optional marks an attribute left out, unlike an empty QString, which is
        // written.
        const std::optional<QString> none;
        QTest::newRow("no attributes") << "<hr" << Attributes{} << "<hr>";
        QTest::newRow("only left-out attributes")
            << "<hr" << Attributes{{" size=", none, ValueForm::Quoted}, {" align=", none}} << "<hr>";
        // Names carry their leading space and trailing '=', so pieces are joined as they are; an
        // attribute given no form is written bare.
        QTest::newRow("each form, in the order given")
            << "<x"
            << Attributes{{" w=", QStringLiteral("1")},
                          {" a=", QStringLiteral("b c"), ValueForm::Quoted},
                          {" src=", QStringLiteral("a.htm"), ValueForm::OwnLine}}
            << "<x w=1 a=\"b c\" src=\r\na.htm\r\n>";
        // Quoted and empty gives a pair of quotes; OwnLine and empty gives two CRLFs back to back.
        QTest::newRow("empty values are written") << "<layer"
                                                  << Attributes{{" left=", QString()},
                                                                {" p=", QString(), ValueForm::Quoted},
                                                                {" n=", QString(), ValueForm::OwnLine}}
                                                  << "<layer left= p=\"\" n=\r\n\r\n>";
        QTest::newRow("a gap keeps the rest in order")
            << "<img src=\"a\""
            << Attributes{{" width=", QStringLiteral("9")}, {" border=", none}, {" lowsrc=", QStringLiteral("b.gif")}}
            << "<img src=\"a\" width=9 lowsrc=b.gif>";
        // Nothing is escaped or trimmed, so a quote inside a Quoted value is written as it is,
        // leaving three quotes.
        QTest::newRow("values as typed, quotes and spaces kept")
            << "<t"
            << Attributes{{" v=", QStringLiteral(" \"x\" ")}, {" q=", QStringLiteral("a\"b"), ValueForm::Quoted}}
            << "<t v= \"x\"  q=\"a\"b\">";
        QTest::newRow("word attributes on and off") << "<hr"
                                                    << Attributes{wordAttribute(" noshade", true),
                                                                  wordAttribute(" compact", false),
                                                                  {" size=", QStringLiteral("2")}}
                                                    << "<hr noshade size=2>";
    }
    void startTag()
    {
        QFETCH(QString, start);
        QFETCH(Attributes, attributes);
        QFETCH(QString, tag);
        // The global qualifier is needed because this slot is also named startTag and would hide
        // the free function.
        QCOMPARE(::startTag(start, attributes), tag);
    }

    void tickedTextWritesOnlyWhileTicked_data()
    {
        QTest::addColumn<TickedText>("row");
        QTest::addColumn<std::optional<QString>>("written");
        // A default TickedText is unticked with an empty field, as the dialog opens, and writes
        // nothing.
        QTest::newRow("opened: unticked, empty") << TickedText{} << std::optional<QString>();
        // Ticked with an empty field gives an empty string, not nullopt, so the attribute is still
        // written.
        QTest::newRow("ticked, empty field") << TickedText{true} << std::optional<QString>(QString());
        QTest::newRow("unticked with text") << TickedText{false, QStringLiteral("2")} << std::optional<QString>();
        QTest::newRow("ticked with text") << TickedText{true, QStringLiteral("2")} << std::optional<QString>("2");
        // A nullopt field stands for a list with nothing chosen; even ticked it writes nothing.
        QTest::newRow("ticked list with nothing chosen") << TickedText{true, std::nullopt} << std::optional<QString>();
    }
    void tickedTextWritesOnlyWhileTicked()
    {
        QFETCH(TickedText, row);
        QFETCH(std::optional<QString>, written);
        QCOMPARE(row.written(), written);
    }
};

QTEST_APPLESS_MAIN(TestTagAttributes)
#include "tst_tagattributes.moc"
