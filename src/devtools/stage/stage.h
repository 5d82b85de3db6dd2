#pragma once

#include "engine/scene/component.h"

namespace millrace {

// Gives a developers' scene the screen to itself. Once the game has started, this root shows its
// hidden child "Set", which brings a main camera of its own, and keeps every other root hidden.
class Stage : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace millrace
