#pragma once

#include <string_view>
#include <vector>

namespace millrace {

class Node;

// The looks of one kind of character: every template in a folder.
class CharacterPrefabPool {
 public:
  // A folder without templates is logged.
  explicit CharacterPrefabPool(std::string_view resourcePath);

  // Null when there is none.
  const Node* PickAtRandom() const;

 private:
  std::vector<const Node*> prefabs_;
};

}  // namespace millrace
