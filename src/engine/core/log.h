#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace millrace {

enum class LogLevel { Info, Warning, Error };

// The program's log: one line a message, on standard error. Safe from any thread.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(text, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(text, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(text, fmt::make_format_args(args...)));
  }
  static void Write(LogLevel level, std::string_view line);

  // Sends lines to `sink` in place of standard error; an empty sink restores that.
  static void SetSink(Sink sink);
  // Lines below this level are left off standard error. A sink gets them all.
  static void SetThreshold(LogLevel level);
  static int ErrorCount();
  static void ResetErrorCount();
};

// Runs `step`. A throw ends it, is logged as an error under `what`, and gives false.
template <class F>
bool CatchAndLog(std::string_view what, F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", what, error.what());
    return false;
  }
}

}  // namespace millrace
