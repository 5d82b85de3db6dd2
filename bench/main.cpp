// millrace-bench: measures the real game and prints a Markdown table. See docs/performance.md.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "benchmarks.h"
#include "engine/core/log.h"
#include "measure.h"

namespace millrace::bench {
namespace {

// Set for the process that runs one benchmark: the WallMs at which it was started.
constexpr const char* kLaunchedVariable = "MILLRACE_BENCH_LAUNCHED";

// Called only in a process that has the variable set, which Run checks before it runs a benchmark
// itself.
double LaunchedMs() { return std::stod(std::getenv(kLaunchedVariable)); }

struct Benchmark {
  const char* name;
  const char* about;
  void (*run)();
};

// The order here is the order of the table when no benchmark is named. A name serves twice: the
// user types it, and RunApart hands it to the child, which looks it up again. The lambdas capture
// nothing, as they must to become plain function pointers.
constexpr Benchmark kBenchmarks[] = {
    {"frames", "a full factory's frame without drawing, and its memory", MeasureFrames},
    {"unlocks", "the worst frame at a floor unlock", MeasureUnlocks},
    {"windows", "the worst frame at a window's first opening", MeasureWindows},
    {"switches", "time, growth and memory over ten full factories", MeasureSwitches},
    {"draws", "draw calls and triangles", MeasureDraws},
    {"software", "the software renderer's frame rate in a window", MeasureWindowedFrames},
    {"start", "from the process's start to the main screen",
     [] { MeasureHeadlessStart(LaunchedMs()); }},
    {"start-window", "the same in a window", [] { MeasureWindowedStart(LaunchedMs()); }},
    {"unfocused", "processor use while the window has no focus", MeasureUnfocused},
    {"hours", "growth over three game hours (takes minutes)", MeasureHours},
};

int PrintUsage() {
  fmt::print(stderr,
             "usage: millrace-bench [--cpu] [BENCHMARK...]\n"
             "  --cpu  time the game's frames by processor time, for a busy machine\n");
  for (const Benchmark& each : kBenchmarks)
    fmt::print(stderr, "  {:16} {}\n", each.name, each.about);
  return 2;
}

// Anything logged as an error fails the benchmark, even if it ran to its end and printed its rows.
bool RunHere(const Benchmark& benchmark) {
  Log::SetThreshold(LogLevel::Error);
  return CatchAndLog(benchmark.name, benchmark.run) && Log::ErrorCount() == 0;
}

// In a fresh process, so that caches and peak memory are its own.
bool RunApart(const Benchmark& benchmark, bool byCpu) {
  // Set before the fork, so that the child inherits it and its start time includes the fork and
  // the loading of the program.
  setenv(kLaunchedVariable, fmt::to_string(WallMs()).c_str(), true);
  const pid_t child = fork();
  if (child == 0) {
    // Runs this same program again. Without `--cpu` the first nullptr already ends the argument
    // list.
    execl("/proc/self/exe", "millrace-bench", benchmark.name, byCpu ? "--cpu" : nullptr, nullptr);
    // Reached only if execl fails. _exit leaves alone the output buffers copied from the parent,
    // which would otherwise be written twice.
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  // A failed fork gives -1 and is not waited for. The status is 0 only for a normal exit with code
  // 0, so a crash counts as a failure as well.
  if (child > 0 && waitpid(child, &status, 0) == child && status == 0) return true;
  fmt::print("| `{}` | failed | | **no** | see the log |\n", benchmark.name);
  std::fflush(stdout);
  return false;
}

int Run(std::vector<std::string_view> arguments) {
  const bool byCpu = std::erase(arguments, "--cpu") > 0;
  if (byCpu) TimeByCpu();
  std::vector<Benchmark> chosen;
  for (const std::string_view name : arguments) {
    const auto found = std::ranges::find(kBenchmarks, name, &Benchmark::name);
    // Every name is looked up before the first benchmark starts, so a misspelt one costs no time.
    if (found == std::end(kBenchmarks)) return PrintUsage();
    chosen.push_back(*found);
  }
  if (chosen.empty()) chosen.assign(std::begin(kBenchmarks), std::end(kBenchmarks));
  // The variable tells a child from the parent. A child is given one name, so the front is its
  // benchmark; it prints rows but no header.
  if (std::getenv(kLaunchedVariable)) return RunHere(chosen.front()) ? EXIT_SUCCESS : EXIT_FAILURE;

  // Children inherit this too, and Mesa then draws with its software renderer.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
  PrintHeader();
  bool allRan = true;
  // `&=` does not short-circuit: after a failure the remaining benchmarks still run.
  for (const Benchmark& benchmark : chosen) allRan &= RunApart(benchmark, byCpu);
  return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace millrace::bench

int main(int count, char** arguments) {
  return millrace::bench::Run({arguments + 1, arguments + count});
}
