/*
 * Turns the style sheet dialog's state into a quoted style attribute value, and gives the fixed
 * items its lists show. styleValue walks the controls in one order and appends a "name:value;"
 * declaration for each ticked one. The values are taken as typed. pointSizeText writes a font size
 * for that dialog.
 */
#include "dialogs/stylevalue.h"

QStringList fontClassItems()
{
    return {QStringLiteral("serif"), QStringLiteral("sans-serif"), QStringLiteral("cursive"), QStringLiteral("fantasy"),
            QStringLiteral("monospace")};
}

QStringList sizeNameItems()
{
    // "midium" is the keyword as this program has always written it.
    return {QStringLiteral("xx-small"), QStringLiteral("x-small"), QStringLiteral("small"),   QStringLiteral("midium"),
            QStringLiteral("large"),    QStringLiteral("x-large"), QStringLiteral("xx-large")};
}

QStringList unitItems()
{
    return {QStringLiteral("px"), QStringLiteral("pt"), QStringLiteral("in"), QStringLiteral("cm"),
            QStringLiteral("%")};
}

QString styleValue(const StyleSheetState &state)
{
    const QChar quote(u'"');
    QString value(quote);
    // The option picks the typed name or List1's class. For example, with the box ticked,
    // familyByName false and familyClass "serif", this adds "font-family:serif;".
    if (state.fontFamily)
        value += QStringLiteral("font-family:") + (state.familyByName ? state.familyName : state.familyClass) + u';';
    if (state.fontSize)
        value += QStringLiteral("font-size:") + (state.sizeInPixels ? state.sizeNumber : state.sizeName) + u';';
    // A length adds its number and unit only while ticked. For example, number "10" with unit "px"
    // gives "margin-top:10px;", and an unticked one adds nothing.
    const auto appendLength = [&value](const char *property, const StyleLength &length) {
        if (length.ticked)
            value += QLatin1String(property) + u':' + length.number + length.unit + u';';
    };
    appendLength("line-height", state.lineHeight);
    appendLength("text-indent", state.textIndent);
    appendLength("margin-top", state.marginTop);
    appendLength("margin-right", state.marginRight);
    appendLength("margin-left", state.marginLeft);
    if (state.background) {
        // While the image option is on, the image wins and the colour field is ignored.
        if (state.backgroundImage)
            value += QStringLiteral("background:url(") + state.imageAddress + QStringLiteral(");");
        else
            value += QStringLiteral("background:") + state.backgroundColor + u';';
    }
    if (state.color)
        value += QStringLiteral("color:") + state.colorText;
    // With nothing ticked the result is just the two quotes.
    return value + quote;
}

QString pointSizeText(double points)
{
    // 'g' with 6 significant digits drops trailing zeros: 12.0 gives "12", 10.5 gives "10.5" and
    // 10.123456 gives "10.1235".
    return QString::number(points, 'g', 6);
}
