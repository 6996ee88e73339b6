/*
 * Checks the table dialog's output: tableStartTag builds the opening tag from a TableState, and
 * tableWrap puts that tag plus CRLF before a selection and CRLF plus the closing tag after it.
 * Each data row starts from a default state and ticks or edits fields. The expected strings show
 * border, cellspacing and cellpadding written only while ticked, always in that order, with values
 * pasted bare and unquoted.
 */
#include "dialogs/tablevalue.h"

#include <QTest>

Q_DECLARE_METATYPE(TableState)

class TestTableValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableTag_data()
    {
        QTest::addColumn<TableState>("state");
        QTest::addColumn<QString>("tag");

        // A default-constructed state is the dialog as opened, with nothing ticked.
        const TableState opened;
        QTest::newRow("nothing ticked") << opened << "<table>";

        TableState s = opened;
        s.border = s.spacing = s.padding = true;
        // The expected 10, 5 and 2 are the values a default state already holds, so ticking alone
        // writes them.
        QTest::newRow("all three at their first values") << s << "<table border=10 cellspacing=5 cellpadding=2>";

        s = opened;
        s.border = true;
        // Ticked with its text cleared, the attribute is still written, with nothing after the
        // equals sign.
        s.borderWidth.clear();
        QTest::newRow("emptied border") << s << "<table border=>";

        s = opened;
        s.padding = true;
        // Padding is ticked before border here, yet border still comes first in the tag.
        s.border = true;
        QTest::newRow("gap in the middle, fixed order") << s << "<table border=10 cellpadding=2>";

        s = opened;
        s.borderWidth = s.cellPadding = QStringLiteral("99");
        QTest::newRow("typed but unticked writes nothing") << s << "<table>";

        s = opened;
        s.spacing = true;
        s.cellSpacing = QStringLiteral(" 3 \"x\"");
        QTest::newRow("value bare and as typed") << s << "<table cellspacing= 3 \"x\">";
    }
    void tableTag()
    {
        QFETCH(TableState, state);
        QFETCH(QString, tag);
        QCOMPARE(tableStartTag(state), tag);
        const Wrap wrap = tableWrap(state);
        // Every row also checks that the wrap's opening is exactly the start tag followed by CRLF.
        QCOMPARE(wrap.opening, tag + QStringLiteral("\r\n"));
        QCOMPARE(wrap.closing, QStringLiteral("\r\n</table>"));
    }

    void tableAroundSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("nothing selected leaves an empty line") << ""
                                                               << "<table>\r\n\r\n</table>";
        QTest::newRow("rows between the tags") << "<tr><td>a</td></tr>"
                                               << "<table>\r\n<tr><td>a</td></tr>\r\n</table>";
    }
    void tableAroundSelection()
    {
        QFETCH(QString, selection);
        QFETCH(QString, fragment);
        // With an empty selection the two CRLFs meet and leave one empty line between the tags.
        const Wrap wrap = tableWrap(TableState());
        QCOMPARE(wrap.opening + selection + wrap.closing, fragment);
    }
};

QTEST_APPLESS_MAIN(TestTableValue)
#include "tst_tablevalue.moc"
