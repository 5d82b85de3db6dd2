#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "platform/standins/journal.h"
#include "services/sdk/event_value.h"

namespace millrace::Veltro {

enum class Outcome { Succeed, Fail, Silence };

// How a stand-in answers one kind of request.
struct Reply {
  Outcome outcome = Outcome::Succeed;
  float delay = 0.05f;  // Seconds of real time.
};

// Base of a local stand-in for an outside service. Like a real one it answers on a later frame and
// can fail; unlike one it sends nothing anywhere, and only keeps a journal.
class StandIn : public Tracked {
 public:
  // While this is set, every call that would reach the journal throws instead.
  bool broken = false;

 protected:
  explicit StandIn(std::string_view name) : name_(name) {}

  template <class... Args>
  void Record(fmt::format_string<Args...> text, Args&&... args) const {
    RecordLine(fmt::vformat(text, fmt::make_format_args(args...)));
  }
  // " key=value key=value"
  template <class Properties>
  static std::string Listed(const Properties& properties) {
    std::string text;
    for (const auto& [key, value] : properties) text += fmt::format(" {}={}", key, ToText(value));
    return text;
  }

  // Calls `answer` after the reply's delay with whether it succeeded; never, if it is silence.
  void Later(Reply reply, std::function<void(bool succeeded)> answer);

 private:
  void RecordLine(const std::string& line) const;

  std::string_view name_;
};

}  // namespace millrace::Veltro
