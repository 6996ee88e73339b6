/*
 * Drives a shown SourceEditor widget and checks that its model text, the exact string with CR LF,
 * lone CR, lone LF, NUL and stray-byte characters, stays in step with the QTextDocument it
 * displays. init creates a fresh editor and a spy on its changed signal before each test. After
 * edits, verifyDrawn checks for one document block per line break and one document character per
 * other model character, and verifyAllPositions checks that every model position and a whole-text
 * selection read back. Other tests cover typing, paste and copy, display-only formatting, long
 * texts loaded in pieces, shared storage, printing, reentrancy and key ownership.
 */
#include "platform/sourceeditor.h"
#include "platform/textencoding.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

// Counts CR LF pairs, each of which the document shows as a single block break.
int pairCount(const QString &text)
{
    return int(text.count(QStringLiteral("\r\n")));
}

// True when `at` falls between the CR and the LF of a pair, where the editor moves the caret back
// by one; in "a\r\nb" only 2 qualifies.
bool betweenCrLf(const QString &text, int at)
{
    return at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n';
}

// Inside a CR LF pair or a surrogate pair: a position there reads back as the one before.
bool insidePair(const QString &text, int at)
{
    // A position between a high and a low surrogate counts like one inside a CR LF.
    if (at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate())
        return true;
    return betweenCrLf(text, at);
}

// The format the widget shows for the model character at `at`.
QTextCharFormat formatAt(SourceEditor &editor, int at)
{
    // Moves the caret to the model position, then selects one document character. charFormat reads
    // the character before the cursor position, so it reports that character's format. This
    // changes the editor's selection.
    editor.setSelStart(at);
    QTextCursor c = editor.textCursor();
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return c.charFormat();
}

// U+2029 and U+2028 are QTextDocument's own paragraph and line separators, so literal ones in the
// model must not turn into breaks.
const QString kNul = QString(QChar(0));
const QString kPara = QString(QChar(0x2029));
const QString kLine = QString(QChar(0x2028));
// One character outside the BMP, two UTF-16 units.
const QString kEmoji = QStringLiteral("\U0001F600");
// The characters strayByteCharacter gives for bytes 0xE9 and 0x80, which the editor draws as
// boxes.
const QString kStrayE9 = QString(strayByteCharacter(0xE9));
const QString kStray80 = QString(strayByteCharacter(0x80));

} // namespace

// Each slot runs against the editor made in init and destroyed in cleanup, so tests share no state
// but the system clipboard.
class TestSourceEditor : public QObject {
    Q_OBJECT

private:
    // Recreated for each test by init.
    std::unique_ptr<SourceEditor> editor;
    // Records each changed signal; tests clear it after setup, so counts cover only the edit under
    // test.
    std::unique_ptr<QSignalSpy> changes;

    // Every line break (CR LF, lone CR, lone LF) is one block break and every other
    // character one document character.
    void verifyDrawn()
    {
        const QString text = editor->text();
        const int pairs = pairCount(text);
        // Each lone CR or LF counts once, and so does each pair: "a\r\nb\nc\r" has 2 CRs, 2 LFs
        // and 1 pair, so 3 breaks and 4 blocks.
        const int breaks = int(text.count(u'\r') + text.count(u'\n')) - pairs;
        QCOMPARE(editor->document()->blockCount(), breaks + 1);
        // characterCount includes the document's final paragraph separator, hence the -1; each
        // pair shows as one character.
        QCOMPARE(editor->document()->characterCount() - 1, text.size() - pairs);
        // A stray byte is one object character, painted as a box of its own width.
        int drawn = 0;
        // `drawn` is the document index: it advances once per pass, while `i` also skips the LF of
        // a pair, so the two stay aligned.
        for (qsizetype i = 0; i < text.size(); ++i, ++drawn) {
            if (isCrLfAt(text, i))
                ++i;
            else if (isStrayByteAt(text, i))
                QVERIFY2(editor->document()->characterAt(drawn) == QChar::ObjectReplacementCharacter,
                         qPrintable(QStringLiteral("stray byte at %1 not drawn as a box").arg(i)));
        }
    }

    // Every model position reads back, a position inside a CR LF pair as the one before.
    void verifyAllPositions()
    {
        const QString text = editor->text();
        // Every position from 0 to the size is tried, and the first wrong one stops the test with
        // what it read back.
        for (int at = 0; at <= text.size(); ++at) {
            editor->setSelStart(at);
            const int expected = insidePair(text, at) ? at - 1 : at;
            if (editor->selStart() != expected || editor->selLength() != 0)
                QFAIL(qPrintable(QStringLiteral("position %1 read back as %2+%3")
                                     .arg(at)
                                     .arg(editor->selStart())
                                     .arg(editor->selLength())));
        }
        // Selecting everything must return the exact model text, lone breaks and NUL included.
        editor->setSelStart(0);
        editor->setSelLength(int(text.size()));
        QCOMPARE(editor->selText(), text);
    }

    // Names in angle brackets are single keys; any other step is typed character by character.
    void runSteps(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step == u"<Return>")
                QTest::keyClick(editor.get(), Qt::Key_Return);
            else if (step == u"<Shift+Return>")
                QTest::keyClick(editor.get(), Qt::Key_Return, Qt::ShiftModifier);
            else if (step == u"<Backspace>")
                QTest::keyClick(editor.get(), Qt::Key_Backspace);
            else if (step == u"<Delete>")
                QTest::keyClick(editor.get(), Qt::Key_Delete);
            else if (step == u"<Right>")
                QTest::keyClick(editor.get(), Qt::Key_Right);
            else
                QTest::keyClicks(editor.get(), step);
            // A user's keys arrive one event loop turn apart.
            QCoreApplication::processEvents();
        }
    }

private Q_SLOTS:
    void init()
    {
        // The editor is shown and exposed first, so layouts exist and key events and mouse clicks
        // reach a visible widget.
        editor = std::make_unique<SourceEditor>();
        editor->resize(400, 300);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        // The spy connects after construction, so its count starts at zero in each test.
        changes = std::make_unique<QSignalSpy>(editor.get(), &SourceEditor::changed);
    }

    void cleanup()
    {
        // The spy goes first, so it never outlives the editor it watches.
        changes.reset();
        editor.reset();
    }

    // Texts whose every character must survive setText and text() unchanged, each kind of line
    // break included.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("<p>abc</p>");
        QTest::newRow("CR LF lines") << QStringLiteral("a\r\nb\r\n\r\nc\r\n");
        QTest::newRow("lone LF") << QStringLiteral("a\nb\n");
        QTest::newRow("lone CR") << QStringLiteral("\ra\rb");
        // A lone CR right before a pair: only the last CR and the LF form the pair.
        QTest::newRow("CR before a pair") << QStringLiteral("a\r\r\nb");
        QTest::newRow("LF after a pair") << QStringLiteral("a\r\n\nb");
        // An LF followed by a CR is two lone breaks, not a pair.
        QTest::newRow("LF then CR is no pair") << QStringLiteral("a\n\rb");
        QTest::newRow("NUL") << (kNul + QStringLiteral("a") + kNul + kNul);
        QTest::newRow("U+2028 and U+2029") << (QStringLiteral("a") + kLine + kPara + QStringLiteral("b") + kPara);
        // U+FDD0 and U+FDD1 are noncharacters.
        QTest::newRow("frame marks") << QStringLiteral("a\uFDD0b\uFDD1");
        // Characters that look like symbols for control characters, plus NUL and CR, must stay
        // themselves; the explicit length 5 keeps the NUL in the string.
        QTest::newRow("stand-in look-alikes") << QString::fromUtf16(u"\u2400\u204B\uFFFD\0\r", 5);
        QTest::newRow("outside the BMP") << (kEmoji + QStringLiteral("\r\n") + kEmoji + QStringLiteral("x"));
        QTest::newRow("Japanese") << QStringLiteral("日本語\r\nテキスト");
        QTest::newRow("stray bytes") << (kStrayE9 + QStringLiteral("a") + kStrayE9 + kStrayE9 + kStray80 +
                                         QStringLiteral("\r\n") + kStray80 + QStringLiteral("\n") + kStrayE9);
        // Its second half is in the stray-byte range, but this is one character.
        QTest::newRow("pair ending like a stray byte")
            << (QStringLiteral("a") + QChar(0xD83D) + QChar(0xDCA9) + kStray80);
        QTest::newRow("everything") << (QStringLiteral("\r\n\n\r") + kNul + kPara + kLine + kEmoji +
                                        QStringLiteral("\r\r\n\n\t\u00A0end"));
    }

    // setText on an editor that holds a selection must report one change, reset the selection to 0
    // and leave the text exact.
    void roundTrip()
    {
        QFETCH(QString, text);
        editor->setSelStart(0);
        editor->setText(QStringLiteral("old\r\ntext"));
        editor->setSelStart(2);
        editor->setSelLength(3);
        // Counting starts here, so the earlier setText is not counted.
        changes->clear();

        editor->setText(text);
        QCOMPARE(editor->text(), text);
        QCOMPARE(changes->count(), 1);
        QCOMPARE(editor->selStart(), 0);
        QCOMPARE(editor->selLength(), 0);
        verifyDrawn();
        verifyAllPositions();
        // Reading positions and selections in the checks above must report no change.
        QCOMPARE(changes->count(), 1);
    }

    void selection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expectedStart");
        QTest::addColumn<int>("expectedLength");
        QTest::addColumn<QString>("expectedText");
        // Positions: a0 b1 CR2 LF3 c4 d5 CR6 LF7 e8 f9, size 10; 3 and 7 lie inside pairs.
        const QString lines = QStringLiteral("ab\r\ncd\r\nef");
        QTest::newRow("inside a line") << lines << 4 << 2 << 4 << 2 << QStringLiteral("cd");
        QTest::newRow("across a pair") << lines << 1 << 4 << 1 << 4 << QStringLiteral("b\r\nc");
        // An end at 3 is inside the pair and moves back to 2, which leaves length 0.
        QTest::newRow("one at a line break") << lines << 2 << 1 << 2 << 0 << QString();
        QTest::newRow("two at a line break") << lines << 2 << 2 << 2 << 2 << QStringLiteral("\r\n");
        // Start 3 moves back to 2.
        QTest::newRow("start inside a pair") << lines << 3 << 1 << 2 << 0 << QString();
        QTest::newRow("start inside, two") << lines << 3 << 2 << 2 << 2 << QStringLiteral("\r\n");
        // End 7 moves back to 6, so only cd is selected.
        QTest::newRow("end inside a pair") << lines << 4 << 3 << 4 << 2 << QStringLiteral("cd");
        // The end is held to the text size, so 8 + 50 becomes 10.
        QTest::newRow("past the end") << lines << 8 << 50 << 8 << 2 << QStringLiteral("ef");
        QTest::newRow("start past the end") << lines << 99 << 1 << 10 << 0 << QString();
        // A negative start is raised to 0, and a negative length to 0 as well.
        QTest::newRow("negative start") << lines << -5 << 2 << 0 << 2 << QStringLiteral("ab");
        QTest::newRow("negative length") << lines << 1 << -3 << 1 << 0 << QString();
        QTest::newRow("lone LF counts one") << QStringLiteral("a\nb\nc") << 2 << 2 << 2 << 2 << QStringLiteral("b\n");
        QTest::newRow("lone CR counts one") << QStringLiteral("a\rb") << 1 << 1 << 1 << 1 << QStringLiteral("\r");
        QTest::newRow("CR then a pair") << QStringLiteral("a\r\r\nb") << 1 << 3 << 1 << 3 << QStringLiteral("\r\r\n");
        QTest::newRow("surrogate pair") << (kEmoji + kEmoji) << 2 << 2 << 2 << 2 << kEmoji;
        QTest::newRow("after many lines")
            << QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7") << 15 << 4 << 15 << 4 << QStringLiteral("6\r\n7");
    }

    void selection()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        editor->setText(text);
        editor->setSelStart(start);
        // QTEST compares against the named column of the current row.
        QTEST(editor->selStart(), "expectedStart");
        QCOMPARE(editor->selLength(), 0);
        QCOMPARE(editor->selText(), QString());
        // setSelLength keeps the start and extends from it.
        editor->setSelLength(length);
        QTEST(editor->selStart(), "expectedStart");
        QTEST(editor->selLength(), "expectedLength");
        QTEST(editor->selText(), "expectedText");
    }

    void setSelText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("expected");
        QTest::newRow("insert at the caret")
            << QStringLiteral("ab") << 1 << 0 << QStringLiteral("X") << QStringLiteral("aXb");
        QTest::newRow("replace across a pair")
            << QStringLiteral("ab\r\ncd") << 1 << 4 << QStringLiteral("-") << QStringLiteral("a-d");
        QTest::newRow("insert lines") << QStringLiteral("ab") << 1 << 0 << QStringLiteral("\r\nx\ny\r")
                                      << QStringLiteral("a\r\nx\ny\rb");
        QTest::newRow("delete") << QStringLiteral("a\r\nb") << 1 << 2 << QString() << QStringLiteral("ab");
        // An LF inserted right after a lone CR joins it into a pair.
        QTest::newRow("LF after a lone CR pairs")
            << QStringLiteral("a\rb") << 2 << 0 << QStringLiteral("\nx") << QStringLiteral("a\r\nxb");
        QTest::newRow("CR before a lone LF pairs")
            << QStringLiteral("a\nb") << 1 << 0 << QStringLiteral("x\r") << QStringLiteral("ax\r\nb");
        // Removing X brings CR and LF together, and they become one pair.
        QTest::newRow("removal joins CR and LF")
            << QStringLiteral("a\rX\nb") << 2 << 1 << QString() << QStringLiteral("a\r\nb");
        QTest::newRow("special characters")
            << QStringLiteral("[]") << 1 << 0 << (kNul + kPara + kLine + kEmoji + QStringLiteral("\uFDD0"))
            << (QStringLiteral("[") + kNul + kPara + kLine + kEmoji + QStringLiteral("\uFDD0]"));
        QTest::newRow("replace everything")
            << QStringLiteral("a\nb\r\nc") << 0 << 6 << QStringLiteral("z") << QStringLiteral("z");
    }

    void setSelText()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, insert);
        QFETCH(QString, expected);
        editor->setText(text);
        editor->setSelStart(start);
        editor->setSelLength(length);
        changes->clear();

        editor->setSelText(insert);
        QCOMPARE(editor->text(), expected);
        // One setSelText is one reported change, however many breaks it adds.
        QCOMPARE(changes->count(), 1);
        // After the new text, unless that is inside a CR LF it formed.
        const int after = start + int(insert.size());
        QCOMPARE(editor->selStart(), betweenCrLf(expected, after) ? after - 1 : after);
        QCOMPARE(editor->selLength(), 0);
        verifyDrawn();
        verifyAllPositions();
    }

    // Columns: the starting text and selection, steps for runSteps, the expected text, the number
    // of changes reported and where the caret ends.
    void typing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedChanges");
        QTest::addColumn<int>("expectedCaret");
        QTest::newRow("characters") << QString() << 0 << 0 << QStringList{QStringLiteral("abc")}
                                    << QStringLiteral("abc") << 3 << 3;
        // Return inserts CR LF, so the caret moves from 1 to 3.
        QTest::newRow("Return") << QStringLiteral("ab") << 1 << 0 << QStringList{QStringLiteral("<Return>")}
                                << QStringLiteral("a\r\nb") << 1 << 3;
        // Shift+Return also inserts CR LF.
        QTest::newRow("Shift+Return") << QStringLiteral("ab") << 1 << 0 << QStringList{QStringLiteral("<Shift+Return>")}
                                      << QStringLiteral("a\r\nb") << 1 << 3;
        // Caret 6 is the end of l2; Return adds CR LF and x follows, ending at 6 + 2 + 1 = 9 after
        // two changes.
        QTest::newRow("Return then text between lines") << QStringLiteral("l1\r\nl2\r\nl3") << 6 << 0
                                                        << QStringList{QStringLiteral("<Return>"), QStringLiteral("x")}
                                                        << QStringLiteral("l1\r\nl2\r\nx\r\nl3") << 2 << 9;
        // Backspace after a pair removes both of its characters in one change.
        QTest::newRow("Backspace after a pair")
            << QStringLiteral("a\r\nb") << 3 << 0 << QStringList{QStringLiteral("<Backspace>")} << QStringLiteral("ab")
            << 1 << 1;
        QTest::newRow("Delete at a line break")
            << QStringLiteral("a\r\nb") << 1 << 0 << QStringList{QStringLiteral("<Delete>")} << QStringLiteral("ab")
            << 1 << 1;
        // The selection 2..6 covers c, the pair and d, and Backspace removes exactly that.
        QTest::newRow("Backspace over a selection")
            << QStringLiteral("abc\r\ndef") << 2 << 4 << QStringList{QStringLiteral("<Backspace>")}
            << QStringLiteral("abef") << 1 << 2;
        // A typed key replaces a selection that spans a lone LF.
        QTest::newRow("typing over a lone LF") << QStringLiteral("ab\ncd") << 1 << 3 << QStringList{QStringLiteral("X")}
                                               << QStringLiteral("aXd") << 1 << 2;
        QTest::newRow("Backspace after a lone LF")
            << QStringLiteral("a\nb") << 2 << 0 << QStringList{QStringLiteral("<Backspace>")} << QStringLiteral("ab")
            << 1 << 1;
        QTest::newRow("Delete at a lone CR")
            << QStringLiteral("a\r\rb") << 1 << 0 << QStringList{QStringLiteral("<Delete>")} << QStringLiteral("a\rb")
            << 1 << 1;
        // Return between two lone LFs adds a CR LF and leaves the lone LFs as they were; the caret
        // ends at 2 + 2 + 1 = 5.
        QTest::newRow("Return on an empty line between lone LFs")
            << QStringLiteral("a\n\nb") << 2 << 0 << QStringList{QStringLiteral("<Return>"), QStringLiteral("x")}
            << QStringLiteral("a\n\r\nx\nb") << 2 << 5;
        // A new pair typed after a lone CR does not take that CR into it.
        QTest::newRow("Return after a lone CR")
            << QStringLiteral("a\rb") << 2 << 0 << QStringList{QStringLiteral("<Return>")} << QStringLiteral("a\r\r\nb")
            << 1 << 4;
        // Typing beside a lone CR and a NUL leaves both untouched.
        QTest::newRow("next to lone CR and NUL")
            << (QStringLiteral("x\ry") + kNul + QStringLiteral("z")) << 3 << 0 << QStringList{QStringLiteral("Q")}
            << (QStringLiteral("x\ryQ") + kNul + QStringLiteral("z")) << 1 << 4;
        // Typing between U+2029 and a surrogate pair leaves both untouched.
        QTest::newRow("next to U+2029 and outside the BMP")
            << (kPara + kEmoji) << 1 << 0 << QStringList{QStringLiteral("q")} << (kPara + QStringLiteral("q") + kEmoji)
            << 1 << 2;
        // Backspace at 3 removes X; the caret would be at 2, between the newly joined CR and LF,
        // so it reads 1.
        QTest::newRow("deletion joins lone CR and LF")
            << QStringLiteral("a\rX\nb") << 3 << 0 << QStringList{QStringLiteral("<Backspace>")}
            << QStringLiteral("a\r\nb") << 1 << 1;
        // After the join, Right steps over the whole pair to 3 and Backspace removes both; Right
        // is no change, so there are two in all.
        QTest::newRow("the joined pair goes as one")
            << QStringLiteral("a\rX\nb") << 3 << 0
            << QStringList{QStringLiteral("<Backspace>"), QStringLiteral("<Right>"), QStringLiteral("<Backspace>")}
            << QStringLiteral("ab") << 2 << 1;
    }

    void typing()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QStringList, steps);
        editor->setText(text);
        editor->setSelStart(start);
        editor->setSelLength(length);
        changes->clear();

        runSteps(steps);
        QTEST(editor->text(), "expected");
        // The cast to int is there because count returns qsizetype.
        QTEST(int(changes->count()), "expectedChanges");
        QTEST(editor->selStart(), "expectedCaret");
        QCOMPARE(editor->selLength(), 0);
        verifyDrawn();
        verifyAllPositions();
    }

    // The first keystrokes after a large text was set, at several places.
    void typingInALargeText()
    {
        QString text;
        for (int i = 0; i < 3000; ++i)
            text += QStringLiteral("<li>line %1</li>").arg(i) +
                    (i % 100 == 7 ? QStringLiteral("\n") : QStringLiteral("\r\n"));
        editor->setText(text);
        changes->clear();
        QString expected = text;
        // The middle, the start, near the end and an arbitrary offset; a position inside a pair is
        // moved back first.
        for (int at : {int(text.size()) / 2, 0, int(text.size()) - 3, 12345}) {
            at = betweenCrLf(expected, at) ? at - 1 : at;
            editor->setSelStart(at);
            QTest::keyClick(editor.get(), Qt::Key_A);
            QTest::keyClick(editor.get(), Qt::Key_Return);
            expected.insert(at, QStringLiteral("a\r\n"));
            QCOMPARE(editor->text(), expected);
            // a plus CR LF is three characters, so the caret ends at at + 3.
            QCOMPARE(editor->selStart(), at + 3);
        }
        // Two keys at each of four places make eight changes.
        QCOMPARE(changes->count(), 8);
        verifyDrawn();
    }

    // Whoever keeps the text past a key (the undo history, the preview, the writer)
    // holds the editor's own pieces: keys typed into a long text rebuild the piece they
    // land in and copy nothing else, and the text taken before them reads as it was.
    void keysShareTheText()
    {
        QString text;
        // At least 2,000,000 characters of CR LF lines.
        for (int i = 0; text.size() < 2 * 1000 * 1000; ++i)
            text += QStringLiteral("<li>line %1</li>\r\n").arg(i);
        editor->setText(text);
        // normalizedPosition gives the position the caret takes for the middle of the text.
        const int middle = normalizedPosition(QStringView(text), int(text.size() / 2));
        editor->setSelStart(middle);
        const SharedText before = editor->sharedText();
        // Right after setText, the shared text still points at the string it was given, so nothing
        // was copied.
        QCOMPARE(before.toString().constData(), text.constData());

        QTest::keyClick(editor.get(), Qt::Key_A);
        QTest::keyClick(editor.get(), Qt::Key_Return);
        QTest::keyClick(editor.get(), Qt::Key_B);
        QString expected = text;
        expected.insert(middle, QStringLiteral("a\r\nb"));
        const SharedText after = editor->sharedText();
        QCOMPARE(after.toString(), expected);
        // The snapshot taken before the keys still reads as the original.
        QVERIFY(before == text);
        qsizetype copied = 0;
        // Adds up the length of every piece whose characters lie outside the original buffer; at
        // most 64 KiB may be new.
        after.forEachPiece([&](QStringView piece) {
            if (piece.data() < text.constData() || piece.data() >= text.constData() + text.size())
                copied += piece.size();
        });
        QVERIFY2(copied <= 64 * 1024, qPrintable(QString::number(copied)));
    }

    // A long text reads back whole at once while the widget still shows it in pieces,
    // whatever line breaks fall on the pieces' edges, and an edit made before the last
    // piece is in keeps every character.
    void longTextShownInPieces_data()
    {
        // Twelve rows: three line-end styles crossed with four first actions.
        QTest::addColumn<QString>("lineEnd");
        QTest::addColumn<QString>("firstAction");
        for (const auto &[name, end] : {std::pair("CR LF", "\r\n"), std::pair("LF", "\n"), std::pair("mixed", "")}) {
            for (const char *action : {"wait", "type at start", "select all", "insertion"})
                QTest::addRow("%s, %s", name, action) << QString::fromLatin1(end) << QString::fromLatin1(action);
        }
    }
    void longTextShownInPieces()
    {
        QFETCH(QString, lineEnd);
        QFETCH(QString, firstAction);
        QString text;
        // The mixed ends include CR LF LF and LF CR, so lone and paired breaks land on piece edges
        // in many combinations.
        const QStringList mixed = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                                   QStringLiteral("\r\n\n"), QStringLiteral("\n\r")};
        for (int i = 0; text.size() < 1200 * 1000; ++i) {
            text += QStringLiteral("<td>%1 表</td>").arg(i) + (i % 997 == 5 ? kNul + kEmoji : QString());
            text += lineEnd.isEmpty() ? mixed[i % mixed.size()] : lineEnd;
        }
        editor->setText(text);
        QCOMPARE(changes->count(), 1);
        QCOMPARE(editor->text(), text);
        // Right after setText the document holds less than half the text, while text() already
        // returns all of it.
        QVERIFY(editor->document()->characterCount() < text.size() / 2); // shown at once, not whole

        QString expected = text;
        if (firstAction == u"type at start") {
            QTest::keyClick(editor.get(), Qt::Key_X);
            expected.prepend(u'x');
        } else if (firstAction == u"select all") {
            QTest::keyClick(editor.get(), Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(editor->selLength(), text.size());
            QCOMPARE(editor->selText(), text);
        } else if (firstAction == u"insertion") {
            // size - 2 may fall inside the final pair, so the caret may read one earlier; hence
            // the bound of size - 3.
            editor->setSelStart(int(text.size()) - 2);
            const int at = editor->selStart();
            QVERIFY(at >= text.size() - 3);
            editor->setSelText(QStringLiteral("<end>"));
            expected.insert(at, QStringLiteral("<end>"));
        }
        QCOMPARE(editor->text(), expected);
        // Waits up to 20 s for the document to show everything; characterCount - 1 then equals the
        // model size less one per pair.
        QTRY_VERIFY_WITH_TIMEOUT(editor->document()->characterCount() - 1 == expected.size() - pairCount(expected),
                                 20000);
        QCOMPARE(editor->text(), expected);
        verifyDrawn();
        editor->setSelStart(int(expected.size()) - 7);
        QCOMPARE(editor->selStart(),
                 int(expected.size()) - 7 - (betweenCrLf(expected, int(expected.size()) - 7) ? 1 : 0));
        editor->setSelStart(0);
        editor->setSelLength(int(expected.size()));
        QCOMPARE(editor->selText(), expected);
        // setText counts once; typing and insertion add one more, while waiting and select-all add
        // none.
        QCOMPARE(changes->count(), firstAction == u"wait" || firstAction == u"select all" ? 1 : 2);
    }

    void paste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        // The caret on an empty line between lone LFs, or over a lone LF.
        const QString lines = QStringLiteral("[\n\n]");
        // Pasted lone LFs become CR LF, while the text's own lone LFs stay.
        QTest::newRow("LF breaks") << lines << 2 << 0 << QStringLiteral("a\nb\n") << QStringLiteral("[\na\r\nb\r\n\n]");
        QTest::newRow("CR LF breaks") << lines << 2 << 0 << QStringLiteral("a\r\nb") << QStringLiteral("[\na\r\nb\n]");
        // A pasted lone CR also becomes CR LF.
        QTest::newRow("CR breaks") << lines << 2 << 0 << QStringLiteral("a\rb") << QStringLiteral("[\na\r\nb\n]");
        QTest::newRow("over a lone LF") << lines << 1 << 1 << QStringLiteral("\nx\n")
                                        << QStringLiteral("[\r\nx\r\n\n]");
        // A no-break space and a NUL paste unchanged.
        QTest::newRow("no-break space and NUL") << lines << 2 << 0 << (QStringLiteral("x\u00A0y") + kNul)
                                                << (QStringLiteral("[\nx\u00A0y") + kNul + QStringLiteral("\n]"));
        // Stray-byte characters paste unchanged, and the LF between them becomes CR LF.
        QTest::newRow("stray bytes") << lines << 2 << 0
                                     << (QStringLiteral("x") + kStrayE9 + QStringLiteral("\ny") + kStray80)
                                     << (QStringLiteral("[\nx") + kStrayE9 + QStringLiteral("\r\ny") + kStray80 +
                                         QStringLiteral("\n]"));
        QTest::newRow("stray byte over a lone LF") << lines << 1 << 1 << (kStray80 + QStringLiteral("\r"))
                                                   << (QStringLiteral("[") + kStray80 + QStringLiteral("\r\n\n]"));
    }

    void paste()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        editor->setText(text);
        editor->setSelStart(start);
        editor->setSelLength(length);
        changes->clear();
        // The system clipboard is shared, so each row sets it first.
        QApplication::clipboard()->setText(clipboard);
        editor->paste();
        QCOMPARE(editor->text(), expected);
        QCOMPARE(changes->count(), 1);
        // The caret ends after the pasted text, with as many characters after it as before. For
        // "LF breaks", 4 - 2 - 0 = 2 are after, so 10 - 2 = 8.
        QCOMPARE(editor->selStart(), int(expected.size()) - (int(text.size()) - start - length));
        verifyDrawn();
        verifyAllPositions();
    }

    // Setting a selection to the text it already holds changes nothing, so no change
    // is reported (no empty undo step); the caret still moves after it.
    void sameTextIsNoChange()
    {
        editor->setText(QStringLiteral("abc"));
        editor->setSelStart(1);
        editor->setSelLength(1);
        changes->clear();
        // Replacing b with b is no change but moves the caret to 2; the empty text then replaces
        // the empty selection there with nothing.
        editor->setSelText(QStringLiteral("b"));
        editor->setSelText(QString());
        QCOMPARE(changes->count(), 0);
        QCOMPARE(editor->selStart(), 2);
        QCOMPARE(editor->text(), QStringLiteral("abc"));
    }

    // The program's key and mouse handlers see each press first and may take it.
    void pressHandlers()
    {
        editor->setText(QStringLiteral("ab"));
        editor->setSelStart(1);
        QList<int> keys;
        // Returning true takes the key; only Tab is taken here, so it never reaches the text.
        editor->setKeyPressHandler([&keys](const QKeyEvent &key) {
            keys << key.key();
            return key.key() == Qt::Key_Tab;
        });
        QList<Qt::MouseButton> buttons;
        // Only right clicks are taken.
        editor->setMousePressHandler([&buttons](const QMouseEvent &press) {
            buttons << press.button();
            return press.button() == Qt::RightButton;
        });
        QTest::keyClick(editor.get(), Qt::Key_Tab);
        QTest::keyClick(editor.get(), Qt::Key_X);
        QCOMPARE(editor->text(), QStringLiteral("axb"));
        QCOMPARE(keys, (QList<int>{Qt::Key_Tab, Qt::Key_X}));
        editor->setSelStart(0);
        // A right click inside the first line would otherwise move the caret.
        QTest::mouseClick(editor->viewport(), Qt::RightButton, {}, QPoint(30, 5));
        QCOMPARE(editor->selStart(), 0); // taken: the caret did not move
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
        QCOMPARE(buttons, (QList<Qt::MouseButton>{Qt::RightButton, Qt::LeftButton}));
        QVERIFY(editor->selStart() > 0);
        // Empty functions remove both handlers, whose lambdas capture locals of this slot, before
        // the editor is destroyed in cleanup.
        editor->setKeyPressHandler({});
        editor->setMousePressHandler({});
    }

    // Every character as it is, but line breaks as other programs here expect them.
    void copyCarriesTheExactText()
    {
        // The lone LF, no-break space, NUL and U+2029 reach the clipboard as they are; only the CR
        // LF pair becomes LF.
        const QString text = QStringLiteral("a\nb\u00A0") + kNul + kPara + QStringLiteral("\r\nc");
        editor->setText(QStringLiteral("<") + text + QStringLiteral(">"));
        editor->setSelStart(1);
        editor->setSelLength(int(text.size()));
        editor->copy();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("a\nb\u00A0") + kNul + kPara + QStringLiteral("\nc"));
    }

    // Stray bytes copied and pasted by the keyboard come back as the same bytes, each
    // drawn as a box one position wide; typing beside a box reads as itself.
    void strayBytesCopiedAndPasted()
    {
        // The E9 box, b and the 80 box: three model characters, each one position in the document.
        const QString strays = kStrayE9 + QStringLiteral("b") + kStray80;
        editor->setText(QStringLiteral("a") + strays + QStringLiteral("\r\nc"));
        editor->setSelStart(1);
        editor->setSelLength(3);
        QCOMPARE(editor->selText(), strays);
        editor->copy();
        editor->setSelStart(int(editor->text().size()));
        changes->clear();
        // Ctrl+V goes through the widget's own key handling; with the typed d that makes two
        // changes.
        QTest::keyClick(editor.get(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(editor.get(), QStringLiteral("d"));
        QCOMPARE(editor->text(), QStringLiteral("a") + strays + QStringLiteral("\r\nc") + strays + QStringLiteral("d"));
        QCOMPARE(changes->count(), 2);
        verifyDrawn();
        verifyAllPositions();
        // The last block is c, the pasted boxes and d. The E9 box spans 1..2 and the 80 box 3..4;
        // both must have the same width, and it must not be zero.
        const QTextBlock last = editor->document()->lastBlock();
        const QTextLine line = last.layout()->lineAt(0);
        const qreal box = line.cursorToX(2) - line.cursorToX(1);
        QVERIFY2(box > 0, "the box takes room");
        QCOMPARE(line.cursorToX(4) - line.cursorToX(3), box);
    }

    // Qt may report an edit over more text than it touched (one edit block with
    // changes far apart, a highlighter's re-layout): the text in between stays exact.
    void widerReports_data()
    {
        // Each text is placed either by setText or, as rich, between parentheses through
        // setSelRichText with a colour and bold.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rich");
        const QList<std::pair<const char *, QString>> texts = {
            {"lone LF", QStringLiteral("a\nb")},
            {"lone CR", QStringLiteral("a\rb")},
            {"CR LF and lone ends", QStringLiteral("\n\r\n\r")},
            {"NUL", kNul + kNul + QStringLiteral("x")},
            {"U+2029", kPara},
            {"U+2028", kLine + QStringLiteral("\n") + kLine},
            {"look-alikes", QString::fromUtf16(u"\u2400\u204B\uFFFD\0", 4)},
            {"frame marks", QStringLiteral("\uFDD0\uFDD1")},
            {"outside the BMP", kEmoji},
            // longer than what is read one character at a time
            {"long and mixed", QStringLiteral("<p>").repeated(30) + QStringLiteral("\n\r\r\n") + kNul + kPara +
                                   QStringLiteral("\u204B\n") + QStringLiteral("</p>").repeated(30) +
                                   QStringLiteral("\n")},
        };
        for (const auto &[name, text] : texts) {
            QTest::addRow("%s, set", name) << text << false;
            QTest::addRow("%s, rich", name) << text << true;
        }
    }

    void widerReports()
    {
        QFETCH(QString, text);
        QFETCH(bool, rich);
        if (rich) {
            editor->setText(QStringLiteral("()"));
            editor->setSelStart(1);
            // The run's colour and bold give the document formatted text, so the later format
            // merge changes real formats.
            editor->setSelRichText({RichTextRun{text, 0x00FF00, true}});
            text = QStringLiteral("(") + text + QStringLiteral(")");
        } else {
            editor->setText(text);
        }
        changes->clear();

        // One edit block inserts at both ends, so the document reports one change spanning all the
        // text between.
        QTextCursor c(editor->document());
        c.beginEditBlock();
        c.insertText(QStringLiteral("A"));
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("B"));
        c.endEditBlock();
        // Edits made straight to the document still reach the model, as one change.
        QCOMPARE(editor->text(), QStringLiteral("A") + text + QStringLiteral("B"));
        QCOMPARE(changes->count(), 1);

        // A format-only change over the whole document must leave the text alone and report
        // nothing.
        c.select(QTextCursor::Document);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        c.mergeCharFormat(italic);
        QCOMPARE(editor->text(), QStringLiteral("A") + text + QStringLiteral("B"));
        QCOMPARE(changes->count(), 1);
        verifyDrawn();
    }

    void displayFormats()
    {
        const QString text = QStringLiteral("abc\r\ndef");
        editor->setText(text);
        editor->setSelStart(1);
        // Selection 1..6 is bc, the pair and d.
        editor->setSelLength(5); // "bc\r\nd"
        changes->clear();
        // 0x0000FF holds red in its low byte, so the checks below expect red.
        editor->setSelColor(0x0000FF);
        editor->setSelBold(true);
        editor->setSelItalic(true);
        editor->setSelUnderline(true);
        editor->setSelFontSize(20);
        // Formatting is display only: no change is reported, and the text and the selection stay.
        QCOMPARE(changes->count(), 0);
        QCOMPARE(editor->text(), text);
        QCOMPARE(editor->selStart(), 1);
        QCOMPARE(editor->selLength(), 5);

        // 1, 2 and 5 are b, c and d inside the selection; 0 and 6 are a and e outside it.
        for (int at : {1, 2, 5}) {
            const QTextCharFormat f = formatAt(*editor, at);
            QCOMPARE(f.foreground().color(), QColor(255, 0, 0));
            QCOMPARE(f.fontWeight(), int(QFont::Bold));
            QVERIFY(f.fontItalic());
            QVERIFY(f.fontUnderline());
            QCOMPARE(f.fontPointSize(), 20.0);
        }
        for (int at : {0, 6}) {
            const QTextCharFormat f = formatAt(*editor, at);
            QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));
            QVERIFY(!f.fontItalic());
            QVERIFY(!f.hasProperty(QTextFormat::FontPointSize));
        }

        editor->setSelStart(2);
        editor->setSelLength(1);
        // Size 0 removes the size property instead of setting a zero size.
        editor->setSelFontSize(0);
        editor->setSelBold(false);
        QCOMPARE(changes->count(), 0);
        QVERIFY(!formatAt(*editor, 2).hasProperty(QTextFormat::FontPointSize));
        QCOMPARE(formatAt(*editor, 2).fontWeight(), int(QFont::Normal));
        // The italic set earlier survives, and the neighbour at 1 keeps its 20pt.
        QVERIFY(formatAt(*editor, 2).fontItalic());
        QCOMPARE(formatAt(*editor, 1).fontPointSize(), 20.0);
        QCOMPARE(editor->text(), text);
    }

    void controlFont()
    {
        editor->setText(QStringLiteral("abc"));
        changes->clear();
        // Sets both the widget font and the document's default font; neither is a text change.
        editor->setControlFontSize(17);
        editor->setControlFontBold(true);
        QCOMPARE(editor->font().pointSizeF(), 17.0);
        QVERIFY(editor->font().bold());
        QCOMPARE(editor->document()->defaultFont().pointSizeF(), 17.0);
        QVERIFY(editor->document()->defaultFont().bold());
        editor->setControlFontBold(false);
        QVERIFY(!editor->font().bold());
        QCOMPARE(editor->font().pointSizeF(), 17.0);
        QCOMPARE(changes->count(), 0);
        QCOMPARE(editor->text(), QStringLiteral("abc"));
    }

    void richText()
    {
        // The selection 1..3 is the CR LF pair, which the three runs replace.
        editor->setText(QStringLiteral("<\r\n>"));
        editor->setSelStart(1);
        editor->setSelLength(2);
        changes->clear();
        editor->setSelRichText({
            RichTextRun{QStringLiteral("red"), 0x0000FF, true, false, false, 0},
            RichTextRun{QStringLiteral("\r\nblue\n"), 0xFF0000, false, true, true, 14},
            RichTextRun{QStringLiteral("plain"), 0, false, false, false, 0},
        });
        // Run line breaks go in as given: the first CR LF stays a pair and the lone LF stays lone.
        const QString expected = QStringLiteral("<red\r\nblue\nplain>");
        QCOMPARE(editor->text(), expected);
        QCOMPARE(changes->count(), 1);
        // 1 + 3 + 7 + 5 = 16, the end of the inserted runs.
        QCOMPARE(editor->selStart(), 16);
        QCOMPARE(editor->selLength(), 0);
        verifyDrawn();

        // Model 1 is r, 6 the b of blue and 11 the p of plain; colour values keep red in the low
        // byte.
        QTextCharFormat f = formatAt(*editor, 1);
        QCOMPARE(f.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(f.fontWeight(), int(QFont::Bold));
        QVERIFY(!f.fontItalic());
        f = formatAt(*editor, 6);
        QCOMPARE(f.foreground().color(), QColor(0, 0, 255));
        QCOMPARE(f.fontWeight(), int(QFont::Normal));
        QVERIFY(f.fontItalic());
        QVERIFY(f.fontUnderline());
        QCOMPARE(f.fontPointSize(), 14.0);
        f = formatAt(*editor, 11);
        // A run with colour 0 shows in black, with no size set.
        QCOMPARE(f.foreground().color(), QColor(0, 0, 0));
        QVERIFY(!f.hasProperty(QTextFormat::FontPointSize));
        QVERIFY(!f.fontUnderline());
        QCOMPARE(editor->text(), expected);
        QCOMPARE(changes->count(), 1);
    }

    void moveToCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("expected");
        // Positions: <0 a1 >2 CR3 LF4 <5 b6 >7 x8 <9 /10 b11 >12, size 13.
        const QString html = QStringLiteral("<a>\r\n<b>x</b>");
        // Forward leaves the caret before the match; from 0 the first > is at 2.
        QTest::newRow("forward") << html << 0 << 0 << QStringLiteral(">") << true << 2;
        // Forward starts at the selection's end, 3, so the next > is at 7.
        QTest::newRow("forward from the selection end") << html << 0 << 3 << QStringLiteral(">") << true << 7;
        // With no match forward, the caret goes to the end, 13.
        QTest::newRow("forward, none") << html << 9 << 0 << QStringLiteral("a") << true << 13;
        // Backward leaves the caret after the match: the < at 5 gives 6.
        QTest::newRow("backward") << html << 9 << 0 << QStringLiteral("<") << false << 6;
        // Backward starts at the selection's start, 5, so the < at 0 gives 1.
        QTest::newRow("backward from the selection start") << html << 5 << 4 << QStringLiteral("<") << false << 1;
        // With no match backward, the caret goes to 0.
        QTest::newRow("backward, none") << html << 4 << 0 << QStringLiteral("x") << false << 0;
        // A match right at the caret counts, so the caret stays.
        QTest::newRow("adjacent forward stays") << html << 2 << 0 << QStringLiteral(">") << true << 2;
        QTest::newRow("past a line break") << html << 3 << 0 << QStringLiteral("b") << true << 6;
        // The LF at 4 would put the caret inside the pair, so it reads as 3.
        QTest::newRow("forward onto the LF of a pair") << html << 0 << 0 << QStringLiteral("\n") << true << 3;
        QTest::newRow("backward onto an LF") << QStringLiteral("a\nb") << 3 << 0 << QStringLiteral("\n") << false << 2;
    }

    void moveToCharacter()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, character);
        QFETCH(bool, forward);
        editor->setText(text);
        editor->setSelStart(start);
        editor->setSelLength(length);
        changes->clear();
        // Only the first character of the column is searched for.
        editor->moveToCharacter(character.at(0), forward);
        QTEST(editor->selStart(), "expected");
        QCOMPARE(editor->selLength(), 0);
        QCOMPARE(changes->count(), 0);
    }

    void printSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("printed");
        // Selection 6..15 is "beta\r\ngam"; simplified folds the break into one space.
        QTest::newRow("bold lines") << QStringLiteral("alpha beta\r\ngamma delta") << 6 << 9 // "beta\r\ngam"
                                    << QStringLiteral("beta gam");
        // The box of a stray byte prints with its hex value.
        QTest::newRow("stray byte") << (QStringLiteral("a caf") + kStrayE9 + QStringLiteral("s b")) << 2 << 5
                                    << QStringLiteral("caf E9 s");
    }

    void printSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, printed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("selection.pdf"));
        editor->setText(text);
        editor->setSelStart(start);
        editor->setSelLength(length);
        editor->setSelBold(true);

        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Printing the selection must write a PDF file that is not empty.
        editor->printSelection(&printer);
        QVERIFY(QFileInfo(pdf).size() > 0);

        // The printed text is checked only when pdftotext is found; otherwise the test stops after
        // the file check.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            QSKIP("pdftotext is not installed; only the file was checked");
        QProcess process;
        // "-" sends the extracted text to standard output.
        process.start(tool, {pdf, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).simplified(), printed);
    }

    // A change handler that lets events run (as the real-time preview does) must not
    // lose the keys or input-method commits that arrive meanwhile: they are reported
    // once the handler has returned, never into the middle of it.
    void editsDuringAChangeHandler_data()
    {
        QTest::addColumn<QString>("input"); // "keys", "ime", "ime over a selection"
        QTest::newRow("posted keys") << QStringLiteral("keys");
        QTest::newRow("input method") << QStringLiteral("ime");
        QTest::newRow("input method over a selection") << QStringLiteral("ime over a selection");
    }

    void editsDuringAChangeHandler()
    {
        QFETCH(QString, input);
        QString text;
        // At least 1 MiB of lines, each tagged with the text's length so far.
        while (text.size() < 1024 * 1024)
            text += QStringLiteral("<p>%1 日本語のテキスト</p>\r\n").arg(text.size());
        editor->setText(text);
        editor->setFocus();
        QString expected = text;
        if (input == u"ime over a selection") {
            // The selected character at 3 is replaced, so it leaves the expected text first.
            editor->setSelStart(3);
            editor->setSelLength(1);
            expected.replace(3, 1, QString());
        } else {
            editor->setSelStart(int(text.size()));
        }
        const int at = editor->selStart();

        QStringList seenTexts;
        int depth = 0;
        bool reentered = false;
        // The handler marks a call made while another is still running, keeps each text it sees
        // and pumps events midway, which is when the posted input arrives.
        connect(editor.get(), &SourceEditor::changed, this, [&] {
            reentered = reentered || depth > 0;
            ++depth;
            seenTexts << editor->text();
            QCoreApplication::processEvents(); // the refresh's pump
            --depth;
        });
        changes->clear();
        QString inserted;
        if (input == u"keys") {
            inserted = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
            // Each posted key says Key_A but carries a different text, which is what is inserted;
            // Qt takes ownership of posted events.
            for (QChar c : std::as_const(inserted))
                QCoreApplication::postEvent(editor.get(),
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c)));
        } else {
            inserted = QStringLiteral("日本語");
            // Three growing preedit strings, none of which may enter the model.
            for (const QString &preedit : {QStringLiteral("に"), QStringLiteral("にほ"), QStringLiteral("にほんご")}) {
                QInputMethodEvent *composing = new QInputMethodEvent(preedit, {});
                QCoreApplication::postEvent(editor.get(), composing);
            }
            auto *commit = new QInputMethodEvent;
            commit->setCommitString(inserted);
            QCoreApplication::postEvent(editor.get(), commit);
            // A key typed right after the commit lands behind it.
            QCoreApplication::postEvent(
                editor.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
            inserted += u'x';
        }
        // Waits until the caret has passed all the inserted text, then runs any events still
        // queued.
        QTRY_COMPARE(editor->selStart(), at + int(inserted.size()));
        QCoreApplication::processEvents();
        expected.insert(at, inserted);

        QCOMPARE(editor->text().size(), expected.size());
        QVERIFY(editor->text() == expected);
        verifyDrawn();
        // The handler saw the text grow one edit at a time, ending with the whole of it.
        QVERIFY(!seenTexts.isEmpty());
        QVERIFY(seenTexts.last() == expected);
        // No text the handler saw may hold the preedit.
        for (const QString &seen : std::as_const(seenTexts))
            QVERIFY(!seen.contains(QStringLiteral("にほ")));
        // The input must be reported as at least two edits.
        QVERIFY(changes->count() >= 2);
        // No handler call ever started inside another.
        QVERIFY(!reentered);
    }

    // Should an edit ever reach the widget unreported, the text is read from the widget
    // again before it is used, and the change is reported.
    void unreportedEditIsNoticed()
    {
        editor->setText(QStringLiteral("ab\r\ncd"));
        changes->clear();
        {
            // Blocking the document's signals keeps the editor from hearing of this insert.
            const QSignalBlocker blocker(editor->document());
            QTextCursor c(editor->document());
            c.movePosition(QTextCursor::End);
            c.insertText(QStringLiteral("ef"));
        }
        // text() still returns the appended characters.
        QCOMPARE(editor->text(), QStringLiteral("ab\r\ncdef"));
        // The change is reported later, so the test waits for the spy to count one.
        QTRY_COMPARE(changes->count(), 1);
        verifyDrawn();
    }

    void ownUndoIsOff()
    {
        // The document's own undo is off, so Ctrl+Z changes nothing in the widget.
        QVERIFY(!editor->document()->isUndoRedoEnabled());
        editor->setText(QStringLiteral("ab"));
        editor->setSelStart(2);
        QTest::keyClicks(editor.get(), QStringLiteral("c"));
        changes->clear();
        QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->text(), QStringLiteral("abc"));
        QCOMPARE(changes->count(), 0);

        // The undo and redo keys, and those of the Edit menu's own commands, are left for
        // the program's shortcuts; Ctrl+V stays the widget's plain paste.
        const QList<std::pair<QKeySequence::StandardKey, bool>> keys = {
            {QKeySequence::Undo, false}, {QKeySequence::Redo, false},      {QKeySequence::Cut, false},
            {QKeySequence::Copy, false}, {QKeySequence::SelectAll, false}, {QKeySequence::Delete, false},
            {QKeySequence::Paste, true},
        };
        for (const auto &[key, claimed] : keys) {
            // Only the first key combination of each standard sequence on this platform is sent.
            const QKeyCombination combination = QKeySequence(key)[0];
            QKeyEvent override(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers());
            // Ignored first, so acceptance shows only the widget's own choice to claim the
            // shortcut.
            override.ignore();
            QApplication::sendEvent(editor.get(), &override);
            QCOMPARE(override.isAccepted(), claimed);
        }
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestSourceEditor)
#include "tst_sourceeditor.moc"
