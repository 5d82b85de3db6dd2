/*
 * Counts each error, then passes the line to the sink or, without one, to standard error, all
 * under one lock.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace millrace {
namespace {

// The log outlives every game of the process, so it is no Global.
std::recursive_mutex mutex;
Log::Sink sink;
LogLevel threshold = LogLevel::Info;
int errorCount = 0;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  const std::lock_guard lock(mutex);
  if (level == LogLevel::Error) ++errorCount;
  // Runs with the lock held; the mutex is recursive, so a sink may itself log.
  if (sink) return sink(level, line);
  if (level < threshold) return;
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  // The precision bounds the read, as a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)],
               static_cast<int>(line.size()), line.data());
}

void Log::SetSink(Sink next) {
  const std::lock_guard lock(mutex);
  sink = std::move(next);
}

void Log::SetThreshold(LogLevel level) {
  const std::lock_guard lock(mutex);
  threshold = level;
}

int Log::ErrorCount() {
  const std::lock_guard lock(mutex);
  return errorCount;
}

void Log::ResetErrorCount() {
  const std::lock_guard lock(mutex);
  errorCount = 0;
}

}  // namespace millrace
