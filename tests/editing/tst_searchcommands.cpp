// Find, find next, the replace window and the tag jumps, through the main window as a
// user drives them.
#include "app/form1.h"
#include "editing/tikanfrm.h"
#include "formsession.h"
#include "platform/sourceeditor.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The message text expected after a failed search. It is compared with what the scripted
// interaction recorded.
const QString notFound = QStringLiteral("検索文字列は見つかりませんでした。");
// The message text expected after each replace-all, including runs that replace nothing.
const QString finished = QStringLiteral("置換は終了しました。");

// Looks up the replace window by its object name among Form1's descendants. The result is null
// when no window is open.
TikanFrm *openWindowOf(Form1 &f)
{
    return f.findChild<TikanFrm *>(QStringLiteral("tikanfrm"));
}

} // namespace

// init builds a fresh Session and starts it, and cleanup ends it. This keeps windows and queued
// scripted answers from carrying over from one test to the next.
class SearchCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_session = std::make_unique<Session>();
        startActive(*m_session);
    }
    void cleanup()
    {
        finishCleanly(*m_session);
        m_session.reset();
    }

    // Steps: "find:<answer>" (Ctrl+F, prompt answered), "find:" + nothing for Cancel
    // is "cancel", "next" (F3). After each, the marked editor text, with " !" when the
    // not-found message was shown.
    void findAndFindNext_data()
    {
        // Text columns use the marker notation read by setMarked and produced by marked: "|" is
        // the caret and "[ ]" is the selection.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("case matters") << "a|X" << QStringList{"find:x"} << QStringList{"a|X !"};
        QTest::newRow("full width differs from half width") << "|ｘx" << QStringList{"find:x"} << QStringList{"ｘ[x]"};
        // The find starts at the top, ignoring the caret at 4. The third F3 misses and leaves the
        // caret at the end of the last match. A fourth F3 misses again without wrapping to the
        // top.
        QTest::newRow("twice, then no wrap") << "ab a|b" << QStringList{"find:ab", "next", "next", "next"}
                                             << QStringList{"[ab] ab", "ab [ab]", "ab ab| !", "ab ab| !"};
        QTest::newRow("find always starts at the top")
            << "ab ab|" << QStringList{"find:ab", "find:b"} << QStringList{"[ab] ab", "a[b] ab"};
        QTest::newRow("a miss keeps the selection") << "a[b]c" << QStringList{"find:x"} << QStringList{"a[b]c !"};
        // Cancel leaves an empty search string. The caret goes to the top with nothing selected,
        // and a later F3 neither moves nor shows a message.
        QTest::newRow("cancel empties the search string: top, nothing selected")
            << "ab [ab]" << QStringList{"find:ab", "cancel", "next"} << QStringList{"[ab] ab", "|ab ab", "|ab ab"};
        QTest::newRow("next from the caret")
            << "ab |ab x ab" << QStringList{"find:x", "next"} << QStringList{"ab ab [x] ab", "ab ab x| ab !"};
        // An edit step replaces both the text and the caret. F3 then searches the new text from
        // caret 1 and finds "ab" at 2.
        QTest::newRow("text edited meanwhile: next works on the new text")
            << "ab ab" << QStringList{"find:ab", "edit:x|xab", "next"} << QStringList{"[ab] ab", "x|xab", "xx[ab]"};
    }
    void findAndFindNext()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        Form1 &f = *m_session->form;
        ScriptedInteraction &script = m_session->script;
        setMarked(*f.Text2, text);
        // Find next starts out disabled in a fresh session.
        QVERIFY(!f.menu.search.nextkensaku->isEnabled());
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString &step = steps[i];
            // Counting messages before the step lets a message shown afterwards be attributed to
            // this step.
            const qsizetype messagesBefore = script.askedOf(QStringLiteral("message")).size();
            // An Ok answer to the message box is queued only where the expected line ends in " !".
            if (after[i].endsWith(QLatin1String(" !")))
                script.answerMessage(MessageAnswer::Ok);
            if (step.startsWith(QLatin1String("edit:"))) {
                setMarked(*f.Text2, step.mid(5));
            } else if (step == QLatin1String("next")) {
                press(f, Qt::Key_F3);
            } else {
                // A null prompt answer stands for Cancel. Otherwise the text after "find:" is
                // given as the typed answer.
                script.answerPrompt(step == QLatin1String("cancel") ? std::nullopt
                                                                    : std::optional<QString>(step.mid(5)));
                press(f, Qt::Key_F, Qt::ControlModifier);
                const auto prompt = script.askedOf(QStringLiteral("prompt")).last();
                QCOMPARE(prompt.title, QStringLiteral("Velquin"));
                QCOMPARE(prompt.text, QStringLiteral("検索文字列を入力してください:"));
                // The prompt is never prefilled, even when a search string was used before.
                QCOMPARE(prompt.defaultText, QString());
            }
            const QList<ScriptedInteraction::Asked> messages = script.askedOf(QStringLiteral("message"));
            QString shown = marked(*f.Text2);
            // Any new message must be the not-found one. It is recorded by appending " !" to the
            // compared text.
            if (messages.size() > messagesBefore) {
                QCOMPARE(messages.last().text, notFound);
                QCOMPARE(messages.last().title, QStringLiteral("Velquin"));
                shown += QStringLiteral(" !");
            }
            QCOMPARE(shown, after[i]);
        }
    }

    // Find next is offered from the first find that succeeds on; a miss does not offer it.
    void findNextOfferedAfterSuccess()
    {
        Form1 &f = *m_session->form;
        QAction *next = f.menu.search.nextkensaku;
        f.Text2->setText(QStringLiteral("abc"));
        QVERIFY(!next->isEnabled());
        m_session->script.answerPrompt(QStringLiteral("x"));
        m_session->script.answerMessage(MessageAnswer::Ok);
        f.menu.search.kensaku->trigger();
        // The miss on "x" leaves find next disabled.
        QVERIFY(!next->isEnabled());
        m_session->script.answerPrompt(QStringLiteral("b"));
        f.menu.search.kensaku->trigger();
        QVERIFY(next->isEnabled());
        m_session->script.answerPrompt(QStringLiteral("x"));
        m_session->script.answerMessage(MessageAnswer::Ok);
        f.menu.search.kensaku->trigger();
        // A later miss does not disable it again.
        QVERIFY(next->isEnabled());
    }

    // Steps on the replace window: "find" (次を検索), "replace" (置換), "all" (すべて置換),
    // "edit:<marked text>" in the main window. After each, the marked editor text, with
    // " !" when the step's message was shown.
    void replaceWindow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("after");
        // Opening the window moves the caret to the top, so the first click finds "ab" at 0. The
        // third click misses, shows the message and returns the caret to the top, so the fourth
        // click finds the first match again.
        QTest::newRow("find next goes back to the top after a miss")
            << "ab ab|"
            << "ab"
            << "" << QStringList{"find", "find", "find", "find"}
            << QStringList{"[ab] ab", "ab [ab]", "|ab ab !", "[ab] ab"};
        // The first replace swaps the shown match and leaves the caret after it. Each later click,
        // with nothing shown, finds the next match and replaces it at once. The last click misses
        // and sends the caret to the top.
        QTest::newRow("replace the shown one, then find and replace in one click")
            << "a a a"
            << "a"
            << "b" << QStringList{"find", "replace", "replace", "replace", "replace"}
            << QStringList{"[a] a a", "b| a a", "b b| a", "b b b|", "|b b b !"};
        QTest::newRow("replace with nothing shown finds first") << "xa"
                                                                << "a"
                                                                << "b" << QStringList{"replace"} << QStringList{"xb|"};
        QTest::newRow("replace with a string not there") << "abc"
                                                         << "x"
                                                         << "y" << QStringList{"replace"} << QStringList{"|abc !"};
        QTest::newRow("replacement inserted as typed") << "a.b"
                                                       << "."
                                                       << "$1\\&" << QStringList{"replace"} << QStringList{"a$1\\&|b"};
        QTest::newRow("all: the letter doubled, once each") << "a a"
                                                            << "a"
                                                            << "aa" << QStringList{"all"} << QStringList{"aa aa| !"};
        QTest::newRow("all: pairs from the left") << "aaaa"
                                                  << "aa"
                                                  << "a" << QStringList{"all"} << QStringList{"aa| !"};
        // Replace-all works from the top and leaves the caret just before "z", after the last
        // inserted "<td><td>".
        QTest::newRow("all: caret after the last replacement")
            << "x|<td>y<td>z"
            << "<td>"
            << "<td><td>" << QStringList{"all"} << QStringList{"x<td><td>y<td><td>|z !"};
        // Even with nothing to replace, the selection is dropped, the caret goes to the top and
        // the finished message is shown.
        QTest::newRow("all: none there, caret to the top") << "a[b]c"
                                                           << "x"
                                                           << "y" << QStringList{"all"} << QStringList{"|abc !"};
        QTest::newRow("all: empty search string changes nothing") << "a[b]c"
                                                                  << ""
                                                                  << "y" << QStringList{"all"} << QStringList{"|abc !"};
        // The selection is set only after the window opens, because opening it moves the caret.
        // The replace click then changes nothing and shows no message.
        QTest::newRow("replace: empty search string changes nothing")
            << "abc"
            << ""
            << "y" << QStringList{"edit:a[b]c", "replace"} << QStringList{"a[b]c", "a[b]c"};
        QTest::newRow("text edited meanwhile: the next click works on the new text")
            << "ab ab"
            << "ab"
            << "X" << QStringList{"find", "edit:|zab", "replace"} << QStringList{"[ab] ab", "|zab", "zX|"};
    }
    void replaceWindow()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        Form1 &f = *m_session->form;
        ScriptedInteraction &script = m_session->script;
        setMarked(*f.Text2, text);
        // Ctrl+R opens the window and moves the editor caret to the top, so window steps search
        // from there.
        press(f, Qt::Key_R, Qt::ControlModifier);
        TikanFrm *window = openWindowOf(f);
        QVERIFY(window);
        window->Text1->setText(search);
        window->Text2->setText(replacement);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString &step = steps[i];
            const qsizetype messagesBefore = script.askedOf(QStringLiteral("message")).size();
            if (after[i].endsWith(QLatin1String(" !")))
                script.answerMessage(MessageAnswer::Ok);
            // Command1, Command3 and Command4 are the find next, replace and replace-all buttons,
            // as their captions in the lifecycle test show.
            if (step.startsWith(QLatin1String("edit:")))
                setMarked(*f.Text2, step.mid(5));
            else if (step == QLatin1String("find"))
                QTest::mouseClick(window->Command1, Qt::LeftButton);
            else if (step == QLatin1String("replace"))
                QTest::mouseClick(window->Command3, Qt::LeftButton);
            else
                QTest::mouseClick(window->Command4, Qt::LeftButton);
            const QList<ScriptedInteraction::Asked> messages = script.askedOf(QStringLiteral("message"));
            QString shown = marked(*f.Text2);
            if (messages.size() > messagesBefore) {
                // Each step shows at most one message.
                QCOMPARE(messages.size(), messagesBefore + 1);
                QCOMPARE(messages.last().text, step == QLatin1String("all") ? finished : notFound);
                shown += QStringLiteral(" !");
            }
            QCOMPARE(shown, after[i]);
        }
    }

    // Replace all is one change: one notification (one preview refresh) and one undo step.
    void replaceAllIsOneChange()
    {
        Form1 &f = *m_session->form;
        f.Text2->setText(QString());
        // The text is typed key by key, so that undo after the replace-all is expected to bring
        // back "a a a".
        QTest::keyClicks(f.Text2, QStringLiteral("a a a"));
        press(f, Qt::Key_R, Qt::ControlModifier);
        TikanFrm *window = openWindowOf(f);
        window->Text1->setText(QStringLiteral("a"));
        window->Text2->setText(QStringLiteral("bb"));
        int changes = 0;
        // The counter is connected only after the window is set up, so only the replace-all click
        // is counted.
        connect(f.Text2, &SourceEditor::changed, this, [&changes] { ++changes; });
        m_session->script.answerMessage(MessageAnswer::Ok);
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        QCOMPARE(f.Text2->text(), QStringLiteral("bb bb bb"));
        QCOMPARE(changes, 1);
        // A single undo has to restore the whole text. Two undo steps would leave part of the
        // replacement in place.
        f.menu.edit.Modosu->trigger();
        QCOMPARE(f.Text2->text(), QStringLiteral("a a a"));
    }

    // Modeless, owned by the main window, unloaded by each way of closing it; opened
    // again it starts empty; Ctrl+R while open brings the same window up.
    void replaceWindowLifecycle_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("キャンセル") << "cancel";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close";
    }
    void replaceWindowLifecycle()
    {
        QFETCH(QString, how);
        Form1 &f = *m_session->form;
        f.Text2->setText(QStringLiteral("abc"));
        f.Text2->setSelStart(2);
        press(f, Qt::Key_R, Qt::ControlModifier);
        QPointer<TikanFrm> window = openWindowOf(f);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("置換"));
        // The window's parent is the main window. It is not modal, and no modal widget is active,
        // so the editor stays usable.
        QCOMPARE(window->parentWidget(), &f);
        QVERIFY(!window->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f.Text2->selStart(), 0);
        QCOMPARE(window->Command1->text(), QStringLiteral("次を検索(&N)"));
        QCOMPARE(window->Command3->text(), QStringLiteral("置換(&R)"));
        QCOMPARE(window->Command4->text(), QStringLiteral("すべて置換(&A)"));
        QCOMPARE(window->Command2->text(), QStringLiteral("キャンセル"));
        QStringList buddies;
        // Each label is paired with its buddy's object name and the list is sorted, so label order
        // does not matter. Each mnemonic must lead to its own field.
        for (const QLabel *label : window->findChildren<QLabel *>())
            buddies << label->text() + u'>' + (label->buddy() ? label->buddy()->objectName() : QString());
        buddies.sort();
        QCOMPARE(buddies, (QStringList{"検索文字列(&F)>Text1", "置換後文字列(&W)>Text2"}));

        // The main window goes on taking typing while it is open.
        window->Text1->setText(QStringLiteral("b"));
        f.Text2->setSelStart(3);
        QTest::keyClicks(f.Text2, QStringLiteral("d"));
        QCOMPARE(f.Text2->text(), QStringLiteral("abcd"));
        f.Text2->setSelStart(3);
        // Choosing the command again with the window open brings up the same window with its
        // search text. It still moves the caret to the top.
        f.menu.search.tikan->trigger(); // from the main window
        QCOMPARE(openWindowOf(f), window.data());
        QCOMPARE(window->Text1->text(), QStringLiteral("b"));
        QCOMPARE(f.Text2->selStart(), 0);

        if (how == QLatin1String("cancel"))
            QTest::mouseClick(window->Command2, Qt::LeftButton);
        else if (how == QLatin1String("esc"))
            QTest::keyClick(window->Text1, Qt::Key_Escape);
        else
            window->close();
        // QPointer becomes null only when the window is destroyed, so each way of closing must
        // delete it, not just hide it.
        QTRY_VERIFY(!window);
        // The main window is reactivated so that the next Ctrl+R reaches it.
        f.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &f);
        press(f, Qt::Key_R, Qt::ControlModifier);
        window = openWindowOf(f);
        QVERIFY(window);
        QCOMPARE(window->Text1->text(), QString());
        QCOMPARE(window->Text2->text(), QString());
    }

    // What the window finds is shown selected and scrolled into view in the editor,
    // though the window is the active one.
    void foundFromTheWindowStaysVisible()
    {
        Form1 &f = *m_session->form;
        QString text;
        // 3000 lines put the needle far below the first screen, so finding it means the editor has
        // to scroll.
        for (int line = 0; line < 3000; ++line)
            text += QStringLiteral("line %1\r\n").arg(line);
        text += QStringLiteral("needle\r\n");
        f.Text2->setText(text);
        press(f, Qt::Key_R, Qt::ControlModifier);
        TikanFrm *window = openWindowOf(f);
        // The replace window is made the active one, leaving the editor in an inactive window.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->Text1->setText(QStringLiteral("needle"));
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QCOMPARE(f.Text2->selText(), QStringLiteral("needle"));
        // The caret rectangle lies inside the viewport only if the editor scrolled to the match.
        QVERIFY(f.Text2->viewport()->rect().intersects(f.Text2->cursorRect()));
        const QPalette palette = f.Text2->palette();
        // The inactive highlight colours equal the active ones, so the selection looks the same
        // while the replace window has focus.
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
                 palette.color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
                 palette.color(QPalette::Active, QPalette::HighlightedText));
    }

    // F5 and F6 from the keyboard. "[" "]" mark the selection, "|" the caret.
    void tagJumps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        const int f5 = Qt::Key_F5;
        const int f6 = Qt::Key_F6;
        // The caret at 1 is inside "<p>", and F5 selects "</p>", the tag after it.
        QTest::newRow("F5 inside a tag selects the following one") << "<|p>a</p>" << f5 << "<p>a[</p>]";
        QTest::newRow("F5 walks on from the selected tag") << "[<a>]<b>" << f5 << "<a>[<b>]";
        QTest::newRow("F6 inside a tag selects the one before") << "<a><|b>" << f6 << "[<a>]<b>";
        QTest::newRow("F6 walks back from the selected tag") << "<a>[<b>]" << f6 << "[<a>]<b>";
        // The trailing "<c" has no ">", so there is no complete tag ahead and the selection stays.
        QTest::newRow("F5 with no complete tag ahead: nothing changes") << "a[b]<c" << f5 << "a[b]<c";
        QTest::newRow("F6 with no > before: nothing changes") << "a[b]<c>" << f6 << "a[b]<c>";
        // The ">" at 1 has no "<" before it, so F6 has nothing to select.
        QTest::newRow("F6 with no < before the >: nothing changes") << "a>|b" << f6 << "a>|b";
    }
    void tagJumps()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        Form1 &f = *m_session->form;
        setMarked(*f.Text2, text);
        press(f, Qt::Key(key));
        QTEST(marked(*f.Text2), "after");
    }

    // Positions past 32,767 characters.
    void farPositions()
    {
        Form1 &f = *m_session->form;
        // 40000-character fillers put "<b>" at 40000 and "<i>" at 80003, past 32,767.
        const QString filler(40000, u'x');
        f.Text2->setText(filler + QStringLiteral("<b>") + filler + QStringLiteral("<i>") + filler);
        m_session->script.answerPrompt(QStringLiteral("<i>"));
        press(f, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f.Text2->selStart(), 80003);
        QCOMPARE(f.Text2->selLength(), 3);
        // F6 searches back from the selection start at 80003 and selects "<b>" at 40000.
        press(f, Qt::Key_F6);
        QCOMPARE(f.Text2->selStart(), 40000);
        QCOMPARE(f.Text2->selText(), QStringLiteral("<b>"));
        // F5 searches on from 40003, the end of "<b>", and reaches "<i>" again.
        press(f, Qt::Key_F5);
        QCOMPARE(f.Text2->selStart(), 80003);
        f.Text2->setSelStart(1);
        m_session->script.answerPrompt(QStringLiteral("x"));
        // This sets the search string to "x". Find starts at the top, so the match is the "x" at
        // 0.
        press(f, Qt::Key_F, Qt::ControlModifier);
        // With the caret inside "<b>", F3 searches from 40001 and finds the first "x" after the
        // tag, at 40003.
        f.Text2->setSelStart(40001);
        press(f, Qt::Key_F3);
        QCOMPARE(f.Text2->selStart(), 40003);
    }

private:
    // Created in init and released in cleanup, so each test has exactly one live session.
    std::unique_ptr<Session> m_session;
};

// QTEST_MAIN creates the application object that the main window and the replace window need.
QTEST_MAIN(SearchCommandsTest)
#include "tst_searchcommands.moc"
