/*
 * Builds the marquee dialog on one two-column grid: three ticked lists, then ticked fields in
 * three groups separated by rules, with OK added by rowsAboveOk. Local helpers create, name, size
 * and place each row at the grid's next free row, so the call order is the row order on screen.
 * state() reads every row into a MarqueeState, and openMarquee hands the dialog and marqueeWrap to
 * resultOf.
 */
#include "dialogs/marqueefrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"
#include "dialogs/rowwidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ValueWidth = 64; // pixels

} // namespace

Marqueefrm::Marqueefrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Marqueefrm"));
    setWindowTitle(QStringLiteral("marquee"));

    // A default MarqueeState gives each ticked field its opening text; an unset one becomes an
    // empty field.
    const MarqueeState opened;
    auto *rows = new QGridLayout;
    // Puts a row's box and control side by side on a new row, top-aligned so they line up, and
    // returns the row so it can be stored as a member.
    auto place = [rows](const TickedRow &row) {
        const int at = rows->rowCount();
        rows->addWidget(row.box, at, 0, Qt::AlignTop);
        rows->addWidget(row.control(), at, 1, Qt::AlignLeft | Qt::AlignTop);
        return row;
    };
    auto addList = [this, place](const char *boxName, const QString &caption, const char *listName,
                                 const QStringList &items) {
        return place(
            tickedList(this, QLatin1String(boxName), caption, choiceList(this, QLatin1String(listName), items)));
    };
    auto addField = [this, place](const char *boxName, const QString &caption, const char *fieldName,
                                  const TickedText &text) {
        TickedRow row =
            tickedField(this, QLatin1String(boxName), caption, QLatin1String(fieldName), text.text.value_or(QString()));
        // Every ticked field here shares the 64-pixel value width.
        row.field->setFixedWidth(ValueWidth);
        return place(row);
    };
    auto addLine = [this, rows](const char *name) {
        QFrame *frame = line(this, QLatin1String(name));
        // Each rule spans both columns on a row of its own.
        rows->addWidget(frame, rows->rowCount(), 0, 1, 2);
        return frame;
    };

    // The three lists take their items from marqueeAlignItems, marqueeBehaviorItems and
    // marqueeDirectionItems, in the order those return.
    alignRow = addList("chkAlign", QStringLiteral("スクロールテキストの垂直位置"), "lstAlign", marqueeAlignItems());
    behaviorRow = addList("chkBehavior", QStringLiteral("スクロール方法"), "lstBehavior", marqueeBehaviorItems());
    directionRow = addList("chkDirection", QStringLiteral("スクロール方向"), "lstDirection", marqueeDirectionItems());
    Line1 = addLine("Line1");
    heightRow = addField("chkHeight", QStringLiteral("マーキーエリアの高さ"), "txtHeight", opened.height);
    widthRow = addField("chkWidth", QStringLiteral("マーキーエリアの幅"), "txtWidth", opened.width);
    Line2 = addLine("Line2");
    hspaceRow = addField("chkHspace", QStringLiteral("マーキーエリアの左右余白"), "txtHspace", opened.hspace);
    vspaceRow = addField("chkVspace", QStringLiteral("マーキーエリアの上下余白"), "txtVspace", opened.vspace);
    Line3 = addLine("Line3");
    loopRow = addField("chkLoop", QStringLiteral("スクロールの回数"), "txtLoop", opened.loop);
    scrollamountRow =
        addField("chkScrollamount", QStringLiteral("文字列が進むピクセル数"), "txtScrollamount", opened.scrollamount);
    scrolldelayRow =
        addField("chkScrolldelay", QStringLiteral("スクロール再描画間隔"), "txtScrolldelay", opened.scrolldelay);
    Line4 = addLine("Line4");

    cmdOK = rowsAboveOk(this, rows, QStringLiteral("cmdOK"));
}

MarqueeState Marqueefrm::state() const
{
    MarqueeState s;
    s.align = alignRow.state();
    s.behavior = behaviorRow.state();
    s.direction = directionRow.state();
    s.height = heightRow.state();
    s.width = widthRow.state();
    s.hspace = hspaceRow.state();
    s.vspace = vspaceRow.state();
    s.loop = loopRow.state();
    s.scrollamount = scrollamountRow.state();
    s.scrolldelay = scrolldelayRow.state();
    return s;
}

std::optional<Wrap> openMarquee(const Interaction &interaction, QWidget *parent)
{
    // The dialog lives on the stack for this call only.
    Marqueefrm dialog(parent);
    return resultOf(interaction, dialog, marqueeWrap);
}
