/*
 * Computes the main window's geometry from the client size and a divider value on a 0 to 25 scale.
 * It also converts twips to pixels at 15 twips per pixel.
 */
#include "app/mainwindowlayout.h"

#include <cmath>
#include <initializer_list>

std::optional<MainWindowLayout> LayoutMainWindow(const MainWindowLayoutInput &in)
{
    const double span = in.clientWidth - in.editorLeft;
    const double v = in.dividerValue;
    MainWindowLayout out;
    // For example, with clientWidth 1000, editorLeft 0 and dividerValue 10, span is 1000, so
    // previewLeft is 440, previewWidth 600 and editorWidth 360.
    out.previewLeft = span * v / 25 + in.editorLeft + 40;
    out.previewWidth = span * (25 - v) / 25;
    out.previewHeight = in.clientHeight - in.previewTop;
    out.editorHeight = in.clientHeight - in.editorTop;
    out.editorWidth = span * v / 25 - 40;
    out.buttonLeft = out.previewLeft;
    out.buttonTop = in.clientHeight - in.buttonHeight;
    out.dividerWidth = in.clientWidth - in.editorLeft + 420;
    out.paletteWidth = in.clientWidth - 80;
    out.dividerHeight = out.editorHeight;
    for (double size : {out.previewWidth, out.previewHeight, out.editorHeight, out.editorWidth, out.dividerWidth,
                        out.paletteWidth, out.dividerHeight}) {
        // For example, dividerValue 0 gives an editorWidth of -40, so no layout is returned.
        if (size < 0)
            return std::nullopt;
    }
    return out;
}

int twipsToPixels(double twips)
{
    return int(std::lround(twips / 15.0));
}
