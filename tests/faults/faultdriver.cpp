// Runs the real main window offscreen with scripted answers and does what its arguments
// say, one step after another, printing what happened as "key: value" lines on stdout.
// The fault tests start it, break things around it, kill it, and read those lines.
//
//   velquin_faultdriver --program DIR --settings FILE [--open PATH] [--answer yes|no]... STEP...
//
// Each --answer is the answer to one question asked while the window starts, in order.
//
// Steps:
//   --text FILE            the editor text becomes FILE's UTF-8 contents
//   --append TEXT          TEXT is typed at the end of the editor text
//   --caret N              the caret goes to model position N
//   --type TEXT            TEXT is typed key by key at the caret as key events, each
//                          handled before the next ("\n" is the Return key)
//   --save                 Save; prints "save: ok" or "save: failed"
//   --save-loop FILE FILE  sets the two texts in turn and saves, until killed; prints
//                          "saving: N" before and "saved: N ok|failed MS" after save N;
//                          a text waits a second before its save, so that its recovery
//                          record is written (odd saves) or being written (even saves)
//                          when the save starts
//   --pause MS             runs the window for MS milliseconds
//   --fsize-limit BYTES    RLIMIT_FSIZE from now on, SIGXFSZ ignored, so a write past it
//                          fails with EFBIG instead of killing the program
//   --remove PATH          deletes a file
//   --rename FROM TO       renames a file or folder
//   --touch PATH           creates an empty file (a signal to whoever waits for it)
//   --wait-file PATH       waits, with the window running, until PATH exists
//   --undo                 Edit > Undo, as the menu offers it (nothing while greyed out)
//   --report               prints the settings read: undo mode, recent files, custom tags
//   --print-length         prints "length: N", the editor text's length
//   --print-text           prints "text: TEXT"
//   --close yes|no|cancel  closes the window, answering the save question so; prints
//                          "closed: 1" or "closed: 0"
// Every message the program shows is printed as "message: TEXT" when it is shown.
// Texts are printed with backslash, CR and LF escaped, so that each stays on one line.
#include "app/form1.h"
#include "editing/editmenu.h"
#include "app/settingsstore.h"
#include "platform/localpagescheme.h"
#include "platform/sourceeditor.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <optional>

#include <sys/resource.h>

namespace {

void say(const QString &key, const QString &value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    const QByteArray line = (key + QLatin1String(": ") + escaped + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // A killed driver must have told everything it did up to the kill.
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString &why)
{
    say(QStringLiteral("error"), why);
    std::exit(2);
}

QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read ") + path);
    return QString::fromUtf8(file.readAll());
}

std::optional<MessageAnswer> answerNamed(const QString &name)
{
    if (name == u"yes")
        return MessageAnswer::Yes;
    if (name == u"no")
        return MessageAnswer::No;
    if (name == u"cancel")
        return MessageAnswer::Cancel;
    return std::nullopt;
}

void limitFileSize(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        fail(QStringLiteral("setrlimit failed"));
}

void waitForFile(const QString &path)
{
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            fail(QStringLiteral("gave up waiting for ") + path);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void typeKeys(QWidget &editor, const QString &text)
{
    for (const QChar c : text) {
        const bool enter = c == u'\n';
        const int key = enter ? int(Qt::Key_Return) : int(Qt::Key_unknown);
        const QString typed = enter ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(&editor, &press);
        QCoreApplication::sendEvent(&editor, &release);
        QCoreApplication::processEvents();
    }
}

void pause(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void report(const Form1 &form)
{
    say(QStringLiteral("undo-mode"), QString::number(qint16(form.History.mode)));
    say(QStringLiteral("recent-files"), QString::number(form.documents->RecentFiles.size()));
    say(QStringLiteral("custom-single"), form.CustomTags.single);
    say(QStringLiteral("custom-open"), form.CustomTags.pair0Open);
}

[[noreturn]] void saveLoop(Form1 &form, const QString &first, const QString &second)
{
    const QString texts[2] = {readUtf8(first), readUtf8(second)};
    for (qint64 n = 1;; ++n) {
        // The history's writes go first. An odd save then starts with the text's recovery
        // record on disk, an even one while the record is still being written.
        form.Text2->setText(texts[(n - 1) % 2]);
        form.waitForWrites();
        pause(1000);
        if (n % 2 == 1)
            form.waitForWrites();
        say(QStringLiteral("saving"), QString::number(n));
        QElapsedTimer took;
        took.start();
        const bool saved = form.documents->fileSa();
        say(QStringLiteral("saved"), QStringLiteral("%1 %2 %3")
                                         .arg(n)
                                         .arg(saved ? QLatin1String("ok") : QLatin1String("failed"))
                                         .arg(took.elapsed()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    // The program's own name: its data folder (the recovery records) is the program's.
    QApplication::setApplicationName(QStringLiteral("velquin"));
    QStringList args = QApplication::arguments().mid(1);
    const auto next = [&args](const QString &what) {
        if (args.isEmpty())
            fail(what + QStringLiteral(" needs a value"));
        return args.takeFirst();
    };

    QString programFolder;
    QString settingsFile;
    std::optional<QString> document;
    ScriptedInteraction script;
    while (!args.isEmpty() && (args.first() == u"--program" || args.first() == u"--settings" ||
                               args.first() == u"--open" || args.first() == u"--answer")) {
        const QString option = args.takeFirst();
        if (option == u"--program") {
            programFolder = next(option);
        } else if (option == u"--settings") {
            settingsFile = next(option);
        } else if (option == u"--open") {
            document = next(option);
        } else {
            const std::optional<MessageAnswer> answer = answerNamed(next(option));
            if (!answer)
                fail(QStringLiteral("--answer takes yes or no"));
            script.answerMessage(*answer);
        }
    }
    if (programFolder.isEmpty() || settingsFile.isEmpty())
        fail(QStringLiteral("--program and --settings are required"));

    Interaction interaction = script.interaction();
    interaction.message = [shown = interaction.message](QWidget *parent, const MessageRequest &request) {
        say(QStringLiteral("message"), request.text);
        return shown(parent, request);
    };
    SettingsStore settings(settingsFile);
    Form1 form(interaction, settings, programFolder);
    form.load(document);
    say(QStringLiteral("started"), form.document.DocumentPath);

    while (!args.isEmpty()) {
        const QString step = args.takeFirst();
        if (step == u"--text") {
            form.Text2->setText(readUtf8(next(step)));
        } else if (step == u"--append") {
            const QString text = next(step);
            form.Text2->setSelStart(int(form.Text2->text().size()));
            form.Text2->setSelText(text);
        } else if (step == u"--caret") {
            form.Text2->setSelStart(next(step).toInt());
        } else if (step == u"--type") {
            typeKeys(*form.Text2, next(step));
        } else if (step == u"--save") {
            say(QStringLiteral("save"), form.documents->fileSa() ? QStringLiteral("ok") : QStringLiteral("failed"));
        } else if (step == u"--save-loop") {
            const QString first = next(step);
            saveLoop(form, first, next(step));
        } else if (step == u"--fsize-limit") {
            limitFileSize(next(step).toLongLong());
        } else if (step == u"--remove") {
            const QString path = next(step);
            if (!QFile::remove(path))
                fail(QStringLiteral("cannot remove ") + path);
        } else if (step == u"--rename") {
            const QString from = next(step);
            const QString to = next(step);
            if (!QDir().rename(from, to))
                fail(QStringLiteral("cannot rename ") + from);
        } else if (step == u"--touch") {
            const QString path = next(step);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                fail(QStringLiteral("cannot create ") + path);
        } else if (step == u"--wait-file") {
            waitForFile(next(step));
        } else if (step == u"--pause") {
            pause(next(step).toInt());
        } else if (step == u"--undo") {
            form.menu.edit.Modosu->trigger();
        } else if (step == u"--report") {
            report(form);
        } else if (step == u"--print-length") {
            say(QStringLiteral("length"), QString::number(form.Text2->text().size()));
        } else if (step == u"--print-text") {
            say(QStringLiteral("text"), form.Text2->text());
        } else if (step == u"--close") {
            const std::optional<MessageAnswer> answer = answerNamed(next(step));
            if (!answer)
                fail(QStringLiteral("--close takes yes, no or cancel"));
            script.answerMessage(*answer);
            say(QStringLiteral("closed"), form.close() ? QStringLiteral("1") : QStringLiteral("0"));
        } else {
            fail(QStringLiteral("unknown step ") + step);
        }
    }
    return 0;
}
