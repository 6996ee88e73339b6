/*
 * Checks the table wizard's value functions through Qt Test: BuildCellHtml turns one cell's
 * settings into a td or th tag, tableText joins a grid of cell texts into the table's lines,
 * tableSizeLine writes the size, and cellTwips places a cell in a fixed grid measured in twips.
 * Each _data slot fills named rows that QTEST_MAIN feeds to the slot of the same name. The cell
 * rows start from a default CellSettings and change only what the row name says.
 */
#include "wizards/tablewizardvalue.h"

#include <QTest>

// Registers both types with the meta-type system so addColumn and QFETCH can carry them as test
// data.
Q_DECLARE_METATYPE(CellSettings)
Q_DECLARE_METATYPE(TwipsRect)

namespace {

// A grid whose cells name their place, "c,r", so the text shows which cells were read.
CellGrid<QString> namedCells()
{
    // Indexed column first, as cells[c][r]; every position up to MaxTableSide on both sides gets a
    // name, including ones a smaller table must not read.
    CellGrid<QString> cells;
    for (int c = 0; c < MaxTableSide; ++c) {
        for (int r = 0; r < MaxTableSide; ++r)
            cells[c][r] = QStringLiteral("[%1,%2]").arg(c).arg(r);
    }
    return cells;
}

} // namespace

class TestTableWizardValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellHtml_data()
    {
        QTest::addColumn<CellSettings>("cell");
        QTest::addColumn<QString>("html");

        const CellSettings opened;
        QTest::newRow("never set") << opened << "<td></td>";

        CellSettings s = opened;
        s.dataCell = false;
        s.headingCell = true;
        s.alignOn = true;
        s.alignIndex = 1;
        s.nowrap = true;
        s.widthOn = true;
        s.width = QStringLiteral("100");
        s.content = QStringLiteral("Name");
        // Attributes come out as align, nowrap, then width; a heading cell swaps td for th, and
        // align values are quoted while sizes are not.
        QTest::newRow("heading, centred, no wrap, width 100") << s << "<th align=\"center\" nowrap width=100>Name</th>";

        s = opened;
        s.widthOn = s.heightOn = true;
        s.width = QStringLiteral("50%");
        s.height = QStringLiteral("20");
        // Height comes before width, whatever order the boxes were set in.
        QTest::newRow("height before width") << s << "<td height=20 width=50%></td>";

        s = opened;
        s.alignOn = s.valignOn = true;
        // An index of -1 means no list entry, so the ticked boxes add nothing.
        QTest::newRow("ticked without a list entry writes nothing") << s << "<td></td>";

        // The boxes stay ticked from the row before; index 0 is left in one list and top in the
        // other.
        s.alignIndex = 0;
        s.valignIndex = 0;
        QTest::newRow("first cell's lists with the boxes alone") << s << "<td align=\"left\" valign=\"top\"></td>";

        s = opened;
        s.alignIndex = 2;
        s.valignIndex = 2;
        s.width = s.height = QStringLiteral("9");
        // Without alignOn, valignOn, widthOn or heightOn, the chosen indexes and typed sizes are
        // ignored.
        QTest::newRow("chosen or typed but unticked writes nothing") << s << "<td></td>";

        s = opened;
        s.valignOn = true;
        s.valignIndex = 2;
        s.alignOn = true;
        s.alignIndex = 3;
        // Valign index 2 is bottom, while align index 3 lies past its list and is skipped without
        // affecting valign.
        QTest::newRow("index past the list writes nothing") << s << "<td valign=\"bottom\"></td>";

        s = opened;
        s.heightOn = s.widthOn = true;
        s.content = QStringLiteral(" a<b>&\"c\" ");
        // A ticked size box that is empty still writes its attribute with nothing after the equals
        // sign, and the content goes in unescaped, spaces kept.
        QTest::newRow("emptied boxes and raw content") << s << "<td height= width=> a<b>&\"c\" </td>";

        s = opened;
        s.dataCell = false;
        s.headingCell = true;
        s.valignOn = s.nowrap = true;
        s.valignIndex = 1;
        QTest::newRow("heading, middle, no wrap") << s << "<th valign=\"middle\" nowrap></th>";
    }
    void cellHtml()
    {
        QFETCH(CellSettings, cell);
        QFETCH(QString, html);
        QCOMPARE(BuildCellHtml(cell), html);
    }

    void openedCell()
    {
        const CellSettings opened;
        QVERIFY(opened.dataCell);
        QVERIFY(!opened.headingCell);
        QCOMPARE(opened.alignIndex, -1);
        QCOMPARE(opened.valignIndex, -1);
        QVERIFY(!opened.alignOn && !opened.valignOn && !opened.nowrap && !opened.widthOn && !opened.heightOn);
        QVERIFY(opened.width.isEmpty() && opened.height.isEmpty() && opened.content.isEmpty());
        // Ties emptyCellHtml to the tag an untouched cell builds.
        QCOMPARE(BuildCellHtml(opened), emptyCellHtml());
    }

    void table_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("text");

        // Lines are joined by CR LF, with none after the closing tag; the tag line is copied as
        // given.
        QTest::newRow("1 x 1") << "<table>" << 1 << 1 << "<table>\r\n<tr>\r\n[0,0]\r\n</tr>\r\n</table>";
        QTest::newRow("3 columns x 2 rows, row by row")
            << "<table border=10>" << 3 << 2
            << "<table border=10>\r\n<tr>\r\n[0,0][1,0][2,0]\r\n</tr>\r\n<tr>\r\n[0,1][1,1][2,1]\r\n</tr>\r\n</table>";
        QTest::newRow("1 column x 3 rows") << "<table>" << 1 << 3
                                           << "<table>\r\n<tr>\r\n[0,0]\r\n</tr>\r\n<tr>\r\n[0,1]\r\n</tr>\r\n"
                                              "<tr>\r\n[0,2]\r\n</tr>\r\n</table>";
    }
    void table()
    {
        QFETCH(QString, tag);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QString, text);
        QCOMPARE(tableText(tag, columns, rows, namedCells()), text);
    }

    void twoByOneDefaultIsFiveLines()
    {
        CellGrid<QString> cells;
        for (auto &column : cells)
            column.fill(emptyCellHtml());
        const QString text = tableText(QStringLiteral("<table>"), 2, 1, cells);
        // Two default cells in one row make five lines: table, tr, both cells on one line, /tr,
        // /table.
        QCOMPARE(text, QStringLiteral("<table>\r\n<tr>\r\n<td></td><td></td>\r\n</tr>\r\n</table>"));
        QCOMPARE(text.split(QStringLiteral("\r\n")),
                 (QStringList{"<table>", "<tr>", "<td></td><td></td>", "</tr>", "</table>"}));
    }

    // Every cell of the largest table, in place, and nothing of a grid cell outside the size.
    void tenByTen()
    {
        const CellGrid<QString> cells = namedCells();
        const QString full = tableText(QStringLiteral("<table>"), 10, 10, cells);
        const QStringList lines = full.split(QStringLiteral("\r\n"));
        // Ten rows of tr, cells and /tr sit between the opening and closing lines: 1 + 30 + 1 =
        // 32.
        QCOMPARE(lines.size(), 1 + 10 * 3 + 1);
        QCOMPARE(full.count(QStringLiteral("<tr>")), 10);
        for (int r = 0; r < 10; ++r) {
            QString row;
            for (int c = 0; c < 10; ++c)
                row += QStringLiteral("[%1,%2]").arg(c).arg(r);
            // Row r's three lines start at index 1 + 3r, after the table tag.
            QCOMPARE(lines.at(1 + r * 3), QStringLiteral("<tr>"));
            QCOMPARE(lines.at(2 + r * 3), row);
            QCOMPARE(lines.at(3 + r * 3), QStringLiteral("</tr>"));
        }
        QCOMPARE(lines.last(), QStringLiteral("</table>"));

        // A 9 x 4 table reads columns 0..8 and rows 0..3 only, 36 cells, so column 9 and row 4
        // never appear.
        const QString part = tableText(QStringLiteral("<table>"), 9, 4, cells);
        QCOMPARE(part.count(u'['), 36);
        QVERIFY(!part.contains(QStringLiteral("[9,")));
        QVERIFY(!part.contains(QStringLiteral(",4]")));
    }

    void sizeLine()
    {
        QCOMPARE(tableSizeLine(1, 1), QStringLiteral("1,1"));
        QCOMPARE(tableSizeLine(3, 2), QStringLiteral("3,2"));
        QCOMPARE(tableSizeLine(10, 10), QStringLiteral("10,10"));
    }

    void geometry_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<TwipsRect>("twips");

        // The grid starts at (120, 300) and spans 6000 by 1800 twips; each cell gets an equal
        // share less 20, so 1 x 1 is 5980 by 1780.
        QTest::newRow("1 x 1 fills the grid") << 1 << 1 << 0 << 0 << TwipsRect{120, 300, 5980, 1780};
        QTest::newRow("3 x 2, first cell") << 3 << 2 << 0 << 0 << TwipsRect{120, 300, 1980, 880};
        // Last cell of 3 x 2: left 6000 / 3 * 2 + 120 = 4120, top 1800 / 2 * 1 + 300 = 1200, size
        // 2000 - 20 by 900 - 20.
        QTest::newRow("3 x 2, last cell") << 3 << 2 << 2 << 1 << TwipsRect{4120, 1200, 1980, 880};
        QTest::newRow("10 x 10, last cell") << 10 << 10 << 9 << 9 << TwipsRect{5520, 1920, 580, 160};
        // Not whole twips: the division is not rounded.
        QTest::newRow("7 x 7, middle") << 7 << 7 << 3 << 3
                                       << TwipsRect{6000.0 / 7 * 3 + 120, 1800.0 / 7 * 3 + 300, 6000.0 / 7 - 20,
                                                    1800.0 / 7 - 20};
    }
    void geometry()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(TwipsRect, twips);
        const TwipsRect got = cellTwips(columns, rows, column, row);
        QCOMPARE(got.left, twips.left);
        QCOMPARE(got.top, twips.top);
        QCOMPARE(got.width, twips.width);
        QCOMPARE(got.height, twips.height);
        // The last cell ends 20 twips short of the grid's right and bottom edges.
        const TwipsRect last = cellTwips(columns, rows, columns - 1, rows - 1);
        // 6120 is the grid's left edge of 120 plus its 6000 width; 2100 is 300 plus 1800.
        QCOMPARE(last.left + last.width, 6120.0 - 20);
        QCOMPARE(last.top + last.height, 2100.0 - 20);
    }
};

// Creates the application object and runs each private slot, feeding the data rows to the slot of
// the same name.
QTEST_MAIN(TestTableWizardValue)
#include "tst_tablewizardvalue.moc"
