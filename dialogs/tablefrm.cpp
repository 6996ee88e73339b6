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
    rows = addTableAttributeRows(this, grid);

    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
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
