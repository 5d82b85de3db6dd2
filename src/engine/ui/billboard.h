#pragma once

#include "engine/scene/component.h"

namespace millrace {

// Keeps its node turned as the main camera is, so that a world canvas on it faces the player.
class Billboard : public Component {
 private:
  void OnEnable() override { Face(); }
  void LateUpdate() override { Face(); }
  void Face();
};

}  // namespace millrace
