#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// A footprint that a scan cuts out of the walkable ground if the component runs at that time.
class NavObstacle : public Component {
 public:
  void Describe(Fields& field) override;

  Vec2 size{1, 1};  // Along the node's x and z.
  Vec2 center{0, 0};

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace millrace
