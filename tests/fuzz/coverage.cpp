// Lets g++'s instrumentation guide libFuzzer. g++ calls a function in every basic block, which
// libFuzzer no longer accepts; the linker sends those calls here, to count edges in a section that
// libFuzzer reads beside its own counters.

#include <cstdint>

namespace {

constexpr std::uintptr_t kCounterCount = 1 << 16;

[[gnu::used,
  gnu::section("__libfuzzer_extra_counters")]] alignas(64) std::uint8_t counters[kCounterCount];
std::uintptr_t lastBlock = 0;

}  // namespace

extern "C" {

void __wrap___sanitizer_cov_trace_pc() {
  const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  ++counters[(block ^ lastBlock) % kCounterCount];
  // Shifted, so that the way there and the way back are two edges.
  lastBlock = block >> 1;
}

// libFuzzer has no use for comparisons of fractions.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
