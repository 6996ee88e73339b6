/*
 * Formats RGB channels as an upper-case "#RRGGBB" code and picks a readable text colour for them.
 */
#include "dialogs/colorcode.h"

#include <algorithm>

QString twoDigitHex(int value)
{
    // Values are clamped first, then padded to two digits: 300 gives "FF", -5 gives "00", and 10
    // gives "0A".
    return QStringLiteral("%1").arg(std::clamp(value, 0, 255), 2, 16, QLatin1Char('0')).toUpper();
}

QString ShowColorCode(const RgbChannels &channels)
{
    return QLatin1Char('#') + twoDigitHex(channels.red) + twoDigitHex(channels.green) + twoDigitHex(channels.blue);
}

bool codeTextIsBlack(const RgbChannels &channels)
{
    return channels.red + channels.green + channels.blue > 384;
}
