// The options dialog through the main window: the editor's font and the undo mode, as a
// user sets them from the Edit menu.
#include "app/storedsettings.h"
#include "dialogdriver.h"
#include "formsession.h"
#include "platform/sourceeditor.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>

namespace {

// Opens "オプション(&O)" with the dialog driven by the step; the step ends it.
void chooseOptions(Form1 &f, ScriptedInteraction &script, const std::function<void(QDialog &)> &step)
{
    // The answer is queued before trigger() opens the modal dialog. A step that presses no button
    // leaves the dialog open, so closing it here lets the modal call return with whatever result
    // the dialog then holds.
    script.answerModal([&](QDialog &d) {
        step(d);
        if (d.isVisible())
            d.close();
        return d.result();
    });
    // trigger() on a disabled action does nothing, so without this check the queued answer would
    // never be used.
    QVERIFY(f.menu.edit.mmOption->isEnabled());
    f.menu.edit.mmOption->trigger();
}

void pressUndoKey(Form1 &f)
{
    // The Ctrl+Z shortcut reaches the menu item only while the window is active, so the test waits
    // for activation before typing.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Text2->setFocus();
    QTest::keyClick(f.Text2, Qt::Key_Z, Qt::ControlModifier);
}

void selectMode(QDialog &d, const char *option)
{
    // The undo options sit on tab 1, the "UNDO" tab, and are switched to before the click.
    child<QTabWidget>(d, "SSTab1")->setCurrentIndex(1);
    click(d, option);
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheEditorAndOkSetsWholePoints();
    void counterShowsWholeNumbersAndCancelKeepsAll_data();
    void counterShowsWholeNumbersAndCancelKeepsAll();
    void smallFontOpensOnTheCounterMinimum();
    void modeSwitchMovesTheHistory_data();
    void modeSwitchMovesTheHistory();
    void noUndoDisablesCtrlZ();
};

// Untouched OK on the design font sets 9 points; the text, its history and the preview
// stay as they were.
void OptionsTest::opensOnTheEditorAndOkSetsWholePoints()
{
    Session s;
    startActive(s);
    Form1 &f = *s.form;
    QTest::keyClicks(f.Text2, QStringLiteral("ab"));
    // The file history already holds the typed text with CRLF. It is kept so the test can show
    // later that OK did not rewrite it.
    const QByteArray history = writtenBytes(f, s.program(QStringLiteral("modo0.tmp")));
    QCOMPARE(history, QByteArray("ab\r\n"));
    // Counts editor changes, so that applying a font does not register as an edit.
    QSignalSpy changes(f.Text2, &SourceEditor::changed);

    chooseOptions(f, s.script, [](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("OPTION"));
        const auto *tabs = child<QTabWidget>(d, "SSTab1");
        QCOMPARE(tabs->tabText(0), QStringLiteral("編集"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("UNDO"));
        // The label shows the exact design size, 9.75, while the counter shows only its whole
        // part, 9.
        QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("フォントサイズ=9.75"));
        const auto *counter = child<QSpinBox>(d, "UpDown1");
        QCOMPARE(counter->value(), 9);
        QCOMPARE(counter->minimum(), 8);
        QCOMPARE(counter->maximum(), 72);
        QVERIFY(!counter->accessibleName().isEmpty());
        QCOMPARE(child<QCheckBox>(d, "Check1")->text(), QStringLiteral("太字"));
        QVERIFY(!child<QCheckBox>(d, "Check1")->isChecked());
        QCOMPARE(child<QRadioButton>(d, "Option1")->text(), QStringLiteral("元に戻す機能を使わない（高速）"));
        QCOMPARE(child<QRadioButton>(d, "Option2")->text(), QStringLiteral("ファイルを使って元に戻す機能を使用"));
        QCOMPARE(child<QRadioButton>(d, "Option3")->text(), QStringLiteral("メモリを使って元に戻す機能を使用（高速）"));
        QVERIFY(child<QRadioButton>(d, "Option2")->isChecked());
        QCOMPARE(child<QPushButton>(d, "Command2")->text(), QStringLiteral("キャンセル"));
        // With no default or auto-default button, Enter does not close the dialog through any of
        // them.
        for (const QPushButton *button : d.findChildren<QPushButton *>())
            QVERIFY(!button->isDefault() && !button->autoDefault());
        click(d, "Command1");
    });

    // An untouched OK applies the counter's 9, not the original 9.75.
    QCOMPARE(f.Text2->font().pointSizeF(), 9.0);
    QVERIFY(!f.Text2->font().bold());
    QCOMPARE(f.Text2->text(), QStringLiteral("ab"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(writtenBytes(*s.form, s.program(QStringLiteral("modo0.tmp"))), history);
    QCOMPARE(f.History.mode, UndoMode::Files);

    // Bold and a bigger size, then the dialog opens on them.
    chooseOptions(f, s.script, [](QDialog &d) {
        child<QSpinBox>(d, "UpDown1")->setValue(14);
        click(d, "Check1");
        click(d, "Command1");
    });
    QCOMPARE(f.Text2->font().pointSizeF(), 14.0);
    QVERIFY(f.Text2->font().bold());
    // This step presses nothing, so chooseOptions closes the dialog itself. Nothing may change as
    // a result.
    chooseOptions(f, s.script, [](QDialog &d) {
        QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("フォントサイズ=14"));
        QVERIFY(child<QCheckBox>(d, "Check1")->isChecked());
    });
    QCOMPARE(changes.count(), 0);
    finishCleanly(s);
}

void OptionsTest::counterShowsWholeNumbersAndCancelKeepsAll_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("キャンセル") << "cancel";
    // The "close" row presses no button, so chooseOptions' own close ends the dialog.
    QTest::newRow("close box") << "close";
    QTest::newRow("Esc") << "esc";
}

void OptionsTest::counterShowsWholeNumbersAndCancelKeepsAll()
{
    QFETCH(QString, ending);
    Session s;
    Form1 &f = s.start();
    chooseOptions(f, s.script, [&](QDialog &d) {
        auto *counter = child<QSpinBox>(d, "UpDown1");
        // Three steps up from 9 give 12, and the label follows the counter.
        counter->stepUp();
        counter->stepUp();
        counter->stepUp();
        QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("フォントサイズ=12"));
        click(d, "Check1");
        selectMode(d, "Option3");
        if (ending == QLatin1String("cancel"))
            click(d, "Command2");
        else if (ending == QLatin1String("esc"))
            QTest::keyClick(&d, Qt::Key_Escape);
    });
    // The size, the bold setting and the undo mode all stay as they were after each of the three
    // endings.
    QCOMPARE(f.Text2->font().pointSizeF(), 9.75);
    QVERIFY(!f.Text2->font().bold());
    QCOMPARE(f.History.mode, UndoMode::Files);
    finishCleanly(s);
}

void OptionsTest::smallFontOpensOnTheCounterMinimum()
{
    Session s;
    Form1 &f = s.start();
    QFont small = f.Text2->font();
    // 7.5 is below the counter's minimum of 8, so the dialog opens on 8, and OK then applies 8.
    small.setPointSizeF(7.5);
    f.Text2->setFont(small);
    chooseOptions(f, s.script, [](QDialog &d) {
        QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("フォントサイズ=7.5"));
        QCOMPARE(child<QSpinBox>(d, "UpDown1")->value(), 8);
        click(d, "Command1");
    });
    QCOMPARE(f.Text2->font().pointSizeF(), 8.0);
    finishCleanly(s);
}

void OptionsTest::modeSwitchMovesTheHistory_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("mode");
    // The mode values match UndoMode: 2 is memory and 1 is files. The second row switches to the
    // mode already in use.
    QTest::newRow("files to memory") << "Option3" << 2;
    QTest::newRow("files to files") << "Option2" << 1;
}

// Typed in one mode, switched, typed on, undone: each Ctrl+Z goes one step back through
// both, and the chosen mode is stored at shutdown.
void OptionsTest::modeSwitchMovesTheHistory()
{
    QFETCH(QString, option);
    QFETCH(int, mode);
    Session s;
    startActive(s);
    Form1 &f = *s.form;
    QTest::keyClicks(f.Text2, QStringLiteral("ab"));
    chooseOptions(f, s.script, [&](QDialog &d) {
        selectMode(d, qPrintable(option));
        click(d, "Command1");
    });
    QCOMPARE(f.History.mode, UndoMode(mode));
    // The history file is kept only while the mode is still files.
    QCOMPARE(writtenExists(*s.form, s.program(QStringLiteral("modo0.tmp"))), mode == 1);
    QVERIFY(f.menu.edit.Modosu->isEnabled());
    QTest::keyClicks(f.Text2, QStringLiteral("c"));

    // After typing "c", the text "abc" goes back to "ab" and then to "a". After that, Undo is
    // disabled.
    for (const QString &expected : {QStringLiteral("ab"), QStringLiteral("a")}) {
        pressUndoKey(f);
        QCOMPARE(f.Text2->text(), expected);
    }
    QVERIFY(!f.menu.edit.Modosu->isEnabled());
    finishCleanly(s);
    // A fresh store on the same settings file proves the mode was written at shutdown. Shutdown
    // also removes the history file.
    SettingsStore again(s.settingsFile);
    QCOMPARE(readUndoMode(again), UndoMode(mode));
    QVERIFY(!writtenExists(*s.form, s.program(QStringLiteral("modo0.tmp"))));
}

// With undo switched off the items are off at once, so Ctrl+Z cannot empty the editor
// through the memory route.
void OptionsTest::noUndoDisablesCtrlZ()
{
    Session s;
    startActive(s);
    Form1 &f = *s.form;
    QTest::keyClicks(f.Text2, QStringLiteral("ab"));
    pressUndoKey(f);
    QCOMPARE(f.Text2->text(), QStringLiteral("a"));
    QVERIFY(f.menu.edit.ModoYarinao->isEnabled());
    chooseOptions(f, s.script, [](QDialog &d) {
        selectMode(d, "Option1");
        click(d, "Command1");
    });
    QCOMPARE(f.History.mode, UndoMode::Off);
    QVERIFY(!f.menu.edit.Modosu->isEnabled());
    QVERIFY(!f.menu.edit.ModoYarinao->isEnabled());
    // Ctrl+End puts the caret at the end, so "x" appends to give "ax". Ctrl+Z then leaves it
    // unchanged.
    QTest::keyClick(f.Text2, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(f.Text2, QStringLiteral("x"));
    pressUndoKey(f);
    QCOMPARE(f.Text2->text(), QStringLiteral("ax"));
    QVERIFY(!writtenExists(*s.form, s.program(QStringLiteral("modo0.tmp"))));

    // Back to files: the history starts with the text as it is.
    chooseOptions(f, s.script, [](QDialog &d) {
        selectMode(d, "Option2");
        click(d, "Command1");
    });
    QTest::keyClick(f.Text2, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(f.Text2, QStringLiteral("y"));
    pressUndoKey(f);
    // Switching back to files starts the history at "ax", so one Undo after typing "y" returns to
    // "ax".
    QCOMPARE(f.Text2->text(), QStringLiteral("ax"));
    finishCleanly(s);
}

// QTEST_MAIN creates the full application that the main window and dialogs need.
QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
