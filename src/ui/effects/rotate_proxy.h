#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// Adds to its node's Euler angles all the time. For a turn about the node's own axes see Spinner.
class RotateProxy : public Component {
 public:
  void Describe(Fields& field) override;

  Vec3 speed = kZero;  // Degrees a second.

 private:
  void OnEnable() override;
  void Update() override;

  Vec3 angles_ = kZero;  // Kept here, because angles read back from a node fold over at x = 90.
};

}  // namespace millrace
