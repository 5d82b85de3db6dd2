#pragma once

#include <map>
#include <string>
#include <string_view>

namespace millrace::play {

// What a script can ask about the game, as text; docs/testing.md lists the names.
class Values {
 public:
  // Throws Failure for an unknown name.
  std::string Read(std::string_view name) const;
  // The value as it is now becomes "$label", and its growth from now on "change:label".
  void Remember(const std::string& label, const std::string& name);
  // "$label" gives what was remembered, and any other word itself.
  std::string Literal(std::string_view word) const;

  // As numbers when both are numbers. Throws Failure for an unknown operator.
  static bool Compare(const std::string& left, std::string_view op, const std::string& right);

  // Of the last picture.
  int draws = 0;
  int triangles = 0;

 private:
  struct Memory {
    std::string name;
    std::string value;
  };

  const Memory& Recall(std::string_view label) const;
  std::string Change(std::string_view label) const;

  std::map<std::string, Memory, std::less<>> memories_;
};

}  // namespace millrace::play
