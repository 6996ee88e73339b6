#include "dialogs/gradfrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"
#include "dialogs/rgbsliderset.h"
#include "platform/sourceeditor.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr double OpeningPointSize = 22;
constexpr double TypedPointSize = 21.75;
constexpr int TextWidth = 320; // pixels
constexpr int TextHeight = 60;
constexpr int MixWidth = 80;
constexpr int MixHeight = 30;

QFont gothicFont()
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(OpeningPointSize);
    return font;
}

} // namespace

frmGrad::frmGrad(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGrad"));
    setWindowTitle(QStringLiteral("Form2"));
    const GradientState opening;

    QLayout *text = buildTextColumn(opening);
    Label2 = named(new QLabel(QStringLiteral("←文字の先頭の色を指定して下さい"), this), QStringLiteral("Label2"));
    Label3 = named(new QLabel(QStringLiteral("文字の末尾の色を指定して下さい→"), this), QStringLiteral("Label3"));
    auto *grid = new QGridLayout;
    grid->addLayout(buildColorBlock(0, opening.start, QStringLiteral("（文字の先頭）")), 0, 0, 2, 1);
    grid->addWidget(Label2, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addLayout(text, 0, 2, 2, 1);
    grid->addWidget(Label3, 1, 3, Qt::AlignRight | Qt::AlignVCenter);
    grid->addLayout(buildColorBlock(1, opening.end, QStringLiteral("（文字の末尾）")), 0, 4, 2, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Reading order: the start colour on the left, the text and its buttons in the middle,
    // the end colour on the right. The text box still has the focus as the dialog opens.
    tabOrder({sliders[0]->redscr, sliders[0]->greenscr, sliders[0]->bluescr, Command3[0], Text1, Command1, Command2,
              sliders[1]->redscr, sliders[1]->greenscr, sliders[1]->bluescr, Command3[1]});
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &frmGrad::paintPreview);
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the opening text went in, so that text keeps its 22 points.
    connect(Text1, &SourceEditor::changed, this, &frmGrad::keepTextSize);

    paintPreview();
}

// The text to colour with its preview button, and OK at the foot.
QLayout *frmGrad::buildTextColumn(const GradientState &opening)
{
    Label1 = named(new QLabel(QStringLiteral("グラデーションさせる文字列を指定して下さい↓"), this),
                   QStringLiteral("Label1"));
    Text1 = named(new SourceEditor(this), QStringLiteral("Text1"));
    Text1->setFont(gothicFont());
    Text1->setText(opening.text);
    Text1->setFixedSize(TextWidth, TextHeight);
    // Tab moves on, as in any other dialog field; a tab in the text would get its own colour.
    Text1->setTabChangesFocus(true);
    Text1->setAccessibleName(Label1->text());
    Label1->setBuddy(Text1);
    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("プレビュー"));
    Command2 = plainButton(this, QStringLiteral("Command2"), QStringLiteral("OK"));

    auto *top = new QVBoxLayout;
    top->addWidget(Label1, 0, Qt::AlignHCenter);
    top->addWidget(Text1, 0, Qt::AlignHCenter);
    top->addWidget(Command1, 0, Qt::AlignHCenter);
    top->addStretch();
    top->addWidget(Command2, 0, Qt::AlignHCenter);
    return top;
}

// One end's colour: the mixed colour over its sliders and the button that inverts it.
QLayout *frmGrad::buildColorBlock(int k, const RgbChannels &initial, const QString &spokenSuffix)
{
    const QString suffix = QStringLiteral("(%1)").arg(k);
    RgbSliderOptions options;
    options.orientation = Qt::Vertical;
    options.initial = initial;
    options.troughStep = 16;
    options.nameSuffix = suffix;
    options.spokenSuffix = spokenSuffix;
    RgbSliderSet *set = sliders[size_t(k)] = new RgbSliderSet(this, options);
    alllbl[size_t(k)] = set->alllbl;
    set->alllbl->setFixedSize(MixWidth, MixHeight);
    Command3[size_t(k)] = plainButton(this, QStringLiteral("Command3") + suffix, QStringLiteral("反転"));
    Command3[size_t(k)]->setAccessibleName(QStringLiteral("反転") + spokenSuffix);
    showCode(k);
    // The sliders only show the colour; the preview waits for "プレビュー".
    connect(set, &RgbSliderSet::changed, this, [this, k] { showCode(k); });
    connect(Command3[size_t(k)], &QPushButton::clicked, set, &RgbSliderSet::invert);

    auto *block = new QVBoxLayout;
    block->addWidget(set->alllbl, 0, Qt::AlignHCenter);
    block->addLayout(set->sliderLayout());
    block->addWidget(Command3[size_t(k)], 0, Qt::AlignHCenter);
    return block;
}

GradientState frmGrad::state() const
{
    return {Text1->text(), sliders[0]->channels(), sliders[1]->channels()};
}

void frmGrad::showCode(int k)
{
    QLabel *mix = alllbl[size_t(k)];
    const RgbChannels channels = sliders[size_t(k)]->channels();
    mix->setText(sliders[size_t(k)]->code());
    QPalette palette = mix->palette();
    palette.setColor(QPalette::WindowText, codeTextIsBlack(channels) ? Qt::black : Qt::white);
    mix->setPalette(palette);
}

void frmGrad::paintPreview()
{
    const GradientState now = state();
    const QList<GradientCharacter> characters = gradientCharacters(now.text);
    const qsizetype last = characters.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        Text1->setSelStart(int(characters.at(i).start));
        Text1->setSelLength(int(characters.at(i).length));
        Text1->setSelColor(editorColor(gradientColor(now, last, i)));
    }
    // A lone character stays selected; a longer text gets the caret after it.
    if (last > 0)
        Text1->setSelStart(int(now.text.size()));
}

// A change of format is no change of text, so this cannot call itself again.
void frmGrad::keepTextSize()
{
    const int caret = Text1->selStart();
    Text1->setSelStart(0);
    Text1->setSelLength(int(Text1->text().size()));
    Text1->setSelFontSize(TypedPointSize);
    Text1->setSelStart(caret);
}

std::optional<QString> openGradientText(const Interaction &interaction, QWidget *parent)
{
    frmGrad dialog(parent);
    const std::optional<QString> html = resultOf(interaction, dialog, gradientHtml);
    if (!html || html->isEmpty())
        return std::nullopt;
    return html;
}
