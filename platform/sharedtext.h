#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

// A text that any number of holders keep at once for the cost of a pointer: the editor,
// the undo history's snapshots, the preview and the writer's queued files all hold the
// same pieces. It is a list of pieces, each a stretch of an immutable QString buffer.
// An edit copies the list (a pointer per piece) when it is shared and rebuilds only the
// pieces it touches, so no edit costs more than a few pieces whatever the text's length.
// Copies may be read on other threads while the original is edited.
class SharedText {
public:
    SharedText() = default;
    // Shares the string's buffer: no character is copied.
    explicit SharedText(const QString &text);
    SharedText &operator=(const QString &text);

    qsizetype size() const { return m_pieces ? m_pieces->size() : 0; }
    bool isEmpty() const { return size() == 0; }
    QChar at(qsizetype position) const;
    // Like QString::mid: the part that lies inside the text.
    QString mid(qsizetype position, qsizetype length) const;
    // The whole text in one string; free for a text that is still one string's buffer,
    // a copy of every character otherwise, so the window's thread asks only for commands.
    QString toString() const;
    operator QString() const { return toString(); }

    qsizetype indexOf(QChar character, qsizetype from) const;
    qsizetype lastIndexOf(QChar character, qsizetype from) const;

    // [position, position + length) clipped to the text gives way to the replacement.
    void replace(qsizetype position, qsizetype length, QStringView replacement);
    // Adds source[from, from + length) at the end, sharing source's buffer.
    void append(const QString &source, qsizetype from, qsizetype length);

    // The pieces in order, as views that stay valid while this text is not edited.
    template <typename Visit>
    void forEachPiece(Visit visit) const
    {
        if (m_pieces)
            for (const Piece &piece : m_pieces->list)
                visit(piece.view());
    }
    qsizetype pieceCount() const { return m_pieces ? qsizetype(m_pieces->list.size()) : 0; }
    // Whether both hold the very same pieces (one was copied from the other, unedited).
    bool sameAs(const SharedText &other) const { return m_pieces == other.m_pieces; }

    friend bool operator==(const SharedText &a, const SharedText &b);
    friend bool operator==(const SharedText &a, const QString &b);

private:
    struct Piece {
        QString buffer; // never changed while another piece or list shares it
        qsizetype offset = 0;
        qsizetype length = 0;
        QStringView view() const { return QStringView(buffer).sliced(offset, length); }
    };
    struct Pieces {
        std::vector<Piece> list;
        std::vector<qsizetype> ends; // ends[i]: where piece i ends in the text
        qsizetype size() const { return ends.empty() ? 0 : ends.back(); }
        qsizetype pieceAt(qsizetype position) const; // the piece holding the position
        qsizetype startOf(qsizetype piece) const { return piece == 0 ? 0 : ends[std::size_t(piece - 1)]; }
        void recount(qsizetype fromPiece);
        void appendRange(QString &out, qsizetype from, qsizetype to) const;
    };
    Pieces &editable();
    static void addPieces(std::vector<Piece> &list, const QString &buffer, qsizetype from, qsizetype length);

    std::shared_ptr<Pieces> m_pieces; // null: empty; shared: never edited in place
};

// A snapshot list compares with plain strings position by position.
template <std::size_t N>
bool operator==(const std::array<SharedText, N> &a, const std::array<QString, N> &b)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

// The CR LF model's rules (crlfmodel.h) on a shared text.
bool isCrLfAt(const SharedText &text, qsizetype i);
int normalizedPosition(const SharedText &text, int position);
