#include "platform/crlfmodel.h"
#include "platform/sharedtext.h"

#include <QRandomGenerator>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A text of n characters with line breaks of every kind, a surrogate pair and stray
// bytes among them, so piece borders fall on all of them.
QString mixedText(qsizetype n, quint32 seed)
{
    static const QString parts[] = {QStringLiteral("<p>"), QStringLiteral("\r\n"), QStringLiteral("\r"),
                                    QStringLiteral("\n"),  QStringLiteral("日本語"), QString::fromUtf16(u"\U0001F600"),
                                    QString(QChar(0xDCE9)), QStringLiteral("text ")};
    QRandomGenerator random(seed);
    QString text;
    while (text.size() < n)
        text += parts[random.bounded(int(std::size(parts)))];
    return text;
}

// Everything a reader asks of the text agrees with the plain string.
void verifyReadsAs(const SharedText &shared, const QString &plain, QRandomGenerator &random)
{
    QCOMPARE(shared.size(), plain.size());
    QVERIFY(shared == plain);
    QVERIFY(shared == SharedText(plain));
    QCOMPARE(shared.toString(), plain);
    for (int probe = 0; probe < 20 && !plain.isEmpty(); ++probe) {
        const int at = int(random.bounded(plain.size()));
        const int length = int(random.bounded(70000));
        QCOMPARE(shared.at(at), plain.at(at));
        QCOMPARE(shared.mid(at, length), plain.mid(at, length));
        QCOMPARE(shared.indexOf(u'\r', at), plain.indexOf(u'\r', at));
        QCOMPARE(shared.lastIndexOf(u'\n', at), plain.lastIndexOf(u'\n', at));
        QCOMPARE(isCrLfAt(shared, at), isCrLfAt(QStringView(plain), at));
        QCOMPARE(normalizedPosition(shared, at), normalizedPosition(QStringView(plain), at));
    }
}

} // namespace

class TestSharedText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Random edits of every size on short and long texts read back as the same edits of
    // a plain string; snapshots taken on the way never change; the list of pieces stays
    // short whatever the edits did.
    void editsMatchAPlainString_data()
    {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<int>("maxEdit");
        QTest::newRow("empty start, typing") << qsizetype(0) << 3;
        QTest::newRow("short page") << qsizetype(3000) << 40;
        QTest::newRow("long page, keys") << qsizetype(400000) << 3;
        QTest::newRow("long page, pastes and cuts") << qsizetype(400000) << 150000;
    }
    void editsMatchAPlainString()
    {
        QFETCH(qsizetype, length);
        QFETCH(int, maxEdit);
        QRandomGenerator random(quint32(length) + quint32(maxEdit));
        QString plain = mixedText(length, 7);
        SharedText shared(plain);
        std::vector<std::pair<SharedText, QString>> snapshots;
        for (int edit = 0; edit < 600; ++edit) {
            const qsizetype at = random.bounded(int(plain.size()) + 1);
            const qsizetype removed = random.bounded(maxEdit + 1);
            const QString added = mixedText(random.bounded(maxEdit + 1), quint32(edit));
            plain.replace(at, removed, added);
            shared.replace(at, removed, added);
            if (edit % 50 == 0)
                snapshots.emplace_back(shared, plain);
            if (edit % 97 == 0)
                verifyReadsAs(shared, plain, random);
        }
        verifyReadsAs(shared, plain, random);
        QVERIFY(shared.pieceCount() <= 4 + plain.size() / 1024);
        for (const auto &[snapshot, expected] : snapshots)
            verifyReadsAs(snapshot, expected, random);
    }

    // A CR LF pair, a surrogate pair and a stray byte split between two pieces still
    // follow the model's rules; appending shares the source instead of copying it.
    void pairsAcrossPieces_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("CR | LF") << QStringLiteral("ab\r") << QStringLiteral("\ncd");
        QTest::newRow("high | low surrogate") << QString::fromUtf16(u"a\xD83D") << QString::fromUtf16(u"\xDE00z");
        QTest::newRow("lone CR | text") << QStringLiteral("a\r") << QStringLiteral("b\n");
    }
    void pairsAcrossPieces()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString source = first + second;
        SharedText shared;
        shared.append(source, 0, first.size());
        shared.append(source, first.size(), second.size());
        QCOMPARE(shared.pieceCount(), qsizetype(2));
        QRandomGenerator random(1);
        verifyReadsAs(shared, source, random);
        for (int at = 0; at <= source.size(); ++at)
            QCOMPARE(normalizedPosition(shared, at), normalizedPosition(QStringView(source), at));
        // An edit right at the border joins what it must.
        shared.replace(first.size(), 0, QStringLiteral("X"));
        QCOMPARE(shared.toString(), first + "X" + second);
    }

    // Holding the text costs no copy: a snapshot is the same pieces, an edit after it
    // leaves the snapshot's characters where they were, and a text never edited hands
    // back the very string it was made from.
    void snapshotsShareTheCharacters()
    {
        const QString page = mixedText(10 * 1024 * 1024, 3);
        SharedText editor(page);
        QCOMPARE(editor.toString().constData(), page.constData());
        SharedText snapshot = editor;
        QVERIFY(snapshot.sameAs(editor));
        editor.replace(5 * 1024 * 1024, 0, QStringLiteral("x"));
        QVERIFY(!snapshot.sameAs(editor));
        QCOMPARE(snapshot.toString().constData(), page.constData());
        QCOMPARE(editor.size(), page.size() + 1);
        // Only the piece that took the key holds new characters.
        int pieces = 0;
        int outside = 0;
        editor.forEachPiece([&](QStringView piece) {
            ++pieces;
            if (piece.data() < page.constData() || piece.data() >= page.constData() + page.size())
                ++outside;
        });
        QCOMPARE(outside, 1);
        QVERIFY(pieces > 100);
    }

    // Copies are read on another thread while the original takes edits, as the writer
    // and the preview's encoder do.
    void copiesReadOnAnotherThread()
    {
        QString plain = mixedText(300000, 5);
        SharedText editor(plain);
        std::atomic<bool> done = false;
        std::atomic<int> mismatches = 0;
        std::vector<std::pair<SharedText, QString>> handed;
        for (int n = 0; n < 8; ++n) {
            editor.replace(n * 1000, 3, QStringLiteral("edit"));
            plain.replace(n * 1000, 3, QStringLiteral("edit"));
            handed.emplace_back(editor, plain);
        }
        std::thread reader([&] {
            while (!done)
                for (const auto &[text, expected] : handed)
                    if (text.toString() != expected)
                        ++mismatches;
        });
        for (int n = 0; n < 3000; ++n)
            editor.replace((n * 7919) % editor.size(), 1, QStringLiteral("ab"));
        done = true;
        reader.join();
        QCOMPARE(mismatches.load(), 0);
    }
};

QTEST_APPLESS_MAIN(TestSharedText)
#include "tst_sharedtext.moc"
