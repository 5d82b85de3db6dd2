#pragma once

#include <map>
#include <string>
#include <string_view>

namespace millrace {

class Node;
class PointerTarget;
class Text;

// Looks over the labels and controls of the scene, on the screen and in the world, and gathers what
// is wrong with them. A fault that is met again is listed once, with the languages that have it.
class ScreenCheck {
 public:
  // Labels that overflow or have shrunk too far, hidden ones included, and controls outside the
  // safe area or smaller than a finger.
  void FindMisfits(std::string_view language);
  // Shown labels with Latin words, other than the names of languages.
  void FindLatinWords();

  const std::map<std::string, std::string>& Faults() const { return faults_; }

 private:
  void Check(const Text& label, std::string_view language);
  void Check(const PointerTarget& control, std::string_view language);
  void Note(const Node& node, std::string_view fault, const std::string& detail);

  std::map<std::string, std::string> faults_;
};

}  // namespace millrace
