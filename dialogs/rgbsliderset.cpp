#include "dialogs/rgbsliderset.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int SwatchSize = 17; // pixels
constexpr int SliderLength = 200;

// The toolkit's scroll bars turn Left and Right round (their controls are inverted for the
// wheel's sake), so Right would move the thumb left; here the arrows move it the way they
// point. Up, Down, Page Up and Page Down already do.
class ChannelBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool across = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
        if (across)
            setInvertedControls(false);
        QScrollBar::keyPressEvent(event);
        if (across)
            setInvertedControls(true);
    }
};

QScrollBar *channelSlider(QWidget *parent, const QString &name, const QString &spokenName, Qt::Orientation orientation,
                          int channel, int troughStep)
{
    auto *slider = new ChannelBar(orientation, parent);
    slider->setObjectName(name);
    slider->setAccessibleName(spokenName);
    // A scroll bar takes no focus by default; these set a value, so the keyboard needs them.
    slider->setFocusPolicy(Qt::StrongFocus);
    // Scroll bars grow to the right and down, so the position counts the steps away
    // from full intensity. (An inverted appearance would send arrow and trough clicks the
    // wrong way.)
    slider->setRange(0, 255);
    slider->setSingleStep(1);
    slider->setPageStep(troughStep);
    setSliderChannel(slider, channel);
    // valueChanged then also fires while the thumb is dragged, so the swatches follow it.
    slider->setTracking(true);
    if (orientation == Qt::Horizontal)
        slider->setMinimumWidth(SliderLength);
    else
        slider->setMinimumHeight(SliderLength);
    return slider;
}

QLabel *swatchLabel(QWidget *parent, const QString &name, const QString &spokenName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleName(spokenName);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    label->setMinimumSize(SwatchSize, SwatchSize);
    return label;
}

} // namespace

int sliderChannel(const QScrollBar *slider)
{
    return 255 - slider->value();
}

void setSliderChannel(QScrollBar *slider, int channel)
{
    slider->setValue(255 - channel);
}

void paintSwatch(QLabel *swatch, const RgbChannels &channels)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor(std::clamp(channels.red, 0, 255), std::clamp(channels.green, 0, 255),
                                              std::clamp(channels.blue, 0, 255)));
    swatch->setPalette(palette);
}

RgbSliderSet::RgbSliderSet(QWidget *parent, const RgbSliderOptions &options)
    : QObject(parent)
    , m_orientation(options.orientation)
    , m_channels(options.initial)
{
    const QString &suffix = options.nameSuffix;
    const auto spoken = [&options](const QString &name) { return name + options.spokenSuffix; };
    redscr = channelSlider(parent, QStringLiteral("redscr") + suffix, spoken(QStringLiteral("赤")), m_orientation,
                           m_channels.red, options.troughStep);
    greenscr = channelSlider(parent, QStringLiteral("greenscr") + suffix, spoken(QStringLiteral("緑")), m_orientation,
                             m_channels.green, options.troughStep);
    bluescr = channelSlider(parent, QStringLiteral("bluescr") + suffix, spoken(QStringLiteral("青")), m_orientation,
                            m_channels.blue, options.troughStep);
    redlbl = swatchLabel(parent, QStringLiteral("redlbl") + suffix, spoken(QStringLiteral("赤の見本")));
    greenlbl = swatchLabel(parent, QStringLiteral("greenlbl") + suffix, spoken(QStringLiteral("緑の見本")));
    bluelbl = swatchLabel(parent, QStringLiteral("bluelbl") + suffix, spoken(QStringLiteral("青の見本")));
    alllbl = swatchLabel(parent, QStringLiteral("alllbl") + suffix, spoken(QStringLiteral("混ぜた色")));
    alllbl->setAlignment(Qt::AlignCenter);

    paintSwatch(redlbl, {m_channels.red, 0, 0});
    paintSwatch(greenlbl, {0, m_channels.green, 0});
    paintSwatch(bluelbl, {0, 0, m_channels.blue});
    paintSwatch(alllbl, m_channels);
    alllbl->setAccessibleDescription(code());

    connect(redscr, &QScrollBar::valueChanged, this, [this] { sliderMoved(redscr, redlbl, &RgbChannels::red); });
    connect(greenscr, &QScrollBar::valueChanged, this,
            [this] { sliderMoved(greenscr, greenlbl, &RgbChannels::green); });
    connect(bluescr, &QScrollBar::valueChanged, this, [this] { sliderMoved(bluescr, bluelbl, &RgbChannels::blue); });
}

void RgbSliderSet::sliderMoved(QScrollBar *slider, QLabel *swatch, int RgbChannels::*channel)
{
    m_channels.*channel = sliderChannel(slider);
    RgbChannels alone{0, 0, 0};
    alone.*channel = m_channels.*channel;
    paintSwatch(swatch, alone);
    paintSwatch(alllbl, m_channels);
    alllbl->setAccessibleDescription(code());
    Q_EMIT changed(m_channels);
}

void RgbSliderSet::invert()
{
    for (QScrollBar *slider : {greenscr, redscr, bluescr})
        setSliderChannel(slider, 255 - sliderChannel(slider));
}

QGridLayout *RgbSliderSet::sliderLayout() const
{
    auto *grid = new QGridLayout;
    QScrollBar *sliders[] = {redscr, greenscr, bluescr};
    QLabel *swatches[] = {redlbl, greenlbl, bluelbl};
    for (int i = 0; i < 3; ++i) {
        QScrollBar *slider = sliders[i];
        if (m_orientation == Qt::Horizontal) {
            grid->addWidget(swatches[i], i, 0);
            grid->addWidget(slider, i, 1);
        } else {
            grid->addWidget(swatches[i], 0, i, Qt::AlignHCenter);
            grid->addWidget(slider, 1, i, Qt::AlignHCenter);
        }
    }
    return grid;
}
