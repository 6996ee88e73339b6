/*
 * Checks cellStartTag and cellWrap, which build a td start tag and its wrap from a CellState. Each
 * of colspan, rowspan, align and valign writes its attribute unquoted, in that order, only when
 * its flag is set, and the value is taken as stored, even when empty.
 */
#include "dialogs/cellvalue.h"

#include <QTest>

Q_DECLARE_METATYPE(CellState)

class TestCellValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellTag_data()
    {
        QTest::addColumn<CellState>("state");
        QTest::addColumn<QString>("tag");

        // A default CellState holds columns and rows of "2", align "left" and valign "top", as the
        // rows below show.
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
        // An empty rows value still writes "rowspan=" with nothing after the equals sign.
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
        // The wrap's opening is the tag itself and its closing is "</td>", with no line breaks,
        // unlike the body wrap.
        QCOMPARE(cellWrap(state), (Wrap{tag, QStringLiteral("</td>")}));
    }

    void cellAroundSelection()
    {
        const Wrap wrap = cellWrap(CellState());
        QCOMPARE(wrap.opening + QStringLiteral("abc") + wrap.closing, QStringLiteral("<td>abc</td>"));
    }
};

QTEST_APPLESS_MAIN(TestCellValue)
#include "tst_cellvalue.moc"
