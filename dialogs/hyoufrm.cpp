/*
 * Builds the table dialog: three rows, each a check box beside a fixed-width field filled from a
 * default TableState, and an OK button that accepts. state() copies every box and field into a
 * TableState. openTableAttributes runs the dialog modally and turns an accepted state into a
 * TableWrap.
 */
#include "dialogs/hyoufrm.h"

#include "dialogs/dialogwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr int ValueWidth = 48; // pixels

} // namespace

hyoufrm::hyoufrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("hyoufrm"));
    setWindowTitle(QStringLiteral("<table>"));

    // opened is a default TableState, used only for the fields' starting texts, so the dialog
    // opens on that state's defaults.
    const TableState opened;
    auto *rows = new QGridLayout;
    auto addRow = [this, rows](const char *boxName, const QString &caption, const char *fieldName,
                               const QString &value) {
        // The row count is read before adding, so each call appends a new row and the calls' order
        // sets the rows' order.
        const int row = rows->rowCount();
        auto *box = named(new QCheckBox(caption, this), QString::fromLatin1(boxName));
        auto *field = named(new QLineEdit(value, this), QString::fromLatin1(fieldName));
        field->setFixedWidth(ValueWidth);
        field->setAccessibleName(caption);
        rows->addWidget(box, row, 0);
        rows->addWidget(field, row, 1);
        return std::pair{box, field};
    };
    std::tie(Check1, Text1) = addRow("Check1", QStringLiteral("周りの幅(boder)"), "Text1", opened.borderWidth);
    std::tie(Check2, Text2) =
        addRow("Check2", QStringLiteral("内側線と外側線の距離(cellspacing)"), "Text2", opened.cellSpacing);
    std::tie(Check3, Text3) =
        addRow("Check3", QStringLiteral("内側線とテキストの距離(cellpadding)"), "Text3", opened.cellPadding);

    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TableState hyoufrm::state() const
{
    TableState s;
    s.border = Check1->isChecked();
    s.borderWidth = Text1->text();
    s.spacing = Check2->isChecked();
    s.cellSpacing = Text2->text();
    s.padding = Check3->isChecked();
    s.cellPadding = Text3->text();
    return s;
}

std::optional<TableWrap> openTableAttributes(const Interaction &interaction, QWidget *parent)
{
    hyoufrm dialog(parent);
    // Any result but Accepted, such as the close box or Esc, gives nullopt; in the shown code only
    // OK is wired to accept.
    if (interaction.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return tableWrap(dialog.state());
}
