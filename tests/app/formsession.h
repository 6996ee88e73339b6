#pragma once

// A run of the main window for tests: its own program folder, settings file and
// scripted answers.
#include "app/form1.h"
#include "app/settingsstore.h"
#include "platform/sourceeditor.h"
#include "scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file's bytes once the window's queued writes have reached the disk.
inline QByteArray writtenBytes(Form1 &form, const QString &path)
{
    form.waitForWrites();
    return fileBytes(path);
}

inline bool writtenExists(Form1 &form, const QString &path)
{
    form.waitForWrites();
    return QFile::exists(path);
}

struct Session {
    QTemporaryDir dir;
    QString programFolder;
    QString settingsFile;
    std::unique_ptr<SettingsStore> store;
    ScriptedInteraction script;
    std::unique_ptr<Form1> form;
    QStringList progress;
    // Runs at each start-up message, while the sequence is still under way.
    std::function<void(Form1 &, const QString &)> onProgress;
    bool startMinimized = false; // as a copy started from the File menu

    Session()
    {
        programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(programFolder);
        settingsFile = dir.filePath(QStringLiteral("velquin.ini"));
        // The recovery records stay in the test's own folder, apart from every other test's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder()));
    }

    QString dataFolder() const { return dir.filePath(QStringLiteral("data")); }
    QString recoveryFolder() const
    {
        return dir.filePath(QStringLiteral("data/%1/recovery").arg(QCoreApplication::applicationName()));
    }

    QString program(const QString &name) const { return programFolder + QLatin1Char('/') + name; }
    QString path(const QString &name) const { return dir.filePath(name); }

    Form1 &start(const std::optional<QString> &commandLine = std::nullopt)
    {
        store = std::make_unique<SettingsStore>(settingsFile);
        form = std::make_unique<Form1>(script.interaction(), *store, programFolder);
        form->setStartMinimized(startMinimized);
        QObject::connect(form.get(), &Form1::startupProgress, [this](const QString &m) {
            progress << m;
            if (onProgress)
                onProgress(*form, m);
        });
        form->load(commandLine);
        return *form;
    }

    // Closes the window; true when it really closed.
    bool close()
    {
        const bool closed = form->close();
        if (closed)
            store.reset(); // flushes the settings file
        return closed;
    }
};

// The window up and active with the editor focused, as a user finds it.
inline void startActive(Session &s)
{
    Form1 &f = s.start();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Text2->setFocus();
}

// Closes the window, answering No to the save question, and checks that every question
// asked was scripted.
inline void finishCleanly(Session &s)
{
    s.script.answerMessage(MessageAnswer::No);
    QVERIFY(s.close());
    QVERIFY2(s.script.unexpected().isEmpty(), qPrintable(s.script.unexpected().join(u'\n')));
}

// Texts with the selection marked: "[" and "]" around it, or "|" for the caret alone.
inline void setMarked(SourceEditor &editor, const QString &markedText)
{
    QString text = markedText;
    const qsizetype caret = text.indexOf(u'|');
    const qsizetype open = caret >= 0 ? caret : text.indexOf(u'[');
    qsizetype close = open;
    if (open >= 0) {
        text.remove(open, 1);
        if (caret < 0) {
            close = text.indexOf(u']');
            text.remove(close, 1);
        }
    }
    editor.setText(text);
    editor.setSelStart(int(qMax(open, qsizetype(0))));
    editor.setSelLength(int(close - open));
}

inline QString marked(const SourceEditor &editor)
{
    QString text = editor.text();
    const int start = editor.selStart();
    if (editor.selLength() == 0)
        return text.insert(start, u'|');
    text.insert(start + editor.selLength(), u']');
    return text.insert(start, u'[');
}

// A key as typed into the editor of the active window, so it also reaches the menus'
// shortcuts.
inline void press(Form1 &f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(f.Text2, key, modifiers);
}
