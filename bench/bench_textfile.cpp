// Reading and saving a large page, against copying the same file with cp, and the
// encoding the preview does on every keystroke.
#include "benchsupport.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// 10 MiB, 10,485,760, requested from htmlLikeText; throughput below uses the UTF-8 byte count
// actually written.
constexpr qsizetype pageBytes = 10 * 1024 * 1024;

// Members initialise in declaration order, so dir exists before the paths built from it. Every
// benchmark shares source; target and copy are overwritten.
struct Files {
    QTemporaryDir dir;
    QString source = dir.filePath("source.htm");
    QString target = dir.filePath("target.htm");
    QString copy = dir.filePath("copy.htm");
    QByteArray sourceBytes;

    // Aborts rather than letting every benchmark run on a missing or short file.
    Files()
    {
        sourceBytes = htmlLikeText(pageBytes).toUtf8();
        QFile file(source);
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(sourceBytes) != sourceBytes.size())
            std::abort();
    }
};

// Built on first use, which happens before any timed loop starts.
Files &files()
{
    static Files instance;
    return instance;
}

void BM_ReadTextFile(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadTextFile(f.source));
    // Bytes are the file's size, so the rates line up with the cp benchmark.
    state.SetBytesProcessed(state.iterations() * f.sourceBytes.size());
}

void BM_ReadAndWriteTextFile(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        // The first failed write stops the benchmark and marks it with an error.
        if (!WriteTextFile(f.target, ReadTextFile(f.source))) {
            state.SkipWithError("WriteTextFile failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * f.sourceBytes.size());
}

void BM_CopyWithCp(benchmark::State &state)
{
    Files &f = files();
    std::string program = "/bin/cp";
    std::string source = f.source.toStdString();
    std::string copy = f.copy.toStdString();
    // The pointers reach into the strings above, which outlive the loop. The program is given by
    // path, with no PATH search, and it inherits this environment.
    char *argv[] = {program.data(), source.data(), copy.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("cp failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * f.sourceBytes.size());
}

// The parts of a save on their own, to see where the time goes.
void BM_WriteTextFile(benchmark::State &state)
{
    Files &f = files();
    // Read once outside the loop, so only writing is timed.
    const QString text = ReadTextFile(f.source);
    for (auto _ : state)
        WriteTextFile(f.target, text);
    state.SetBytesProcessed(state.iterations() * f.sourceBytes.size());
}

// A plain overwrite without the temporary file and its flush to disk: what the
// atomic save costs over it.
void BM_PlainOverwriteForComparison(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        // The file closes at the end of each iteration, inside the timing.
        QFile file(f.copy);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(f.sourceBytes) != f.sourceBytes.size()) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * f.sourceBytes.size());
}

void BM_EncodeOneMegabyte(benchmark::State &state)
{
    // The range carries the enum value as an int; the label shows its display name.
    const auto encoding = TextEncoding(state.range(0));
    const QString text = htmlLikeText(1024 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeText(text, encoding, Unencodable::AsCharacterReference));
    state.SetLabel(encodingDisplayName(encoding).toStdString());
    // Counts UTF-16 units of the input, not encoded bytes.
    state.SetBytesProcessed(state.iterations() * text.size());
}

} // namespace

// Wall time, since cp runs in a child process and disk waits use no CPU time here.
BENCHMARK(BM_ReadTextFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadAndWriteTextFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteTextFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainOverwriteForComparison)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeOneMegabyte)
    ->Arg(int(TextEncoding::System))
    ->Arg(int(TextEncoding::Cp932))
    ->Arg(int(TextEncoding::EucJp))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
