/*
 * Builds the table wizard's second step from the shared table attribute rows; Next turns their
 * state into the table start tag, stores it in the shared values and runs the third step.
 */
#include "wizards/wiz2frm.h"

#include "dialogs/dialogwidgets.h"
#include "wizards/tablewizard.h"
#include "wizards/wiz3frm.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

Wiz2frm::Wiz2frm(const Interaction &interaction, TableWizardValues &values, QWidget *parent)
    : QDialog(parent)
    , m_interaction(interaction)
    , m_values(values)
{
    setObjectName(QStringLiteral("Wiz2frm"));
    setWindowTitle(QStringLiteral("テーブルウィザード"));

    auto *grid = new QGridLayout;
    // rows keeps the handles whose state() is read when Next is pressed.
    rows = addTableAttributeRows(this, grid);
    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("次へ-->"));
    connect(Command1, &QPushButton::clicked, this, &Wiz2frm::Command1_Click);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Wiz2frm::Command1_Click()
{
    m_values.TableTag = tableStartTag(rows.state());
    Wiz3frm next(m_values, parentWidget());
    showNextStep(*this, next, m_interaction);
}
