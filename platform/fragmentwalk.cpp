/*
 * Walks a document range block by block, clipping each format fragment to the range and reporting
 * each block's end mark separately.
 */
#include "platform/fragmentwalk.h"

#include <QTextBlock>
#include <QTextDocument>

void forEachFragment(const QTextDocument &document, int from, int to,
                     const std::function<void(const QTextFragment &fragment, int a, int b)> &visit,
                     const std::function<void(const QTextBlock &block)> &blockEnd)
{
    // Starts at the block holding `from` and stops at the first block that starts at or past `to`.
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment covering 5..12 with the range [8, 20) is reported as [8, 12); a fragment
            // wholly outside gives a >= b and is skipped.
            const int a = qMax(from, fragment.position());
            const int b = qMin(to, fragment.position() + fragment.length());
            if (a < b)
                visit(fragment, a, b);
        }
        // The block's last position is its end mark; blockEnd runs only when that position lies
        // inside [from, to).
        const int mark = block.position() + block.length() - 1;
        if (blockEnd && mark >= from && mark < to)
            blockEnd(block);
    }
}
