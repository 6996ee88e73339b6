#pragma once

#include <QList>
#include <QString>

#include <optional>

// How an attribute's value follows its name.
enum class ValueForm {
    Bare,    // as typed: width=100
    Quoted,  // between double quotes: size="2"
    OwnLine, // on a line of its own: src=CR LF a.htm CR LF
};

// One attribute of a start tag: its text as written up to the value, leading space and "="
// included (" border=", " noshade"), and its value. An attribute without a value is left
// out; an empty value is written (" width=").
struct TagAttribute {
    QString name;
    std::optional<QString> value;
    ValueForm form = ValueForm::Bare;
};

// The attribute as it goes into the tag; empty when it has no value.
QString attributeText(const TagAttribute &attribute);

// start (e.g. "<hr"), then every attribute that has a value, in the order given, then ">".
// Nothing is trimmed, escaped or checked.
QString startTag(const QString &start, const QList<TagAttribute> &attributes);

// A value-less attribute such as " noshade": its name alone while on, nothing while off.
TagAttribute wordAttribute(const QString &name, bool on);

// A tick box's row in a dialog's state: whether the box is ticked, and the text of its
// field or the chosen item of its list (nullopt: a list with no item chosen).
struct TickedText {
    bool ticked = false;
    std::optional<QString> text = QString();

    // What the tag gets: the text while ticked, nothing otherwise.
    std::optional<QString> written() const { return ticked ? text : std::nullopt; }

    friend bool operator==(const TickedText &, const TickedText &) = default;
};
