/*
 * Keeps text as a list of pieces, each a view into a QString buffer, with a running array of piece
 * ends that turns a text position into a piece by binary search. Reads go through pieceAt and
 * startOf to find the piece and the offset within it. An edit first calls editable(), which copies
 * the list if anyone else holds it, so holders of copies never see the change. The edit then
 * builds the touched pieces into one new buffer. After any change to the list, recount must run
 * from the first changed piece before any position lookup, because pieceAt and startOf read the
 * ends array.
 */
#include "platform/sharedtext.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// Pieces made from one string are views of this size; an edited piece is copied whole,
// so this bounds the copy per keystroke. Edited pieces split beyond the largest size and
// join a neighbour below the smallest, so the list stays short.
constexpr qsizetype kPieceSize = 16 * 1024;
// A merged piece longer than this is cut again into kPieceSize views of its new buffer.
constexpr qsizetype kLargestPiece = 64 * 1024;
constexpr qsizetype kSmallestPiece = 1024;

} // namespace

SharedText::SharedText(const QString &text)
{
    *this = text;
}

SharedText &SharedText::operator=(const QString &text)
{
    // A null m_pieces is the empty state. Every reader checks for it, or is reached only when
    // size() is above zero.
    if (text.isEmpty()) {
        m_pieces.reset();
        return *this;
    }
    auto pieces = std::make_shared<Pieces>();
    // For example, 40000 characters become pieces [0,16384), [16384,32768) and [32768,40000), all
    // views of text's own buffer.
    addPieces(pieces->list, text, 0, text.size());
    pieces->recount(0);
    m_pieces = std::move(pieces);
    return *this;
}

void SharedText::addPieces(std::vector<Piece> &list, const QString &buffer, qsizetype from, qsizetype length)
{
    // The last piece takes the remainder. A length of zero or less adds no piece.
    for (qsizetype at = from, end = from + length; at < end; at += kPieceSize)
        list.push_back(Piece{buffer, at, qMin(kPieceSize, end - at)});
}

qsizetype SharedText::Pieces::pieceAt(qsizetype position) const
{
    // upper_bound finds the first end above the position, so a position equal to a piece's end
    // belongs to the next piece. With ends {16384, 32768}, position 16384 gives 1, and position
    // 32768 gives 2, one past the list.
    return qsizetype(std::upper_bound(ends.begin(), ends.end(), position) - ends.begin());
}

void SharedText::Pieces::recount(qsizetype fromPiece)
{
    ends.resize(list.size());
    // Ends before fromPiece are still right, so only the changed tail is summed again.
    qsizetype end = startOf(fromPiece);
    for (std::size_t i = std::size_t(fromPiece); i < list.size(); ++i) {
        end += list[i].length;
        ends[i] = end;
    }
}

SharedText::Pieces &SharedText::editable()
{
    if (!m_pieces)
        m_pieces = std::make_shared<Pieces>();
    else if (m_pieces.use_count() > 1)
        m_pieces = std::make_shared<Pieces>(*m_pieces); // a pointer per piece, no characters
    return *m_pieces;
}

QChar SharedText::at(qsizetype position) const
{
    Q_ASSERT(position >= 0 && position < size());
    const qsizetype piece = m_pieces->pieceAt(position);
    const Piece &p = m_pieces->list[std::size_t(piece)];
    // The position within the piece is added to where the piece starts in its buffer.
    return p.buffer.at(p.offset + position - m_pieces->startOf(piece));
}

void SharedText::Pieces::appendRange(QString &out, qsizetype from, qsizetype to) const
{
    // The loop needs from < to, and each pass takes at most the rest of the current piece.
    for (qsizetype piece = pieceAt(from), at = from; at < to; ++piece) {
        const qsizetype start = startOf(piece);
        const QStringView view = list[std::size_t(piece)].view();
        const qsizetype take = qMin(to, start + view.size()) - at;
        out.append(view.sliced(at - start, take));
        at += take;
    }
}

QString SharedText::mid(qsizetype position, qsizetype length) const
{
    const qsizetype from = qBound<qsizetype>(0, position, size());
    // A negative length means up to the end, as with QString::mid. On 10 characters, mid(5, -1)
    // gives [5, 10).
    const qsizetype to = length < 0 ? size() : qBound<qsizetype>(from, from + length, size());
    QString result;
    if (from >= to)
        return result;
    result.reserve(to - from);
    m_pieces->appendRange(result, from, to);
    return result;
}

QString SharedText::toString() const
{
    if (!m_pieces)
        return {};
    // Still the very string it was made from: hand that string out.
    const Piece &first = m_pieces->list.front();
    const bool whole = first.offset == 0 && first.buffer.size() == size() &&
                       std::all_of(m_pieces->list.begin(), m_pieces->list.end(), [&](const Piece &p) {
                           return p.buffer.constData() == first.buffer.constData();
                       });
    if (whole) {
        // Sharing one buffer is not enough: the pieces must also follow each other in it with no
        // gap or reordering.
        qsizetype expected = 0;
        bool inOrder = true;
        for (const Piece &p : m_pieces->list) {
            inOrder = inOrder && p.offset == expected;
            expected += p.length;
        }
        if (inOrder)
            return first.buffer;
    }
    return mid(0, size());
}

qsizetype SharedText::indexOf(QChar character, qsizetype from) const
{
    // A negative from counts back from the end, as with QString. On 10 characters, -3 gives 7.
    if (from < 0)
        from = qMax<qsizetype>(0, from + size());
    if (from >= size())
        return -1;
    for (qsizetype piece = m_pieces->pieceAt(from); piece < qsizetype(m_pieces->list.size()); ++piece) {
        const qsizetype start = m_pieces->startOf(piece);
        // Only the first piece searched starts partway in. For later pieces, from - start is
        // negative and becomes 0.
        const qsizetype found = m_pieces->list[std::size_t(piece)].view().indexOf(character, qMax<qsizetype>(0, from - start));
        if (found >= 0)
            return start + found;
    }
    return -1;
}

qsizetype SharedText::lastIndexOf(QChar character, qsizetype from) const
{
    if (from < 0)
        from += size();
    if (from < 0 || isEmpty())
        return -1;
    from = qMin(from, size() - 1);
    for (qsizetype piece = m_pieces->pieceAt(from); piece >= 0; --piece) {
        const qsizetype start = m_pieces->startOf(piece);
        const QStringView view = m_pieces->list[std::size_t(piece)].view();
        // In pieces before the first one searched, from - start is past the view, so the whole
        // piece is searched.
        const qsizetype found = view.lastIndexOf(character, qMin(view.size() - 1, from - start));
        if (found >= 0)
            return start + found;
    }
    return -1;
}

void SharedText::replace(qsizetype position, qsizetype length, QStringView replacement)
{
    const qsizetype from = qBound<qsizetype>(0, position, size());
    const qsizetype to = qBound<qsizetype>(from, from + qMax<qsizetype>(0, length), size());
    // An empty change returns before editable(), so a shared list is not copied for nothing.
    if (from == to && replacement.isEmpty())
        return;
    Pieces &pieces = editable();
    // The text was empty, so the replacement becomes its own buffer.
    if (pieces.list.empty()) {
        QString buffer = replacement.toString();
        addPieces(pieces.list, buffer, 0, buffer.size());
        pieces.recount(0);
        return;
    }
    // The pieces the range touches (an insertion at a piece's end goes into that piece),
    // widened by a small neighbour so that small pieces join up.
    qsizetype first = pieces.pieceAt(from > 0 ? from - 1 : 0);
    qsizetype last = to > from ? pieces.pieceAt(to - 1) : first;
    if (first > 0 && pieces.list[std::size_t(first - 1)].length < kSmallestPiece)
        --first;
    if (last + 1 < qsizetype(pieces.list.size()) && pieces.list[std::size_t(last + 1)].length < kSmallestPiece)
        ++last;
    const qsizetype start = pieces.startOf(first);
    const qsizetype end = pieces.ends[std::size_t(last)];
    QString merged;
    Piece &only = pieces.list[std::size_t(first)];
    // When the piece is the only view of its whole buffer, the buffer is moved out. QString's own
    // sharing then decides whether replace copies it.
    if (first == last && only.offset == 0 && only.length == only.buffer.size()) {
        // A piece of its own: edited in place unless a snapshot shares its buffer.
        merged = std::move(only.buffer);
        only.buffer = QString();
        merged.replace(from - start, to - from, replacement.data(), replacement.size());
    } else {
        // Reserving the exact final size means one allocation for the rebuilt stretch.
        merged.reserve(end - start - (to - from) + replacement.size());
        pieces.appendRange(merged, start, from);
        merged.append(replacement);
        pieces.appendRange(merged, to, end);
    }
    std::vector<Piece> rebuilt;
    // If the whole touched stretch was deleted, merged is empty and no piece is put back.
    if (merged.size() <= kLargestPiece) {
        if (!merged.isEmpty())
            rebuilt.push_back(Piece{merged, 0, merged.size()});
    } else {
        addPieces(rebuilt, merged, 0, merged.size());
    }
    // The touched pieces are erased and the rebuilt ones inserted at the same index, so every
    // piece outside the range keeps its place.
    const auto at = pieces.list.erase(pieces.list.begin() + first, pieces.list.begin() + last + 1);
    pieces.list.insert(at, std::make_move_iterator(rebuilt.begin()), std::make_move_iterator(rebuilt.end()));
    // Deleting everything returns the text to the null empty state rather than keeping an empty
    // list.
    if (pieces.list.empty()) {
        m_pieces.reset();
        return;
    }
    // Pieces before first kept their ends, so recounting starts there.
    pieces.recount(first);
}

void SharedText::append(const QString &source, qsizetype from, qsizetype length)
{
    if (length <= 0)
        return;
    Pieces &pieces = editable();
    const qsizetype before = qsizetype(pieces.list.size());
    addPieces(pieces.list, source, from, length);
    // Only the added pieces need ends, counted on from the old total.
    pieces.recount(before);
}

namespace {

// Piece by piece against the other text's same stretch, without joining either text.
template <typename Stretch>
bool equalPieces(const SharedText &a, qsizetype otherSize, Stretch stretch)
{
    if (a.size() != otherSize)
        return false;
    qsizetype position = 0;
    bool equal = true;
    // forEachPiece cannot stop early. After a mismatch the remaining pieces are not compared, but
    // position still advances.
    a.forEachPiece([&](QStringView piece) {
        if (equal)
            equal = stretch(position, piece.size()) == piece;
        position += piece.size();
    });
    return equal;
}

} // namespace

bool operator==(const SharedText &a, const SharedText &b)
{
    // Copies holding the same Pieces are equal without any character being read. Otherwise, each
    // piece is compared against a copy of b's matching stretch.
    return a.sameAs(b) ||
           equalPieces(a, b.size(), [&b](qsizetype position, qsizetype length) { return b.mid(position, length); });
}

bool operator==(const SharedText &a, const QString &b)
{
    return equalPieces(a, b.size(), [&b](qsizetype position, qsizetype length) {
        // A view of b, so no character of b is copied.
        return QStringView(b).sliced(position, length);
    });
}

bool isCrLfAt(const SharedText &text, qsizetype i)
{
    return i >= 0 && i + 1 < text.size() && text.at(i) == u'\r' && text.at(i + 1) == u'\n';
}

int normalizedPosition(const SharedText &text, int position)
{
    const int at = qBound(0, position, int(text.size()));
    // A position between CR and LF, or between the two halves of a surrogate pair, moves back one.
    // In "a\r\nb", position 2 becomes 1.
    const bool insidePair = isCrLfAt(text, at - 1) ||
                            (at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate());
    return insidePair ? at - 1 : at;
}
