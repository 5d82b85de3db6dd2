#pragma once

// The benchmarks' instruments: clocks, memory, and the rows of the table that they print.

#include <string_view>

namespace millrace::bench {

// Milliseconds on a clock that all processes share.
double WallMs();
double ThreadCpuMs();
double ProcessCpuMs();

// From now on TimeMs counts the thread's processor time, which other programs hardly disturb.
void TimeByCpu();
double NowMs();
template <class F>
double TimeMs(F&& work) {
  const double start = NowMs();
  work();
  return NowMs() - start;
}

// Of the whole process.
double ResidentMb();
double PeakResidentMb();

struct Target {
  double limit;
  std::string_view unit;
  bool atLeast = false;
};

void PrintHeader();
void Report(std::string_view figure, double value, Target target, std::string_view note = {});

}  // namespace millrace::bench
