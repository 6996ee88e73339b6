/*
 * Holds the options dialog's value rules: formatting the size label, choosing the counter's first
 * value, and turning the radio choice into an undo mode.
 */
#include "app/optionvalue.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QString fontSizeCaption(double points)
{
    // Rounded on the shortest decimal form, so 9.12345 gives 9.1235 although the binary
    // value lies just below the half.
    const QString shortest = QString::number(std::abs(points), 'f', QLocale::FloatingPointShortest);
    const qsizetype dot = shortest.indexOf(u'.');
    const QString whole = dot < 0 ? shortest : shortest.left(dot);
    QString fraction = dot < 0 ? QString() : shortest.mid(dot + 1);
    // For 9.12345, whole is "9" and fraction "12345": 9*10000+1234 gives 91234, and the fifth
    // digit '5' raises it to 91235, shown as "9.1235". A value of 9.5 pads to "5000" and shows as
    // "9.5".
    qint64 tenThousandths = whole.toLongLong() * 10000 + fraction.left(4).leftJustified(4, u'0').toLongLong();
    if (fraction.size() > 4 && fraction.at(4) >= u'5')
        ++tenThousandths;
    QString number = QString::number(tenThousandths / 10000);
    fraction = QString::number(tenThousandths % 10000).rightJustified(4, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        number += u'.' + fraction;
    // The sign is added only after rounding, so -0.00001 rounds to zero and shows as "0", not
    // "-0".
    if (points < 0 && tenThousandths != 0)
        number.prepend(u'-');
    return QStringLiteral("フォントサイズ=") + number;
}

int fontSizeCounter(double points)
{
    // The value is truncated and then held to the range: 9.75 gives 9, 3.5 gives 8 and 100 gives
    // 72.
    return std::clamp(int(std::trunc(points)), smallestFontPoints, largestFontPoints);
}

UndoMode chosenUndoMode(const OptionState &state, UndoMode currentMode)
{
    // Option1 to Option3 stand in the modes' order.
    return state.undoOption >= 0 && state.undoOption <= 2 ? UndoMode(state.undoOption) : currentMode;
}
