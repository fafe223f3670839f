// The CPU time from starting the casebook program to an interactive home screen, against
// the same program started with --help in the same run (which pays only for loading and
// linking its shared libraries). Each iteration starts both as child processes: the game
// in drive mode on a fresh data folder, asked whether the home screen's play button takes
// taps, then how much processor time it has used (the driver's `cpu`: user plus system, every
// thread), then told to quit. That is the start; the whole run up to the process's end
// (wait4), its quit included, is reported beside it. CPU time changes with the load of a
// shared machine far less than wall time.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchDir.h"

namespace {

struct Child {
    double cpuSeconds = 0;
    std::string out;
    bool ok = false;
};

double CpuSeconds(const rusage& usage) {
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the program with `args`, `input` on its standard input; standard error is dropped.
Child Run(const std::vector<std::string>& args, const std::string& input) {
    Child result;
    int in[2], out[2];
    if (pipe(in) != 0) return result;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        std::freopen("/dev/null", "w", stderr);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(CASEBOOK_PROGRAM));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(CASEBOOK_PROGRAM, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    // The input is a few bytes, far less than a pipe holds: writing it first cannot block.
    if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) result.out = "";
    close(in[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return result;
    result.cpuSeconds = CpuSeconds(usage);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// The `cpu_ms` of the driver's `cpu` answer in `out`, or 0 when there is none.
double CpuMsAnswered(const std::string& out) {
    const std::string key = "\"cpu_ms\":";
    const size_t at = out.find(key);
    return at == std::string::npos ? 0 : std::atof(out.c_str() + at + key.size());
}

void BM_StartToInteractiveHome(benchmark::State& state) {
    ScratchDir scratch("casebook-start-bench");
    double start = 0, whole = 0, help = 0;
    int run = 0;
    for (auto _ : state) {
        const std::filesystem::path data = scratch.path / std::to_string(run++);
        Child game = Run({"--headless", "--drive", "--data-dir", data.string(), "--seed", "1"},
                         "query HomeCanvas/PlayArea/PlayButton\ncpu\nquit\n");
        const double atHome = CpuMsAnswered(game.out);
        if (!game.ok || game.out.find("\"interactable\":true") == std::string::npos ||
            game.out.find("\"scene\":\"Home\"") == std::string::npos || atHome <= 0) {
            state.SkipWithError("the game did not start to an interactive home screen");
            return;
        }
        Child bare = Run({"--help"}, "");
        if (!bare.ok) {
            state.SkipWithError("casebook --help failed");
            return;
        }
        start += atHome / 1e3;
        whole += game.cpuSeconds;
        help += bare.cpuSeconds;
        state.SetIterationTime(atHome / 1e3);
        std::filesystem::remove_all(data);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_cpu_ms"] = 1e3 * start / n;
    state.counters["run_cpu_ms"] = 1e3 * whole / n;
    state.counters["help_cpu_ms"] = 1e3 * help / n;
    state.counters["beyond_help_ms"] = 1e3 * (start - help) / n;
    state.counters["start_over_help"] = help > 0 ? start / help : 0;
}
BENCHMARK(BM_StartToInteractiveHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
