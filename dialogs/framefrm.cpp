/*
 * Builds the frameset dialog from a default FramesetState, so the opening controls and the type
 * state() returns share one definition. For each of the three frames, makeGroupControls appends
 * the size field, the unit trio, the content field and the browse button to the parallel lists
 * Text1, Option3, Option4, Option5, Text2 and Command2, so position i in every list is frame i.
 * Option5_Toggled relies on that indexing to keep "rest" in one group, and state() reads the
 * controls back by the same index. openFrameset runs the dialog through resultOf and turns an
 * accepted state into markup with framesetText.
 */
#include "dialogs/framefrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Must match the three entries of FramesetState::frames and of titles, since both are indexed by
// the same loop counter.
constexpr int FrameCount = 3;
constexpr int SizeWidth = 48; // pixels
constexpr int ContentWidth = 120;

// indexed("Text1", 2) gives "Text1(2)", the per-frame object names.
QString indexed(const char *family, int index)
{
    return QLatin1String(family) + QStringLiteral("(%1)").arg(index);
}

} // namespace

framefrm::framefrm(ChoosePath choosePath, QWidget *parent)
    : QDialog(parent)
    , m_choosePath(std::move(choosePath))
{
    setObjectName(QStringLiteral("framefrm"));
    setWindowTitle(QStringLiteral("<frame>"));

    // Default-constructed, so rows is true (Option1 checked), the sizes are 50, 25 and 50 percent,
    // and the third frame is unticked.
    const FramesetState opened;
    Frame1 = named(new QGroupBox(QStringLiteral("フレーム"), this), QStringLiteral("Frame1"));
    Option1 = named(new QRadioButton(QStringLiteral("縦に分割"), Frame1), QStringLiteral("Option1"));
    Option2 = named(new QRadioButton(QStringLiteral("横に分割"), Frame1), QStringLiteral("Option2"));
    (opened.rows ? Option1 : Option2)->setChecked(true);
    auto *direction = new QHBoxLayout(Frame1);
    direction->addWidget(Option1);
    direction->addWidget(Option2);

    const QString titles[] = {QStringLiteral("フレーム1"), QStringLiteral("フレーム2"), QStringLiteral("フレーム3")};
    auto *groups = new QHBoxLayout;
    for (int i = 0; i < FrameCount; ++i) {
        const FrameState &frame = opened.frames[size_t(i)];
        auto *group = new QGroupBox(titles[i], this);
        // The first two groups hold their controls directly; the last group becomes Check1 and
        // holds them through an inner panel.
        if (i < FrameCount - 1) {
            Frame2 << named(group, indexed("Frame2", i));
            makeGroupControls(group, i, titles[i], frame);
        } else {
            // The title's check box is the group's own, so disabling the group's controls
            // never takes the tick with them.
            Check1 = named(group, QStringLiteral("Check1"));
            auto *panel = named(new QWidget(group), indexed("Frame2", i));
            Frame2 << panel;
            makeGroupControls(panel, i, titles[i], frame);
            auto *inside = new QVBoxLayout(group);
            inside->setContentsMargins(0, 0, 0, 0);
            inside->addWidget(panel);
            // Checkable must be set first: QGroupBox ignores setChecked while not checkable.
            // Unticked, the box disables its children, so the third frame's panel opens disabled.
            Check1->setCheckable(true);
            Check1->setChecked(opened.third);
        }
        groups->addWidget(group, 0, Qt::AlignTop);
    }

    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 0, Qt::AlignLeft);
    layout->addLayout(groups);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Each call appends to the lists, so calls must run in index order 0, 1, 2 for list positions to
// equal frame numbers.
void framefrm::makeGroupControls(QWidget *group, int index, const QString &title, const FrameState &opened)
{
    auto *size = named(new QLineEdit(opened.size, group), indexed("Text1", index));
    size->setFixedWidth(SizeWidth);
    size->setAccessibleName(title);
    // The trio shares its parent, so Qt's auto-exclusivity keeps one unit per frame without
    // reaching into the other groups.
    auto *percent = named(new QRadioButton(QStringLiteral("パーセント"), group), indexed("Option3", index));
    auto *pixels = named(new QRadioButton(QStringLiteral("ピクセル"), group), indexed("Option4", index));
    auto *rest = named(new QRadioButton(QStringLiteral("残り全部"), group), indexed("Option5", index));
    switch (opened.unit) {
    case FrameSizeUnit::Percent:
        percent->setChecked(true);
        break;
    case FrameSizeUnit::Pixels:
        pixels->setChecked(true);
        break;
    case FrameSizeUnit::Rest:
        rest->setChecked(true);
        break;
    }
    // toggled, not clicked: arrow keys and code choose it too.
    connect(rest, &QRadioButton::toggled, this, [this, index](bool on) { Option5_Toggled(index, on); });

    auto *label = new QLabel(QStringLiteral("コンテンツ："), group);
    auto *content = named(new QLineEdit(opened.content, group), indexed("Text2", index));
    content->setMinimumWidth(ContentWidth);
    label->setBuddy(content);
    // Each frame has one; the name says whose it is.
    content->setAccessibleName(QStringLiteral("%1のコンテンツ").arg(title));
    auto *browse = plainButton(group, indexed("Command2", index), QStringLiteral("参照"));
    // Capturing content ties each browse button to its own frame's field.
    connect(browse, &QPushButton::clicked, this, [this, content] { content->setText(m_choosePath(this)); });

    auto *grid = new QGridLayout(group);
    grid->addWidget(size, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(percent, 1, 0, 1, 2);
    grid->addWidget(pixels, 2, 0, 1, 2);
    grid->addWidget(rest, 3, 0, 1, 2);
    grid->addWidget(label, 4, 0, 1, 2);
    grid->addWidget(content, 5, 0);
    grid->addWidget(browse, 5, 1);

    Text1 << size;
    Option3 << percent;
    Option4 << pixels;
    Option5 << rest;
    Text2 << content;
    Command2 << browse;
}

// Example: frame 0 holds "rest" and the user picks it in frame 2; Option4[0] becomes checked,
// which unchecks Option5[0] through exclusivity. That second toggle arrives with on false and
// returns here, and Text1[0] keeps its number.
void framefrm::Option5_Toggled(int index, bool on)
{
    if (!on)
        return;
    for (int c = 0; c < Option5.size(); ++c) {
        if (c != index && Option5[c]->isChecked())
            Option4[c]->setChecked(true);
    }
}

FramesetState framefrm::state() const
{
    FramesetState s;
    s.rows = Option1->isChecked();
    for (int i = 0; i < FrameCount; ++i) {
        FrameState &frame = s.frames[size_t(i)];
        frame.size = Text1[i]->text();
        // Rest is tested first, then pixels; anything else counts as percent.
        frame.unit = Option5[i]->isChecked()   ? FrameSizeUnit::Rest
                     : Option4[i]->isChecked() ? FrameSizeUnit::Pixels
                                               : FrameSizeUnit::Percent;
        frame.content = Text2[i]->text();
    }
    // The third frame's values are always read; framesetText decides from third whether they
    // count.
    s.third = Check1->isChecked();
    return s;
}

// The dialog lives on the stack; framesetText runs only when resultOf reports OK.
std::optional<QString> openFrameset(const Interaction &interaction, QWidget *parent, ChoosePath choosePath)
{
    framefrm dialog(std::move(choosePath), parent);
    return resultOf(interaction, dialog, framesetText);
}
