#pragma once

#include <QList>
#include <QStringView>

#include <utility>

// Where tag colouring paints: each span from a "<" to the next ">", both included, as
// [start, length). The search goes on after that ">", so spans never overlap; a "<"
// with no ">" after it ends the search. Comments, scripts and stray brackets count
// alike. Ascending, in one pass over the text.
QList<std::pair<int, int>> tagSpans(QStringView text);
