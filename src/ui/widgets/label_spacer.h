#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// Keeps floating labels off each other: while one that was shown later is in the way, its node
// slides up the screen. So a burst of amounts from one spot reads as a column.
class LabelSpacer : public Component {
 public:
  void Describe(Fields& field) override;

  std::string label;  // The path of the node that is seen.
  Vec2 size{1};       // The room that a label needs, in world units.
  float speed = 10;   // World units a second.

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Handle<Node> label_;
};

}  // namespace millrace
