/*
 * Tests RgbSliderSet, a group of three inverted colour sliders (red, green and blue) with one
 * swatch per channel and a swatch for the mix. Each test builds a Host window around one set,
 * drives the sliders by calling setSliderChannel, clicking the mouse, or calling invert(), and
 * then checks three things: channels(), the emitted changed signal, and the swatch colours. Swatch
 * colours are read from the label palettes. The start end of each bar (left or top) is channel 255
 * and the far end is 0. Trough clicks move a channel by the configured troughStep.
 */
#include "dialogs/rgbsliderset.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(RgbChannels)

namespace {

// Swatches show their colour through the Window role of the label's palette, so every swatch check
// in this file compares that role.
QColor swatchColor(const QLabel *label)
{
    return label->palette().color(QPalette::Window);
}

// A window holding one slider set, laid out as a dialog would.
struct Host {
    // The window is owned here; the set is only created with the window as its parent, so the test
    // keeps a raw pointer to it.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    RgbSliderSet *set;

    explicit Host(const RgbSliderOptions &options)
        : set(new RgbSliderSet(window.get(), options))
    {
        // Installing the set's layout gives the sliders real sizes once shown, which along() needs
        // to place clicks.
        window->setLayout(set->sliderLayout());
    }

    bool show()
    {
        window->show();
        // Mouse clicks only land where intended after the window is exposed, so tests that click
        // verify this first.
        return QTest::qWaitForWindowExposed(window.get());
    }
};

// A point along the slider, a fraction of its length from the start (left or top) end.
QPoint along(const QScrollBar *slider, double fraction)
{
    // For a 200×16 horizontal bar, fraction 0.2 gives (40, 8); for a vertical bar the fraction
    // runs down the height instead.
    if (slider->orientation() == Qt::Horizontal)
        return {int(slider->width() * fraction), slider->height() / 2};
    return {slider->width() / 2, int(slider->height() * fraction)};
}

} // namespace

class TestRgbSliderSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Arrow and trough clicks: towards the start end brightens, towards the far end darkens.
    void clicksMoveTowardsFullIntensityAtStart_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        // troughStep is how far one trough click moves the channel: 1 in the first two rows, 16 in
        // the third.
        QTest::addColumn<int>("troughStep");
        QTest::newRow("horizontal, mixer") << Qt::Horizontal << 1;
        QTest::newRow("vertical, body") << Qt::Vertical << 1;
        QTest::newRow("vertical, gradient") << Qt::Vertical << 16;
    }
    void clicksMoveTowardsFullIntensityAtStart()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, troughStep);
        RgbSliderOptions options;
        options.orientation = orientation;
        options.initial = {128, 128, 128};
        options.troughStep = troughStep;
        Host host(options);
        QVERIFY(host.show());
        QScrollBar *slider = host.set->greenscr;
        // sliderChannel reads the slider as a channel value, so 128 here is the initial green, not
        // the raw slider position.
        QCOMPARE(sliderChannel(slider), 128);

        // Starting from 128, a start-side trough click raises green to 129 with step 1 or to 144
        // with step 16; the far-side click then takes it back to 128.
        QTest::mouseClick(slider, Qt::LeftButton, {}, along(slider, 0.2)); // trough, start side
        QCOMPARE(host.set->channels().green, 128 + troughStep);
        QTest::mouseClick(slider, Qt::LeftButton, {}, along(slider, 0.8)); // trough, far side
        QCOMPARE(host.set->channels().green, 128);
        // Arrows always move by one, whatever troughStep is: 128 → 129, then two far-arrow clicks
        // give 127.
        QTest::mouseClick(slider, Qt::LeftButton, {}, along(slider, 0.01)); // start arrow
        QCOMPARE(host.set->channels().green, 129);
        QTest::mouseClick(slider, Qt::LeftButton, {}, along(slider, 0.99)); // far arrow
        QTest::mouseClick(slider, Qt::LeftButton, {}, along(slider, 0.99));
        QCOMPARE(host.set->channels().green, 127);
        // The green swatch shows its channel alone, with red and blue at zero.
        QCOMPARE(swatchColor(host.set->greenlbl), QColor(0, 127, 0));

        // The ends of the bar are full intensity and nothing.
        setSliderChannel(slider, 255);
        // Channel 255 sits at the slider minimum and channel 0 at the maximum, which is the
        // inversion the clicks above rely on.
        QCOMPARE(slider->value(), slider->minimum());
        setSliderChannel(slider, 0);
        QCOMPARE(slider->value(), slider->maximum());
    }

    void sliderPaintsItsSwatchAndTheMix_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<RgbChannels>("alone");
        QTest::addColumn<RgbChannels>("mix");
        // Each row drops one channel to 5. The mix keeps the other two at the default 255, while
        // that channel's own swatch shows only the 5.
        QTest::newRow("red") << "redscr"
                             << "redlbl" << RgbChannels{5, 0, 0} << RgbChannels{5, 255, 255};
        QTest::newRow("green") << "greenscr"
                               << "greenlbl" << RgbChannels{0, 5, 0} << RgbChannels{255, 5, 255};
        QTest::newRow("blue") << "bluescr"
                              << "bluelbl" << RgbChannels{0, 0, 5} << RgbChannels{255, 255, 5};
    }
    void sliderPaintsItsSwatchAndTheMix()
    {
        QFETCH(QString, slider);
        QFETCH(QString, swatch);
        QFETCH(RgbChannels, alone);
        QFETCH(RgbChannels, mix);
        // Default options start every channel at full intensity, which gives the 255s in the
        // expected mixes.
        Host host({});
        QSignalSpy changed(host.set, &RgbSliderSet::changed);

        // Sliders are looked up by object name, so these rows also check the names redscr,
        // greenscr and bluescr.
        setSliderChannel(host.window->findChild<QScrollBar *>(slider), 5);

        QCOMPARE(host.set->channels(), mix);
        // A single setSliderChannel emits changed exactly once, carrying the whole mix rather than
        // the single channel.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<RgbChannels>(), mix);
        auto *label = host.window->findChild<QLabel *>(swatch);
        QCOMPARE(swatchColor(label), QColor(alone.red, alone.green, alone.blue));
        QCOMPARE(swatchColor(host.set->alllbl), QColor(mix.red, mix.green, mix.blue));
        // The other channels' swatches keep full intensity.
        for (QLabel *other : {host.set->redlbl, host.set->greenlbl, host.set->bluelbl}) {
            // QColor::value() is the largest component, so 255 means the other swatches were not
            // dimmed.
            if (other != label)
                QCOMPARE(swatchColor(other).value(), 255);
        }
    }

    void startsFromGivenColourWithSuffixedNames()
    {
        RgbSliderOptions options;
        options.initial = {0, 0, 0};
        // The suffix is appended to every slider and swatch object name, so two sets can live in
        // one window, for example "redscr(1)".
        options.nameSuffix = QStringLiteral("(1)");
        Host host(options);
        for (const char *name : {"redscr(1)", "greenscr(1)", "bluescr(1)"}) {
            auto *slider = host.window->findChild<QScrollBar *>(QLatin1String(name));
            QVERIFY2(slider, name);
            QCOMPARE(sliderChannel(slider), 0);
        }
        for (const char *name : {"redlbl(1)", "greenlbl(1)", "bluelbl(1)", "alllbl(1)"}) {
            auto *label = host.window->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(label, name);
            QCOMPARE(swatchColor(label), QColor(Qt::black));
        }
        // code() gives the mix as uppercase #RRGGBB.
        QCOMPARE(host.set->code(), QStringLiteral("#000000"));

        // Defaults: full intensity, pure channel swatches, a white mix.
        Host plain({});
        QCOMPARE(plain.set->code(), QStringLiteral("#FFFFFF"));
        QCOMPARE(swatchColor(plain.set->redlbl), QColor(Qt::red));
        QCOMPARE(swatchColor(plain.set->greenlbl), QColor(Qt::green));
        QCOMPARE(swatchColor(plain.set->bluelbl), QColor(Qt::blue));
        QCOMPARE(swatchColor(plain.set->alllbl), QColor(Qt::white));
    }

    void invertGoesGreenRedBlue()
    {
        RgbSliderOptions options;
        options.initial = {255, 200, 0};
        Host host(options);
        QSignalSpy changed(host.set, &RgbSliderSet::changed);

        // invert() replaces each channel c with 255 − c, one channel at a time in the order green,
        // red, blue. For {255, 200, 0} that gives green 55, then red 0, then blue 255.
        host.set->invert();

        // Three emissions, each carrying the mix as it stood after that channel was inverted.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed[0].first().value<RgbChannels>(), (RgbChannels{255, 55, 0}));
        QCOMPARE(changed[1].first().value<RgbChannels>(), (RgbChannels{0, 55, 0}));
        QCOMPARE(changed[2].first().value<RgbChannels>(), (RgbChannels{0, 55, 255}));
        QCOMPARE(sliderChannel(host.set->bluescr), 255);
        QCOMPARE(swatchColor(host.set->alllbl), QColor(0, 55, 255));
    }
};

QTEST_MAIN(TestRgbSliderSet)
#include "tst_rgbsliderset.moc"
