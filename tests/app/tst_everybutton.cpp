// Every button of the palette, pressed in the main window with "w" selected in "[w]"
// and scripted answers: each is enabled and puts its text in, or opens its window, which
// is closed. A button this list does not know fails the test.
#include "../tags/expectedtags.h"
#include "formsession.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"
#include "platform/sourceeditor.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

#include <map>

namespace {

// One button's expectation: the answers queued for it and the text that must stand between the
// brackets afterwards.
struct Press {
    QStringList prompts;  // answers, in order
    bool message = false; // an OK-only message comes first
    bool modal = false;   // a window is shown; it is closed with its close box
    // An expectation of "w" means the text is left as it was.
    QString inserted;     // replaces "w"
};

// Keys are object names. The buttons of a row sharing one name are keyed "Name(i)", and every
// Command1 and Command4 key is built from the tag tables.
std::map<QString, Press> expectedPresses()
{
    std::map<QString, Press> presses;
    // The first 40 paired tags give Command1(0) to Command1(39), each wrapping "w" in its opening
    // and closing tag.
    for (int i = 0; i < 40; ++i) {
        const ExpectedPairedTag &t = expectedPairedTags[i];
        presses[QStringLiteral("Command1(%1)").arg(i)].inserted =
            QString::fromUtf8(t.opening) + u'w' + QString::fromUtf8(t.closing);
    }
    // The first 24 single inserts give Command4(0) to Command4(23); each replaces "w" entirely.
    for (int i = 0; i < 24; ++i)
        presses[QStringLiteral("Command4(%1)").arg(i)].inserted = QString::fromUtf8(expectedSingleInserts[i].text);
    // Assigning through operator[] means a name added twice keeps its last expectation.
    const auto add = [&](const char *name, Press press) { presses[QLatin1String(name)] = std::move(press); };
    // Fields go in the struct's order: prompts, message, modal, inserted.
    add("Command2", {{}, false, false, QStringLiteral("<font size=\"1\">w</font>")});
    add("Command3", {{}, false, false, QStringLiteral("<h1>w</h1>")});
    add("Command5", {{}, false, false, QStringLiteral("<p>w</p>")});
    add("Command36", {{}, false, false, QStringLiteral("<br clear=\"left\">")});
    add("Command23",
        {{},
         false,
         false,
         QStringLiteral("<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n<body>\r\n</body>\r\n</html>")});
    add("Command27", {{QStringLiteral("n")}, false, false, QStringLiteral("<a name=\"n\">w</a>")});
    add("Command11",
        {{QStringLiteral("a@b")}, false, false, QStringLiteral("<form method=post action=\"mailto:a@b\">w</form>")});
    add("Command12", {{QStringLiteral("n")}, false, false, QStringLiteral("<input type=Checkbox name=\"n\">")});
    // Prompts are answered in queue order, so "n" becomes the name and "v" the value.
    add("Command13", {{QStringLiteral("n"), QStringLiteral("v")},
                      false,
                      false,
                      QStringLiteral("<input type=Radio name=\"n\" value=\"v\" > ")});
    add("Command14", {{QStringLiteral("c")}, false, false, QStringLiteral("<input type=Submit value=\"c\">")});
    add("Command15", {{QStringLiteral("c")}, false, false, QStringLiteral("<input type=Reset value=\"c\">")});
    // Three prompts give the name, rows and cols in that order.
    add("Command16", {{QStringLiteral("t"), QStringLiteral("5"), QStringLiteral("40")},
                      false,
                      false,
                      QStringLiteral("<textarea name=\"t\" rows=5 cols=40 > w</textarea>")});
    add("Command17", {{QStringLiteral("n")}, false, false, QStringLiteral("<select name=\"n\">")});
    add("Command18", {{QStringLiteral("i")}, false, false, QStringLiteral("<option=\"i\">")});
    add("Command19",
        {{QStringLiteral("n"), QStringLiteral("9")}, false, false, QStringLiteral("<input name=\"n\" size=9 > ")});
    add("Command25(0)", {{}, false, false, QStringLiteral("<html>w</html>")});
    add("Command25(1)", {{}, false, false, QStringLiteral("<body>w</body>")});
    add("Command26", {{}, false, false, QStringLiteral("<hr>")});
    // The pickers, closed without confirming: their strings are still empty.
    add("Command24", {{}, false, true, QString()});
    add("Command38", {{}, false, true, QStringLiteral("<font color=\"\">w</font>")});
    add("Command32", {{}, false, true, QStringLiteral("style=")});
    add("Command34", {{}, false, true, QStringLiteral("<span style=>w</span>")});
    add("Command37", {{}, false, true, QString()});
    // Only this button shows an OK message before its window.
    add("Command9", {{}, true, true, QStringLiteral("<a href=\"\">w</a>")});
    add("Command33", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    add("Command6", {{}, false, true, QStringLiteral("w")});  // closed: nothing inserted
    add("Command28", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    add("Command21", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    add("Command22", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    add("Command30", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    add("Command20", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    add("Command35", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    add("Command8", {{}, false, true, QStringLiteral("w")});  // closed: nothing inserted
    add("Command10", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    add("Command29", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    add("Command31", {{}, false, true, QStringLiteral("w")}); // closed: nothing inserted
    return presses;
}

} // namespace

class EveryButtonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPaletteButton();
};

void EveryButtonTest::everyPaletteButton()
{
    Session s;
    Form1 &f = s.start();
    const std::map<QString, Press> presses = expectedPresses();
    // The tab pages' buttons and the bar's buttons are collected together; any name missing from
    // the map fails at the QVERIFY2 below.
    QList<QPushButton *> buttons = f.SSTab1->findChildren<QPushButton *>();
    buttons += f.Palette.bars->findChildren<QPushButton *>();
    QSet<QString> pressed;
    for (QPushButton *button : buttons) {
        const QString name = button->objectName();
        const auto found = presses.find(name);
        QVERIFY2(found != presses.end(), qPrintable(QStringLiteral("no expectation for ") + name));
        QVERIFY2(button->isEnabled(), qPrintable(name));
        const Press &press = found->second;

        // Answers left over from the last button are cleared before this button's own are queued.
        s.script.clear();
        if (press.message)
            s.script.answerMessage(MessageAnswer::Ok);
        for (const QString &answer : press.prompts)
            s.script.answerPrompt(answer);
        if (press.modal)
            s.script.answerModal([](QDialog &d) {
                d.reject();
                return d.result();
            });
        // Each press starts from "[w]" with only the "w" selected.
        f.Text2->setText(QStringLiteral("[w]"));
        f.Text2->setSelStart(1);
        f.Text2->setSelLength(1);
        // A button inside a tab page gets its page made current before the click; bar buttons need
        // no switch.
        if (button->parentWidget() != f.Palette.bars)
            f.SSTab1->setCurrentWidget(button->parentWidget());
        QTest::mouseClick(button, Qt::LeftButton);

        QCOMPARE(f.Text2->text(), QStringLiteral("[%1]").arg(press.inserted));
        // Any question the script did not expect is reported with the button's name.
        QVERIFY2(s.script.unexpected().isEmpty(), qPrintable(name + u' ' + s.script.unexpected().join(u',')));
        // Every queued answer must have been used, so a button asking fewer prompts than listed
        // fails here.
        QVERIFY2(s.script.unusedAnswers() == 0, qPrintable(name));
        pressed.insert(name);
    }
    // Each expectation must have matched a button, so a stale entry in the map fails here.
    QCOMPARE(pressed.size(), int(presses.size()));
    s.script.clear();
    // The message closing raises is answered No.
    s.script.answerMessage(MessageAnswer::No);
    QVERIFY(s.close());
}

int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    EveryButtonTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_everybutton.moc"
