/*
 * Finds the encoding a page declares for itself by reading its first declarationWindow bytes as
 * ASCII. An XML declaration at byte 0 is tried first. After that, each "<meta" outside a comment
 * is read in order. A small tokenizer, nextAttribute, moves an index that its callers share, so
 * each loop picks up where the last attribute ended. labelOfMeta and labelOfXmlDeclaration turn
 * attributes into a label, and encodingOfLabel matches the label against charsetLabels.
 */
#include "platform/declaredcharset.h"

#include "platform/encodingtable.h"

#include <algorithm>

namespace {

char lower(char c)
{
    // Only ASCII letters are lowered; bytes at or above 0x80 stay as they are, so bytes of
    // multibyte characters never compare equal to letters.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool equalsIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool startsWithIgnoringCase(QByteArrayView text, qsizetype at, QByteArrayView prefix)
{
    // The length check comes first, so sliced never runs past the end.
    return text.size() - at >= prefix.size() && equalsIgnoringCase(text.sliced(at, prefix.size()), prefix);
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text;
}

struct Attribute {
    QByteArrayView name;
    QByteArrayView value;
};

// Reads the attribute at `at` inside a tag, moving past it; an empty name at the end of
// the tag or of the bytes.
Attribute nextAttribute(QByteArrayView text, qsizetype &at)
{
    const qsizetype n = text.size();
    // A '/' is skipped like white space, so the "/>" of a self-closing tag ends the attribute
    // list.
    while (at < n && (isSpace(text[at]) || text[at] == '/'))
        ++at;
    // An empty name is the end signal on which every caller's loop stops.
    if (at >= n || text[at] == '>')
        return {};
    const qsizetype nameStart = at;
    while (at < n && !isSpace(text[at]) && text[at] != '=' && text[at] != '>' && text[at] != '/')
        ++at;
    Attribute attribute{text.sliced(nameStart, at - nameStart), {}};
    qsizetype look = at;
    // The look-ahead leaves `at` just after the name when no '=' follows, so a bare attribute such
    // as "async" gets an empty value.
    while (look < n && isSpace(text[look]))
        ++look;
    if (look >= n || text[look] != '=')
        return attribute;
    at = look + 1;
    while (at < n && isSpace(text[at]))
        ++at;
    // A quoted value runs to the matching quote, so a '>' inside it does not end the tag; an
    // unclosed quote runs to the end of the bytes.
    if (at < n && (text[at] == '"' || text[at] == '\'')) {
        const char quote = text[at++];
        const qsizetype valueStart = at;
        while (at < n && text[at] != quote)
            ++at;
        attribute.value = text.sliced(valueStart, at - valueStart);
        if (at < n)
            ++at;
        return attribute;
    }
    const qsizetype valueStart = at;
    // An unquoted value stops at white space or '>': in "charset=utf-8>" the value is "utf-8".
    while (at < n && !isSpace(text[at]) && text[at] != '>')
        ++at;
    attribute.value = text.sliced(valueStart, at - valueStart);
    return attribute;
}

// The label after "charset=" in a Content-Type value, up to a ';', a quote or white space.
QByteArrayView charsetInContentType(QByteArrayView content)
{
    // "charset" is seven bytes long. An occurrence without a following '=' is passed over, and the
    // scan goes on.
    for (qsizetype i = 0; i + 7 <= content.size(); ++i) {
        if (!startsWithIgnoringCase(content, i, "charset"))
            continue;
        qsizetype at = i + 7;
        while (at < content.size() && isSpace(content[at]))
            ++at;
        if (at >= content.size() || content[at] != '=')
            continue;
        ++at;
        while (at < content.size() && isSpace(content[at]))
            ++at;
        // Only an opening quote is skipped: in "text/html; charset=\"Shift_JIS\"" the label is
        // Shift_JIS.
        if (at < content.size() && (content[at] == '"' || content[at] == '\''))
            ++at;
        const qsizetype start = at;
        while (at < content.size() && content[at] != ';' && content[at] != '"' && content[at] != '\'' &&
               !isSpace(content[at]))
            ++at;
        return content.sliced(start, at - start);
    }
    return {};
}

// The label a <meta> tag starting at `at` (just after "<meta") names, moving past the tag.
QByteArrayView labelOfMeta(QByteArrayView text, qsizetype &at)
{
    QByteArrayView charset;
    QByteArrayView content;
    bool contentType = false;
    for (Attribute a = nextAttribute(text, at); !a.name.isEmpty(); a = nextAttribute(text, at)) {
        // A repeated attribute replaces an earlier one, so the last charset, content or http-equiv
        // in a tag counts.
        if (equalsIgnoringCase(a.name, "charset"))
            charset = a.value;
        else if (equalsIgnoringCase(a.name, "content"))
            content = a.value;
        else if (equalsIgnoringCase(a.name, "http-equiv"))
            contentType = equalsIgnoringCase(trimmed(a.value), "content-type");
    }
    // A non-empty charset attribute wins; content is read only when http-equiv names Content-Type.
    if (!charset.isEmpty())
        return charset;
    return contentType ? charsetInContentType(content) : QByteArrayView();
}

// The encoding="..." of an XML declaration at the very start of the bytes.
QByteArrayView labelOfXmlDeclaration(QByteArrayView text)
{
    // "<?xml" is matched with its case and must be followed by white space at byte 5.
    if (!text.startsWith("<?xml") || text.size() < 6 || !isSpace(text[5]))
        return {};
    const qsizetype end = text.indexOf("?>");
    qsizetype at = 5;
    // Attributes are read only up to "?>", so tags after the declaration are never taken for its
    // attributes; the "encoding" name below is matched with its case.
    const QByteArrayView declaration = text.sliced(0, end < 0 ? text.size() : end);
    for (Attribute a = nextAttribute(declaration, at); !a.name.isEmpty(); a = nextAttribute(declaration, at)) {
        if (a.name == "encoding")
            return a.value;
    }
    return {};
}

} // namespace

std::optional<TextEncoding> encodingOfLabel(QByteArrayView label)
{
    label = trimmed(label);
    for (const CharsetLabel &known : charsetLabels) {
        if (equalsIgnoringCase(label, QByteArrayView(known.label.data(), qsizetype(known.label.size()))))
            return known.encoding;
    }
    return std::nullopt;
}

std::optional<TextEncoding> declaredEncoding(QByteArrayView bytes)
{
    const QByteArrayView text = bytes.first(std::min(bytes.size(), declarationWindow));
    // An unknown label in the declaration does not stop the search; the meta tags are tried next.
    if (auto encoding = encodingOfLabel(labelOfXmlDeclaration(text)))
        return encoding;
    qsizetype at = 0;
    while ((at = text.indexOf('<', at)) >= 0) {
        if (text.sliced(at).startsWith("<!--")) {
            // The search for "-->" starts after "<!--", so "<!-->" does not close the comment; an
            // unclosed comment hides the rest of the window, and nothing is found.
            const qsizetype end = text.indexOf("-->", at + 4);
            if (end < 0)
                return std::nullopt;
            at = end + 3;
            continue;
        }
        // Steps past '<' so the next search moves on even when this is not a meta tag.
        ++at;
        // "meta" must be followed, inside the window, by white space or '/', so a tag such as
        // "<metadata" is skipped.
        if (!startsWithIgnoringCase(text, at, "meta") || at + 4 >= text.size() ||
            !(isSpace(text[at + 4]) || text[at + 4] == '/'))
            continue;
        at += 4;
        // labelOfMeta leaves `at` after the tag, so a meta tag with no known label lets the scan
        // go on to the next one.
        if (auto encoding = encodingOfLabel(labelOfMeta(text, at)))
            return encoding;
    }
    return std::nullopt;
}
