/*
 * Writes start tags from a start text and a list of attributes, each written by its value form.
 */
#include "dialogs/tagattributes.h"

QString attributeText(const TagAttribute &attribute)
{
    if (!attribute.value)
        return QString();
    // Bare breaks out to the shared return below. Quoted " size=" with "2" gives " size="2"".
    switch (attribute.form) {
    case ValueForm::Bare:
        break;
    case ValueForm::Quoted:
        return attribute.name + u'"' + *attribute.value + u'"';
    case ValueForm::OwnLine:
        return attribute.name + QStringLiteral("\r\n") + *attribute.value + QStringLiteral("\r\n");
    }
    return attribute.name + *attribute.value;
}

QString startTag(const QString &start, const QList<TagAttribute> &attributes)
{
    QString tag = start;
    for (const TagAttribute &attribute : attributes)
        tag += attributeText(attribute);
    return tag + u'>';
}

TagAttribute wordAttribute(const QString &name, bool on)
{
    // While on, the value is an empty string, so attributeText writes the name alone.
    return {name, on ? std::optional<QString>(QString()) : std::nullopt};
}
