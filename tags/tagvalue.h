#pragma once

#include <QString>

#include <array>

// One row of the tag definition dialog: a selector and its declarations.
struct TagRuleRow {
    bool ticked = false;
    QString selector;
    QString declarations;
};

// The tag definition dialog as it opens: three empty, unticked rows.
struct TagState {
    std::array<TagRuleRow, 3> rows{};
};

// <style type="text/css"> CRLF, then selector{declarations} CRLF for each ticked row in
// order, then </style>. Texts go in unchanged; a ticked row with empty boxes is written.
QString styleBlock(const TagState &state);

// A style value as the style sheet dialog leaves it, quoted, becomes the declarations
// of a rule without its quotes: a rule body in quotes would not be CSS.
QString declarationsOfStyleValue(const QString &styleValue);
