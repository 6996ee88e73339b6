/*
 * Builds the inline frame dialog on one grid: labelled fields for the path and name, a ticked
 * alignment list, then width and height, with the OK button added by rowsAboveOk. The browse
 * button writes the chooser's answer into the path field. state() reads every control into an
 * InlineFrameState, and openInlineFrame hands the dialog with inlineFrameTag to resultOf.
 */
#include "dialogs/iframefrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"
#include "dialogs/rowwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int NumberWidth = 64; // pixels
constexpr int NameWidth = 140;
constexpr int PathWidth = 240;

} // namespace

frmIframe::frmIframe(ChoosePath choosePath, QWidget *parent)
    : QDialog(parent)
    , m_choosePath(std::move(choosePath))
{
    setObjectName(QStringLiteral("frmIframe"));
    setWindowTitle(QStringLiteral("フローティングフレーム"));

    // A default InlineFrameState gives each field its opening text.
    const InlineFrameState opened;
    auto *rows = new QGridLayout;
    auto addLabelled = [this, rows](QLabel *&label, const char *labelName, const QString &caption, QLineEdit *&field,
                                    const char *fieldName, const QString &text, int width) {
        // The row count is read before adding, so each call opens a new grid row with the label in
        // column 0 and the field in column 1.
        const int at = rows->rowCount();
        label = named(new QLabel(caption, this), QLatin1String(labelName));
        field = named(new QLineEdit(text, this), QLatin1String(fieldName));
        field->setFixedWidth(width);
        label->setBuddy(field);
        field->setAccessibleName(caption);
        rows->addWidget(label, at, 0);
        rows->addWidget(field, at, 1, Qt::AlignLeft);
    };

    addLabelled(lblSrc, "lblSrc", QStringLiteral("HTMLファイルのパス"), txtSrc, "txtSrc", opened.src, PathWidth);
    Command2 = plainButton(this, QStringLiteral("Command2"), QStringLiteral("参照"));
    // rowCount() - 1 is the path row just added, so the browse button sits in column 2 beside the
    // path field.
    rows->addWidget(Command2, rows->rowCount() - 1, 2);
    // Whatever the chooser returns replaces the path text; with this dialog as the context object,
    // the connection ends when the dialog is destroyed.
    connect(Command2, &QPushButton::clicked, this, [this] { txtSrc->setText(m_choosePath(this)); });
    addLabelled(lblName, "lblName", QStringLiteral("フレーム名"), txtName, "txtName", opened.name, NameWidth);

    alignRow = tickedList(this, QStringLiteral("chkAlign"), QStringLiteral("文字列の並び方/回り込み"),
                          choiceList(this, QStringLiteral("lstAlign"), inlineFrameAlignItems()));
    const int at = rows->rowCount();
    // Top alignment keeps the check box level with the list's top edge.
    rows->addWidget(alignRow.box, at, 0, Qt::AlignTop);
    rows->addWidget(alignRow.list, at, 1, Qt::AlignLeft | Qt::AlignTop);

    addLabelled(lblWidth, "lblWidth", QStringLiteral("幅"), txtWidth, "txtWidth", opened.width, NumberWidth);
    addLabelled(lblHeight, "lblHeight", QStringLiteral("高さ"), txtHeight, "txtHeight", opened.height, NumberWidth);

    Command1 = rowsAboveOk(this, rows, QStringLiteral("Command1"));
}

InlineFrameState frmIframe::state() const
{
    InlineFrameState s;
    s.src = txtSrc->text();
    s.name = txtName->text();
    s.align = alignRow.state();
    s.width = txtWidth->text();
    s.height = txtHeight->text();
    return s;
}

std::optional<QString> openInlineFrame(const Interaction &interaction, QWidget *parent, ChoosePath choosePath)
{
    frmIframe dialog(std::move(choosePath), parent);
    return resultOf(interaction, dialog, inlineFrameTag);
}
