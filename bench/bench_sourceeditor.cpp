// Cost of the source editor's model on large texts: typing (a character typed and
// erased again per iteration, so two edits), and setting the whole text. The plain widget's figures are the baseline
// the adapter adds to.
#include "platform/sourceeditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <benchmark/benchmark.h>

namespace {

// Appends numbered table rows until the text reaches the size, then truncates, so the last row is
// usually cut mid-tag. Size counts UTF-16 units, and セル adds two per row. The extra 64 reserved
// leave room for the last row's overshoot before the cut.
QString htmlText(qsizetype size, const QString &lineBreak)
{
    QString text;
    text.reserve(size + 64);
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("<tr><td class=\"c%1\">セル %1</td><td>value</td></tr>").arg(i) + lineBreak;
    text.truncate(size);
    return text;
}

// sendEvent delivers synchronously, bypassing the event queue, so the edit has been made by the
// time this returns.
void sendKey(QWidget *widget, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// One iteration types a character and takes it back, so the line keeps its length and
// every iteration measures the same two edits.
void typeAndErase(QWidget *widget)
{
    sendKey(widget, Qt::Key_A, QStringLiteral("a"));
    sendKey(widget, Qt::Key_Backspace, QString());
}

// The editor is sized and shown so layout and painting run as they do in the window. The caret
// sits mid-text, for example at 50000 for 100000 units. processEvents drains the work left by
// setText so the first iteration is not charged for it.
void typeCharacter(benchmark::State &state, const QString &lineBreak)
{
    SourceEditor editor;
    editor.resize(800, 600);
    editor.show();
    editor.setText(htmlText(state.range(0), lineBreak));
    editor.setSelStart(int(state.range(0) / 2));
    QApplication::processEvents();
    for (auto _ : state)
        typeAndErase(&editor);
    benchmark::DoNotOptimize(editor.text().size());
}

// CRLF line ends.
void BM_TypeCharacter(benchmark::State &state)
{
    typeCharacter(state, QStringLiteral("\r\n"));
}

// A file with LF line ends keeps them as lone LFs.
void BM_TypeCharacterLoneLf(benchmark::State &state)
{
    typeCharacter(state, QStringLiteral("\n"));
}

// Baseline with undo recording switched off, so the history does not grow over the iterations. It
// uses LF only, since the widget splits lines into blocks itself.
void BM_TypeCharacterPlainWidget(benchmark::State &state)
{
    QPlainTextEdit editor;
    editor.setUndoRedoEnabled(false);
    editor.resize(800, 600);
    editor.show();
    editor.setPlainText(htmlText(state.range(0), QStringLiteral("\n")));
    QTextCursor c = editor.textCursor();
    c.setPosition(int(state.range(0) / 2));
    editor.setTextCursor(c);
    QApplication::processEvents();
    for (auto _ : state)
        typeAndErase(&editor);
}

// Each iteration replaces the whole text with the same string.
void BM_SetText(benchmark::State &state)
{
    const QString text = htmlText(state.range(0), QStringLiteral("\r\n"));
    SourceEditor editor;
    editor.resize(800, 600);
    editor.show();
    for (auto _ : state)
        editor.setText(text);
}

void BM_SetTextLoneLf(benchmark::State &state)
{
    const QString text = htmlText(state.range(0), QStringLiteral("\n"));
    SourceEditor editor;
    editor.resize(800, 600);
    editor.show();
    for (auto _ : state)
        editor.setText(text);
}

void BM_SetTextPlainWidget(benchmark::State &state)
{
    const QString text = htmlText(state.range(0), QStringLiteral("\n"));
    QPlainTextEdit editor;
    editor.setUndoRedoEnabled(false);
    editor.resize(800, 600);
    editor.show();
    for (auto _ : state)
        editor.setPlainText(text);
}

// Decimal thousands: 10000 * kKB is 10,000,000 UTF-16 units.
constexpr int kKB = 1000;

} // namespace

BENCHMARK(BM_TypeCharacter)->Arg(100 * kKB)->Arg(1000 * kKB)->Arg(10000 * kKB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharacterPlainWidget)
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Arg(10000 * kKB)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharacterLoneLf)->Arg(100 * kKB)->Arg(1000 * kKB)->Arg(10000 * kKB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetText)->Arg(100 * kKB)->Arg(1000 * kKB)->Arg(10000 * kKB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetTextLoneLf)->Arg(100 * kKB)->Arg(1000 * kKB)->Arg(10000 * kKB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetTextPlainWidget)->Arg(100 * kKB)->Arg(1000 * kKB)->Arg(10000 * kKB)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Set before QApplication exists so the offscreen platform is picked and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
