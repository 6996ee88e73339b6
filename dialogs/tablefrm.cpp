/*
 * Builds the table attributes dialog from the shared attribute rows and an OK button, and shows it
 * modally to get the text that wraps the selection.
 */
#include "dialogs/tablefrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

hyoufrm::hyoufrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("hyoufrm"));
    setWindowTitle(QStringLiteral("<table>"));

    auto *grid = new QGridLayout;
    // The rows are put into the grid before it is handed to rowsAboveOk.
    rows = addTableAttributeRows(this, grid);

    Command1 = rowsAboveOk(this, grid, QStringLiteral("Command1"));
}

TableState hyoufrm::state() const
{
    return rows.state();
}

std::optional<Wrap> openTableAttributes(const Interaction &interaction, QWidget *parent)
{
    hyoufrm dialog(parent);
    return resultOf(interaction, dialog, tableWrap);
}
