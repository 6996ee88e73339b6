#include "dialogs/tablevalue.h"

#include <QTest>

Q_DECLARE_METATYPE(TableState)
Q_DECLARE_METATYPE(CellState)

class TestTableValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableTag_data()
    {
        QTest::addColumn<TableState>("state");
        QTest::addColumn<QString>("tag");

        const TableState opened;
        QTest::newRow("nothing ticked") << opened << "<table>";

        TableState s = opened;
        s.border = s.spacing = s.padding = true;
        QTest::newRow("all three at their first values") << s << "<table border=10 cellspacing=5 cellpadding=2>";

        s = opened;
        s.border = true;
        s.borderWidth.clear();
        QTest::newRow("emptied border") << s << "<table border=>";

        s = opened;
        s.padding = true;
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
        const Wrap wrap = tableWrap(TableState());
        QCOMPARE(wrap.opening + selection + wrap.closing, fragment);
    }

    void cellTag_data()
    {
        QTest::addColumn<CellState>("state");
        QTest::addColumn<QString>("tag");

        const CellState opened;
        QTest::newRow("nothing ticked") << opened << "<td>";

        CellState s = opened;
        s.align = true;
        QTest::newRow("align with the list untouched") << s << "<td align=left>";

        s = opened;
        s.colspan = s.rowspan = true;
        QTest::newRow("both spans at their first values") << s << "<td colspan=2 rowspan=2>";

        s = opened;
        s.valign = true;
        QTest::newRow("valign with the list untouched") << s << "<td valign=top>";

        s = opened;
        s.colspan = s.rowspan = s.align = s.valign = true;
        s.columns = QStringLiteral("3");
        s.rows = QStringLiteral("4");
        s.alignItem = QStringLiteral("right");
        s.valignItem = QStringLiteral("bottom");
        QTest::newRow("all four in fixed order") << s << "<td colspan=3 rowspan=4 align=right valign=bottom>";

        s = opened;
        s.rowspan = s.valign = true;
        s.rows.clear();
        s.valignItem = QStringLiteral("middle");
        QTest::newRow("empty span, gaps between rows") << s << "<td rowspan= valign=middle>";

        s = opened;
        s.columns = s.rows = QStringLiteral("9");
        s.alignItem = QStringLiteral("center");
        QTest::newRow("chosen but unticked writes nothing") << s << "<td>";
    }
    void cellTag()
    {
        QFETCH(CellState, state);
        QFETCH(QString, tag);
        QCOMPARE(cellStartTag(state), tag);
        QCOMPARE(cellWrap(state), (Wrap{tag, QStringLiteral("</td>")}));
    }

    void cellAroundSelection()
    {
        const Wrap wrap = cellWrap(CellState());
        QCOMPARE(wrap.opening + QStringLiteral("abc") + wrap.closing, QStringLiteral("<td>abc</td>"));
    }
};

QTEST_APPLESS_MAIN(TestTableValue)
#include "tst_tablevalue.moc"
