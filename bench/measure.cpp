/*
 * Reads the system's clocks and /proc, and prints figures as rows of one Markdown table. The
 * header comes first and the rows follow, possibly from other processes that share the output,
 * which is why each print is flushed at once. The clock behind NowMs is a setting of the process,
 * so TimeByCpu belongs before the header, which names the clock, and before any timing.
 */
#include "measure.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <thread>

#include "engine/core/strings.h"

namespace millrace::bench {
namespace {

clockid_t timingClock = CLOCK_MONOTONIC;

double Ms(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// From the first line "name: value" of a file under /proc.
std::string ProcValue(const char* file, std::string_view name) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // Matches by prefix and takes the first hit, so the name has to be specific enough.
    if (line.starts_with(name)) return std::string(Trim(line.substr(line.find(':') + 1)));
  }
  return "unknown";
}

double StatusMb(std::string_view name) {
  // The kernel writes kB and means 1024 bytes: "204800 kB" becomes 204800 * 1024 / 1e6 = 209.7 MB.
  // stod stops at the unit, and throws on "unknown".
  return std::stod(ProcValue("/proc/self/status", name)) * 1024 / 1e6;
}

// About three significant digits: 150.2 prints as 150, 33.41 as 33.4 and 1.534 as 1.53.
int DecimalsFor(double value) { return std::abs(value) >= 100 ? 0 : std::abs(value) >= 10 ? 1 : 2; }

}  // namespace

double WallMs() { return Ms(CLOCK_MONOTONIC); }
double ThreadCpuMs() { return Ms(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpuMs() { return Ms(CLOCK_PROCESS_CPUTIME_ID); }

void TimeByCpu() { timingClock = CLOCK_THREAD_CPUTIME_ID; }
double NowMs() { return Ms(timingClock); }

double ResidentMb() { return StatusMb("VmRSS"); }
double PeakResidentMb() { return StatusMb("VmHWM"); }

void PrintHeader() {
  double load = 0;
  getloadavg(&load, 1);
  fmt::print("{}, {} cores, load {:.1f} at the start; g++ {}; frames timed by {}.\n\n",
             ProcValue("/proc/cpuinfo", "model name"), std::thread::hardware_concurrency(), load,
             __VERSION__, timingClock == CLOCK_MONOTONIC ? "the wall clock" : "processor time");
  fmt::print("| Figure | Measured | Target | Holds | |\n|---|--:|--:|---|---|\n");
  std::fflush(stdout);
}

void Report(std::string_view figure, double value, Target target, std::string_view note) {
  // A value equal to the limit holds, in either direction.
  const bool holds = target.atLeast ? value >= target.limit : value <= target.limit;
  const std::string unit = target.unit.empty() ? "" : fmt::format(" {}", target.unit);
  fmt::print("| {} | {:.{}f}{} | {} {}{} | {} | {} |\n", figure, value,
             unit.empty() ? 0 : DecimalsFor(value), unit, target.atLeast ? "≥" : "≤", target.limit,
             unit, holds ? "yes" : "**no**", note);
  std::fflush(stdout);
}

}  // namespace millrace::bench
