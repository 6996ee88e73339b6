/*
 * Splits a text into gradient characters, interpolates each character's colour between the start
 * and end colours, and writes each character as its own font element. The dialog's preview and
 * gradientHtml share gradientCharacters and gradientColor, so the colours shown match those
 * written.
 */
#include "dialogs/gradvalue.h"

#include <cmath>

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar(QChar::ParagraphSeparator);
}

QString fontElement(const RgbChannels &color, const QString &character)
{
    return QStringLiteral("<font color=") + ShowColorCode(color) + u'>' + character + QStringLiteral("</font>");
}

} // namespace

QList<GradientCharacter> gradientCharacters(const QString &text)
{
    QList<GradientCharacter> characters;
    const qsizetype size = text.size();
    // length is 2 for CR LF and for a valid surrogate pair, so i always lands on the next
    // character's first unit.
    for (qsizetype i = 0; i < size;) {
        const QChar c = text.at(i);
        qsizetype length = 1;
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            length = 2;
        else if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate())
            length = 2;
        characters.append({i, length, isLineBreak(c)});
        i += length;
    }
    return characters;
}

// Example: start 0, end 255, last 3, index 1 gives 255 / 3 * 1 + 0 = 85.
int gradientChannel(int start, int end, qsizetype last, qsizetype index)
{
    const double value = double(end - start) / double(last) * double(index) + start;
    // The default rounding mode sends halves to the even neighbour: 127.5 gives 128.
    return int(std::nearbyint(value));
}

RgbChannels gradientColor(const GradientState &state, qsizetype last, qsizetype index)
{
    // Guards the division in gradientChannel: a single character (last 0) takes the start colour.
    if (last < 1)
        return state.start;
    return {gradientChannel(state.start.red, state.end.red, last, index),
            gradientChannel(state.start.green, state.end.green, last, index),
            gradientChannel(state.start.blue, state.end.blue, last, index)};
}

int editorColor(const RgbChannels &channels)
{
    // Example: (255, 0, 0) gives 255 and (0, 0, 255) gives 16711680.
    return channels.red + 256 * channels.green + 65536 * channels.blue;
}

QString gradientHtml(const GradientState &state)
{
    const QList<GradientCharacter> characters = gradientCharacters(state.text);
    // An empty text gives last -1, so the loop never runs and the result is empty.
    const qsizetype last = characters.size() - 1;
    QString html;
    for (qsizetype i = 0; i <= last; ++i) {
        const GradientCharacter &character = characters.at(i);
        // Whatever break the text held, the document only ever gets CR LF.
        const QString shown = character.lineBreak ? CrLf : state.text.mid(character.start, character.length);
        html += fontElement(gradientColor(state, last, i), shown);
        // Only multi-character texts get CR LF after each element, the last one included.
        if (last > 0)
            html += CrLf;
    }
    return html;
}
