// The 変換 submenu's conversions on a 10 MB page, against sed and uconv doing the same to
// the same bytes in the same run: ours from the text in memory to the result, the peers
// as whole processes reading the page file and writing to /dev/null.
#include "benchsupport.h"
#include "editing/conversions.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The page is 10 MiB; its UTF-8 copy goes to a file so that ours and the peers work on the same
// bytes.
constexpr qsizetype pageBytes = 10 * 1024 * 1024;
// Medians are taken over these counts; the peer runs are fewer because each one starts whole
// processes.
constexpr int ourRuns = 7;
constexpr int peerRuns = 3;

struct Case {
    const char *name;
    TextConversion conversion;
    std::vector<std::string> peer; // the page file's path is added at the end
    // For example, 0.1 means our median must stay within a tenth of the peer's.
    double target;                 // the ratio ours / peer to stay under
};

double ourMilliseconds(TextConversion conversion, const QString &page)
{
    // The timing covers only the conversion in memory, not reading or writing any file.
    QElapsedTimer timer;
    timer.start();
    const QString result = convertText(conversion, page);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main()
{
    const QString page = htmlLikeText(pageBytes);
    const QByteArray bytes = page.toUtf8();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    // Stops at once if the temporary folder or the page file cannot be made, since the peers read
    // that file.
    if (!dir.isValid() || !writeWholeFile(path, bytes))
        return EXIT_FAILURE;

    // uconv reads and writes UTF-8 and applies only the named transform, so the peer does the same
    // conversion as ours.
    const auto uconv = [](const char *transform) {
        return std::vector<std::string>{"uconv", "-f", "UTF-8", "-t", "UTF-8", "-x", transform};
    };
    const Case cases[] = {
        {"RemoveTags", TextConversion::RemoveTags, {"sed", "s/<[^>]*>//g"}, 0.1},
        {"LineBreaksToBr", TextConversion::LineBreaksToBr, {"sed", "s/\r$/<br>\r/"}, 1.0},
        {"LowerToUpper", TextConversion::LowerToUpper, uconv("Any-Upper"), 0.25},
        {"UpperToLower", TextConversion::UpperToLower, uconv("Any-Lower"), 0.25},
        {"HalfToFullWidth", TextConversion::HalfToFullWidth, uconv("Halfwidth-Fullwidth"), 0.25},
        {"FullToHalfWidth", TextConversion::FullToHalfWidth, uconv("Fullwidth-Halfwidth"), 0.25},
        {"HiraganaToKatakana", TextConversion::HiraganaToKatakana, uconv("Hiragana-Katakana"), 0.25},
        {"KatakanaToHiragana", TextConversion::KatakanaToHiragana, uconv("Katakana-Hiragana"), 0.25},
    };

    std::printf("page: %lld bytes UTF-8, %lld UTF-16 units; medians of %d runs (ours) and %d (peers)\n",
                static_cast<long long>(bytes.size()), static_cast<long long>(page.size()), ourRuns, peerRuns);
    std::printf("%-20s %10s %10s %10s %8s %7s  %s\n", "conversion", "first ms", "ours ms", "peer ms", "ratio", "target",
                "peer");
    bool allMet = true;
    for (const Case &c : cases) {
        // This run is printed on its own and kept out of the median.
        const double first = ourMilliseconds(c.conversion, page); // builds any tables
        std::vector<double> ours;
        for (int run = 0; run < ourRuns; ++run)
            ours.push_back(ourMilliseconds(c.conversion, page));
        std::vector<std::string> peer = c.peer;
        peer.push_back(path.toStdString());
        std::vector<double> peers;
        for (int run = 0; run < peerRuns; ++run)
            peers.push_back(peerMilliseconds(peer));
        const double ourMedian = median(ours);
        const double peerMedian = median(peers);
        // A negative median marks a peer that could not be run; the case is reported and counts as
        // missed.
        if (peerMedian < 0) {
            std::printf("%-20s %10.1f %10.1f %10s  (%s failed; is it installed?)\n", c.name, first, ourMedian, "-",
                        peer.front().c_str());
            allMet = false;
            continue;
        }
        // For example, ours at 12 ms against the peer at 150 ms gives 0.08, which is under
        // RemoveTags' 0.1.
        const double ratio = ourMedian / peerMedian;
        allMet = allMet && ratio <= c.target;
        std::printf("%-20s %10.1f %10.1f %10.1f %8.3f %7.2f  %s%s\n", c.name, first, ourMedian, peerMedian, ratio,
                    c.target, ratio <= c.target ? "" : "MISSED  ", commandLine(c.peer).c_str());
    }
    // The exit status fails if any case missed its target or had no peer result, so a script can
    // check it.
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
