#pragma once

// What the benchmarks share: the median of timed runs and a page of a given size.
#include <QString>

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The wall time of one run of the program, its output thrown away; -1 when it failed.
inline double peerMilliseconds(std::vector<std::string> arguments)
{
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    return ran ? milliseconds : -1;
}

// The command line as it would be typed, with a CR shown as \r.
inline std::string commandLine(const std::vector<std::string> &arguments)
{
    std::string line;
    for (const std::string &argument : arguments) {
        line += line.empty() ? "" : " ";
        for (const char c : argument)
            line += c == '\r' ? std::string("\\r") : std::string(1, c);
    }
    return line;
}

// Writes the bytes as the whole file; false on any failure.
inline bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
