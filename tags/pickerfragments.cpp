/*
 * Builds the markup for a picked colour, style or path. The colour and the path are wrapped in
 * double quotes here. Style values are inserted as they stand, so any quoting must already be in
 * the style string.
 */
#include "tags/pickerfragments.h"

QString fontColorFragment(const QString &chosenColor, const QString &selection)
{
    return QStringLiteral("<font color=\"") + chosenColor + QStringLiteral("\">") + selection +
           QStringLiteral("</font>");
}

QString spanStyleFragment(const QString &chosenStyle, const QString &selection)
{
    return QStringLiteral("<span style=") + chosenStyle + QStringLiteral(">") + selection + QStringLiteral("</span>");
}

QString styleAttributeFragment(const QString &chosenStyle)
{
    // Only the attribute is produced, with no tag around it and no trailing space.
    return QStringLiteral("style=") + chosenStyle;
}

QString linkFragment(const QString &chosenPath, const QString &selection)
{
    return QStringLiteral("<a href=\"") + chosenPath + QStringLiteral("\">") + selection + QStringLiteral("</a>");
}
