// Start-up of the program to its main menu: the process run with --frames 1, headless and in a window
// (SDL's offscreen video driver, the main menu's first frame drawn and written as a screenshot), from
// spawn to exit, the fastest run of each kept. AQ_BENCH_BASELINE_PROGRAM=PATH times another build of
// the program in the same runs, alternating with this one, and reports this one's time over its time.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Seconds the program took, or a negative number when it could not run or failed.
double timeRun(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void startUp(benchmark::State& state, bool window) {
    fs::path dir = fs::temp_directory_path() / ("aquarium-bench-startup-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> args{"--frames", "1", "--seed", "1", "--data-dir", (dir / "data").string()};
    if (window) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        args.insert(args.end(), {"--screenshot", (dir / "first.png").string()});
    } else {
        args.push_back("--headless");
    }
    const char* baseline = std::getenv("AQ_BENCH_BASELINE_PROGRAM");
    double best = 1e9, bestBaseline = 1e9;
    for (auto _ : state) {
        double t = timeRun(AQ_AQUARIUM_PROGRAM, args);
        if (t < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        best = std::min(best, t);
        state.SetIterationTime(t);
        if (baseline) {
            double b = timeRun(baseline, args);
            if (b < 0) {
                state.SkipWithError("the baseline program failed");
                break;
            }
            bestBaseline = std::min(bestBaseline, b);
        }
    }
    fs::remove_all(dir);
    state.counters["best_ms"] = best * 1e3;
    if (baseline) {
        state.counters["baseline_ms"] = bestBaseline * 1e3;
        state.counters["ratio"] = best / bestBaseline;
    }
}

void BM_StartHeadless(benchmark::State& state) {
    startUp(state, false);
}
void BM_StartInAWindow(benchmark::State& state) {
    startUp(state, true);
}
BENCHMARK(BM_StartHeadless)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartInAWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
