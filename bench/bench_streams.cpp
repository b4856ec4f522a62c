// Peak memory of the real program's command line on hostile standard input:
// one number line of 100 MB, and 100 MB of numbers whose results go to
// /dev/full. Each run feeds the program through a pipe and reports its peak
// resident set (wait4), what it took of the input, and its exit status; the
// label says when the peak is above the 64 MB budget.
//   build/bench/bench_streams

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr long long InputBytes = 100'000'000;
constexpr long long BudgetKiB = 64 * 1024;

struct TOutcome
{
    int ExitStatus = -1;
    long PeakKiB = 0;
    long long Taken = 0; // bytes of the input the pipe accepted
    std::string Errors;
};

// Writes block over and over into the descriptor until total bytes or until
// the reader has gone; returns how many the pipe took.
long long Feed(int descriptor, const std::string& block, long long total)
{
    long long written = 0;
    while (written < total) {
        const auto count = static_cast<std::size_t>(
            std::min<long long>(static_cast<long long>(block.size()), total - written));
        const ssize_t done = write(descriptor, block.data(), count);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            break; // EPIPE: the program has stopped reading
        }
        written += done;
    }
    return written;
}

// Runs radix with the arguments, total bytes of block repeated on its standard
// input (then ending) and its standard output on outputPath.
TOutcome RunRadix(const char* argument, const std::string& block, long long total,
                  const char* outputPath)
{
    // Writes to a program that has stopped reading fail with EPIPE instead of
    // ending this one.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int errors[2];
    if (pipe(input) != 0 || pipe(errors) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath, O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, errors[0]);
    char program[] = RADIX_PROGRAM;
    std::string dash = argument;
    char* arguments[] = {program, dash.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(errors[1]);
    TOutcome outcome;
    if (spawned != 0)
        return outcome;

    outcome.Taken = Feed(input[1], block, total);
    close(input[1]);
    char buffer[4096];
    for (ssize_t count; (count = read(errors[0], buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            break;
        outcome.Errors.append(buffer, static_cast<std::size_t>(count));
    }
    close(errors[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) == child && WIFEXITED(status))
        outcome.ExitStatus = WEXITSTATUS(status);
    outcome.PeakKiB = usage.ru_maxrss;
    return outcome;
}

void Report(benchmark::State& state, const TOutcome& outcome)
{
    state.counters["peak_rss_MB"] = static_cast<double>(outcome.PeakKiB) / 1024.0;
    state.counters["input_taken_MB"] = static_cast<double>(outcome.Taken) / 1e6;
    state.counters["exit_status"] = outcome.ExitStatus;
    state.counters["message_bytes"] = static_cast<double>(outcome.Errors.size());
    if (outcome.ExitStatus != 1)
        state.SkipWithError("the program did not fail as it should");
    else if (outcome.PeakKiB >= BudgetKiB)
        state.SetLabel("peak above the 64 MB budget");
    else
        state.SetLabel("within the 64 MB budget");
}

// One line of 100 MB of digits: refused, quoting at most 400 characters.
void NumberLineOf100MB(benchmark::State& state)
{
    const std::string digits(1 << 20, '7');
    for (auto _ : state) {
        TOutcome outcome = RunRadix("-", digits, InputBytes, "/dev/null");
        Report(state, outcome);
    }
}

// 100 MB of numbers, the results into /dev/full: the first failed write ends it.
void StreamOf100MBToDevFull(benchmark::State& state)
{
    std::string numbers;
    while (numbers.size() < (1 << 20))
        numbers += "12345.678\n";
    for (auto _ : state) {
        TOutcome outcome = RunRadix("-", numbers, InputBytes, "/dev/full");
        Report(state, outcome);
    }
}

} // namespace

BENCHMARK(NumberLineOf100MB)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StreamOf100MBToDevFull)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
