// The Marker menu through the main window: marks on the selection, tag colouring, and
// that neither ever reaches the text.
#include "app/form1.h"
#include "formsession.h"
#include "platform/localpagescheme.h"
#include "platform/sourceeditor.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {

// Lone CR, lone LF, NUL, CR LF and a character outside the BMP around a tag.
const QString kAwkward = QStringLiteral("a\nb\r<i\0>c\r\n") + QChar(0xD83D) + QChar(0xDE00) + QStringLiteral("<b>");

// The format of each model character in turn, read through the selection; a CR LF pair
// counts once for each of its two characters.
QList<QTextCharFormat> formats(SourceEditor &editor)
{
    QList<QTextCharFormat> result;
    const int size = int(editor.text().size());
    for (int p = 0; p < size;) {
        editor.setSelStart(p);
        editor.setSelLength(1);
        if (editor.selLength() == 0)
            editor.setSelLength(2);
        const int length = qMax(1, editor.selLength());
        // A block separator (a line break) has its format in the block after it.
        QTextCursor at = editor.textCursor();
        at.setPosition(at.selectionStart());
        QTextCharFormat format = at.block().next().charFormat();
        if (!at.atBlockEnd()) {
            at.movePosition(QTextCursor::NextCharacter);
            format = at.charFormat();
        }
        for (int i = 0; i < length; ++i)
            result << format;
        p += length;
    }
    return result;
}

// One letter per model character: k black, b blue, r red, g green, - no colour set.
QString colours(SourceEditor &editor)
{
    QString result;
    for (const QTextCharFormat &format : formats(editor)) {
        if (!format.hasProperty(QTextFormat::ForegroundBrush)) {
            result += u'-';
            continue;
        }
        const QColor c = format.foreground().color();
        result += c == QColor(0, 0, 0)     ? u'k'
                  : c == QColor(0, 0, 255) ? u'b'
                  : c == QColor(255, 0, 0) ? u'r'
                  : c == QColor(0, 255, 0) ? u'g'
                                           : u'?';
    }
    return result;
}

} // namespace

class MarkerCommandsTest : public QObject {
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

    // The colour and decoration submenus follow the selection; tag colouring is always there.
    void offeredWithSelection()
    {
        Form1 &f = *m_session->form;
        const MarkerMenu &m = f.menu.marker;
        f.Text2->setText(QStringLiteral("abc"));
        QVERIFY(!m.hjIro->menuAction()->isEnabled());
        QVERIFY(!m.hjSosyo->menuAction()->isEnabled());
        QVERIFY(m.TagColor->isEnabled());
        f.Text2->setSelLength(2);
        QVERIFY(m.hjIro->menuAction()->isEnabled());
        QVERIFY(m.hjSosyo->menuAction()->isEnabled());
        f.Text2->setSelStart(1);
        Q_EMIT m.hyoji->aboutToShow();
        QVERIFY(!m.hjIro->menuAction()->isEnabled());
        QVERIFY(!m.hjSosyo->menuAction()->isEnabled());
        QVERIFY(m.TagColor->isEnabled());
    }

    void colourEntries_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("marked");
        QTest::newRow("black") << 0 << "k";
        QTest::newRow("blue") << 1 << "b";
        QTest::newRow("red") << 2 << "r";
        QTest::newRow("green") << 3 << "g";
    }
    void colourEntries()
    {
        QFETCH(int, entry);
        QFETCH(QString, marked);
        SourceEditor &editor = *m_session->form->Text2;
        editor.setText(QStringLiteral("ab\r\ncd"));
        editor.setSelStart(1);
        editor.setSelLength(4); // "b", CR LF, "c"
        m_session->form->menu.marker.hyIroin[entry]->trigger();
        QCOMPARE(editor.selStart(), 1);
        QCOMPARE(editor.selLength(), 4);
        QCOMPARE(colours(editor), u'-' + marked.repeated(4) + u'-');
    }

    // Each decoration only switches on; the clear switches all off and drops the size,
    // keeping the colour.
    void decorations()
    {
        Form1 &f = *m_session->form;
        SourceEditor &editor = *f.Text2;
        editor.setText(QStringLiteral("abc"));
        const auto selectB = [&] {
            editor.setSelStart(1);
            editor.setSelLength(1);
        };
        const auto formatOfB = [&] { return formats(editor).at(1); };
        selectB();
        editor.setSelFontSize(20);
        f.menu.marker.hyIroin[2]->trigger();
        for (int i = 0; i < 3; ++i) {
            selectB();
            f.menu.marker.hjSoin[i]->trigger();
            f.menu.marker.hjSoin[i]->trigger(); // no toggle
        }
        QTextCharFormat b = formatOfB();
        QCOMPARE(b.fontWeight(), int(QFont::Bold));
        QVERIFY(b.fontItalic());
        QVERIFY(b.fontUnderline());
        QVERIFY(!formats(editor).at(0).fontItalic());
        selectB();
        f.menu.marker.hjSoin[3]->trigger();
        b = formatOfB();
        QCOMPARE(b.fontWeight(), int(QFont::Normal));
        QVERIFY(!b.fontItalic());
        QVERIFY(!b.fontUnderline());
        QVERIFY(!b.hasProperty(QTextFormat::FontPointSize));
        QCOMPARE(b.foreground().color(), QColor(255, 0, 0));
    }

    void tagColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("coloured");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::newRow("letters and tags") << "a <b>b</b>"
                                          << "kkbbbkbbbb" << 6 << 4;
        QTest::newRow("no tag") << "plain"
                                << "kkkkk" << 0 << 5;
        QTest::newRow("open without close") << "<a>x<y"
                                            << "bbbkkk" << 0 << 3;
        QTest::newRow("only an open") << "x<y"
                                      << "kkk" << 0 << 3;
        QTest::newRow("awkward characters") << kAwkward << "kkkkbbbbkkkkkbbb" << 13 << 3;
    }
    void tagColor()
    {
        QFETCH(QString, text);
        QFETCH(QString, coloured);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        Form1 &f = *m_session->form;
        f.Text2->setText(text);
        f.Text2->setSelStart(1);
        f.menu.marker.TagColor->trigger();
        QCOMPARE(f.Text2->selStart(), selStart);
        QCOMPARE(f.Text2->selLength(), selLength);
        QCOMPARE(f.Text2->text(), text);
        QCOMPARE(colours(*f.Text2), coloured);
    }

    // Earlier colours go, bold, italic and underline stay.
    void tagColorKeepsDecoration()
    {
        Form1 &f = *m_session->form;
        f.Text2->setText(QStringLiteral("ab<i>"));
        f.Text2->setSelLength(4);
        f.menu.marker.hyIroin[2]->trigger();
        f.menu.marker.hjSoin[0]->trigger();
        f.menu.marker.hjSoin[2]->trigger();
        f.menu.marker.TagColor->trigger();
        QCOMPARE(colours(*f.Text2), QStringLiteral("kkbbb"));
        const QList<QTextCharFormat> after = formats(*f.Text2);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(after[i].fontWeight(), i < 4 ? int(QFont::Bold) : int(QFont::Normal));
            QCOMPARE(after[i].fontUnderline(), i < 4);
        }
    }

    // Once only: text typed later is not coloured, but text typed just after a coloured
    // tag takes its colour.
    void typingAfterwards()
    {
        Form1 &f = *m_session->form;
        f.Text2->setText(QStringLiteral("<b> a"));
        f.menu.marker.TagColor->trigger();
        f.Text2->setSelStart(5);
        QTest::keyClicks(f.Text2, QStringLiteral("<i>"));
        f.Text2->setSelStart(3);
        QTest::keyClicks(f.Text2, QStringLiteral("x"));
        QCOMPARE(f.Text2->text(), QStringLiteral("<b>x a<i>"));
        QCOMPARE(colours(*f.Text2), QStringLiteral("bbbbkkkkk"));
    }

    // Every command on a text with lone breaks and NUL: the text, the saved bytes and the
    // undo history stay as they were, and no change is reported.
    void marksNeverReachTheText()
    {
        Form1 &f = *m_session->form;
        const QString document = m_session->path(QStringLiteral("page.htm"));
        f.Text2->setText(kAwkward);
        f.document.DocumentPath = document;
        f.documents->fileSa();
        const QByteArray saved = fileBytes(document);
        const bool undoOffered = f.menu.edit.Modosu->isEnabled();
        QSignalSpy changes(f.Text2, &SourceEditor::changed);
        QList<QAction *> commands = f.menu.marker.hyIroin;
        commands << f.menu.marker.hjSoin << f.menu.marker.TagColor;
        for (QAction *command : commands) {
            f.Text2->setSelStart(1);
            f.Text2->setSelLength(int(kAwkward.size()) - 2);
            command->trigger();
            QCOMPARE(f.Text2->text(), kAwkward);
        }
        QCOMPARE(changes.count(), 0);
        QCOMPARE(f.menu.edit.Modosu->isEnabled(), undoOffered);
        f.documents->fileSa();
        QCOMPARE(fileBytes(document), saved);
    }

    // A long text still being shown in pieces is coloured to its end, at positions far past
    // 16 bits.
    void longTextWhileShowing()
    {
        Form1 &f = *m_session->form;
        const QString row = QStringLiteral("<td>日本語 text</td>\r\n");
        const QString text = row.repeated(40000) + QStringLiteral("tail <b>");
        f.Text2->setText(text);
        f.menu.marker.TagColor->trigger();
        QCOMPARE(f.Text2->selStart(), int(text.size()) - 3);
        QCOMPARE(f.Text2->selLength(), 3);
        QCOMPARE(f.Text2->text(), text);
        QCOMPARE(f.Text2->textCursor().charFormat().foreground().color(), QColor(0, 0, 255));
        f.Text2->setSelStart(int(text.size()) - 5);
        f.Text2->setSelLength(1);
        QCOMPARE(f.Text2->textCursor().charFormat().foreground().color(), QColor(0, 0, 0));
        const int lastRow = int(text.size()) - 8 - int(row.size());
        f.Text2->setSelStart(lastRow + 3); // the ">" of the last row's "<td>"
        f.Text2->setSelLength(1);
        QCOMPARE(f.Text2->textCursor().charFormat().foreground().color(), QColor(0, 0, 255));
        f.Text2->setSelLength(2);
        QCOMPARE(f.Text2->textCursor().charFormat().foreground().color(), QColor(0, 0, 0));
    }

private:
    std::unique_ptr<Session> m_session;
};

int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    MarkerCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_markercommands.moc"
