/*
 * Builds the horizontal rule dialog as a two-column grid: ticked rows with their tick box on the
 * left and the value control on the right, each followed by a separator line, then the no-shade
 * box. rowsAboveOk adds OK beneath. The row objects sizeRow, widthRow and alignRow are kept as
 * members and each reports its own state. state() gathers these with the unit choice and Check3
 * into a HorizontalRuleState, and openHorizontalRule passes an accepted one to horizontalRuleTag.
 */
#include "dialogs/hrfrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"
#include "dialogs/rowwidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int ValueWidth = 48; // pixels

} // namespace

hrfrm::hrfrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("hrfrm"));
    setWindowTitle(QStringLiteral("<HR>"));

    // The default state's size and width texts are dereferenced below, so these defaults must hold
    // a value.
    const HorizontalRuleState opened;
    auto *rows = new QGridLayout;
    // Each new row is placed at rowCount, below everything added so far, so rows appear in call
    // order.
    auto addRow = [rows](const TickedRow &row, QLayout *extra = nullptr) {
        const int at = rows->rowCount();
        rows->addWidget(row.box, at, 0, Qt::AlignTop);
        auto *value = new QHBoxLayout;
        value->addWidget(row.control(), 0, Qt::AlignTop);
        // Only the width row passes extra: the pixel/ratio pair next to its field.
        if (extra)
            value->addLayout(extra);
        // The stretch keeps the value controls packed to the left.
        value->addStretch();
        rows->addLayout(value, at, 1);
    };
    auto addLine = [this, rows](const QString &name) {
        QFrame *frame = line(this, name);
        // The separator spans both columns.
        rows->addWidget(frame, rows->rowCount(), 0, 1, 2);
        return frame;
    };

    sizeRow = tickedField(this, QStringLiteral("Check1"), QStringLiteral("size（ピクセル値）="),
                          QStringLiteral("Text1"), *opened.size.text);
    sizeRow.field->setFixedWidth(ValueWidth);
    addRow(sizeRow);
    Line1 = addLine(QStringLiteral("Line1"));

    widthRow = tickedField(this, QStringLiteral("Check2"), QStringLiteral("width="), QStringLiteral("Text2"),
                           *opened.width.text);
    widthRow.field->setFixedWidth(ValueWidth);
    Option1 = named(new QRadioButton(QStringLiteral("ピクセル値"), this), QStringLiteral("Option1"));
    Option2 = named(new QRadioButton(QStringLiteral("割合"), this), QStringLiteral("Option2"));
    QRadioButton *chosen = opened.pixels ? Option1 : Option2;
    chosen->setChecked(true);
    // Tab stops once in the pair, at the chosen one; the arrow keys choose. The toolkit
    // keeps this up as the choice changes, but not for a choice made before any focus.
    for (QRadioButton *option : {Option1, Option2})
        option->setFocusPolicy(option == chosen ? Qt::StrongFocus : Qt::ClickFocus);
    auto *units = new QVBoxLayout;
    units->addWidget(Option1);
    units->addWidget(Option2);
    addRow(widthRow, units);
    Line2 = addLine(QStringLiteral("Line2"));

    // The alignment choices come from horizontalRuleAlignItems.
    alignRow = tickedList(this, QStringLiteral("Check4"), QStringLiteral("場所を指定"),
                          plainList(this, QStringLiteral("List1"), horizontalRuleAlignItems()));
    addRow(alignRow);
    Line3 = addLine(QStringLiteral("Line3"));

    Check3 = named(new QCheckBox(QStringLiteral("影なし（塗りつぶし）"), this), QStringLiteral("Check3"));
    rows->addWidget(Check3, rows->rowCount(), 0, 1, 2);
    Line4 = addLine(QStringLiteral("Line4"));

    // Also installs the dialog's layout, so it must come after every row is added.
    Command1 = rowsAboveOk(this, rows, QStringLiteral("Command1"));
}

HorizontalRuleState hrfrm::state() const
{
    HorizontalRuleState s;
    s.size = sizeRow.state();
    s.width = widthRow.state();
    // The unit is read whether or not the width row is ticked.
    s.pixels = Option1->isChecked();
    s.align = alignRow.state();
    s.noshade = Check3->isChecked();
    return s;
}

std::optional<QString> openHorizontalRule(const Interaction &interaction, QWidget *parent)
{
    hrfrm dialog(parent);
    return resultOf(interaction, dialog, horizontalRuleTag);
}
