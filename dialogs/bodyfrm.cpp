/*
 * Builds the body attributes dialog: colour rows and a background image on the left, a vertical
 * slider mixer on the right, and OK below. Each row's tick box enables that row's code field and
 * arrow. The arrow copies the mixer's code, without its "#", into that row's field. The mix label
 * is repainted on every slider change, with a text colour picked for contrast. state() reads the
 * controls back by index, which relies on the rows having been built in bodyColorAttributes()
 * order; openBodyAttributes turns the accepted state into a wrap through bodyWrap.
 */
#include "dialogs/bodyfrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"
#include "dialogs/rgbsliderset.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fixed sizes: CodeWidth is the width of each code field, PathWidth the minimum width of the image
// path, and MixWidth by MixHeight the size of the mix label.
constexpr int CodeWidth = 64; // pixels
constexpr int PathWidth = 160;
constexpr int MixWidth = 80;
constexpr int MixHeight = 32;

// Enabled exactly while the box is ticked, also when the tick is set from code.
void followTick(QCheckBox *box, std::initializer_list<QWidget *> dependents)
{
    // The current tick is copied first because toggled fires only on later changes. Without this
    // step the dependents would open enabled while their box opens unticked.
    for (QWidget *w : dependents) {
        w->setEnabled(box->isChecked());
        QObject::connect(box, &QCheckBox::toggled, w, &QWidget::setEnabled);
    }
}

} // namespace

bodyfrm::bodyfrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("bodyfrm"));
    setWindowTitle(QStringLiteral("<body>"));

    auto *columns = new QHBoxLayout;
    columns->addLayout(buildLeftColumn());
    columns->addLayout(buildMixer());
    // OK is made after both columns. Qt's default focus chain follows the order in which widgets
    // are created, so Tab reaches OK last.
    Command2 = plainButton(this, QStringLiteral("Command2"), QStringLiteral("OK"));
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(Command2, 0, Qt::AlignRight);
    // SetFixedSize pins the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// A row per colour: its tick box, then "#", the code and the arrow that takes the mixed
// colour.
QLayout *bodyfrm::buildColorRows(const BodyState &opened)
{
    const QString tooltips[] = {QStringLiteral("(背景色）"), QStringLiteral("(テキスト色）"),
                                QStringLiteral("(リンク色）"), QStringLiteral("(アクティブリンク色）"),
                                QStringLiteral("(使用済みリンク色）")};
    auto *rows = new QGridLayout;
    // There is one pass for each of the five entries in opened.colors. The lists filled below grow
    // in the same order, so index i in chk, bgtxt and Command1 always refers to the same row.
    for (int i = 0; i < int(opened.colors.size()); ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        const QString &attribute = bodyColorAttributes()[size_t(i)];
        auto *box = named(new QCheckBox(attribute, this), QStringLiteral("chk") + index);
        box->setToolTip(tooltips[i]);
        auto *hash = named(new QLabel(QStringLiteral("#"), this), QStringLiteral("Label1") + index);
        auto *field = named(new QLineEdit(opened.colors[size_t(i)].code, this), QStringLiteral("bgtxt") + index);
        field->setFixedWidth(CodeWidth);
        hash->setBuddy(field);
        // "#" alone would not tell the five fields apart.
        field->setAccessibleName(attribute + QStringLiteral(" #"));
        auto *pick = plainButton(this, QStringLiteral("Command1") + index, QStringLiteral("←"));
        // Five arrows alike: the spoken name says which field the mixed colour goes to.
        pick->setAccessibleName(QStringLiteral("← ") + attribute);
        pick->setAccessibleDescription(QStringLiteral("混ぜた色を %1 の欄へ").arg(attribute));
        followTick(box, {field, pick});
        // i is captured by value, so each arrow keeps its own row index after the loop variable is
        // gone.
        connect(pick, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

        // Each colour takes two grid rows. The box spans all three columns on row 2i, and the "#",
        // field and arrow share row 2i+1. For i = 2 these are rows 4 and 5.
        rows->addWidget(box, 2 * i, 0, 1, 3);
        rows->addWidget(hash, 2 * i + 1, 0, Qt::AlignRight);
        rows->addWidget(field, 2 * i + 1, 1);
        rows->addWidget(pick, 2 * i + 1, 2);
        chk << box;
        Label1 << hash;
        bgtxt << field;
        Command1 << pick;
    }
    return rows;
}

// The colour rows, then the background picture.
QLayout *bodyfrm::buildLeftColumn()
{
    // A default BodyState supplies the opening ticks and texts, so every dialog starts from the
    // same defaults.
    const BodyState opened;
    auto *left = new QVBoxLayout;
    left->addLayout(buildColorRows(opened));
    Check1 = named(new QCheckBox(QStringLiteral("背景の画像"), this), QStringLiteral("Check1"));
    Label2 = named(new QLabel(QStringLiteral("パス："), this), QStringLiteral("Label2"));
    Text1 = named(new QLineEdit(opened.imagePath, this), QStringLiteral("Text1"));
    Text1->setMinimumWidth(PathWidth);
    Label2->setBuddy(Text1);
    Text1->setAccessibleName(Label2->text());
    Check2 = named(new QCheckBox(QStringLiteral("ウォーターマーク"), this), QStringLiteral("Check2"));
    // Only Check1 gates other controls here; ticking Check2 enables nothing.
    followTick(Check1, {Text1, Check2});

    auto *path = new QHBoxLayout;
    path->addWidget(Label2);
    path->addWidget(Text1);
    left->addWidget(Check1);
    left->addLayout(path);
    left->addWidget(Check2);
    left->addStretch();
    return left;
}

// The mixed colour over its sliders, and the button that inverts it.
QLayout *bodyfrm::buildMixer()
{
    RgbSliderOptions options;
    options.orientation = Qt::Vertical;
    sliders = new RgbSliderSet(this, options);
    sliders->alllbl->setFixedSize(MixWidth, MixHeight);
    connect(sliders, &RgbSliderSet::changed, this, &bodyfrm::showMixCode);
    Command3 = plainButton(this, QStringLiteral("Command3"), QStringLiteral("反転"));
    connect(Command3, &QPushButton::clicked, sliders, &RgbSliderSet::invert);

    auto *right = new QVBoxLayout;
    right->addWidget(sliders->alllbl, 0, Qt::AlignHCenter);
    right->addLayout(sliders->sliderLayout());
    right->addWidget(Command3);
    return right;
}

// Reads the five rows back by index from chk and bgtxt, in the same order as BodyState.colors.
BodyState bodyfrm::state() const
{
    BodyState s;
    for (size_t i = 0; i < s.colors.size(); ++i)
        s.colors[i] = {chk[int(i)]->isChecked(), bgtxt[int(i)]->text()};
    s.backgroundImage = Check1->isChecked();
    s.imagePath = Text1->text();
    s.watermark = Check2->isChecked();
    return s;
}

void bodyfrm::showMixCode()
{
    QLabel *mix = sliders->alllbl;
    mix->setText(sliders->code());
    QPalette palette = mix->palette();
    // codeTextIsBlack compares the channel sum with 384. For example, 200, 200, 0 sums to 400 and
    // gets black text, while 128 on each channel sums to exactly 384 and gets white.
    palette.setColor(QPalette::WindowText, codeTextIsBlack(sliders->channels()) ? Qt::black : Qt::white);
    mix->setPalette(palette);
}

void bodyfrm::Command1_Click(int index)
{
    // mid(1) drops the code's first character. bodyStartTag writes the "#" back in front of the
    // digits.
    bgtxt[index]->setText(sliders->code().mid(1)); // the field has its own "#" label
}

std::optional<Wrap> openBodyAttributes(const Interaction &interaction, QWidget *parent)
{
    // The dialog lives on the stack for this call only, so each opening starts from the defaults.
    bodyfrm dialog(parent);
    return resultOf(interaction, dialog, bodyWrap);
}
