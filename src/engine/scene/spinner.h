#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// Turns its node for as long as it runs: a saw blade, a fan, a wheel.
class Spinner : public Component {
 public:
  void Describe(Fields& field) override;

  Vec3 speed{0, 90, 0};  // Degrees a second, about the node's own axes.

 private:
  void Update() override;
};

}  // namespace millrace
