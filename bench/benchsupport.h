#pragma once

// What the benchmarks share: the median of timed runs and a page of a given size.
#include <QString>

#include <algorithm>
#include <vector>

// The middle value of the samples (the upper one of the two middles for an even count).
inline double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// A page of the given size in UTF-8: mostly markup and ASCII with some Japanese on every
// line, CR LF breaks.
inline QString htmlLikeText(qsizetype utf8Bytes)
{
    QString text;
    text.reserve(utf8Bytes);
    qsizetype size = 0;
    for (int line = 0; size < utf8Bytes; ++line) {
        const QString row = QStringLiteral("<tr><td class=\"item\">%1</td><td>日本語の説明文 %2</td>"
                                           "<td><a href=\"page%1.htm\">details and notes</a></td></tr>\r\n")
                                .arg(line)
                                .arg(line % 7 == 0 ? QStringLiteral("ｶﾀｶﾅ") : QStringLiteral("text"));
        text += row;
        size += row.toUtf8().size();
    }
    return text;
}
