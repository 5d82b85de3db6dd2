#pragma once

#include <deque>
#include <fstream>
#include <string>
#include <string_view>

namespace millrace::Veltro {

// What the stand-ins were given in this run, a line a call, in memory and in "services.log" beside
// the save. It is bounded, and no stand-in writes a key or a token to it.
class Journal {
 public:
  static constexpr std::size_t kMaxLines = 1000;
  static constexpr char kFileName[] = "services.log";

  void Add(std::string line);

  // The newest kMaxLines, oldest first. The file holds fewer than twice as many.
  const std::deque<std::string>& Lines() const { return lines_; }
  // How many of them are `start`, or begin with it and a blank.
  int Count(std::string_view start) const;

 private:
  std::deque<std::string> lines_;
  std::ofstream file_;
  std::size_t added_ = 0;
};

}  // namespace millrace::Veltro
