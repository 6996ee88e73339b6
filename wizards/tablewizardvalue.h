#pragma once

#include "dialogs/cellvalue.h" // cellAlignItems, cellValignItems: the items of the position lists

#include <QString>

#include <array>
#include <optional>

// The table wizard without its windows: one cell's settings and HTML, the whole table
// text and where the grid's cells sit.

// The largest table the wizard builds, in columns and in rows.
constexpr int MaxTableSide = 10;

// A value for every cell of the largest table, indexed [column][row].
template <typename T>
using CellGrid = std::array<std::array<T, MaxTableSide>, MaxTableSide>;

// What the cell controls of the third step hold for one cell, in the order they are saved
// and loaded; the defaults are a cell that was never set.
struct CellSettings {
    bool dataCell = true;     // sel1
    bool headingCell = false; // sel2
    bool alignOn = false;     // chkAlign
    int alignIndex = -1;      // lstAlign, an index into cellAlignItems(); -1 for none
    bool valignOn = false;    // chkValign
    int valignIndex = -1;     // lstValign, an index into cellValignItems(); -1 for none
    bool nowrap = false;      // chkNowrap
    bool widthOn = false;     // chkWidth
    QString width;            // txtWidth
    bool heightOn = false;    // chkHeight
    QString height;           // txtHeight
    QString content;          // Text1

    friend bool operator==(const CellSettings &, const CellSettings &) = default;
};

// "<td" (data cell) or "<th", align= and valign= in double quotes when ticked and an
// entry is chosen, nowrap, height= then width= bare and as typed, ">", the content as
// typed, and the matching end tag.
QString BuildCellHtml(const CellSettings &cell);

// What every cell holds before it is first left.
QString emptyCellHtml(); // "<td></td>"

// The table tag and CR LF; for each row "<tr>", CR LF, the row's cells with nothing
// between them, CR LF, "</tr>", CR LF; then "</table>" with no line break after it.
// Only the first columns x rows cells are read.
QString tableText(const QString &tableTag, int columns, int rows, const CellGrid<QString> &cellHtml);

// The size line of the first step: columns, ",", rows ("3,2").
QString tableSizeLine(int columns, int rows);

// Where one cell of the grid sits, in twips (1/1440 inch), unrounded.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

// The grid fills 6000 x 1800 twips from (120, 300), 20 twips between cells. columns and
// rows are at least 1.
TwipsRect cellTwips(int columns, int rows, int column, int row);

// What the steps hand on: the size from the first, the table tag from the second and,
// after the third step's OK, the table text.
struct TableWizardValues {
    int TableColumns = 1;
    int TableRows = 1;
    QString TableTag;
    std::optional<QString> table;
};
