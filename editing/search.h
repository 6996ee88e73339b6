#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Plain searching in the editor text: exact, case-sensitive comparison of UTF-16 units,
// no patterns. Positions index the text as the editor reports it (CR LF counts two).

struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// The first occurrence of needle starting at or after from. An empty needle matches
// at from itself (with length 0).
std::optional<TextSpan> findFrom(QStringView text, QStringView needle, qsizetype from);

struct ReplacedText {
    QString text;
    qsizetype count = 0;
    qsizetype caret = 0; // just after the last replacement in the new text; 0 with none
};

// Every occurrence replaced from left to right in one pass; the search resumes after
// each occurrence, so text put in is never searched again. An empty needle replaces
// nothing. The replacement goes in literally.
ReplacedText replaceAll(QStringView text, QStringView needle, QStringView replacement);

// The first whole tag ("<" up to the next ">") starting at or after from; nothing when
// there is no "<" ahead or no ">" after it.
std::optional<TextSpan> nextTag(QStringView text, qsizetype from);

// The tag that ends before `before`: the nearest ">" before it and the nearest "<"
// before that ">"; nothing when either is missing.
std::optional<TextSpan> previousTag(QStringView text, qsizetype before);
