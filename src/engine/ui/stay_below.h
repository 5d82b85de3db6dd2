#pragma once

#include "engine/scene/node.h"

namespace millrace {

// Lowers the top edge of its rectangle, its bottom edge staying, so that all that it shows on the
// screen keeps `gap` units (of its parent) below all that `above` shows. It never grows past the
// height that its layout gives it, which it keeps while `above` shows nothing or lies higher. It
// follows every frame.
class StayBelow : public Component {
 public:
  void Describe(Fields& field) override;

  Handle<Node> above;
  float gap = 12;

 private:
  void OnDisable() override { Lower(0); }
  void LateUpdate() override { Follow(); }
  void Follow();
  void Lower(float lowered);

  float lowered_ = 0;  // How far its top edge is below where its layout puts it.
};

}  // namespace millrace
