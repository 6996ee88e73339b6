/*
 * Builds the layer dialog on one three-column grid: two labelled distance fields, a note, four
 * ticked fields, the colour button beside the last of them, a second note and then OK. Local
 * helpers create, name, size and place each row at the grid's next free row, so the call order is
 * the row order. state() reads the fields and rows into a LayerState, and openLayer hands the
 * dialog and layerWrap to resultOf.
 */
#include "dialogs/layerfrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace {

constexpr int NumberWidth = 64; // pixels
constexpr int PathWidth = 200;

} // namespace

frmLay::frmLay(ChooseColor chooseColor, QWidget *parent)
    : QDialog(parent)
    , m_chooseColor(std::move(chooseColor))
{
    setObjectName(QStringLiteral("frmLay"));
    setWindowTitle(QStringLiteral("<layer>"));

    // A default LayerState supplies each field's opening text.
    const LayerState opened;
    auto *rows = new QGridLayout;
    auto addLabelled = [this, rows](const QString &labelName, const QString &caption, const QString &fieldName,
                                    const QString &text) {
        const int at = rows->rowCount();
        auto *label = named(new QLabel(caption, this), labelName);
        auto *field = named(new QLineEdit(text, this), fieldName);
        // Both labelled fields get the number width.
        field->setFixedWidth(NumberWidth);
        label->setBuddy(field);
        field->setAccessibleName(caption);
        rows->addWidget(label, at, 0);
        rows->addWidget(field, at, 1, Qt::AlignLeft);
        return std::pair{label, field};
    };
    auto addNote = [this, rows](const QString &name, const QString &text) {
        auto *note = named(new QLabel(text, this), name);
        note->setWordWrap(true);
        // Notes span all three columns and wrap, so a long sentence does not widen the field
        // column.
        rows->addWidget(note, rows->rowCount(), 0, 1, 3);
        return note;
    };
    auto addTicked = [this, rows](const QString &boxName, const QString &caption, const QString &fieldName,
                                  const TickedText &text, int fieldWidth) {
        const int at = rows->rowCount();
        // An unset text becomes an empty field; each caller chooses the field's width.
        TickedRow row = tickedField(this, boxName, caption, fieldName, text.text.value_or(QString()));
        row.field->setFixedWidth(fieldWidth);
        rows->addWidget(row.box, at, 0);
        rows->addWidget(row.field, at, 1, Qt::AlignLeft);
        return row;
    };

    std::tie(Label1, Text1) =
        addLabelled(QStringLiteral("Label1"), QStringLiteral("左端からの距離"), QStringLiteral("Text1"), opened.left);
    std::tie(Label2, Text2) =
        addLabelled(QStringLiteral("Label2"), QStringLiteral("上端からの距離"), QStringLiteral("Text2"), opened.top);
    Label3 = addNote(QStringLiteral("Label3"), QStringLiteral("上位レイヤーがある場合にはそこからの距離になります。"));
    widthRow = addTicked(QStringLiteral("chkWidth"), QStringLiteral("幅"), QStringLiteral("txtWidth"), opened.width,
                         NumberWidth);
    heightRow = addTicked(QStringLiteral("chkHeight"), QStringLiteral("高さ"), QStringLiteral("txtHeight"),
                          opened.height, NumberWidth);
    backgroundRow = addTicked(QStringLiteral("Check1"), QStringLiteral("背景の画像パス"), QStringLiteral("Text3"),
                              opened.background, PathWidth);
    bgcolorRow = addTicked(QStringLiteral("Check2"), QStringLiteral("背景色"), QStringLiteral("Text4"), opened.bgcolor,
                           NumberWidth);
    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("参照"));
    // The colour button goes in column 2 of rowCount() - 1, the background colour row just added,
    // so this must follow that addTicked call.
    rows->addWidget(Command1, rows->rowCount() - 1, 2);
    // The mixer's return value replaces the colour field's text; the box's tick is left as it is.
    connect(Command1, &QPushButton::clicked, this, [this] { bgcolorRow.field->setText(m_chooseColor(this)); });
    Label4 = addNote(QStringLiteral("Label4"),
                     QStringLiteral("レイヤー機能に対応しているブラウザは、今のところNetscapeNavigatorのみです。"));

    // Here the OK button is Command2, since Command1 is already the colour button.
    Command2 = rowsAboveOk(this, rows, QStringLiteral("Command2"));
}

LayerState frmLay::state() const
{
    LayerState s;
    s.left = Text1->text();
    s.top = Text2->text();
    s.width = widthRow.state();
    s.height = heightRow.state();
    s.background = backgroundRow.state();
    s.bgcolor = bgcolorRow.state();
    return s;
}

std::optional<Wrap> openLayer(const Interaction &interaction, QWidget *parent, ChooseColor chooseColor)
{
    // The dialog lives on the stack for this call only.
    frmLay dialog(std::move(chooseColor), parent);
    return resultOf(interaction, dialog, layerWrap);
}
