#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace millrace::play {

// A script's line that cannot be carried out, or whose expectation does not hold.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> text, Args&&... args) {
  throw Failure(fmt::format(text, std::forward<Args>(args)...));
}

}  // namespace millrace::play
