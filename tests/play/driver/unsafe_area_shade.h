#pragma once

#include "engine/scene/node.h"

namespace millrace::play {

// While it lives, all that lies outside the safe area is drawn shaded.
class UnsafeAreaShade {
 public:
  UnsafeAreaShade();
  UnsafeAreaShade(const UnsafeAreaShade&) = delete;
  ~UnsafeAreaShade();

 private:
  Handle<Node> canvas_;  // Empty when the whole screen is safe.
};

}  // namespace millrace::play
