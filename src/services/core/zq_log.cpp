/*
 * Filters and formats the log messages of the services before the engine's log gets them. Log,
 * LogW and LogE all pass through Write, which checks one global Filter that the remaining methods
 * set or read. Until one of them changes it, logging is on at DEBUG.
 */
#include "services/core/zq_log.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace millrace::Veltro {
namespace {

struct Filter {
  ZQLogLevel level = ZQLogLevel::DEBUG;
  bool enabled = true;
};

void Write(ZQLogLevel needs, LogLevel level, std::string_view tag, std::string_view message) {
  const Filter& filter = Global<Filter>();
  // The text is formatted only for a message that passes.
  if (filter.enabled && filter.level >= needs) Log::Write(level, ZQLog::Format(tag, message));
}

}  // namespace

void ZQLog::Log(std::string_view tag, std::string_view message) {
  Write(ZQLogLevel::DEBUG, LogLevel::Info, tag, message);
}

void ZQLog::LogW(std::string_view tag, std::string_view message) {
  Write(ZQLogLevel::WARNING, LogLevel::Warning, tag, message);
}

void ZQLog::LogE(std::string_view tag, std::string_view message) {
  Write(ZQLogLevel::ERROR, LogLevel::Error, tag, message);
}

std::string ZQLog::Format(std::string_view tag, std::string_view message) {
  return fmt::format(" {}/{}: {}", TAG, tag, message);
}

// Also turns logging back on after DisableLogs, whereas EnableLogs keeps the level as it is.
void ZQLog::Initialize(ZQLogLevel level) { Global<Filter>() = {level, true}; }
void ZQLog::EnableLogs() { Global<Filter>().enabled = true; }
void ZQLog::DisableLogs() { Global<Filter>().enabled = false; }
bool ZQLog::IsLogsEnabled() { return Global<Filter>().enabled; }

}  // namespace millrace::Veltro
