#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/names.h"

namespace millrace::Veltro {

BOOST_DEFINE_ENUM_CLASS(ZQLogLevel, ERROR, WARNING, DEBUG)

// The services' lines in the program's log: each carries a tag, and has to pass the services' own
// level. Main thread only.
class ZQLog {
 public:
  static constexpr std::string_view TAG = "ZQSDKBundle";

  static void Log(std::string_view tag, std::string_view message);
  static void LogW(std::string_view tag, std::string_view message);
  static void LogE(std::string_view tag, std::string_view message);
  static std::string Format(std::string_view tag, std::string_view message);

  // Also switches the lines on.
  static void Initialize(ZQLogLevel level);
  static void EnableLogs();
  static void DisableLogs();
  static bool IsLogsEnabled();
};

// ZQLog with the tag filled in, for one file:  constexpr TaggedLog kLog{"[AdManager]"};
struct TaggedLog {
  template <class... Args>
  void Info(fmt::format_string<Args...> text, Args&&... args) const {
    ZQLog::Log(tag, fmt::vformat(text, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Warning(fmt::format_string<Args...> text, Args&&... args) const {
    ZQLog::LogW(tag, fmt::vformat(text, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> text, Args&&... args) const {
    ZQLog::LogE(tag, fmt::vformat(text, fmt::make_format_args(args...)));
  }

  // Runs `step`. A throw ends it, is logged as an error that begins with `prefix`, and gives false.
  template <class F>
  bool Try(std::string_view prefix, F&& step) const {
    try {
      step();
      return true;
    } catch (const std::exception& error) {
      Error("{}{}", prefix, error.what());
      return false;
    }
  }

  std::string_view tag;
};

// For the lines of the layer as a whole.
inline constexpr TaggedLog kBundleLog{ZQLog::TAG};

}  // namespace millrace::Veltro
