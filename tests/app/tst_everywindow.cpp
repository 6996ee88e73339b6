// Every window of the program, met from the keyboard and by a screen reader (see
// keyboardwalk.h). The windows are found, not listed: the main window; then every push
// button of the main window is clicked and every menu command outside the File menu
// chosen (the File menu opens only the system's file and print dialogs, another copy of
// the program and the exit). A modal window arrives through the scripted Interaction's
// modal call, a modeless one shows up as a new top-level window. Each window is checked the
// first time it comes, then each of its push buttons is clicked, so the windows it opens
// in turn (a wizard's next step, a picker, the font chooser) come too. Messages, prompts
// and file dialogs are answered as cancelled.
#include "formsession.h"
#include "keyboardwalk.h"
#include "platform/fontchooser.h"
#include "platform/localpagescheme.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>

namespace {

class WindowWalk {
public:
    explicit WindowWalk(ScriptedInteraction &script)
        : m_interaction(script.interaction())
    {
        m_interaction.runModal = [this](QDialog &dialog) {
            visit(dialog);
            dialog.hide();
            return int(QDialog::Rejected);
        };
        // The program's own font chooser is a window of the program too.
        m_interaction.fontDialog = [this](QWidget *parent, const QFont &initial) {
            return chooseFont(m_interaction.runModal, parent, initial);
        };
    }

    Interaction interaction() const { return m_interaction; }

    // Checks the window the first time one of its name comes, then presses its buttons.
    void visit(QWidget &window)
    {
        const QString name = window.objectName();
        if (m_seen.contains(name))
            return;
        m_seen.insert(name);
        problems << keyboardProblems(window);
        if (qobject_cast<QDialog *>(&window))
            pressEverything(window.findChildren<QPushButton *>());
    }

    // Clicks each enabled button and checks any window that shows up beside the ones
    // already open.
    void pressEverything(const QList<QPushButton *> &buttons)
    {
        for (QPushButton *button : buttons) {
            if (button->isEnabled())
                runAndCatch([button] { button->click(); });
        }
    }

    void runAndCatch(const std::function<void()> &command)
    {
        const QSet<QWidget *> before = shownWindows();
        command();
        QCoreApplication::processEvents();
        for (QWidget *shown : shownWindows() - before) {
            // A window may close itself, and go, while its buttons are pressed.
            QPointer<QWidget> window(shown);
            visit(*window);
            if (window)
                window->close();
        }
    }

    QSet<QString> m_seen;
    QStringList problems;

private:
    static QSet<QWidget *> shownWindows()
    {
        QSet<QWidget *> shown;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
                shown.insert(window);
        }
        return shown;
    }

    Interaction m_interaction;
};

} // namespace

class EveryWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWindowWorksFromTheKeyboard()
    {
        QTemporaryDir dir;
        const QString programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(programFolder);
        SettingsStore store(dir.filePath(QStringLiteral("velquin.ini")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        ScriptedInteraction script;
        WindowWalk walk(script);
        Form1 form(walk.interaction(), store, programFolder);
        form.load(std::nullopt);
        walk.visit(form);

        walk.pressEverything(form.centralWidget()->findChildren<QPushButton *>());
        for (QAction *menu : form.menuBar()->actions()) {
            if (menu->menu() == form.menu.file.mmFile)
                continue;
            for (QAction *action : menu->menu()->findChildren<QAction *>()) {
                if (action->isEnabled() && !action->menu() && !action->isSeparator())
                    walk.runAndCatch([action] { action->trigger(); });
            }
        }

        // The windows a user meets; a new one is found without being named here.
        for (const char *name : {"colorFrm", "styleFrm", "bodyfrm", "frmGrad", "Wiz1frm", "Wiz2frm", "Wiz3frm",
                                 "mapfrm", "PathFrm", "fontChooser"})
            QVERIFY2(walk.m_seen.contains(QLatin1String(name)), name);
        for (const QString &problem : walk.problems)
            qWarning().noquote() << "problem:" << problem;
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(u'\n')));

        script.clear();
        script.answerMessage(MessageAnswer::No);
        form.close();
    }
};

int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    EveryWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_everywindow.moc"
