// The Edit menu's clipboard, delete, selection and conversion commands, the right-click
// menu and the Tab key, through the main window as a user drives them.
#include "app/form1.h"
#include "formsession.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"
#include "platform/sourceeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

// Each test function gets its own Session: init builds and starts it, cleanup finishes and drops
// it, so the form the tests reach through m_session always belongs to the current test.
class EditCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function, so each one starts with a newly started
    // session.
    void init()
    {
        m_session = std::make_unique<Session>();
        startActive(*m_session);
    }
    void cleanup()
    {
        // The session is finished while it still exists, then reset so the next init builds a new
        // one.
        finishCleanly(*m_session);
        m_session.reset();
    }

    // The clipboard commands from their shortcut keys, as the menu offers them.
    void clipboardKeys_data()
    {
        // In "text" a pair of brackets marks the selection and a bar marks a bare caret, as
        // setMarked reads it: "x[B]y" selects B, and "x|y" selects nothing.
        QTest::addColumn<QString>("before"); // clipboard text
        QTest::addColumn<QString>("text");   // editor text, selection marked
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        // Keys and modifiers are kept as plain ints in the table and cast back to Qt::Key and
        // Qt::KeyboardModifiers in clipboardKeys.
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("copy") << "A"
                              << "x[B]y" << int(Qt::Key_C) << ctrl << "B"
                              << "xBy";
        QTest::newRow("cut") << "A"
                             << "x[B]y" << int(Qt::Key_X) << ctrl << "B"
                             << "xy";
        // The additive commands append the selection to what the clipboard holds: "A" plus the
        // selected "B" gives "AB". Ctrl+F8 leaves the text as it was, while Shift+F7 also removes
        // the "B".
        QTest::newRow("additive copy") << "A"
                                       << "x[B]y" << int(Qt::Key_F8) << ctrl << "AB"
                                       << "xBy";
        QTest::newRow("additive cut") << "A"
                                      << "x[B]y" << int(Qt::Key_F7) << shift << "AB"
                                      << "xy";
        // The editor holds CR LF, but the expected clipboard text has a bare LF, and the editor
        // keeps its CR LF.
        QTest::newRow("line breaks leave as the platform's") << ""
                                                             << "[a\r\nb]" << int(Qt::Key_C) << ctrl << "a\nb"
                                                             << "a\r\nb";
        // With nothing selected they are not offered, and their keys change nothing.
        QTest::newRow("copy, nothing selected") << "A"
                                                << "x|y" << int(Qt::Key_C) << ctrl << "A"
                                                << "xy";
        QTest::newRow("cut, nothing selected") << "A"
                                               << "x|y" << int(Qt::Key_X) << ctrl << "A"
                                               << "xy";
        QTest::newRow("additive copy, nothing selected") << "A"
                                                         << "x|y" << int(Qt::Key_F8) << ctrl << "A"
                                                         << "xy";
        QTest::newRow("additive cut, nothing selected") << "A"
                                                        << "x|y" << int(Qt::Key_F7) << shift << "A"
                                                        << "xy";
    }
    void clipboardKeys()
    {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Form1 &f = *m_session->form;
        // The menu was opened with nothing selected: the keys follow the selection anyway.
        f.Text2->setText(QString());
        // With the editor empty, emitting aboutToShow makes the Edit menu refresh its items for an
        // empty selection; the rows that have a selection then show that the keys do not follow
        // those stale states.
        Q_EMIT f.menu.edit.mmHensyu->aboutToShow();
        // The clipboard is set after the menu refresh, so "A" in the expected column means the key
        // left the clipboard untouched.
        QApplication::clipboard()->setText(before);
        setMarked(*f.Text2, text);
        press(f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(QApplication::clipboard()->text(), "clipboard");
        QTEST(f.Text2->text(), "after");
        // After the command the focus must still be in the editor, so typing can go on.
        QVERIFY(f.Text2->hasFocus());
    }

    void paste_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        // LF, CR and CR LF alike come out as CR LF. The pasted text "1\r\n2\r\n3\r\n4" is 10 units
        // long, so the caret ends at 1 + 10 = 11, right after it.
        QTest::newRow("every line break becomes CR LF") << "1\n2\r3\r\n4"
                                                        << "a[b]c"
                                                        << "a1\r\n2\r\n3\r\n4c" << 11;
        // With an empty clipboard the text stays "abc" and the selection still starts at 1.
        QTest::newRow("nothing on the clipboard keeps the selection") << ""
                                                                      << "a[b]c"
                                                                      << "abc" << 1;
    }
    void paste()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        Form1 &f = *m_session->form;
        QApplication::clipboard()->setText(clipboard);
        setMarked(*f.Text2, text);
        // The action is triggered directly, without opening the menu.
        f.menu.edit.Paste->trigger();
        QTEST(f.Text2->text(), "after");
        QTEST(f.Text2->selStart(), "caret");
    }

    void pasteRichText()
    {
        Form1 &f = *m_session->form;
        // QClipboard::setMimeData takes ownership of the object, so it is created with new and
        // never deleted here.
        auto *data = new QMimeData;
        // The clipboard holds only RTF: the bold group yields "bold", and \par yields a CR LF
        // before "next".
        data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b bold} plain\\par next}"));
        QApplication::clipboard()->setMimeData(data);
        setMarked(*f.Text2, QStringLiteral("<[x]>"));
        f.menu.edit.PasteRTF->trigger();
        QCOMPARE(f.Text2->text(), QStringLiteral("<bold plain\r\nnext>"));
        // The clipboard now has plain text only, so PasteRTF is expected to leave the selected "x"
        // in place.
        QApplication::clipboard()->setText(QStringLiteral("no rich text"));
        setMarked(*f.Text2, QStringLiteral("<[x]>"));
        f.menu.edit.PasteRTF->trigger();
        QCOMPARE(f.Text2->text(), QStringLiteral("<x>"));
    }

    void deleteKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("a letter") << "a|bc"
                                  << "ac";
        // One Delete removes the CR and the LF together.
        QTest::newRow("CR LF as one") << "a|\r\nb"
                                      << "ab";
        // U+20BB7 is two UTF-16 units in a QString, and one Delete removes both halves.
        QTest::newRow("a character outside the BMP whole") << "a|\U00020BB7b"
                                                           << "ab";
        QTest::newRow("the selection") << "a[bc]d"
                                       << "ad";
        QTest::newRow("at the end nothing") << "ab|"
                                            << "ab";
    }
    void deleteKey()
    {
        QFETCH(QString, text);
        Form1 &f = *m_session->form;
        setMarked(*f.Text2, text);
        // The history is copied before the key so the row that deletes nothing can compare it
        // afterwards.
        const UndoHistory before = f.History;
        press(f, Qt::Key_Delete);
        QTEST(f.Text2->text(), "after");
        // Only this row expects the history unchanged; it compares just the fileHasText field.
        if (QTest::currentDataTag() == QByteArray("at the end nothing")) {
            // No change, so no undo step.
            QCOMPARE(f.History.fileHasText, before.fileHasText);
        }
    }

    void selectionCommands()
    {
        Form1 &f = *m_session->form;
        setMarked(*f.Text2, QStringLiteral("ab|cd\r\nef"));
        // The menu's Select All selects from the caret to the end, "cd\r\nef", not the whole text.
        f.menu.edit.SelAll->trigger();
        QCOMPARE(f.Text2->selText(), QStringLiteral("cd\r\nef"));
        // Ctrl+A, unlike the menu item, selects the whole text.
        press(f, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.Text2->selText(), f.Text2->text());
        press(f, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(f.Text2->selStart(), 0);
        QCOMPARE(f.Text2->selLength(), 0);
        press(f, Qt::Key_E, Qt::ControlModifier);
        // Ctrl+E puts the caret at the text's length in UTF-16 units, here 8 for "abcd\r\nef".
        QCOMPARE(f.Text2->selStart(), int(f.Text2->text().size()));
        QCOMPARE(f.Text2->selLength(), 0);
    }

    // A right click shows the Edit menu at the mouse with its items up to date, keeps
    // the selection, and what is chosen there runs.
    void rightClickShowsTheEditMenu()
    {
        Form1 &f = *m_session->form;
        setMarked(*f.Text2, QStringLiteral("x[B]y"));
        QApplication::clipboard()->setText(QStringLiteral("A"));
        // The scripted answer picks the additive copy item, so the click turns the clipboard's "A"
        // into "AB".
        m_session->script.answerPopup(QStringLiteral("Copyadd"));
        const QPoint at(20, 10);
        QTest::mouseClick(f.Text2->viewport(), Qt::RightButton, {}, at);
        // The script records each popup asked for: exactly one, the Edit menu, at the click point
        // mapped to global coordinates.
        const auto popups = m_session->script.askedOf(QStringLiteral("popup"));
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups[0].text, QStringLiteral("mmHensyu"));
        QCOMPARE(popups[0].position, f.Text2->viewport()->mapToGlobal(at));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("AB"));
        QCOMPARE(f.Text2->selText(), QStringLiteral("B"));
        QVERIFY(f.Text2->hasFocus());

        // With nothing selected the selection's items are not offered there either.
        setMarked(*f.Text2, QStringLiteral("x|y"));
        // Answering with nothing closes the popup unchosen; the enabled states checked below show
        // the right click refreshed the menu for an empty selection, with the conversion submenu
        // off and Paste on.
        m_session->script.answerPopup(std::nullopt);
        QTest::mouseClick(f.Text2->viewport(), Qt::RightButton, {}, at);
        QVERIFY(!f.menu.edit.Copy->isEnabled());
        QVERIFY(!f.menu.edit.chan->menuAction()->isEnabled());
        QVERIFY(f.menu.edit.Paste->isEnabled());
    }

    void tabTypesFourSpaces()
    {
        Form1 &f = *m_session->form;
        setMarked(*f.Text2, QStringLiteral("a[bc]d"));
        press(f, Qt::Key_Tab);
        // The selected "bc" is replaced by four spaces, and the caret lands at 1 + 4 = 5.
        QCOMPARE(f.Text2->text(), QStringLiteral("a    d"));
        QCOMPARE(f.Text2->selStart(), 5);
        // Tab types into the editor instead of moving the focus to the next widget.
        QVERIFY(f.Text2->hasFocus());
    }

    // Each conversion replaces the selection, leaves nothing selected, and one Undo
    // brings the text before it back.
    void conversions_data()
    {
        // "item" is the object name of an action in the conversion submenu chan.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("converted");
        // Full-width letters change case too, and so does the tag's own text.
        QTest::newRow("upper") << "chanLowtoUp"
                               << "<br>ａb"
                               << "<BR>ＡB";
        QTest::newRow("lower") << "chanUptoLow"
                               << "<BR>ＡB"
                               << "<br>ａb";
        // The half-width "ｶﾞ" is two units but becomes the single "ガ", so a conversion can change
        // the length; conversions therefore checks the caret with converted.size().
        QTest::newRow("wide") << "chanWide"
                              << "ｶﾞa 1"
                              << "ガａ　１";
        QTest::newRow("narrow") << "chanNarrow"
                                << "ガａ　１"
                                << "ｶﾞa 1";
        // Only hiragana change here; the half-width "ｶ" stays as it is.
        QTest::newRow("katakana") << "chanKatakana"
                                  << "がぱｶ"
                                  << "ガパｶ";
        QTest::newRow("hiragana") << "chanHiragana"
                                  << "ガパｶ"
                                  << "がぱｶ";
        QTest::newRow("tags") << "chanNotag"
                              << "<b>x</b><!-- c -->"
                              << "x";
        // A "<br>" goes before each line break, whether it is CR LF or a bare LF.
        QTest::newRow("br") << "chanBr"
                            << "a\r\nb\nc"
                            << "a<br>\r\nb<br>\nc";
    }
    void conversions()
    {
        QFETCH(QString, item);
        QFETCH(QString, selected);
        QFETCH(QString, converted);
        Form1 &f = *m_session->form;
        // The parentheses around the selection show that the text next to it is left alone.
        f.Text2->setText(QStringLiteral("(") + selected + QStringLiteral(")"));
        f.Text2->setSelStart(1);
        f.Text2->setSelLength(int(selected.size()));
        QAction *action = f.menu.edit.chan->findChild<QAction *>(item);
        // The action must exist and be enabled, which it is only with something selected.
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QCOMPARE(f.Text2->text(), QStringLiteral("(") + converted + QStringLiteral(")"));
        QCOMPARE(f.Text2->selLength(), 0);
        // The caret goes right after the converted text: for "wide", 5 units are selected and 4
        // come back, so the caret ends at 5.
        QCOMPARE(f.Text2->selStart(), 1 + int(converted.size()));
        // A single Undo must bring back the whole original, so each conversion has to be one undo
        // step.
        f.menu.edit.Modosu->trigger();
        QCOMPARE(f.Text2->text(), QStringLiteral("(") + selected + QStringLiteral(")"));
    }

private:
    std::unique_ptr<Session> m_session;
};

// The local page scheme is registered before the QApplication is constructed; then QTest::qExec
// runs every private slot with the command-line arguments.
int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    EditCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editcommands.moc"
