#pragma once

#include <cstddef>
#include <optional>

#include "engine/store/prefs.h"

namespace millrace::play {

// Checks the books after a frame. The store is then just what a kill would leave, so books that
// hold after every frame hold after any kill:
//  - no balance is below zero or infinite, and the store has gold and diamonds as the game has;
//  - gold or diamonds leave the store only in a frame that stores something bought;
//  - the store never has more uncollected coin than the factory, which would be paid again.
class Auditor {
 public:
  // Throws Failure.
  void Check();

  // The stored balances and levels, which time alone does not change.
  static PrefMap Possessions();

 private:
  struct Books {
    double gold;
    double diamonds;
    std::size_t goods;  // A digest of all that can be bought.
  };

  std::optional<Books> before_;
};

}  // namespace millrace::play
