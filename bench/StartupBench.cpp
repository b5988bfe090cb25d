// Start-up of the program against a bare Qt window of the same build, each a whole process on the
// display in $DISPLAY: from the launch until the window's first paint has been flushed, and on
// until the closed window's process has ended. Runs alternate between the two programs.
//   startup_bench [--runs N] [--warmup N] PROGRAM BARE_WINDOW
// Both report their first paint through StartupProbe (VELIMORA_STARTUP_PROBE=close), which also
// closes the window. Peak resident memory: VmHWM at the first paint as the process reads it, and
// the kernel's high-water mark at exit (ru_maxrss of wait4, the same figure as VmHWM). CPU time,
// less disturbed than wall time by whatever else the machine runs: the process's own until the
// first paint, and its whole (rusage).
#include "Spread.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    double paintMs = 0; // launch to first paint flushed
    double exitMs = 0;  // launch to the process ended after the close
    double paintHwmKb = 0;
    double exitHwmKb = 0;
    double paintCpuMs = 0; // user and system time of the process until the first paint
    double cpuMs = 0;      // the same for the whole process
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    std::exit(1);
}

Run runOnce(const std::string& program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    const long long start = monotonicNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        fail("cannot start " + program);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);

    // Reads the child's stderr to its end; the probe's line gives the paint time.
    std::string output;
    long long paintNs = -1;
    long long paintHwm = -1;
    long long paintCpuNs = -1;
    const long long deadline = start + 30'000'000'000LL;
    for (;;) {
        pollfd fd{pipeFds[0], POLLIN, 0};
        const int left = static_cast<int>((deadline - monotonicNs()) / 1'000'000);
        if (left <= 0 || poll(&fd, 1, left) <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail(program + " did not end within 30 s; its output:\n" + output);
        }
        char buffer[4096];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail("lost " + program);
    const long long end = monotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program + " ended abnormally; its output:\n" + output);

    const std::size_t at = output.find("startup-probe first-paint ");
    if (at == std::string::npos ||
        std::sscanf(output.c_str() + at, "startup-probe first-paint %lld %lld %lld", &paintNs,
                    &paintHwm, &paintCpuNs) != 3)
        fail(program +
             " reported no first paint (is VELIMORA_STARTUP_PROBE passed on?); "
             "its output:\n" +
             output);

    return {(paintNs - start) / 1e6,
            (end - start) / 1e6,
            static_cast<double>(paintHwm),
            static_cast<double>(usage.ru_maxrss),
            paintCpuNs / 1e6,
            (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3};
}

struct Figure {
    const char* name;
    const char* unit;
    double Run::*field;
};

} // namespace

int main(int argc, char* argv[]) {
    int runs = 7;
    int warmup = 1;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "--warmup" && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else
            programs.push_back(arg);
    }
    if (programs.size() != 2 || runs < 1 || warmup < 0)
        fail("usage: startup_bench [--runs N] [--warmup N] PROGRAM BARE_WINDOW");
    if (!std::getenv("DISPLAY"))
        fail("no DISPLAY: run it under Xvfb (scripts/bench.sh does)");
    setenv("VELIMORA_STARTUP_PROBE", "close", 1);

    // Unmeasured runs first, so both start from warm file caches (and the program from a
    // settings file it wrote itself).
    for (int i = 0; i < warmup; ++i)
        for (const std::string& program : programs)
            runOnce(program);

    std::vector<Run> results[2];
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < 2; ++p)
            results[p].push_back(runOnce(programs[p]));

    const Figure figures[] = {{"first paint", "ms", &Run::paintMs},
                              {"process end", "ms", &Run::exitMs},
                              {"CPU to first paint", "ms", &Run::paintCpuMs},
                              {"CPU to process end", "ms", &Run::cpuMs},
                              {"VmHWM at first paint", "MiB", &Run::paintHwmKb},
                              {"VmHWM at exit", "MiB", &Run::exitHwmKb}};
    std::printf("%d runs each, interleaved, after %d warm-up run(s) each\n", runs, warmup);
    std::printf("%-22s %26s %26s %8s  %s\n", "", "program: median [min-max]",
                "bare: median [min-max]", "ratio", "pairwise ratios [min-max]");
    for (const Figure& f : figures) {
        const double scale = std::strcmp(f.unit, "MiB") == 0 ? 1024.0 : 1.0;
        velimora::bench::Spread of[2];
        for (int p = 0; p < 2; ++p) {
            std::vector<double> v;
            for (const Run& r : results[p])
                v.push_back(r.*f.field / scale);
            of[p] = velimora::bench::spreadOf(v);
        }
        std::vector<double> pairs;
        for (int i = 0; i < runs; ++i)
            pairs.push_back(results[0][i].*f.field / (results[1][i].*f.field));
        const velimora::bench::Spread pairwise = velimora::bench::spreadOf(pairs);
        char cell[2][64];
        for (int p = 0; p < 2; ++p)
            std::snprintf(cell[p], sizeof cell[p], "%.1f %s [%.1f-%.1f]", of[p].median, f.unit,
                          of[p].min, of[p].max);
        std::printf("%-22s %26s %26s %8.3f  %.3f [%.3f-%.3f]\n", f.name, cell[0], cell[1],
                    of[0].median / of[1].median, pairwise.median, pairwise.min, pairwise.max);
    }
    return 0;
}
