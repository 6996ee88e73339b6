#pragma once

#include <functional>

class QTextBlock;
class QTextDocument;
class QTextFragment;

// Visits the part of each format fragment that lies in the document range [from, to),
// in order, as [a, b) in document positions; after each block whose end mark lies in
// the range, `blockEnd` (when given) is called with that block.
void forEachFragment(const QTextDocument &document, int from, int to,
                     const std::function<void(const QTextFragment &fragment, int a, int b)> &visit,
                     const std::function<void(const QTextBlock &block)> &blockEnd = {});
