/*
 * Builds the fixed-size strip of quick-insert buttons: a two-row grid of single-insert entries,
 * followed by the colour and path buttons. Entry buttons are stored in palette.Command4 at their
 * table index, so Command4 must already be sized past index 23, as BuildTagPalette does before
 * calling this. The indices used here differ from those the palette tabs assign, so no slot is
 * written twice.
 */
#include "tags/tagbars.h"

#include "tags/palettewidgets.h"
#include "tags/tagpalette.h"
#include "tags/tagtables.h"

#include <QFont>
#include <QGridLayout>
#include <QPushButton>

using namespace TagBarMetrics;

void buildTagBars(TagPalette &palette, QWidget *parent)
{
    auto *bars = new QWidget(parent);
    bars->setObjectName(QStringLiteral("TagBars"));
    QFont font = paletteFont();
    // Replaces the size of the shared palette font for the strip; the family stays the same.
    font.setPointSizeF(FontPoints);
    bars->setFont(font);
    auto *grid = new QGridLayout(bars);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(Spacing);

    const auto place = [grid](QPushButton *button, int row, int column) {
        // Overrides the caption-based size that paletteButton set, so every bar button is the same
        // size.
        button->setFixedSize(ButtonWidth, ButtonHeight);
        grid->addWidget(button, row, column);
    };
    const auto entry = [&](int i, int row, int column) {
        const SingleInsertRow &e = singleInsertRows()[i];
        QPushButton *button = paletteButton(bars, QStringLiteral("Command4(%1)").arg(i), e.caption, e.tooltip);
        palette.Command4[i] = button;
        place(button, row, column);
    };

    int column = 0;
    // Row 0 shows these eight entries left to right in columns 0 to 7.
    for (int i : {4, 17, 5, 6, 7, 8, 9, 10})
        entry(i, 0, column++);
    column = 0;
    for (int i : {11, 12, 13, 14, 15, 16, 23})
        entry(i, 1, column++);
    palette.Command24 = paletteButton(bars, QStringLiteral("Command24"), QStringLiteral("#??????"));
    palette.Command37 = paletteButton(bars, QStringLiteral("Command37"), QStringLiteral("パス名"));
    // After the seven entries of row 1, these two take columns 7 and 8.
    for (QPushButton *later : {palette.Command24, palette.Command37}) {
        later->setEnabled(false); // their commands are connected later
        place(later, 1, column++);
    }

    // The strip has a fixed size, whatever the grid would ask for.
    bars->setFixedSize(Width, Height);
    palette.bars = bars;
}
