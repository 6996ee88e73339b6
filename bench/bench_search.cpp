// Find next and replace all on a 10 MB page, against grep and sed on the same bytes in
// the same run: ours from the text in memory to the result, the peers as whole
// processes reading the page file and writing to /dev/null.
#include "benchsupport.h"
#include "editing/search.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr qsizetype pageBytes = 10 * 1024 * 1024;
constexpr int ourRuns = 7;
constexpr int peerRuns = 5;

struct Case {
    std::string name;
    std::function<void(const QString &page)> ours;
    std::vector<std::string> peer; // the page file's path is added at the end
    double target;                 // the ratio ours / peer to stay under
};

double ourMilliseconds(const Case &c, const QString &page)
{
    QElapsedTimer timer;
    timer.start();
    c.ours(page);
    return double(timer.nsecsElapsed()) / 1e6;
}

// grep -c exits with 1 when it counts nothing, so a tiny second file holding the needle
// gives it one hit there; the page itself is searched in full and counts nothing.
std::vector<std::string> grepCountingNothing(const std::string &needle, const std::string &hitFile)
{
    return {"grep", "-F", "-c", "--", needle, hitFile};
}

volatile qsizetype sink = 0; // keeps the results from being optimised away

} // namespace

int main()
{
    const QString page = htmlLikeText(pageBytes);
    const QByteArray bytes = page.toUtf8();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    if (!dir.isValid() || !writeWholeFile(path, bytes))
        return EXIT_FAILURE;
    const QString hitPath = dir.filePath(QStringLiteral("hit.txt"));
    QFile hit(hitPath);
    if (!hit.open(QIODevice::WriteOnly) || hit.write(QByteArrayLiteral("<blink>\nqz\n日本人\n")) < 0)
        return EXIT_FAILURE;
    hit.close();
    const std::string hitFile = hitPath.toStdString();

    const auto findNothing = [](const QString &needle) {
        return [needle](const QString &text) {
            const std::optional<TextSpan> found = findFrom(text, needle, 0);
            sink = found ? found->start : -1;
        };
    };
    const auto replaceEvery = [](const QString &needle, const QString &replacement) {
        return [needle, replacement](const QString &text) { sink = replaceAll(text, needle, replacement).text.size(); };
    };
    const std::vector<Case> cases = {
        {"find next, no match: <blink>", findNothing(QStringLiteral("<blink>")),
         grepCountingNothing("<blink>", hitFile), 3.0},
        {"find next, no match: qz", findNothing(QStringLiteral("qz")), grepCountingNothing("qz", hitFile), 3.0},
        {"find next, no match: 日本人", findNothing(QStringLiteral("日本人")), grepCountingNothing("日本人", hitFile),
         3.0},
        {"replace all <td> -> <td><td>",
         replaceEvery(QStringLiteral("<td>"), QStringLiteral("<td><td>")),
         {"sed", "s/<td>/<td><td>/g"},
         1.0},
        {"replace all a -> aa", replaceEvery(QStringLiteral("a"), QStringLiteral("aa")), {"sed", "s/a/aa/g"}, 1.0},
    };

    std::printf("page: %lld bytes UTF-8, %lld UTF-16 units; medians of %d runs (ours) and %d (peers)\n",
                static_cast<long long>(bytes.size()), static_cast<long long>(page.size()), ourRuns, peerRuns);
    std::printf("%-32s %9s %9s %9s %8s %7s  %s\n", "case", "first ms", "ours ms", "peer ms", "ratio", "target", "peer");
    bool allMet = true;
    for (const Case &c : cases) {
        const double first = ourMilliseconds(c, page);
        std::vector<double> ours;
        for (int run = 0; run < ourRuns; ++run)
            ours.push_back(ourMilliseconds(c, page));
        std::vector<std::string> peer = c.peer;
        peer.push_back(path.toStdString());
        std::vector<double> peers;
        for (int run = 0; run < peerRuns; ++run)
            peers.push_back(peerMilliseconds(peer));
        const double ourMedian = median(ours);
        const double peerMedian = median(peers);
        if (peerMedian < 0) {
            std::printf("%-32s %9.1f %9.1f %9s  (%s failed)\n", c.name.c_str(), first, ourMedian, "-",
                        commandLine(c.peer).c_str());
            allMet = false;
            continue;
        }
        const double ratio = ourMedian / peerMedian;
        allMet = allMet && ratio <= c.target;
        std::printf("%-32s %9.1f %9.1f %9.1f %8.3f %7.2f  %s%s\n", c.name.c_str(), first, ourMedian, peerMedian, ratio,
                    c.target, ratio <= c.target ? "" : "MISSED  ", commandLine(c.peer).c_str());
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
