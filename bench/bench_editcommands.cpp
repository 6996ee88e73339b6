// The 変換 submenu and すべて置換 through the main window on a 10 MB page, from the menu
// choice or click until the change is handled (memory undo, manual preview), against sed
// and uconv doing the same to the same bytes in the same run. Needs a display (run
// under xvfb-run).
#include "app/form1.h"
#include "app/settingsstore.h"
#include "editing/tikanfrm.h"
#include "platform/localpagescheme.h"
#include "platform/memorytuning.h"
#include "platform/sourceeditor.h"
#include "scriptedinteraction.h"
#include "windowbench.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

struct Case {
    const char *item;
    std::vector<std::string> peer; // the page file's path is added at the end
    double target;                 // the ratio ours / peer to stay under
};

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

    const Case cases[] = {
        {"chanNotag", {"sed", "s/<[^>]*>//g"}, 2.0},
        {"chanBr", {"uconv", "-f", "UTF-8", "-t", "UTF-8", "-x", "Halfwidth-Fullwidth"}, 1.0},
        {"chanWide", {"uconv", "-f", "UTF-8", "-t", "UTF-8", "-x", "Halfwidth-Fullwidth"}, 1.0},
    };
    bool allMet = true;
    for (const Case &c : cases) {
        QAction *action = form.menu.edit.chan->findChild<QAction *>(QLatin1String(c.item));
        std::vector<double> ours;
        for (int run = 0; run < 3; ++run) {
            form.Text2->setText(page);
            form.Text2->setSelStart(0);
            form.Text2->setSelLength(int(page.size()));
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            action->trigger(); // returns once the change notification has been handled
            ours.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::vector<std::string> peer = c.peer;
        peer.push_back(path.toStdString());
        std::vector<double> peers;
        for (int run = 0; run < 3; ++run)
            peers.push_back(peerMilliseconds(peer));
        const double ratio = median(ours) / median(peers);
        allMet = allMet && median(peers) > 0 && ratio <= c.target;
        std::printf("%-10s through the window: %8.1f ms; %s: %8.1f ms; ratio %.2f (target %.1f)%s\n", c.item,
                    median(ours), commandLine(c.peer).c_str(), median(peers), ratio, c.target,
                    ratio <= c.target ? "" : "  MISSED");
        std::fflush(stdout);
    }

    // すべて置換 in the replace window, from the click until the change is handled and
    // the closing message is up (answered at once).
    struct Replacement {
        const char *find;
        const char *replacement;
        const char *sedExpression;
    };
    for (const Replacement &r :
         {Replacement{"<td>", "<td><td>", "s/<td>/<td><td>/g"}, Replacement{"a", "aa", "s/a/aa/g"}}) {
        std::vector<double> ours;
        for (int run = 0; run < 3; ++run) {
            form.Text2->setText(page);
            form.menu.search.tikan->trigger();
            auto *replaceWindow = form.findChild<TikanFrm *>(QStringLiteral("tikanfrm"));
            if (!replaceWindow)
                return EXIT_FAILURE;
            replaceWindow->Text1->setText(QString::fromUtf8(r.find));
            replaceWindow->Text2->setText(QString::fromUtf8(r.replacement));
            window.script.answerMessage(MessageAnswer::Ok);
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            replaceWindow->Command4->click();
            ours.push_back(double(timer.nsecsElapsed()) / 1e6);
            replaceWindow->close();
            QCoreApplication::processEvents();
        }
        const std::vector<std::string> peer = {"sed", r.sedExpression, path.toStdString()};
        std::vector<double> peers;
        for (int run = 0; run < 3; ++run)
            peers.push_back(peerMilliseconds(peer));
        const double ratio = median(ours) / median(peers);
        allMet = allMet && median(peers) > 0 && ratio <= 10.0;
        std::printf("replace all %s through the window: %8.1f ms; sed %s: %8.1f ms; ratio %.2f (target 10)%s\n", r.find,
                    median(ours), r.sedExpression, median(peers), ratio, ratio <= 10.0 ? "" : "  MISSED");
        std::fflush(stdout);
    }
    window.close();
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
