// The palette buttons that open a picker, through the main window: each opens its picker,
// and inserts from the string the picker leaves, confirmed or closed.
#include "dialogdriver.h"
#include "dialogs/gradvalue.h"
#include "dialogs/iframevalue.h"
#include "dialogs/rgbsliderset.h"
#include "formsession.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"
#include "platform/sourceeditor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

namespace {

// Confirm presses the dialog's own confirming button. Close calls reject(), which ends the dialog
// without that button, as the close box does.
enum class Answer { Confirm, Close };

// The colour mixer set to red, then confirmed or closed.
std::function<int(QDialog &)> mixer(Answer answer)
{
    // The handler runs while its modal dialog is open. It returns d.result() as it stands after
    // the button press or reject(), so a confirmed run and a closed run are told apart by that
    // code.
    return [answer](QDialog &d) {
        // Only green and blue are set to zero and red is left where the mixer starts it. The
        // confirmed row expecting "#FF0000" depends on red already being at its top.
        setSliderChannel(d.findChild<QScrollBar *>(QStringLiteral("greenscr")), 0);
        setSliderChannel(d.findChild<QScrollBar *>(QStringLiteral("bluescr")), 0);
        if (answer == Answer::Confirm)
            click(d, "Command1");
        else
            d.reject();
        return d.result();
    };
}

// The style sheet dialog with a text colour, then "OK" or the close box.
std::function<int(QDialog &)> styleSheet(Answer answer)
{
    return [answer](QDialog &d) {
        // Check9 is ticked and Text10 is given "#00FF00". The expected texts here and in
        // tagDefinitionButton look for exactly that value as "color:#00FF00".
        click(d, "Check9");
        d.findChild<QLineEdit *>(QStringLiteral("Text10"))->setText(QStringLiteral("#00FF00"));
        if (answer == Answer::Confirm)
            click(d, "Command3");
        else
            d.reject();
        return d.result();
    };
}

// One row of colourAndStyleButtons. Besides naming the picker, dialog selects the handler (mixer
// for "colorFrm", styleSheet otherwise) and the window title checked after the click.
struct Click {
    QString button;
    QString dialog; // objectName of the picker the click must open
    Answer answer;
    QString expected; // the editor text after the click, "word" selected before
    // Before each click, focus is moved to Check1. So true here means the button's handling must
    // have put focus back on Text2, and false means focus stayed away.
    bool focusToEditor;
};

// Each dialog's confirming button.
const char *okButtonOf(const QDialog &d)
{
    // Built once, on the first call. The dialogs listed here confirm with "Command2", "Marqueefrm"
    // confirms with "cmdOK", and every other name falls to "Command1". For example, "frmGrad"
    // gives "Command2" and "colorFrm" gives "Command1".
    static const QStringList secondButton{QStringLiteral("bodyfrm"), QStringLiteral("frmGrad"),
                                          QStringLiteral("frmLay")};
    if (d.objectName() == u"Marqueefrm")
        return "cmdOK";
    return secondButton.contains(d.objectName()) ? "Command2" : "Command1";
}

} // namespace

class PickerButtonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colourAndStyleButtons();
    void linkButtons();
    void tagDefinitionButton();
    void elementDialogs();
};

// One session, clicks in order: what a closed picker leaves depends on what was confirmed
// before it.
void PickerButtonsTest::colourAndStyleButtons()
{
    // One session serves all six rows, so what a confirmed row sets carries into later rows. Row
    // three closes the mixer after row two confirmed red and gets "<#FF0000>". Row one closed it
    // with nothing confirmed and got "<>". The style rows repeat this: "<style=>" first, then
    // "<style=\"color:#00FF00\">" after the confirmed Command34.
    Session s;
    Form1 &f = s.start();
    // Text2->hasFocus() can only report true while this window is the active one, so the test
    // waits for activation before any focus check.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    const QList<Click> clicks = {
        // Nothing confirmed yet: the selection is replaced by the empty text.
        {QStringLiteral("Command24"), QStringLiteral("colorFrm"), Answer::Close, QStringLiteral("<>"), true},
        {QStringLiteral("Command38"), QStringLiteral("colorFrm"), Answer::Confirm,
         QStringLiteral("<<font color=\"#FF0000\">word</font>>"), false},
        {QStringLiteral("Command24"), QStringLiteral("colorFrm"), Answer::Close, QStringLiteral("<#FF0000>"), true},
        {QStringLiteral("Command32"), QStringLiteral("styleFrm"), Answer::Close, QStringLiteral("<style=>"), true},
        {QStringLiteral("Command34"), QStringLiteral("styleFrm"), Answer::Confirm,
         QStringLiteral("<<span style=\"color:#00FF00\">word</span>>"), false},
        {QStringLiteral("Command32"), QStringLiteral("styleFrm"), Answer::Close,
         QStringLiteral("<style=\"color:#00FF00\">"), true},
    };
    for (const Click &c : clicks) {
        auto *button = f.findChild<QPushButton *>(c.button);
        QVERIFY2(button && button->isEnabled(), qPrintable(c.button));
        // "<word>" with the selection at 1 for 4 selects exactly "word". The surrounding angle
        // brackets in each expected text mark where the inserted part landed.
        f.Text2->setText(QStringLiteral("<word>"));
        f.Text2->setSelStart(1);
        f.Text2->setSelLength(4);
        f.Check1->setFocus();
        // The script is cleared each round, so askedOf() and unexpected() only cover the click
        // that follows.
        s.script.clear();
        // The answer is queued before the click, because the modal opens inside click() and must
        // find its handler already waiting.
        s.script.answerModal(c.dialog == u"colorFrm" ? mixer(c.answer) : styleSheet(c.answer));
        // A button that is not on the palette bars lives on a page of SSTab1. That page is made
        // current first, so the click happens on the page that is showing.
        if (button->parentWidget() != f.Palette.bars)
            f.SSTab1->setCurrentWidget(button->parentWidget());
        button->click();
        const QList<ScriptedInteraction::Asked> modals = s.script.askedOf(QStringLiteral("modal"));
        // Exactly one modal per click: the picker itself, with no other dialog before or after it.
        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals[0].title, c.dialog == u"colorFrm" ? QStringLiteral("color") : QStringLiteral("ｽﾀｲﾙ定義"));
        QCOMPARE(f.Text2->text(), c.expected);
        QCOMPARE(f.Text2->hasFocus(), c.focusToEditor);
        QVERIFY(s.script.unexpected().isEmpty());
    }
    // The editor text has been changed, so a message answered No is queued before close(), which
    // must then return true.
    s.script.answerMessage(MessageAnswer::No);
    QVERIFY(s.close());
}

void PickerButtonsTest::linkButtons()
{
    Session s;
    // The document sits in "site" with "img/logo.gif" beside it. This gives the chooser a real
    // "img" folder below the document's folder to build its link from.
    const QString document = s.path(QStringLiteral("site/index.htm"));
    QDir().mkpath(s.path(QStringLiteral("site/img")));
    writeBytes(document, "<html>\r\n");
    writeBytes(s.path(QStringLiteral("site/img/logo.gif")), "GIF89a");
    Form1 &f = s.start(document);
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Captured by reference, and filled in by the handler with the caption of Command2 at the
    // moment the chooser is answered.
    QString composed; // the link the chooser showed when it was confirmed
    const auto chooser = [&composed](Answer answer) {
        return [answer, &composed](QDialog &d) {
            // Text1 is set only when the dialog has it; without it the folder is left as the
            // dialog opened it.
            auto *folder = d.findChild<QLineEdit *>(QStringLiteral("Text1"));
            if (folder)
                folder->setText(QStringLiteral("img"));
            // Qt shows a literal "&" in a button caption as "&&", so undoing that doubling gives
            // the link the user saw.
            composed = d.findChild<QPushButton *>(QStringLiteral("Command2"))
                           ->text()
                           .replace(QStringLiteral("&&"), QStringLiteral("&"));
            // Here Close presses "Cancel" rather than calling reject(), so the chooser's own
            // cancel path is what empties the chosen path.
            click(d, answer == Answer::Confirm ? "Command2" : "Cancel");
            return d.result();
        };
    };
    struct LinkClick {
        QString button;
        Answer answer;
        QString before; // the text around the inserted part, %1 standing for it
        // linkTag: Command9 wraps the selection in an anchor, while Command37 puts the bare path
        // in place of the selection.
        bool linkTag;
        bool focusToEditor;
    };
    const QList<LinkClick> clicks = {
        {QStringLiteral("Command9"), Answer::Confirm, QStringLiteral("<%1>"), true, true},
        {QStringLiteral("Command37"), Answer::Confirm, QStringLiteral("<%1>"), false, false},
        // "キャンセル" empties the chosen path.
        {QStringLiteral("Command9"), Answer::Close, QStringLiteral("<%1>"), true, true},
        {QStringLiteral("Command37"), Answer::Close, QStringLiteral("<%1>"), false, false},
    };
    for (const LinkClick &c : clicks) {
        auto *button = f.findChild<QPushButton *>(c.button);
        QVERIFY2(button && button->isEnabled(), qPrintable(c.button));
        f.Text2->setText(QStringLiteral("<word>"));
        f.Text2->setSelStart(1);
        f.Text2->setSelLength(4);
        f.Check1->setFocus();
        s.script.clear();
        // Command9 first shows a message asking for the link target. It is answered Ok, so for
        // that button two asks are recorded, the message first and the chooser last.
        if (c.button == u"Command9")
            s.script.answerMessage(MessageAnswer::Ok);
        s.script.answerModal(chooser(c.answer));
        if (button->parentWidget() != f.Palette.bars)
            f.SSTab1->setCurrentWidget(button->parentWidget());
        button->click();

        const QList<ScriptedInteraction::Asked> asked = s.script.asked();
        QCOMPARE(asked.size(), c.button == u"Command9" ? 2 : 1);
        if (c.button == u"Command9") {
            QCOMPARE(asked[0].kind, QStringLiteral("message"));
            QCOMPARE(asked[0].text, QStringLiteral("リンク先のパスを指定して下さい"));
            QCOMPARE(asked[0].buttons, MessageButtons::Ok);
        }
        QCOMPARE(asked.last().title, QStringLiteral("パス名"));
        // A closed chooser leaves an empty path. Command9 then gives "<<a href=\"\">word</a>>" and
        // Command37 gives "<>".
        const QString path = c.answer == Answer::Confirm ? composed : QString();
        // A confirmed path must mention "img", which shows the folder typed into Text1 reached the
        // composed link.
        QVERIFY(c.answer == Answer::Close || path.contains(QStringLiteral("img")));
        const QString inserted = c.linkTag ? QStringLiteral("<a href=\"") + path + QStringLiteral("\">word</a>") : path;
        QCOMPARE(f.Text2->text(), c.before.arg(inserted));
        QCOMPARE(f.Text2->hasFocus(), c.focusToEditor);
        QVERIFY(s.script.unexpected().isEmpty());
    }
    s.script.answerMessage(MessageAnswer::No);
    QVERIFY(s.close());
}

// The tag definition dialog: "OK" puts its block in place of the selection, with a rule
// browsed from the style sheet dialog over it; the close box puts nothing in.
void PickerButtonsTest::tagDefinitionButton()
{
    Session s;
    Form1 &f = s.start();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *button = f.findChild<QPushButton *>(QStringLiteral("Command33"));
    QVERIFY(button && button->isEnabled());
    // Command33's page is made current once, before the loop, since the same button is pressed in
    // both rounds.
    f.SSTab1->setCurrentWidget(button->parentWidget());
    for (const Answer answer : {Answer::Confirm, Answer::Close}) {
        f.Text2->setText(QStringLiteral("<word>"));
        f.Text2->setSelStart(1);
        f.Text2->setSelLength(4);
        f.Check1->setFocus();
        s.script.clear();
        // The outer handler queues styleSheet(Confirm) before pressing Command1(0). The nested
        // style sheet dialog is then answered inside the outer one, which is why two modals are
        // counted below.
        s.script.answerModal([&s, answer](QDialog &d) {
            s.script.answerModal(styleSheet(Answer::Confirm));
            // Check1(0) is ticked and "h1" typed into Text1(0) before browsing. Together with the
            // style sheet's "#00FF00", this produces the rule "h1{color:#00FF00}".
            click(d, "Check1(0)");
            d.findChild<QLineEdit *>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("h1"));
            click(d, "Command1(0)");
            if (answer == Answer::Confirm)
                click(d, "Command2");
            else
                d.reject();
            return d.result();
        });
        button->click();
        QCOMPARE(s.script.askedOf(QStringLiteral("modal")).size(), 2);
        // Even though the inner style sheet was confirmed, closing the outer dialog leaves
        // "<word>" untouched.
        QCOMPARE(f.Text2->text(), answer == Answer::Confirm
                                      ? QStringLiteral("<<style type=\"text/css\">\r\nh1{color:#00FF00}\r\n</style>>")
                                      : QStringLiteral("<word>"));
        QVERIFY(f.Text2->hasFocus());
        QVERIFY(s.script.unexpected().isEmpty());
    }
    s.script.answerMessage(MessageAnswer::No);
    QVERIFY(s.close());
}

// The element dialogs and the wizards through the window: OK puts their HTML in as one change
// that one Undo takes back; the close box changes nothing.
void PickerButtonsTest::elementDialogs()
{
    Session s;
    Form1 &f = s.start();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Undo history is kept in memory for this test, and each opener is undone once with Modosu
    // after its two rounds.
    f.History.mode = UndoMode::Memory;
    auto *body = f.findChild<QPushButton *>(QStringLiteral("Command6"));
    QVERIFY(body && body->isEnabled());
    f.SSTab1->setCurrentWidget(body->parentWidget());
    struct Opener {
        QString expected;
        bool focusToEditor;
        std::function<void()> open;
        // How many handlers the Confirm round queues. The two table wizard openers need 3, one per
        // window confirmed in turn.
        int windows = 1; // a wizard's steps, each confirmed in turn
    };
    // The two wizard openers, Command30 and tlHyou, must produce the same text.
    const QString wizardTable = QStringLiteral("<p><table>\r\n<tr>\r\n<td></td>\r\n</tr>\r\n</table></p>");
    const QList<Opener> openers = {
        {QStringLiteral("<p><body>\r\nword\r\n</body></p>"), true, [body] { body->click(); }},
        {QStringLiteral("<p>") + gradientHtml(GradientState{}) + QStringLiteral("</p>"), false,
         [&f] { f.menu.tools.tlGrad->trigger(); }},
        // The map's source box is empty until a shape or "ソースの更新" fills it; OK
        // puts in the box as it stands.
        {QStringLiteral("<p></p>"), true, [&f] { f.menu.tools.tlImap->trigger(); }},
        {QStringLiteral("<p><table>\r\nword\r\n</table></p>"), true,
         [&f] { f.findChild<QPushButton *>(QStringLiteral("Command21"))->click(); }},
        {QStringLiteral("<p><td>word</td></p>"), true,
         [&f] { f.findChild<QPushButton *>(QStringLiteral("Command22"))->click(); }},
        {wizardTable, true, [&f] { f.findChild<QPushButton *>(QStringLiteral("Command30"))->click(); }, 3},
        {QStringLiteral("<p><frameset rows=50%,25%>\r\n   <frame src=>\r\n   <frame src=>\r\n</frameset></p>"), true,
         [&f] { f.findChild<QPushButton *>(QStringLiteral("Command20"))->click(); }},
        {QStringLiteral("<p><layer left= top=>\r\nword</layer>\r\n</p>"), true,
         [&f] { f.findChild<QPushButton *>(QStringLiteral("Command35"))->click(); }},
        {QStringLiteral("<p><hr></p>"), true,
         [&f] { f.findChild<QPushButton *>(QStringLiteral("Command8"))->click(); }},
        {QStringLiteral("<p><img src=\"\"></p>"), true,
         [&f] { f.findChild<QPushButton *>(QStringLiteral("Command10"))->click(); }},
        {QStringLiteral("<p><marquee>word</marquee></p>"), false,
         [&f] { f.findChild<QPushButton *>(QStringLiteral("Command29"))->click(); }},
        {QStringLiteral("<p>") + inlineFrameTag(InlineFrameState{}) + QStringLiteral("</p>"), true,
         [&f] { f.findChild<QPushButton *>(QStringLiteral("Command31"))->click(); }},
        {wizardTable, true, [&f] { f.menu.tools.tlHyou->trigger(); }, 3},
    };
    // For each opener, Close runs first and must change nothing, then Confirm inserts. The single
    // Undo after both must then bring back "<p>word</p>", which holds only if the confirmed insert
    // was one change.
    for (const auto &[expected, focusToEditor, open, windows] : openers) {
        for (const Answer answer : {Answer::Close, Answer::Confirm}) {
            f.Text2->setText(QStringLiteral("<p>word</p>"));
            // Start 3 and length 4 select "word" inside "<p>word</p>". The expected texts keep the
            // surrounding "<p>" and "</p>" to show the selection was what got replaced.
            f.Text2->setSelStart(3);
            f.Text2->setSelLength(4);
            f.Check1->setFocus();
            s.script.clear();
            // The Close round queues a single handler. Any further window it opened would have no
            // answer waiting and would fail the unexpected() check.
            for (int window = 0; window < (answer == Answer::Confirm ? windows : 1); ++window) {
                // okButtonOf picks the confirming button from the objectName of whichever dialog
                // is open. Each wizard step can therefore differ.
                s.script.answerModal([answer](QDialog &d) {
                    if (answer == Answer::Confirm)
                        click(d, okButtonOf(d));
                    else
                        d.reject();
                    return d.result();
                });
            }
            open();
            QCOMPARE(f.Text2->text(), answer == Answer::Confirm ? expected : QStringLiteral("<p>word</p>"));
            QCOMPARE(f.Text2->hasFocus(), focusToEditor);
            QVERIFY(s.script.unexpected().isEmpty());
        }
        f.menu.edit.Modosu->trigger();
        QCOMPARE(f.Text2->text(), QStringLiteral("<p>word</p>"));
    }
    s.script.answerMessage(MessageAnswer::No);
    QVERIFY(s.close());
}

int main(int argc, char *argv[])
{
    // The scheme is registered before the QApplication is built. argc and argv go on to qExec, so
    // QTest command-line options still apply.
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    PickerButtonsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pickerbuttons.moc"
