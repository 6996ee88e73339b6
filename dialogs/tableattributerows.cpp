/*
 * Builds the three tick-box rows of a table's start tag into a grid and reads them back as a
 * TableState. addTableAttributeRows fills each field from a default TableState, so the dialog
 * opens with the same values the state struct starts with. state() reads the same six controls.
 */
#include "dialogs/tableattributerows.h"

#include "dialogs/dialogwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

#include <tuple>

namespace {

// All three value fields share this fixed width.
constexpr int ValueWidth = 48; // pixels

} // namespace

TableState TableAttributeRows::state() const
{
    // Every text is copied whether or not its box is ticked; tableStartTag decides what the tag
    // gets.
    TableState s;
    s.border = Check1->isChecked();
    s.borderWidth = Text1->text();
    s.spacing = Check2->isChecked();
    s.cellSpacing = Text2->text();
    s.padding = Check3->isChecked();
    s.cellPadding = Text3->text();
    return s;
}

TableAttributeRows addTableAttributeRows(QWidget *owner, QGridLayout *grid)
{
    // A default-constructed state supplies the opening values 10, 5 and 2.
    const TableState opened;
    const auto addRow = [owner, grid](const char *boxName, const QString &caption, const char *fieldName,
                                      const QString &value) {
        // Each row goes below whatever the grid already holds, so a caller can place other rows
        // above these.
        const int row = grid->rowCount();
        auto *box = named(new QCheckBox(caption, owner), QString::fromLatin1(boxName));
        auto *field = named(new QLineEdit(value, owner), QString::fromLatin1(fieldName));
        field->setFixedWidth(ValueWidth);
        field->setAccessibleName(caption);
        grid->addWidget(box, row, 0);
        grid->addWidget(field, row, 1);
        return std::pair{box, field};
    };
    TableAttributeRows rows;
    // The order of these calls fixes the rows' top-to-bottom order.
    std::tie(rows.Check1, rows.Text1) =
        addRow("Check1", QStringLiteral("周りの幅(boder)"), "Text1", opened.borderWidth);
    std::tie(rows.Check2, rows.Text2) =
        addRow("Check2", QStringLiteral("内側線と外側線の距離(cellspacing)"), "Text2", opened.cellSpacing);
    std::tie(rows.Check3, rows.Text3) =
        addRow("Check3", QStringLiteral("内側線とテキストの距離(cellpadding)"), "Text3", opened.cellPadding);
    return rows;
}
