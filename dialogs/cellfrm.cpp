/*
 * Builds the cell attributes dialog as a single grid: two count rows (tick box, field, "つ" label)
 * and two list rows, each followed by a separating line, with OK added below. Three local builders
 * append each kind of row at the grid's current row count, so the order of calls in the
 * constructor is the order on screen. state() reads every control as it stands, whether ticked or
 * not.
 */
#include "dialogs/cellfrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"
#include "dialogs/rowwidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr int CountWidth = 40; // pixels

} // namespace

tdfrm::tdfrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("tdfrm"));
    setWindowTitle(QStringLiteral("<td>"));

    // A default CellState gives both count fields their opening text "2".
    const CellState opened;
    auto *rows = new QGridLayout;
    auto addCountRow = [this, rows](const char *boxName, const QString &caption, const char *fieldName,
                                    const char *labelName, const QString &value) {
        // rowCount() grows as widgets are added, so each call appends its row below the previous
        // one.
        const int row = rows->rowCount();
        auto *box = named(new QCheckBox(caption, this), QString::fromLatin1(boxName));
        auto *field = named(new QLineEdit(value, this), QString::fromLatin1(fieldName));
        field->setFixedWidth(CountWidth);
        field->setAccessibleName(caption);
        auto *counter = named(new QLabel(QStringLiteral("つ"), this), QString::fromLatin1(labelName));
        rows->addWidget(box, row, 0);
        rows->addWidget(field, row, 1);
        rows->addWidget(counter, row, 2);
        return std::tuple{box, field, counter};
    };
    auto addListRow = [this, rows](const char *boxName, const QString &caption, QListWidget *list) {
        const int row = rows->rowCount();
        auto *box = named(new QCheckBox(caption, this), QString::fromLatin1(boxName));
        list->setAccessibleName(caption);
        QWidget::setTabOrder(box, list); // the list was made first; Tab reaches the box first
        rows->addWidget(box, row, 0, Qt::AlignTop);
        rows->addWidget(list, row, 1, 1, 2);
        return box;
    };
    auto addLine = [this, rows](const char *name) {
        QFrame *frame = line(this, name);
        rows->addWidget(frame, rows->rowCount(), 0, 1, 3);
        return frame;
    };

    // std::tie unpacks the builder's tuple straight into the three members.
    std::tie(Check1, Text1, Label1) =
        addCountRow("Check1", QStringLiteral("横方向にセルをまたぐ (colspan)"), "Text1", "Label1", opened.columns);
    Line1 = addLine("Line1");
    std::tie(Check2, Text2, Label2) =
        addCountRow("Check2", QStringLiteral("下方向にセルをまたぐ (rowspan)"), "Text2", "Label2", opened.rows);
    Line2 = addLine("Line2");
    List1 = choiceList(this, "List1", cellAlignItems());
    Check3 = addListRow("Check3", QStringLiteral("横の位置 (align)"), List1);
    Line3 = addLine("Line3");
    List2 = choiceList(this, "List2", cellValignItems());
    Check4 = addListRow("Check4", QStringLiteral("縦の位置 (valigin)"), List2);
    Line4 = addLine("Line4");

    Command1 = rowsAboveOk(this, rows, QStringLiteral("Command1"));
}

CellState tdfrm::state() const
{
    CellState s;
    s.colspan = Check1->isChecked();
    s.columns = Text1->text();
    s.rowspan = Check2->isChecked();
    s.rows = Text2->text();
    s.align = Check3->isChecked();
    // When no item is chosen, the state takes an empty text instead.
    s.alignItem = chosenItem(List1).value_or(QString());
    s.valign = Check4->isChecked();
    s.valignItem = chosenItem(List2).value_or(QString());
    return s;
}

std::optional<Wrap> openCellAttributes(const Interaction &interaction, QWidget *parent)
{
    // The dialog lives on the stack for this call only, so each opening starts from the defaults.
    tdfrm dialog(parent);
    return resultOf(interaction, dialog, cellWrap);
}
