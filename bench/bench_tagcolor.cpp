// The Marker menu on a 10 MB page through the main window, against sed removing the
// tags of the same bytes in the same run: tag colouring and a colour entry until the
// editor has repainted, and a keystroke before and after the colouring. Needs a display
// (run under xvfb-run).
#include "app/form1.h"
#include "app/settingsstore.h"
#include "platform/localpagescheme.h"
#include "platform/memorytuning.h"
#include "platform/sourceeditor.h"
#include "scriptedinteraction.h"
#include "windowbench.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Runs the action and repaints the editor; the milliseconds it took.
double timedUntilRepainted(Form1 &form, QAction *action)
{
    QElapsedTimer timer;
    timer.start();
    action->trigger();
    form.Text2->viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Median milliseconds of one typed character in the middle of the text, from the key
// press through the change handling.
double keystroke(Form1 &form)
{
    form.Text2->setFocus();
    form.Text2->setSelStart(int(form.Text2->text().size() / 2));
    std::vector<double> samples;
    for (int i = 0; i < 15; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(form.Text2, &press);
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        QApplication::sendEvent(form.Text2, &release);
        QTest::qWait(5);
    }
    return median(samples);
}

void showWhole(Form1 &form, const QString &page)
{
    form.Text2->setText(page);
    form.Text2->setSelLength(1); // shows the whole text
    form.Text2->setSelStart(0);
    QCoreApplication::processEvents();
}

bool report(const char *what, double ours, double peer, double target)
{
    const double ratio = ours / peer;
    const bool met = peer > 0 && ratio <= target;
    std::printf("%-44s %8.1f ms; ratio %.2f (target %.1f)%s\n", what, ours, ratio, target, met ? "" : "  MISSED");
    std::fflush(stdout);
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    keepLargeBuffersForReuse(); // as the program does
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    PageWindow window;
    if (!window.open())
        return EXIT_FAILURE;
    Form1 &form = *window.form;
    const QString &page = window.page;
    const QString &path = window.path;

    const std::vector<std::string> sed = {"sed", "s/<[^>]*>//g", path.toStdString()};
    std::vector<double> peers;
    for (int run = 0; run < 3; ++run)
        peers.push_back(peerMilliseconds(sed));
    const double peer = median(peers);
    std::printf("%-44s %8.1f ms\n", commandLine(sed).c_str(), peer);

    std::vector<double> justSet;
    std::vector<double> shown;
    std::vector<double> blue;
    for (int run = 0; run < 3; ++run) {
        form.Text2->setText(page); // still being shown in pieces
        justSet.push_back(timedUntilRepainted(form, form.menu.marker.TagColor));
        showWhole(form, page);
        shown.push_back(timedUntilRepainted(form, form.menu.marker.TagColor));
        showWhole(form, page);
        form.Text2->setSelLength(int(page.size()));
        blue.push_back(timedUntilRepainted(form, form.menu.marker.hyIroin[1]));
    }
    bool allMet = true;
    std::printf("%-44s %8.1f ms (not a target: includes showing the rest)\n", "TagColor right after setting the text",
                median(justSet));
    allMet &= report("TagColor on the whole shown text", median(shown), peer, 2.0);
    allMet &= report("blue on 10 MB selected", median(blue), peer, 1.0);

    showWhole(form, page);
    const double before = keystroke(form);
    showWhole(form, page);
    form.menu.marker.TagColor->trigger();
    const double after = keystroke(form);
    std::printf("%-44s %8.2f ms before, %.2f ms after; ratio %.2f (target 1.2)%s\n", "keystroke around TagColor",
                before, after, after / before, after / before <= 1.2 ? "" : "  MISSED");
    allMet &= after / before <= 1.2;
    window.close();
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
