/*
 * Builds the colour mixer around an RgbSliderSet, copying its sliders and labels into members of
 * its own. A button's caption follows the mixed code; clicking it stores that code and accepts the
 * dialog. openColorMixer then returns the stored code.
 */
#include "dialogs/colorfrm.h"

#include "dialogs/rgbsliderset.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

colorFrm::colorFrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("colorFrm"));
    setWindowTitle(QStringLiteral("color"));

    sliders = new RgbSliderSet(this);
    redscr = sliders->redscr;
    greenscr = sliders->greenscr;
    bluescr = sliders->bluescr;
    redlbl = sliders->redlbl;
    greenlbl = sliders->greenlbl;
    bluelbl = sliders->bluelbl;
    alllbl = sliders->alllbl;
    alllbl->setFixedSize(80, 51);

    Command1 = new QPushButton(sliders->code(), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFixedWidth(80);
    connect(Command1, &QPushButton::clicked, this, &colorFrm::Command1_Click);
    // Updates the caption on every slider change, so the button always shows the code that a click
    // will confirm.
    connect(sliders, &RgbSliderSet::changed, this, [this] { Command1->setText(sliders->code()); });

    auto *mix = new QVBoxLayout;
    mix->addWidget(alllbl);
    mix->addWidget(Command1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(mix);
    layout->addLayout(sliders->sliderLayout());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Reading order: the code button sits left of the blue slider, in its row.
    setTabOrder(redscr, greenscr);
    setTabOrder(greenscr, Command1);
    setTabOrder(Command1, bluescr);
}

void colorFrm::Command1_Click()
{
    m_chosenColor = sliders->code(); // what the caption shows
    accept();
}

std::optional<QString> openColorMixer(const Interaction &interaction, QWidget *parent)
{
    colorFrm dialog(parent);
    // Any result other than Accepted, such as closing with the close box, yields nothing.
    if (interaction.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenColor();
}
